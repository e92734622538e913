// The command steps driven through TLaufDienste by a scripted run: no port, no timer, no
// display. What each step asks of its run, and what it decides on the replies.
#include "catalogue/TGeraet.h"
#include "device/TGeraetSchritte.h"
#include "device/TLaufDienste.h"
#include "shell/Meldungen.h"
#include "shell/TNachrichtInhalt.h"
#include "shell/TSprachTexte.h"

#include <QList>
#include <QMap>
#include <gtest/gtest.h>

namespace {

// Scripts every TLaufDienste call. Replies, wait hits and user answers come from lists used front
// to back, and each effect is recorded in a public field for the test to check. Nothing touches a
// port, timer or display.
class TSkriptLauf : public TLaufDienste {
public:
    // Fixed command strings let the tests recognise sent lines and nested commands, and
    // AuftragGesendet looks for "A01".
    TSkriptLauf() {
        FGeraet.Name = QStringLiteral("TypA");
        FGeraet.GeraeteZustandBefehl = QStringLiteral("Z01");
        FGeraet.AuftragSendenBefehl = QStringLiteral("A01");
        FGeraet.DatenLesenBefehl = QStringLiteral("D01");
        FGeraet.SpeicherLeerenBefehl = QStringLiteral("L01");
        FGeraet.MessungAbbrechenBefehl = QStringLiteral("M01");
    }

    // The script: replies to SendenUndWarten in order (then: nothing came), hits of
    // WartenAufEines, the user's answers, the nested commands' results.
    QList<std::pair<bool, QByteArray>> Antworten;
    // WartenAufEines returns these in turn, and 0 once the list is empty.
    QList<int> Treffer;
    // Fragen returns these in turn, and mrNo once the list is empty.
    QList<int> Antwortknoepfe;
    // ZielDateiWaehlen returns this; std::nullopt stands for a choice with no file.
    std::optional<QString> Ziel = QStringLiteral("/tmp/mess.dat");
    // Auslesen returns this, with false for a read-out that stopped before the end.
    bool AuslesenGanz = true;
    // EmpfangPruefen returns this; the cases pass {} where the received file checks out.
    TErgebnis Pruefung;
    QMap<QString, QString> Ergebnisse; // nested command -> parameter it hands back
    // Makes Senden return false and Abgebrochen report true.
    bool IstAbgebrochen = false;

    // What happened.
    QList<QByteArray> Gesendet;
    QList<int> Gefragt;
    QList<int> Gemeldet;
    QStringList Verschachtelt;
    // Holds the last value given to ZustandMerken, and stays empty when the step stored none.
    std::optional<int> Zustand;
    bool Fehlgeschlagen = false;
    // Counts calls of AntwortTimerNeu and of AntwortTimerStoppen.
    int TimerNeu = 0;
    int TimerStopp = 0;

