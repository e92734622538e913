// The words for the choices of a CSV or text import: the command line's options and the
// remembered choices in the user configuration use the same ones.
#include "graph/TextFormat.h"

#include "shell/TAppConst.h"

#include <QUrlQuery>

// Words are compared case-insensitively, and the literal characters are accepted too; anything
// else gives no value.
std::optional<char> TrennerAusText(const QString& text) {
    const QString t = text.toLower();
    if (t == u"," || t == u"comma") {
        return ',';
    }
    if (t == u";" || t == u"semicolon") {
        return ';';
    }
    if (t == u"tab" || t == u"\t") {
        return '\t';
    }
    if (t == u"space" || t == u" ") {
        return ' ';
    }
    return std::nullopt;
}

// Named delimiters are written as words, and any other character is written as itself.
QString TrennerText(char trenner) {
    switch (trenner) {
    case '\t':
        return QStringLiteral("tab");
    case ' ':
        return QStringLiteral("space");
    case ',':
        return QStringLiteral("comma");
    case ';':
        return QStringLiteral("semicolon");
    default:
        return QString(QChar::fromLatin1(trenner));
    }
}

std::optional<TZeitForm> ZeitFormAusText(const QString& text, QString& muster) {
    // Fixed words are checked first, so "index" or "days" never counts as a date pattern.
    static const std::pair<const char16_t*, TZeitForm> woerter[] = {
        {u"index", TZeitForm::Zeilennummer},
        {u"number", TZeitForm::Zahl},
        {u"days", TZeitForm::Tageszahl},
        {u"unix", TZeitForm::UnixSekunden},
        {u"unix-ms", TZeitForm::UnixMillisekunden},
        {u"iso", TZeitForm::Iso},
        {u"pairs", TZeitForm::Paare},
    };
    // muster is cleared first, so it only holds text when the result is Muster.
    muster.clear();
    for (const auto& [wort, form] : woerter) {
        if (text.compare(QStringView(wort), Qt::CaseInsensitive) == 0) {
            return form;
        }
    }
    // A pattern: only the letters of dates and times outside quotes, and a day or an hour.
    bool nurMuster = true;
    bool inZitat = false;
    for (const QChar c : text) {
        if (c == u'\'' || c == u'"') {
            inZitat = !inZitat;
        } else if (!inZitat && c.isLetter()) {
            nurMuster = nurMuster && QStringView(u"dmyhnszDMYHNSZ").contains(c);
        }
    }
    if (nurMuster &&
        (text.contains(u'd', Qt::CaseInsensitive) || text.contains(u'h', Qt::CaseInsensitive))) {
        muster = text;
        return TZeitForm::Muster;
    }
    return std::nullopt;
}

QString ZeitFormText(TZeitForm form, const QString& muster) {
    switch (form) {
    case TZeitForm::Zeilennummer:
        return QStringLiteral("index");
    case TZeitForm::Zahl:
        return QStringLiteral("number");
    case TZeitForm::Tageszahl:
        return QStringLiteral("days");
    case TZeitForm::UnixSekunden:
        return QStringLiteral("unix");
    case TZeitForm::UnixMillisekunden:
        return QStringLiteral("unix-ms");
    case TZeitForm::Iso:
        return QStringLiteral("iso");
    case TZeitForm::Paare:
        return QStringLiteral("pairs");
    case TZeitForm::Muster:
        break;
    }
    // For Muster, the pattern itself is the text, as ZeitFormAusText reads it back.
    return muster;
}

