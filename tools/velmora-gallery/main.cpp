// velmora-gallery [--idiom desktop|tablet|phone] [--page controls|pictures] [--section N]
//                 [--screenshot FILE] [--first-frame]
// Shows every base control of the client in its states, in a window of the idiom's size, with the
// shipped theme. With --screenshot it grabs the first drawn frame into FILE and exits. It prints
// the time from start to the first frame; with --first-frame it exits right after that frame.
#include "models/CPokerGlobalsModelStandIn.h"
#include "ui/CFontRegistry.h"
#include "ui/RegisterQmlTypes.h"

#include "VexQmlPlugins.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSize>
#include <QThreadPool>
#include <QTimer>
#include <cstdio>

VEX_IMPORT_QML_PLUGINS

namespace {

struct IdiomWindow {
    const char* name;
    QSize size;
};

// The reference window size of each idiom.
constexpr IdiomWindow kIdioms[] = {
    {"desktop", {1280, 800}},
    {"tablet", {1024, 768}},
    {"phone", {375, 667}},
};

const IdiomWindow* findIdiom(const QString& name)
{
    for (const auto& idiom : kIdioms) {
        if (name == QLatin1String(idiom.name))
            return &idiom;
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora-gallery"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The base controls of the client in each of their states."));
    parser.addHelpOption();
    const QCommandLineOption idiomOption(QStringLiteral("idiom"), QStringLiteral("desktop, tablet or phone."),
                                         QStringLiteral("idiom"), QStringLiteral("desktop"));
    const QCommandLineOption screenshotOption(QStringLiteral("screenshot"),
                                              QStringLiteral("Save the first frame to FILE and exit."),
                                              QStringLiteral("FILE"));
    const QCommandLineOption pageOption(QStringLiteral("page"), QStringLiteral("controls, or pictures (cards, chips, felts)."),
                                        QStringLiteral("page"), QStringLiteral("controls"));
    const QCommandLineOption firstFrameOption(QStringLiteral("first-frame"),
                                              QStringLiteral("Print the time to the first frame and exit."));
    const QCommandLineOption sectionOption(QStringLiteral("section"),
                                           QStringLiteral("Start the controls page at its section N (0 the first)."),
                                           QStringLiteral("N"), QStringLiteral("0"));
    parser.addOption(sectionOption);
    parser.addOption(firstFrameOption);
    parser.addOption(pageOption);
    parser.addOption(idiomOption);
    parser.addOption(screenshotOption);
    parser.process(app);

    const IdiomWindow* idiom = findIdiom(parser.value(idiomOption));
    if (!idiom) {
        std::fprintf(stderr, "velmora-gallery: unknown idiom \"%s\" (desktop, tablet or phone)\n",
                     qPrintable(parser.value(idiomOption)));
        return 2;
    }

    Poker::ui::registerQmlTypes();
    Poker::ui::CFontRegistry::loadResourceFonts();
    const qint64 fontsMs = sinceStart.elapsed();

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.addImportPath(QStringLiteral("qrc:/base_qml/common/themes"));
    const auto idiomKind = Poker::models::CPokerGlobalsModelStandIn::idiomFromName(QLatin1String(idiom->name));
    engine.rootContext()->setContextProperty(QStringLiteral("pokerGlobalsModel"),
                                             new Poker::models::CPokerGlobalsModelStandIn(idiomKind, &engine));
    engine.rootContext()->setContextProperty(QStringLiteral("galleryIdiom"), QLatin1String(idiom->name));
    engine.rootContext()->setContextProperty(QStringLiteral("galleryWidth"), idiom->size.width());
    engine.rootContext()->setContextProperty(QStringLiteral("galleryHeight"), idiom->size.height());
    engine.rootContext()->setContextProperty(QStringLiteral("gallerySection"), parser.value(sectionOption).toInt());
    const bool pictures = parser.value(pageOption) == QLatin1String("pictures");
    engine.load(QUrl(pictures ? QStringLiteral("qrc:/tools/VelmoraGallery/PicturesPage.qml")
                              : QStringLiteral("qrc:/tools/VelmoraGallery/Gallery.qml")));
    const qint64 loadedMs = sinceStart.elapsed();
    auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window) {
        std::fprintf(stderr, "velmora-gallery: the gallery window could not be created\n");
        return 1;
    }

    const QString screenshot = parser.value(screenshotOption);
    const bool exitAfterFirstFrame = parser.isSet(firstFrameOption);
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&, window, fontsMs, loadedMs] {
        static bool first = true;
        if (!first)
            return;
        first = false;
        std::printf("first frame after %lld ms (%s, %dx%d; fonts loaded at %lld ms, window built at %lld ms)\n",
                    static_cast<long long>(sinceStart.elapsed()), idiom->name, window->width(), window->height(),
                    static_cast<long long>(fontsMs), static_cast<long long>(loadedMs));
        std::fflush(stdout);
        if (screenshot.isEmpty()) {
            if (exitAfterFirstFrame)
                QTimer::singleShot(0, &app, [&app] { app.exit(0); });
            return;
        }
        // Grab once the frame is on screen; the grab renders the scene again at the window's size.
        QTimer::singleShot(0, &app, [&app, window, screenshot] {
            // Pictures load on the thread pool in steps (size, then pixels): let every step finish.
            for (int round = 0; round < 20; ++round) {
                QThreadPool::globalInstance()->waitForDone();
                QCoreApplication::processEvents();
            }
            const QImage image = window->grabWindow();
            if (image.isNull() || !image.save(screenshot)) {
                std::fprintf(stderr, "velmora-gallery: cannot save the screenshot to %s\n", qPrintable(screenshot));
                app.exit(1);
                return;
            }
            app.exit(0);
        });
    });
    return app.exec();
}
