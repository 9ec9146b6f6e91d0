// The stage loop of the start-up: one QML engine per stage, the root window's checks, and the
// hand-over from the loader window to the main window.
#include "startup/CApplicationStartup.h"

#include "items/CImageHelper.h"
#include "items/CImageViewer.h"
#include "startup/CStartupTableOpener.h"

#include "startup/ExitCodes.h"
#include "startup/RootWindowUrl.h"
#include "startup/StageObjects.h"
#include "startup/StartupPrompts.h"
#include "startup/TranslateWithArg.h"

#include "appmanager/CQmlAppManager.h"
#include "base/logging/CLogger.h"
#include "base/system/CCrashReportMessage.h"
#include "cdm/engine/CClientDataModel.h"
#include "clientcore/app/CCoreSimpleAppManager.h"
#include "clientcore/services/settings/CSavedCredentials.h"
#include "config/CPokerConfiguration.h"
#include "protocol/config/CHttpEndpoint.h"
#include "protocol/config/CLocalConnectionSettings.h"

#include <QApplication>
#include <QDebug>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTimer>

namespace Poker::startup {

namespace {

using vex::base::CStringUtf8;

struct GlobalRow {
    const char* name;
    QObject* (*object)(cc::CQmlAppManager& manager);
};

// The objects every engine sees by name besides the application manager (which publishes
// itself); all stay owned by the program.
const GlobalRow kGlobals[] = {
    {"pokerConfiguration", [](cc::CQmlAppManager&) -> QObject* { return *common::configurationSingletonRef(); }},
    {"pokerGlobalsModel", [](cc::CQmlAppManager&) { return globalsModelForQml(); }},
    {"pokerFormsManager", [](cc::CQmlAppManager& manager) { return formsManagerForQml(manager); }},
};

// Compiled-in modules only: the content folder is not an import path, so nothing installed there
// can take the place of a module of the program.
const char* const kImportPaths[] = {"qrc:/", "qrc:/base_qml/common/themes", "qrc:/qml/common/modules"};

void reportError(const char* text)
{
    qCritical("%s", text);
    VEX_LOG_ERROR(startupLog(), text);
    vex::base::system::CCrashReportMessage message(2);
    message << text;
}

QString invalidApplicationText()
{
    const char* const key = "error-message.invalid-application";
    const CStringUtf8 text = translateWithArg(key, kProductName);
    // Without the content's string files the key comes back; the player still gets a sentence.
    if (text == key)
        return QStringLiteral("%1 cannot show its window: the installation is incomplete or damaged.\n"
                              "Do you want to download %1 again?")
            .arg(QLatin1String(kProductName));
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

int CApplicationStartup::runStages()
{
    int result = 0;
    while (runPass(result) == PassEnd::Next) {
    }
    return result;
}

CApplicationStartup::PassEnd CApplicationStartup::runPass(int& result)
{
    if (m_stage == kStageLoaderDone)
        m_stage = kStageMain;
    if (m_stage == kStageLoader) {
        qDebug("Start checking for updates");
        VEX_LOG_INFO(startupLog(), "Start checking for updates.");
    } else {
        beginMainStage();
    }
    if (!prepareEngine()) {
        result = kExitWebViewRuntimeMissing;
        return PassEnd::Finished;
    }
    m_context = std::make_unique<StageContext>();
    m_context->stage = m_stage;
    m_context->url = chooseRootUrl();
    m_context->connection = QObject::connect(
        m_engines.back().get(), &QQmlApplicationEngine::objectCreated, m_application.get(),
        [this](QObject* object, const QUrl& url) { onRootWindowCreated(object, url); }, Qt::QueuedConnection);
    m_trace.step("loading the root window");
    if (m_context->url.isEmpty())
        QTimer::singleShot(0, m_application.get(), [this] { onRootWindowCreated(nullptr, {}); });
    else
        m_engines.back()->load(m_context->url);
    result = QApplication::exec();
    qDebug() << "****!!!! Main event loop exited with code:" << result;
    PassEnd end = PassEnd::Finished;
    if (m_quitRequested)
        result = 0;
    else if (!m_context->errorText.isEmpty())
        showStartupError(m_context->errorText, true);
    else if (m_stage == kStageLoader)
        end = finishLoaderStage(result);
    m_context.reset();
    return end;
}

void CApplicationStartup::beginMainStage()
{
    handOverSavedLogin();
    if (m_switches.serverHost.isEmpty()) {
        // The lobby endpoints of "Client.ini", with the connection manager's pings and fail-over.
        m_manager->startConnecting();
        VEX_LOG_INFO(startupLog(), "Connecting to the configured lobby "
                                       << m_manager->currentEndpoint().toString(false).c_str());
    } else {
        CLocalConnectionSettings::instance().enableSimpleSocket = !m_switches.serverTls;
        const QByteArray host = m_switches.serverHost.toUtf8();
        VEX_LOG_INFO(startupLog(), "Connecting to " << host.constData() << ":" << std::int64_t(m_switches.serverPort));
        m_manager->startConnecting(CHttpEndpoint(CStringUtf8(host.constData()), m_switches.serverPort, "", "", false,
                                                 false, m_switches.serverTls));
    }
    if (!m_switches.login.isEmpty()) {
        const QByteArray login = m_switches.login.toUtf8();
        const QByteArray password = qgetenv("VELMORA_PASSWORD");
        VEX_LOG_INFO(startupLog(), "Logging in as " << login.constData());
        m_manager->login(CStringUtf8(login.constData()), CStringUtf8(password.constData()), m_manager->requester());
    }
    if (m_switches.openTables > 0)
        new CStartupTableOpener(*m_manager, m_switches.openTables, m_application.get());
}

void CApplicationStartup::handOverSavedLogin()
{
    cc::CSavedCredentials credentials;
    const cc::CryptByteArray& pincodeKey = m_manager->pincodeKey();
    credentials.load(pincodeKey.empty() ? nullptr : &pincodeKey);
    const bool rememberMe = (*common::configurationSingletonRef())->m_useRememberMeInsteadRememberPassword;
    if (cdm::CClientDataModel* model = m_manager->dataModel())
        model->setSavedLoginToken(credentials.m_loginToken, credentials.m_savePassword && rememberMe);
}

bool CApplicationStartup::prepareEngine()
{
    if (m_enginePrepared)
        return true;
    QQmlApplicationEngine& engine = *m_engines.back();
    for (const char* path : kImportPaths)
        engine.addImportPath(QString::fromLatin1(path));
    for (const GlobalRow& row : kGlobals) {
        QObject* object = row.object(*m_manager);
        QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
        engine.rootContext()->setContextProperty(QString::fromLatin1(row.name), object);
    }
    m_manager->publishOn(engine);
    m_globalsEverSet = true;
    m_enginePrepared = true;
    return ensureWebEngine(m_options.webEngine, m_options.minimumWebEngineMajor);
}

QUrl CApplicationStartup::chooseRootUrl()
{
    const QString content = QString::fromUtf8(cc::CCoreSimpleAppManager::contentFolderPath().c_str());
    const RootWindowChoice choice =
        chooseRootWindow(cc::CCoreSimpleAppManager::deviceIdiom(), m_stage, content,
                         [](const QString& folder, const QString& file) { return isVerifiedContentFile(folder, file); });
    qDebug() << choice.url;
    if (!choice.refusal.isEmpty()) {
        const QByteArray refusal = choice.refusal.toUtf8();
        qWarning("%s", refusal.constData());
        VEX_LOG_ERROR(startupLog(), refusal.constData());
    }
    return choice.url;
}

void CApplicationStartup::onRootWindowCreated(QObject* object, const QUrl& url)
{
    if (!m_context || url != m_context->url)
        return;
    QObject::disconnect(m_context->connection);
    auto* window = qobject_cast<QQuickWindow*>(object);
    if (!window)
        return failRootWindow("Cannot create root Quick Window, exit.");
    qDebug() << "**** Graphics API:" << int(window->rendererInterface()->graphicsApi());
    if (!m_manager->mainWindow())
        m_manager->setMainWindow(window);
    if (!m_manager->mainForm())
        return failRootWindow("Invalid root Quick Window - no MainForm, exit.");
    m_manager->createInstanceMutex(window->winId());
    qDebug("Root Quick Window created, start working.");
    VEX_LOG_INFO(startupLog(), "Root Quick Window created, start working.");
    m_trace.step("root window created");
    if (m_context->stage == kStageLoader) {
        m_context->loaderModel.reset(createLoaderFormModel(nullptr));
        QJSEngine::setObjectOwnership(m_context->loaderModel.get(), QJSEngine::CppOwnership);
        m_manager->mainForm()->setProperty("model", QVariant::fromValue(m_context->loaderModel.get()));
    }
    // The first root window lets the held notifications flow; a later one finds them flowing.
    m_manager->releaseNotifications();
    watchFirstFrame(window);
}

void CApplicationStartup::failRootWindow(const char* text)
{
    reportError(text);
    m_context->errorText = invalidApplicationText();
    QCoreApplication::exit(kExitCancelled);
}

void CApplicationStartup::watchFirstFrame(QQuickWindow* window)
{
    // The trace measures the start up to the main window; the loader window is on the way there.
    if (!m_trace.isEnabled() || m_context->stage != kStageMain)
        return;
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(window, &QQuickWindow::frameSwapped, m_application.get(), [this, connection] {
        // Frames swapped before this runs are queued too; the first one ends the trace.
        if (!QObject::disconnect(*connection))
            return;
        m_trace.step("first frame of the root window");
        requestQuit();
    }, Qt::QueuedConnection);
}

CApplicationStartup::PassEnd CApplicationStartup::finishLoaderStage(int& result)
{
    const bool succeeded = loaderSucceeded(m_context->loaderModel.get());
    bool cancelled = !succeeded;
    if (succeeded && m_manager->mainWindow())
        cancelled = m_manager->mainWindow()->property("cancelled").toBool();
    qDebug() << "End checking for updates, retVal:" << result << ", succeeded:" << succeeded
             << ", cancelled:" << cancelled;
    VEX_LOG_INFO(startupLog(), "End checking for updates, retVal: " << std::int64_t(result) << ", succeeded: "
                                                                     << std::int64_t(succeeded) << ", cancelled: "
                                                                     << std::int64_t(cancelled));
    {
        vex::base::system::CCrashReportMessage message(succeeded ? 0 : 2);
        message << "Autoupdation issue";
        message.addExtra("text", succeeded ? "End checking for updates (succeeded)" : "End checking for updates (failed)");
        message.addExtraInt("retVal", result);
        message.addExtraInt("cancelled", cancelled ? 1 : 0);
    }
    if (result != 0)
        return PassEnd::Finished;
    if (cancelled) {
        result = kExitCancelled;
        return PassEnd::Finished;
    }
    m_stage = kStageLoaderDone;
    replaceEngine();
    return PassEnd::Next;
}

void CApplicationStartup::replaceEngine()
{
    m_context->loaderModel.reset();
    // The update may have replaced pictures: sizes and images cached by the loader window go.
    ui::CImageHelper::clearImageSizeCache();
    ui::CImageViewer::clearCaches();
    m_manager->loadStrings();
    QPointer<QObject> loaderWindow = m_manager->mainWindow();
    m_manager->setMainWindow(nullptr);
    m_manager->setMainForm(nullptr);
    m_engines.back()->collectGarbage();
    m_engines.back()->clearComponentCache();
    m_engines.push_back(std::make_unique<QQmlApplicationEngine>());
    QTimer::singleShot(100, m_application.get(), [loaderWindow] { delete loaderWindow.data(); });
    m_enginePrepared = false;
}

} // namespace Poker::startup
