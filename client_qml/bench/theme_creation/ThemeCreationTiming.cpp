// How long creating the UI theme takes at start: every style set of every idiom, as a root window
// does when it creates its PokerTheme1. Usage: velmora-theme-timing [--idiom phone|tablet|desktop]
// [--runs N]. Run it with QT_QPA_PLATFORM=offscreen where there is no display.
#include "models/CPokerGlobalsModelStandIn.h"

#include "VexQmlPlugins.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

VEX_IMPORT_QML_PLUGINS

namespace {

double elapsedMs(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// One fresh engine: the first creation pays for loading the types, as the start of the program does.
double createOnce(QQmlEngine& engine, QQmlComponent& component, bool& ok)
{
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<QObject> theme(component.create(engine.rootContext()));
    const double ms = elapsedMs(timer);
    ok = theme != nullptr;
    if (!ok)
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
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
    parser.process(app);
    const QString idiomName = parser.value("idiom");
    const int runs = std::max(1, parser.value("runs").toInt());

    QElapsedTimer total;
    total.start();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.addImportPath(QStringLiteral("qrc:/base_qml/common/themes"));
    Poker::models::CPokerGlobalsModelStandIn globals(Poker::models::CPokerGlobalsModelStandIn::idiomFromName(idiomName));
    engine.rootContext()->setContextProperty(QStringLiteral("pokerGlobalsModel"), &globals);

    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/common/themes/PokerTheme1.qml")));
    const double loadMs = elapsedMs(total);
    if (component.isError()) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    bool ok = true;
    const double firstMs = createOnce(engine, component, ok);
    if (!ok)
        return 1;
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        times.push_back(createOnce(engine, component, ok));
        if (!ok)
            return 1;
    }
    std::sort(times.begin(), times.end());
    std::printf("idiom %s: component load %.1f ms, first creation %.1f ms, then median %.1f ms, min %.1f ms "
                "(%d runs)\n",
                qPrintable(idiomName), loadMs, firstMs, times[times.size() / 2], times.front(), runs);
    return 0;
}
