// How long creating the UI theme takes at start. Two measures: the six style sets of one idiom (what
// the running idiom reads), and PokerTheme1 as a root window creates it (the running idiom's six sets;
// its other 21 sets follow on timer ticks, after the measured creation).
// Usage: velmora-theme-timing [--idiom phone|tablet|desktop] [--runs N] [--set KIND]
// --set Text|Color|Effect|Size|Image|Setting times that one set of the idiom alone.
// --measure sets|theme|both (default both) picks the measures to run, e.g. to profile one of them.
// Run it with QT_QPA_PLATFORM=offscreen where there is no display.
#include "models/CPokerGlobalsModelStandIn.h"

#include "VexQmlPlugins.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <memory>
#include <vector>

VEX_IMPORT_QML_PLUGINS

namespace {

double elapsedMs(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// CPU time of the whole process (the QML type loader works in a thread of its own). On a shared,
// busy machine the wall-clock figures swing with the load; this one does not.
double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// One fresh engine: the first creation pays for loading the types, as the start of the program does.
void report(const char* what, const QString& idiom, double loadMs, double firstMs, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    std::printf("%s, idiom %s: component load %.1f ms, first creation %.1f ms (start cost %.1f ms), then median "
                "%.1f ms, min %.1f ms (%zu runs)\n",
                what, qPrintable(idiom), loadMs, firstMs, loadMs + firstMs, times[times.size() / 2], times.front(),
                times.size());
}

// The six sets of one idiom, each of its own theme1 type.
QByteArray idiomSetsQml(const QString& idiom, const QString& onlyKind)
{
    QString name = idiom == QLatin1String("phone") ? QStringLiteral("Phone")
                 : idiom == QLatin1String("tablet") ? QStringLiteral("Tablet") : QStringLiteral("Desktop");
    QString text = QStringLiteral("import QtQuick\nimport \"qrc:/qml/common/themes/theme1\"\nQtObject {\n");
    for (const char* kind : {"Text", "Color", "Effect", "Size", "Image", "Setting"})
        if (onlyKind.isEmpty() || onlyKind == QLatin1String(kind))
            text += QStringLiteral("    property QtObject m%1: %1Styles%2 {}\n").arg(QLatin1String(kind), name);
    text += QStringLiteral("}\n");
    return text.toUtf8();
}

// objectCount, when given, receives how many objects the creation left in the theme's tree.
double createOnce(QQmlEngine& engine, QQmlComponent& component, bool& ok, qsizetype* objectCount = nullptr)
{
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<QObject> theme(component.create(engine.rootContext()));
    const double ms = elapsedMs(timer);
    ok = theme != nullptr;
    if (!ok)
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
    else if (objectCount)
        *objectCount = 1 + theme->findChildren<QObject*>().size();
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"idiom", "phone, tablet or desktop", "idiom", "phone"});
    parser.addOption({"runs", "repeated creations after the first", "runs", "20"});
    parser.addOption({"set", "time only this set of the idiom (Text, Color, Effect, Size, Image, Setting)", "kind"});
    parser.addOption({"measure", "sets (the six sets of the idiom), theme (PokerTheme1) or both", "measure", "both"});
    parser.process(app);
    const QString idiomName = parser.value("idiom");
    const int runs = std::max(1, parser.value("runs").toInt());
    const QString onlyKind = parser.value("set");
    const QString which = parser.value("measure");
    if (which != QLatin1String("sets") && which != QLatin1String("theme") && which != QLatin1String("both")) {
        std::fprintf(stderr, "--measure takes sets, theme or both, not %s\n", qPrintable(which));
        return 2;
    }

    Poker::models::CPokerGlobalsModelStandIn globals(Poker::models::CPokerGlobalsModelStandIn::idiomFromName(idiomName));

    // Each measure in its own engine, so that its first creation pays for loading its types.
    // The engine itself and the QtQuick import are paid by every start, theme or not: they are
    // timed apart ("engine start") and the theme's figures begin after them.
    auto measure = [&](const char* what, auto setUp) {
        QElapsedTimer total;
        total.start();
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.addImportPath(QStringLiteral("qrc:/base_qml/common/themes"));
        engine.rootContext()->setContextProperty(QStringLiteral("pokerGlobalsModel"), &globals);
        {
            QQmlComponent warmUp(&engine);
            warmUp.setData("import QtQuick\nQtObject {}\n", QUrl(QStringLiteral("qrc:/EngineStart.qml")));
            std::unique_ptr<QObject> object(warmUp.create());
        }
        std::printf("%s, idiom %s: engine start %.1f ms\n", what, qPrintable(idiomName), elapsedMs(total));
        total.restart();
        const double cpuBefore = processCpuMs();
        QQmlComponent component(&engine);
        setUp(component);
        const double loadMs = elapsedMs(total);
        if (component.isError()) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return false;
        }
        bool ok = true;
        qsizetype objects = 0;
        const double firstMs = createOnce(engine, component, ok, &objects);
        std::printf("%s, idiom %s: CPU time of load and first creation %.1f ms, %lld objects\n", what,
                    qPrintable(idiomName), processCpuMs() - cpuBefore, static_cast<long long>(objects));
        std::vector<double> times;
        for (int i = 0; ok && i < runs; ++i)
            times.push_back(createOnce(engine, component, ok));
        if (ok)
            report(what, idiomName, loadMs, firstMs, times);
        return ok;
    };
    const bool idiomOk = which == QLatin1String("theme") || measure("six sets of one idiom", [&](QQmlComponent& c) {
        c.setData(idiomSetsQml(idiomName, onlyKind), QUrl(QStringLiteral("qrc:/IdiomSets.qml")));
    });
    if (!onlyKind.isEmpty() || which == QLatin1String("sets"))
        return idiomOk ? 0 : 1;
    const bool themeOk = measure("PokerTheme1 at start", [&](QQmlComponent& c) {
        c.loadUrl(QUrl(QStringLiteral("qrc:/qml/common/themes/PokerTheme1.qml")));
    });
    return idiomOk && themeOk ? 0 : 1;
}
