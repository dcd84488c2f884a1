// Starts Tuner Hub and a bare Qt Widgets window of the same size in turn, several times each, and
// prints side by side the median time from starting the process to the window's first paint and
// the median memory resident once the window is idle, with their ratio.
//
//   tunerhub-startup-bench [--runs N] [--platform offscreen|xcb]

#include "ui/kit/StartUpProbe.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

struct Sample {
    double firstPaintMs = 0;
    double residentMiB = 0;
};

struct Series {
    std::vector<double> firstPaintMs;
    std::vector<double> residentMiB;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::optional<Sample> measureOnce(const QString& program, const QString& platform) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    if (platform == QLatin1String("offscreen")) {
        // A display name of its own, so a copy running on the desktop is neither found nor raised.
        environment.insert(QStringLiteral("DISPLAY"),
                           QStringLiteral(":tunerhub-bench-%1").arg(QCoreApplication::applicationPid()));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    }
    process.setProcessEnvironment(environment);
    const long long startedNs = tunerhub::StartUpProbe::monotonicNs();
    process.start(program, {QStringLiteral("--measure-start-up")});
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    long long firstPaintNs = 0;
    long long residentKb = 0;
    const QByteArray output = process.readAllStandardOutput();
    if (std::sscanf(output.constData(), "first-paint-ns %lld resident-kb %lld", &firstPaintNs, &residentKb) !=
        2) {
        // Its messages only matter when it failed.
        std::fputs(process.readAllStandardError().constData(), stderr);
        return std::nullopt;
    }
    return Sample{static_cast<double>(firstPaintNs - startedNs) / 1e6,
                  static_cast<double>(residentKb) / 1024};
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    int runs = 9;
    QString platform = QStringLiteral("offscreen");
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--runs") && i + 1 < arguments.size())
            runs = std::max(1, arguments[++i].toInt());
        else if (arguments[i] == QLatin1String("--platform") && i + 1 < arguments.size())
            platform = arguments[++i];
        else {
            std::fprintf(stderr, "usage: tunerhub-startup-bench [--runs N] [--platform offscreen|xcb]\n");
            return 1;
        }
    }

    const QString programs[2] = {QStringLiteral(TUNERHUB_EXECUTABLE), QStringLiteral(TUNERHUB_BARE_WINDOW)};
    Series series[2];
    // In turn, so a busy moment of the machine falls on both alike.
    for (int run = 0; run < runs; ++run)
        for (int which = 0; which < 2; ++which) {
            const std::optional<Sample> sample = measureOnce(programs[which], platform);
            if (!sample) {
                std::fprintf(stderr, "%s did not report its start (platform %s)\n",
                             qPrintable(QDir::toNativeSeparators(programs[which])), qPrintable(platform));
                return 1;
            }
            series[which].firstPaintMs.push_back(sample->firstPaintMs);
            series[which].residentMiB.push_back(sample->residentMiB);
        }

    const double paint[2] = {median(series[0].firstPaintMs), median(series[1].firstPaintMs)};
    const double resident[2] = {median(series[0].residentMiB), median(series[1].residentMiB)};
    std::printf("Median of %d runs each, %s platform, idle memory read %d ms after the first paint\n\n", runs,
                qPrintable(platform), tunerhub::StartUpProbe::kIdleMs);
    std::printf("| | Tuner Hub | bare Qt window | ratio |\n");
    std::printf("|---|---:|---:|---:|\n");
    std::printf("| first paint after start (ms) | %.0f | %.0f | %.2f |\n", paint[0], paint[1],
                paint[0] / paint[1]);
    std::printf("| resident when idle (MiB) | %.1f | %.1f | %.2f |\n", resident[0], resident[1],
                resident[0] / resident[1]);
    return 0;
}