    const TGeraet& Geraet() const override { return FGeraet; }
    const TGeraet& AktuellesGeraet() const override { return FGeraet; }
    void ZustandMerken(int zustand) override { Zustand = zustand; }
    const TSprachTexte& Texte() const override { return FTexte; }
    bool Senden(const QByteArray& text) override {
        Gesendet.append(text);
        return !IstAbgebrochen;
    }
    std::pair<bool, QByteArray> SendenUndWarten(const QByteArray& text,
                                                const QByteArray&) override {
        Gesendet.append(text);
        // An empty script answers {false, empty}, which means nothing came within the reply time.
        return Antworten.isEmpty() ? std::pair<bool, QByteArray>{} : Antworten.takeFirst();
    }
    bool ZeichenSenden(char zeichen) override {
        Gesendet.append(QByteArray(1, zeichen));
        return true;
    }
    bool WartenAuf(const QByteArray&, bool) override { return true; }
    int WartenAufEines(const QByteArray&, char) override {
        return Treffer.isEmpty() ? 0 : Treffer.takeFirst();
    }
    void AntwortTimerStoppen() override { ++TimerStopp; }
    void AntwortTimerNeu() override { ++TimerNeu; }
    void Zeile(const QString&) override {}
    // Progress and maximum are kept so the getters return them; the maximum starts at 100.
    void Fortschritt(qint64 position) override { FPosition = position; }
    void Maximum(qint64 maximum) override { FMaximum = maximum; }
    qint64 FortschrittWert() const override { return FPosition; }
    qint64 MaximumWert() const override { return FMaximum; }
    void ProzentAnzeigen(bool) override {}
    // Both failure calls set Fehlgeschlagen, but only FehlerMelden records a message number.
    void Fehlschlagen() override { Fehlgeschlagen = true; }
    void FehlerMelden(int nummer, const QString&) override {
        Fehlgeschlagen = true;
        Gemeldet.append(nummer);
    }
    bool Abgebrochen() const override { return IstAbgebrochen; }
    int Fragen(int nummer, const QString&) override {
        Gefragt.append(nummer);
        return Antwortknoepfe.isEmpty() ? int(mrNo) : Antwortknoepfe.takeFirst();
    }
    std::optional<QString> ZielDateiWaehlen() override { return Ziel; }
    void OnlineSetzen(bool) override {}
    void BefehlAusfuehren(const QString& befehl, QString& parameter) override {
        Verschachtelt.append(befehl);
        // Hands back the scripted parameter, or an empty string for a command that has none.
        parameter = Ergebnisse.value(befehl);
    }
    void EmpfangZielSetzen(const QString&) override {}
    void EmpfangStarten() override {}
    bool Auslesen(const QString& datei) override {
        Verschachtelt.append(FGeraet.DatenLesenBefehl + QStringLiteral(" ") + datei);
        return AuslesenGanz;
    }
    TErgebnis EmpfangPruefen() override { return Pruefung; }

    // Whether the send-job command went out.
    bool AuftragGesendet() const { return Gesendet.contains(QByteArray("A01")); }

private:
    TGeraet FGeraet;
    TSprachTexte FTexte;
    qint64 FPosition = 0;
    qint64 FMaximum = 100;
};

TEST(SchritteDienste, StatusReplyIsStoredOrRefused) {
    struct TFall {
        const char* Name;
        bool Angekommen;
        QByteArray Antwort;
        std::optional<int> Zustand; // what the selected device keeps
        QString Parameter;
        bool Gemeldet; // a reply of the wrong form fails with message Protokollfehler
    };
    // Z01:12 stores 0x12 = 18 and hands back "18", because the two characters after the colon are
    // read as hex. A non-hex digit or a single digit is refused with Protokollfehler, and nothing
    // is stored.
    const TFall faelle[] = {
        {"Zustand 12", true, "Z01:12\r\n", 0x12, QStringLiteral("18"), false},
        {"keine Ziffern", true, "Z01:x2\r\n", std::nullopt, QString(), true},
        {"eine Ziffer", true, "Z01:1\r\n", std::nullopt, QString(), true},
        // The reply timer tells of a silent instrument, not the step.
        {"nichts kam", false, "", std::nullopt, QString(), false},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Name);
        TSkriptLauf lauf;
        lauf.Antworten = {{f.Angekommen, f.Antwort}};
        // Starts non-empty, so the test sees that a failing read clears it.
        QString parameter = QStringLiteral("alt");
        // The step returns true exactly when it stored a status.
        EXPECT_EQ(TGeraetSchritte(lauf).GeraeteZustandLesen(parameter), f.Zustand.has_value());
        EXPECT_EQ(lauf.Zustand, f.Zustand);
        EXPECT_EQ(parameter, f.Parameter);
        EXPECT_EQ(lauf.Gemeldet, f.Gemeldet ? QList<int>{Meldung::Protokollfehler} : QList<int>{});
    }
}