QString OptionenText(const TTextOptionen& o) {
    // The options become a URL query in which only the options that are set appear; full encoding
    // keeps tabs, delimiters and quotes intact.
    QUrlQuery q;
    if (o.Kodierung) {
        q.addQueryItem(QStringLiteral("encoding"), *o.Kodierung == TTextKodierung::Utf8
                                                       ? QStringLiteral("utf-8")
                                                       : QStringLiteral("windows-1252"));
    }
    if (o.Trenner) {
        q.addQueryItem(QStringLiteral("delimiter"), TrennerText(*o.Trenner));
    }
    if (o.Dezimal) {
        q.addQueryItem(QStringLiteral("decimal"), QString(QChar::fromLatin1(*o.Dezimal)));
    }
    if (o.Tausender) {
        // A thousands separator of char 0 means none and is written as "none".
        q.addQueryItem(QStringLiteral("thousands"),
                       *o.Tausender ? TrennerText(*o.Tausender) : QStringLiteral("none"));
    }
    if (o.Kopfzeile) {
        q.addQueryItem(QStringLiteral("header"),
                       *o.Kopfzeile ? QStringLiteral("yes") : QStringLiteral("no"));
    }
    if (o.Kommentar) {
        q.addQueryItem(QStringLiteral("comment"), QString::fromUtf8(*o.Kommentar));
    }
    if (o.ZeitSpalte) {
        q.addQueryItem(QStringLiteral("time-column"), QString::number(*o.ZeitSpalte));
    }
    if (o.DatumSpalte) {
        q.addQueryItem(QStringLiteral("date-column"), QString::number(*o.DatumSpalte));
    }
    if (o.ZeitForm) {
        q.addQueryItem(QStringLiteral("time-format"), ZeitFormText(*o.ZeitForm, o.ZeitMuster));
    }
    if (!o.SpaltenNamen.isEmpty()) {
        // Column names are joined by a tab; reading splits with SkipEmptyParts, so empty names do
        // not survive the round trip.
        q.addQueryItem(QStringLiteral("columns"), o.SpaltenNamen.join(u'\t'));
    }
    if (o.FehlerUeberspringen) {
        q.addQueryItem(QStringLiteral("skip-bad-rows"), QStringLiteral("yes"));
    }
    return q.toString(QUrl::FullyEncoded);
}

// A missing key leaves its option unset, and an unknown encoding value is ignored as well.
TTextOptionen OptionenAusText(const QString& text) {
    const QUrlQuery q(text);
    TTextOptionen o;
    const auto wert = [&](const char* schluessel) {
        return q.queryItemValue(QLatin1String(schluessel), QUrl::FullyDecoded);
    };
    const auto da = [&](const char* schluessel) {
        return q.hasQueryItem(QLatin1String(schluessel));
    };
    if (da("encoding")) {
        const QString k = wert("encoding");
        if (k == u"utf-8") {
            o.Kodierung = TTextKodierung::Utf8;
        } else if (k == u"windows-1252") {
            o.Kodierung = TTextKodierung::Windows1252;
        }
    }
    if (da("delimiter")) {
        o.Trenner = TrennerAusText(wert("delimiter"));
    }
    // Only "." or "," is taken as the decimal separator.
    if (const QString d = wert("decimal"); d == u"." || d == u",") {
        o.Dezimal = d[0].toLatin1();
    }
    if (da("thousands")) {
        const QString t = wert("thousands");
        if (t == u"none") {
            o.Tausender = char(0);
        } else if (const auto z = TrennerAusText(t); z || t == u".") {
            o.Tausender = z ? *z : '.';
        } else if (t == u"'") {
            o.Tausender = '\'';
        }
    }
    if (da("header")) {
        o.Kopfzeile = wert("header") == u"yes";
    }
    if (da("comment")) {
        o.Kommentar = wert("comment").toUtf8();
    }
    bool ok = false;
    // A column must parse as an integer of at least -1; anything else leaves it unset.
    if (const int s = wert("time-column").toInt(&ok); ok && s >= -1) {
        o.ZeitSpalte = s;
    }
    if (const int s = wert("date-column").toInt(&ok); ok && s >= -1) {
        o.DatumSpalte = s;
    }
    if (da("time-format")) {
        // An unknown time format still sets the option, but with no value.
        o.ZeitForm = ZeitFormAusText(wert("time-format"), o.ZeitMuster);
    }
    if (da("columns")) {
        o.SpaltenNamen = wert("columns").split(u'\t', Qt::SkipEmptyParts);
    }
    // Any value other than "yes", or a missing key, turns skipping off.
    o.FehlerUeberspringen = wert("skip-bad-rows") == u"yes";
    return o;
}

QStringList KonfigurierteDatumMuster(const TAppConst& k) {
    // Date-and-time combinations come first, long forms before short ones, followed by dates
    // alone.
    QStringList muster = {k.ZeitDatumsformat,
                          k.DatumsformatLang + u' ' + k.ZeitformatLang,
                          k.DatumsformatLang + u' ' + k.ZeitformatKurz,
                          k.DatumsformatKurz + u' ' + k.ZeitformatLang,
                          k.DatumsformatKurz + u' ' + k.ZeitformatKurz,
                          k.DatumsformatLang,
                          k.DatumsformatKurz};
    // The default options' date patterns come last; empty entries are then removed, and duplicates
    // are dropped keeping the first occurrence, so the order above decides.
    muster += TTextOptionen{}.DatumMuster;
    muster.removeAll(QString());
    muster.removeDuplicates();
    return muster;
}
