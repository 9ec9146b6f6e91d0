#include "startup/CApplicationStartup.h"

#include "appmanager/CAppFormModelContext.h"

#include "startup/ConfigurationScript.h"
#include "startup/ExitCodes.h"
#include "startup/LogFiles.h"
#include "startup/MessageHandler.h"
#include "startup/QuitSignals.h"
#include "startup/RelaunchArgument.h"
#include "startup/RootWindowUrl.h"
#include "startup/StageObjects.h"
#include "startup/StartupPrompts.h"

#include "appmanager/CQmlAppManager.h"
#include "base/CDirectoryIterator.h"
#include "base/Exceptions.h"
#include "base/logging/CLogger.h"
#include "clientcore/app/CCoreSimpleAppManager.h"
#include "clientcore/install/Installation.h"
#include "clientcore/services/settings/CSettingsStore.h"
#include "common/CommonHelpers.h"
#include "config/CPokerConfiguration.h"
#include "crash/CCrashDumpUploader.h"
#include "crash/CCrashHandler.h"
#include "crash/CCrashReporter.h"
#include "crash/CQuickCrashDumpDialogs.h"
#include "crash/CrashReportSettings.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/SerializationTypes.h"
#include "ui/RegisterQmlTypes.h"

#include <QApplication>
#include <QFile>
#include <QMetaType>
#include <QPixmapCache>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstdio>
#include <filesystem>

Poker::cc::CQmlAppManager* g_qmlAppManager = nullptr;
Poker::cc::CCoreAppManager* g_coreAppManager = nullptr;