TEST(SchritteDienste, SendJobClearsAStoredMeasurementOnlyOnceItIsSafe) {
    const QString ziel = QStringLiteral("/tmp/mess.dat");
    struct TFall {
        const char* Name;
        QList<int> Knoepfe; // read out?, clear?
        std::optional<QString> Ziel;
        bool Ganz;
        TErgebnis Pruefung;
        QStringList Verschachtelt;
        QList<int> Gemeldet;
        bool Fehlgeschlagen;
        bool AuftragGesendet;
    };
    const QString lesen = QStringLiteral("D01 ") + ziel;
    // The first answer decides the read-out and the second the clearing. L01 and the job go out
    // only after the user declined the read-out, or after a whole read-out whose file checked out.
    // No target, an incomplete read-out or an unreadable file fail the step without clearing or
    // sending. Declining both ends the step without failure and without sending.
    const TFall faelle[] = {
        {"nicht auslesen, löschen", {mrNo, mrYes}, ziel, true, {}, {"L01"}, {}, false, true},
        {"nicht auslesen, nicht löschen", {mrNo, mrNo}, ziel, true, {}, {}, {}, false, false},
        {"kein Ziel", {mrYes, mrYes}, std::nullopt, true, {}, {}, {}, true, false},
        {"Auslesen unvollständig", {mrYes, mrYes}, ziel, false, {}, {lesen}, {}, true, false},
        {"Datei unlesbar",
         {mrYes, mrYes},
         ziel,
         true,
         TErgebnis::Fehler(QStringLiteral("kaputt")),
         {lesen},
         {Meldung::MessdateiLesefehler},
         true,
         false},
        {"ausgelesen und gelöscht",
         {mrYes, mrYes},
         ziel,
         true,
         {},
         {lesen, "L01"},
         {},
         false,
         true},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Name);
        TSkriptLauf lauf;
        // Status 04: the memory holds a measurement; then the send-job command's echo.
        lauf.Antworten = {{true, "Z01:04\r\n"}, {true, "A01"}};
        lauf.Antwortknoepfe = f.Knoepfe;
        lauf.Ziel = f.Ziel;
        lauf.AuslesenGanz = f.Ganz;
        lauf.Pruefung = f.Pruefung;
        // The nested clear reports success as "True".
        lauf.Ergebnisse[QStringLiteral("L01")] = QStringLiteral("True");
        TGeraetSchritte(lauf).AuftragSenden(QStringLiteral("AB"));
        // Status 04 always brings the read-out question first.
        EXPECT_EQ(lauf.Gefragt.first(), Meldung::MessungAuslesenFragen);
        EXPECT_EQ(lauf.Verschachtelt, f.Verschachtelt);
        EXPECT_EQ(lauf.Gemeldet, f.Gemeldet);
        EXPECT_EQ(lauf.Fehlgeschlagen, f.Fehlgeschlagen);
        EXPECT_EQ(lauf.AuftragGesendet(), f.AuftragGesendet);
    }
}

TEST(SchritteDienste, MemoryClearWaitsWhileTheInstrumentIsAtWork) {
    struct TFall {
        const char* Name;
        QList<int> Treffer; // 1 '.', 2 '^' (done), 3 '-', 0 nothing in the reply time
        bool Abgebrochen;
        QString Parameter;
        int TimerNeu;
        bool Fehlgeschlagen;
    };
    // Each '.' renews the reply timer, so two dots give TimerNeu 2, and '^' ends with "True". A
    // silence after a dot, or a '-', fails with "False".
    const TFall faelle[] = {
        {"zwei Punkte, dann fertig", {1, 1, 2}, false, QStringLiteral("True"), 2, false},
        {"verstummt", {1, 0}, false, QStringLiteral("False"), 1, true},
        {"Minus", {3}, false, QStringLiteral("False"), 0, true},
        // After the user's cancel nothing is waited for and the cancel is no failure.
        {"abgebrochen", {2}, true, QStringLiteral("False"), 0, false},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Name);
        TSkriptLauf lauf;
        lauf.Treffer = f.Treffer;
        lauf.IstAbgebrochen = f.Abgebrochen;
        QString parameter;
        // The step returns true exactly when it hands back "True", the only case that stops the
        // timer.
        EXPECT_EQ(TGeraetSchritte(lauf).SpeicherLeeren(parameter), f.Parameter == u"True");
        EXPECT_EQ(parameter, f.Parameter);
        EXPECT_EQ(lauf.TimerNeu, f.TimerNeu);
        EXPECT_EQ(lauf.TimerStopp, f.Parameter == u"True" ? 1 : 0);
        EXPECT_EQ(lauf.Fehlgeschlagen, f.Fehlgeschlagen);
    }
}

} // namespace
