// bench_csv [ROWS]: writes a CSV file of ROWS rows (default ten million) of two columns, a
// time in seconds and a value of 15 significant digits (about 250 MB), into the temporary
// directory, and times
//  - the anchor: pandas read_csv of the file (/usr/bin/python3 or ORVAN_PYTHON, a process of
//    its own; the import of pandas is not timed);
//  - TextDateiLesen of the same file (target: at most half the anchor's time),
// then prints the ratio and the memory the read took per value: how much the resident set
// grew (its peak), over the values read (target: at most 24 bytes). The file is deleted.
#include "graph/TextLeser.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

using Uhrzeit = std::chrono::steady_clock;

double Sekunden(Uhrzeit::time_point seit) {
    return std::chrono::duration<double>(Uhrzeit::now() - seit).count();
}

// Kilobytes of a line of /proc/self/status ("VmRSS:", "VmHWM:").
qint64 StatusKb(const char* schluessel) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& zeile : f.readAll().split('\n')) {
        if (zeile.startsWith(schluessel)) {
            return zeile.mid(qstrlen(schluessel)).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return 0;
}

bool Schreiben(const QString& pfad, qint64 zeilen) {
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly)) {
        return false;
    }
    std::mt19937_64 zufall(29);
    std::normal_distribution<double> verteilung(20.0, 5.0);
    QByteArray block = "zeit,wert\n";
    char puffer[64];
    for (qint64 i = 0; i < zeilen; ++i) {
        const int n =
            std::snprintf(puffer, sizeof puffer, "%.3f,%.15g\n", i * 0.125, verteilung(zufall));
        block.append(puffer, n);
        if (block.size() > (8 << 20)) {
            if (f.write(block) != block.size()) {
                return false;
            }
            block.clear();
        }
    }
    return f.write(block) == block.size() && f.flush();
}

} // namespace

int main(int argc, char** argv) {
    const qint64 zeilen = argc > 1 ? std::atoll(argv[1]) : 10000000;
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("bench.csv"));
    if (!Schreiben(pfad, zeilen)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(pfad));
        return 1;
    }
    const qint64 groesse = QFile(pfad).size();
    std::printf("file: %lld rows x 2 columns, %.1f MB\n", static_cast<long long>(zeilen),
                groesse / 1e6);

    // The anchor: pandas in its own process, timing only read_csv.
    // Debian's python3-pandas belongs to the system's interpreter; a python3 of its own
    // earlier in PATH (pyenv, a virtual environment) may not have it.
    QString interpreter = qEnvironmentVariable("ORVAN_PYTHON");
    if (interpreter.isEmpty()) {
        interpreter = QFile::exists(QStringLiteral("/usr/bin/python3"))
                          ? QStringLiteral("/usr/bin/python3")
                          : QStringLiteral("python3");
    }
    QProcess python;
    python.start(interpreter,
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, time, pandas\n"
                                 "t = time.perf_counter()\n"
                                 "d = pandas.read_csv(sys.argv[1])\n"
                                 "print(time.perf_counter() - t, len(d))\n"),
                  pfad});
    if (!python.waitForFinished(600000) || python.exitCode() != 0) {
        std::fprintf(stderr, "pandas did not run: %s\n", python.readAllStandardError().constData());
        return 1;
    }
    const QList<QByteArray> antwort = python.readAllStandardOutput().trimmed().split(' ');
    const double pandas = antwort.value(0).toDouble();
    if (antwort.value(1).toLongLong() != zeilen) {
        std::fprintf(stderr, "pandas read %s rows\n", antwort.value(1).constData());
        return 1;
    }

    const qint64 vorher = StatusKb("VmRSS:");
    const auto start = Uhrzeit::now();
    TTextDaten daten;
    const TErgebnis e = TextDateiLesen(pfad, TTextOptionen{}, daten);
    const double eigen = Sekunden(start);
    if (!e || daten.Kurven.size() != 1 || daten.Kurven[0].Werte[1].size() != zeilen) {
        std::fprintf(stderr, "read failed: %s\n", qPrintable(e.Meldung));
        return 1;
    }
    const qint64 spitze = StatusKb("VmHWM:");
    const qint64 danach = StatusKb("VmRSS:");
    const double werte = 2.0 * double(zeilen);
    const double jeWert = double(qMax(spitze, danach) - vorher) * 1024.0 / werte;
    QFile::remove(pfad);

    std::printf("pandas read_csv:  %.3f s\n", pandas);
    std::printf("TextDateiLesen:   %.3f s\n", eigen);
    std::printf("ratio: %.3f (target: at most 0.5)\n", eigen / pandas);
    std::printf("memory: %.1f bytes per value at the peak, %.1f after (target: at most 24)\n",
                jeWert, double(danach - vorher) * 1024.0 / werte);
    return 0;
}