namespace Poker::startup {

namespace {

using vex::base::CStringUtf8;

QString qt(const CStringUtf8& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Without prompts a crash dump of the last run is neither asked about nor sent.
class UnpromptedDumpDialogs : public common::ICrashDumpDialogs {
public:
    bool askQuestion(const QString& text, const QString&, const QString&, const QString&) override
    {
        std::fprintf(stderr, "velmora: question box (answered Cancel): %s\n", text.toUtf8().constData());
        return false;
    }
    void showInformation(const QString&, const QString&, const QString&) override {}
    void showWarning(const QString&, const QString&, const QString&) override {}
};

QString crashFolder(const char* name)
{
    return qt(cc::CCoreSimpleAppManager::dataFolderPath()) + QLatin1String(name);
}

QString releaseText(bool earlyAccess)
{
    return qt(common::clientVersion()) + (earlyAccess ? QStringLiteral(".ea") : QString());
}

void initCrashReporting(bool earlyAccess)
{
    const common::CrashReportSettings settings = common::CrashReportSettings::load();
    auto options = std::make_unique<common::CCrashReportOptions>();
    options->dsn = settings.dsn();
    options->sampleRate = 0.1;
    options->environment = QStringLiteral("velmora");
    options->release = releaseText(earlyAccess);
    options->spoolFolder = crashFolder("crashreports/");
    common::CCrashReporter& reporter = common::CCrashReporter::instance();
    reporter.setAttachmentPath(qt(cc::CCoreSimpleAppManager::imagePath("feedback_screenshot.png")));
    reporter.init(options);
    reporter.setTag(QStringLiteral("shortname"), QLatin1String(kProductName));
    reporter.setTag(QStringLiteral("version"), qt(common::clientShortVersion()));
}

// The Funds and id_type aliases QML and queued connections use by name.
void registerMetaTypes()
{
    qRegisterMetaType<Poker::Funds>();
    qRegisterMetaType<Poker::id_type>();
    for (const auto& [alias, type] : {std::pair{"Funds", QMetaType::fromType<Poker::Funds>()},
                                      std::pair{"id_type", QMetaType::fromType<Poker::id_type>()}})
        if (QByteArray(type.name()) != alias)
            QMetaType::registerNormalizedTypedef(alias, type);
}

// The running program (/proc/self/exe), which the crash handler starts again with the dump.
QString executableFile()
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? QString() : QString::fromStdString(path.string());
}

// The first run keeps the statistics off until the player turns them on.
void disableStatisticsOnFirstRun(cc::CQmlAppManager& manager)
{
    cc::CSettingsStore store;
    if (store.contains("DisableStatistics"))
        return;
    manager.setDisableStatistics(true);
    store.setBool("DisableStatistics", manager.disableStatistics());
}

void checkCrashDump()
{
    static UnpromptedDumpDialogs unprompted;
    static common::CQuickCrashDumpDialogs prompted;
    const common::CrashReportSettings settings = common::CrashReportSettings::load();
    common::CrashDumpContext context;
    context.dumpsFolder = crashFolder("dumps/");
    context.logPath = qt(cc::CCoreSimpleAppManager::logsBaseFolderPath()) + QStringLiteral("logs/log1.txt");
    context.endpoint = settings.minidumpUrl();
    context.release = QStringLiteral("Velmora@") + qt(common::clientShortVersion());
    context.supportAddress = settings.supportAddress;
    context.dialogs = promptsEnabled() ? static_cast<common::ICrashDumpDialogs*>(&prompted) : &unprompted;
    context.translate = [](const QString& key) { return key; };
    common::checkAndSendCrashDump(QCoreApplication::arguments(), context);
}

// What the core reads of the configuration to connect and to locate the player, copied once
// before it starts (the configuration is read-only from then on).
void copyConnectionConfiguration(const common::CPokerConfiguration& from, cc::CoreConfiguration& to)
{
    cc::CConnectionConfig& connection = to.connection;
    connection.lobbyWsURI = from.m_lobbyWsURI.toStdString();
    connection.enableWebSocketFrameDistiler = from.m_enableWebSocketFrameDistiler;
    connection.endpointsEncryptionHash = from.m_endpointsEncryptionHash.toStdString();
    connection.endpointsEncryptionSalt = from.m_endpointsEncryptionSalt.toStdString();
    connection.useAutoUpdate = from.m_useAutoUpdate;
    connection.useWebViewProxyForCountries.clear();
    for (const QVariant& item : from.m_useWebViewProxyForCountries) {
        const QVariantMap country = item.toMap();
        connection.useWebViewProxyForCountries.push_back({country.value(QStringLiteral("isoCode")).toString().toStdString(),
                                                         country.value(QStringLiteral("name")).toString().toStdString()});
    }
    to.useGeoLocationCheckForLogin = from.m_useGeoLocationCheckForLogin;
    to.useGeoLocationReporting = from.m_useGeoLocationReporting;
    to.geoLocationReportingIntervalSeconds = static_cast<std::int32_t>(from.m_geoLocationReportingIntervalSeconds);
}

} // namespace

CApplicationStartup::CApplicationStartup(int& argc, char** argv, StartupOptions options)
    : m_argc(argc), m_argv(argv), m_options(std::move(options)), m_switches(readSwitches(argc, argv))
{
    m_trace.setEnabled(m_switches.startupTrace);
    setPromptsEnabled(!m_switches.noPrompts);
}

CApplicationStartup::~CApplicationStartup() = default;

void CApplicationStartup::prepareProcess()
{
    cc::CCoreSimpleAppManager::setApplicationNames();
    const bool earlyAccess = cc::CSettingsStore().getBool("Options/isEarlyAccessEnabled", false);
    QFile::remove(qt(cc::CCoreSimpleAppManager::imagePath("feedback_screenshot.png")));
    initCrashReporting(earlyAccess);
    common::CCrashHandler::install({crashFolder("dumps/"), crashFolder("crashreports/"),
                                    executableFile(),
                                    releaseText(earlyAccess)});
    QCoreApplication::addLibraryPath(QString::fromUtf8(vex::base::executableFolder().c_str()));
    installMessageHandler();
    m_trace.step("crash reporting and message handler");
}

void CApplicationStartup::setUpGraphics()
{
    QQuickWindow::setDefaultAlphaBuffer(true);
    QQuickWindow::setGraphicsApi(m_switches.softwareRendering ? QSGRendererInterface::Software
                                                               : QSGRendererInterface::OpenGL);
    if (m_options.initializeWebEngine)
        m_options.initializeWebEngine();
}

int CApplicationStartup::run()
{
    m_trace.step("main");
    prepareProcess();
    setUpGraphics();
    m_trace.step("graphics set-up");
    m_application = std::make_unique<QApplication>(m_argc, m_argv);
    quitOnTerminationSignals([this] { requestQuit(); });
    m_trace.step("application object");
    if (!m_switches.error.isEmpty()) {
        showStartupError(m_switches.error, false);
        return kExitRelaunchForCleanUp;
    }
    const int configured = runConfigurationScript();
    m_trace.step("configuration script");
    if (configured > 1)
        return configured;
    m_result = configured;
    const int started = startManager();
    if (started != 1)
        return started;
    shutDown();
    return m_result;
}

int CApplicationStartup::startManager()
{
    m_manager = std::make_unique<cc::CQmlAppManager>();
    m_formModelContext = std::make_unique<cc::CAppFormModelContext>(*m_manager);
    g_qmlAppManager = m_manager.get();
    g_coreAppManager = m_manager.get();
    common::CPokerConfiguration& configuration = **common::configurationSingletonRef();
    if (configuration.m_useAutoUpdate) {
        const auto locked = cc::install::cleanUpAfterUpdate(cc::CCoreSimpleAppManager::contentFolderPath() + "Loader.ini");
        if (!locked.empty() && cc::install::scheduleFileDeletion(locked, false))
            return kExitRelaunchForCleanUp;
    }
    setUpManager();
    m_engines.push_back(std::make_unique<QQmlApplicationEngine>());
    m_stage = configuration.m_useAutoUpdate && !hasRelaunchArgument(QCoreApplication::arguments()) ? kStageLoader
                                                                                                    : kStageLoaderDone;
    try {
        // Notifications wait in the data model's queue until the first root window exists.
        m_manager->holdNotificationsUntilReleased();
        if (!m_manager->startApp(true, false, {}))
            return kExitSecondInstance;
        m_trace.step("application manager started");
        disableStatisticsOnFirstRun(*m_manager);
        checkArgumentsAreUtf8(m_argc, m_argv);
        checkCrashDump();
        m_result = runStages();
    } catch (const vex::base::EIncorrectVersionError& e) {
        showStartupError(QString::fromUtf8(e.what()), true);
    } catch (const std::exception& e) {
        showStartupError(QString::fromUtf8(e.what()), false);
    }
    return 1;
}

void CApplicationStartup::setUpManager()
{
    const bool desktop = cc::CCoreSimpleAppManager::isDesktop();
    const QString clientType = desktop ? QStringLiteral("desktop") : QStringLiteral("mobile");
    common::CCrashReporter::instance().setTag(QStringLiteral("clientType"), clientType);
    if (!m_switches.serverHost.isEmpty())
        common::CCrashReporter::instance().setTag(
            QStringLiteral("serverAddress"), m_switches.serverHost + QLatin1Char(':') + QString::number(m_switches.serverPort));
    copyConnectionConfiguration(**common::configurationSingletonRef(), m_manager->configuration());
    QPixmapCache::setCacheLimit(102400);
    setUpLogFiles(qt(cc::CCoreSimpleAppManager::logsBaseFolderPath()) + QStringLiteral("logs/"));
    registerMetaTypes();
    ui::registerQmlTypes();
    m_trace.step("manager constructed, types registered");
}

void CApplicationStartup::requestQuit()
{
    m_quitRequested = true;
    QCoreApplication::exit(0);
}

void CApplicationStartup::shutDown()
{
    if (m_globalsEverSet) {
        releaseFormsManager();
        releaseGlobalsModel();
    }
    if (m_manager)
        m_manager->stopApp();
    common::CPokerConfiguration** slot = common::configurationSingletonRef();
    delete std::exchange(*slot, nullptr);
    m_trace.step("shut down");
}

} // namespace Poker::startup
