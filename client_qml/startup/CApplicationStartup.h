#pragma once

#include "startup/StartupOptions.h"
#include "startup/StartupTrace.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>
#include <vector>

class QApplication;
class QQmlApplicationEngine;
class QQuickWindow;

namespace Poker::cc {
class CQmlAppManager;
class CCoreAppManager;
class CAppFormModelContext;
} // namespace Poker::cc

// The one application manager of the process and its core part, published right after start-up
// constructs it (null before and after).
extern Poker::cc::CQmlAppManager* g_qmlAppManager;
extern Poker::cc::CCoreAppManager* g_coreAppManager;

namespace Poker::startup {

// The whole life of the client process: crash reporting, Qt and the configuration, the
// application manager, one QML engine per stage (the loader window when automatic update is on,
// then the main window), and the shutdown in its fixed order. run() returns the exit code (see
// ExitCodes.h; the caller maps it with toExitStatus).
class CApplicationStartup {
public:
    CApplicationStartup(int& argc, char** argv, StartupOptions options);
    ~CApplicationStartup();
    CApplicationStartup(const CApplicationStartup&) = delete;
    CApplicationStartup& operator=(const CApplicationStartup&) = delete;

    int run();

private:
    // One pass of the stage loop: what `onRootWindowCreated` needs to know about it.
    struct StageContext {
        int stage = 0;
        QUrl url;
        std::unique_ptr<QObject> loaderModel;
        QString errorText;
        QMetaObject::Connection connection;
    };
    enum class PassEnd { Next, Finished };

    void prepareProcess();
    void setUpGraphics();
    int startManager();
    void setUpManager();
    int runStages();
    PassEnd runPass(int& result);
    void beginMainStage();
    void handOverSavedLogin();
    bool prepareEngine();
    QUrl chooseRootUrl();
    PassEnd finishLoaderStage(int& result);
    void replaceEngine();
    void onRootWindowCreated(QObject* object, const QUrl& url);
    void failRootWindow(const char* text);
    void watchFirstFrame(QQuickWindow* window);
    void requestQuit();
    void shutDown();

    int& m_argc;
    char** m_argv;
    StartupOptions m_options;
    CommandLineSwitches m_switches;
    CStartupTrace m_trace;
    std::unique_ptr<QApplication> m_application;
    std::vector<std::unique_ptr<QQmlApplicationEngine>> m_engines; // the current one last
    std::unique_ptr<cc::CQmlAppManager> m_manager;
    // Published for the form models; goes before the manager it reads.
    std::unique_ptr<cc::CAppFormModelContext> m_formModelContext;
    std::unique_ptr<StageContext> m_context;
    bool m_globalsEverSet = false;
    bool m_enginePrepared = false;
    bool m_quitRequested = false;
    int m_stage = 2;
    int m_result = 1;
};

} // namespace Poker::startup
