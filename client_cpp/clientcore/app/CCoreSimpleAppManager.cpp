#include "clientcore/app/CCoreSimpleAppManager.h"

#include "base/CDirectoryIterator.h"
#include "base/Exceptions.h"
#include "base/logging/CLogger.h"
#include "base/logging/CLoggingManager.h"
#include "clientcore/app/CoreTables.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QWindow>
#include <QtDebug>

#include <atomic>
#include <mutex>
#include <optional>

#include <unistd.h>

namespace Poker::cc {

namespace {

using vex::base::CStringUtf8;

constexpr const char* kApplicationName = "Velmora";
constexpr const char* kOrganisationName = "Dastrel";
constexpr const char* kDefaultLobbyHost = "lobby.velmora.example";
constexpr int kDumpWaitAttempts = 80;
constexpr int kDumpWaitStepMs = 500;

CStringUtf8 utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return CStringUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

CStringUtf8 withSlash(CStringUtf8 path)
{
    if (!path.empty() && !path.endsWith("/"))
        path.append("/");
    return path;
}

bool isWritableFolder(const QString& folder)
{
    return !folder.isEmpty() && ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
}

std::mutex& foldersLock()
{
    static std::mutex lock;
    return lock;
}

std::optional<AppFolders>& currentFolders()
{
    static std::optional<AppFolders> folders;
    return folders;
}

AppFolders folders()
{
    std::lock_guard guard(foldersLock());
    if (!currentFolders())
        currentFolders() = AppFolders::fromSystem();
    return *currentFolders();
}

std::atomic<CCoreSimpleAppManager*>& instancePointer()
{
    static std::atomic<CCoreSimpleAppManager*> pointer{nullptr};
    return pointer;
}

void applyNamesIfUnset(bool always)
{
    if (!always && !(QCoreApplication::organizationName().isEmpty() && QCoreApplication::organizationDomain().isEmpty()))
        return;
    QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationName));
    if (QCoreApplication::applicationName() == QLatin1String(kOrganisationName))
        QCoreApplication::setOrganizationDomain(QString::fromLatin1(kDefaultLobbyHost));
    else
        QCoreApplication::setOrganizationName(QString::fromLatin1(kOrganisationName));
}

void createFolderOrThrow(const CStringUtf8& path)
{
    if (!vex::base::directoryExists(path) && !QDir().mkpath(QString::fromUtf8(path.c_str())))
        throw vex::base::EOSError(CStringUtf8("Cannot create ") + path);
}

} // namespace

AppFolders AppFolders::fromSystem()
{
    const QString executableFolder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                                  : QString::fromUtf8(vex::base::executableFolder().c_str());
    const bool executableWritable = isWritableFolder(executableFolder);

    QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        data = executableWritable ? executableFolder : QDir::tempPath();

    AppFolders result;
    result.applicationFolder = withSlash(utf8(executableFolder));
    result.dataFolder = withSlash(utf8(data)) + kApplicationName + "/";
    // Logs go beside the executable only where the user may write (a portable or developer tree).
    result.logsBaseFolder = executableWritable ? withSlash(utf8(executableFolder)) : result.dataFolder;
    return result;
}

CCoreSimpleAppManager::CCoreSimpleAppManager()
    : m_guard(std::make_unique<CProcessInstanceGuard>()),
      m_sleep([](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }),
      m_cipher(defaultValueCipher())
{
    m_startClock.start();
    applyNamesIfUnset(false);
}

CCoreSimpleAppManager::~CCoreSimpleAppManager()
{
    CCoreSimpleAppManager* self = this;
    instancePointer().compare_exchange_strong(self, nullptr);
}

CCoreSimpleAppManager* CCoreSimpleAppManager::applicationManagerInstance()
{
    return instancePointer().load();
}

void CCoreSimpleAppManager::setApplicationManagerInstance(CCoreSimpleAppManager* manager)
{
    instancePointer().store(manager);
}

bool CCoreSimpleAppManager::checkModeIsOne() const
{
    if (m_orientationOverride != 0)
        return m_orientationOverride == 1;
    const CCoreSimpleAppManager* manager = applicationManagerInstance();
    return manager && manager->m_requestedOrientation == 1;
}

CStringUtf8 CCoreSimpleAppManager::defaultText() const
{
    return "0";
}

void CCoreSimpleAppManager::waitForClosingInstance()
{
    const QStringList arguments = m_arguments ? *m_arguments : QCoreApplication::arguments();
    const bool dumpRelaunch = std::any_of(arguments.begin(), arguments.end(),
                                          [](const QString& a) { return a.startsWith(QLatin1String("-dump=")); });
    if (!dumpRelaunch)
        return;
    for (int attempt = 0; m_guard->isAnotherInstanceRunning() && attempt < kDumpWaitAttempts; ++attempt) {
        m_guard->close();
        m_sleep(kDumpWaitStepMs);
        m_guard->open();
    }
}

bool CCoreSimpleAppManager::startApp(bool prepareContent, bool /*detectLocation*/, const CStringUtf8& activationMessage)
{
    m_guard->open();
    waitForClosingInstance();
    if (m_guard->isAnotherInstanceRunning()) {
        m_guard->activateRunningInstance(activationMessage);
        return false;
    }
    try {
        runStartSteps(prepareContent);
    } catch (const std::exception& e) {
        qWarning().noquote() << "CCoreSimpleAppManager::startApp(): error starting Poker subsystem:"
                             << QString::fromUtf8(e.what());
        throw;
    }
    return true;
}

void CCoreSimpleAppManager::runStartSteps(bool prepareContent)
{
    QElapsedTimer step;
    step.start();
    createFolderOrThrow(logsBaseFolderPath());
    createFolderOrThrow(dataFolderPath());
    preStartHook();
    if (prepareContent)
        installContent();
    const qint64 contentMs = step.restart();
    initLogging();
    const qint64 loggingMs = step.restart();
    loadStrings();
    const qint64 stringsMs = step.restart();
    checkInstalledVersion();
    loadFonts();
    const qint64 fontsMs = step.restart();
    postStartHook();

    const auto& log = coreLogger(CoreLog::CoreSimpleAppManager);
    VEX_LOG_INFO(log, "Start-up trace: core ready after " << static_cast<std::int64_t>(m_startClock.elapsed())
                                                          << " ms (content " << static_cast<std::int64_t>(contentMs)
                                                          << " ms, logging " << static_cast<std::int64_t>(loggingMs)
                                                          << " ms, strings " << static_cast<std::int64_t>(stringsMs)
                                                          << " ms, fonts " << static_cast<std::int64_t>(fontsMs)
                                                          << " ms)");
    VEX_LOG_INFO(log, "The simple app manager has been started.");
}

void CCoreSimpleAppManager::stopApp()
{
    VEX_LOG_INFO(coreLogger(CoreLog::CoreSimpleAppManager), "The simple app manager is being stopped");
    m_loadedFonts.clear();
    // File appenders hold lines back in batches; a stopped application has its whole log on disk.
    vex::base::logging::CLoggingManager::instance().flush();
}

quintptr CCoreSimpleAppManager::createInstanceMutex(quintptr windowId)
{
    m_guard->setMainWindow(windowId);
    return 0;
}

void CCoreSimpleAppManager::setApplicationNames()
{
    applyNamesIfUnset(true);
}

CStringUtf8 CCoreSimpleAppManager::dataFolderPath()
{
    return folders().dataFolder;
}

CStringUtf8 CCoreSimpleAppManager::contentFolderPath()
{
    return dataFolderPath() + contentFolderName;
}

CStringUtf8 CCoreSimpleAppManager::applicationFolderPath()
{
    return folders().applicationFolder;
}

CStringUtf8 CCoreSimpleAppManager::logsBaseFolderPath()
{
    return folders().logsBaseFolder;
}

CStringUtf8 CCoreSimpleAppManager::imagePath(const CStringUtf8& name)
{
    return dataFolderPath() + "images/" + name;
}

void CCoreSimpleAppManager::setFolders(const AppFolders& newFolders)
{
    std::lock_guard guard(foldersLock());
    AppFolders normalised{withSlash(newFolders.applicationFolder), withSlash(newFolders.dataFolder),
                          withSlash(newFolders.logsBaseFolder)};
    currentFolders() = normalised;
}

std::int32_t CCoreSimpleAppManager::idiomFromArguments(const QStringList& arguments)
{
    static const QLatin1String prefix("ui_idiom=");
    for (const QString& argument : arguments) {
        if (!argument.startsWith(prefix))
            continue;
        const QString value = argument.mid(prefix.size()).toLower();
        if (value == QLatin1String("phone") || value == QLatin1String("mobile"))
            return 3;
        if (value == QLatin1String("pad") || value == QLatin1String("tablet"))
            return 2;
        break; // only the first "ui_idiom=" counts; "desktop" and unknown values give desktop
    }
    return 1;
}

std::int32_t CCoreSimpleAppManager::deviceIdiom()
{
    static const std::int32_t idiom = idiomFromArguments(QCoreApplication::arguments());
    return idiom;
}

std::int32_t CCoreSimpleAppManager::screenOrientation()
{
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    if (!screen)
        return 2;
    const Qt::ScreenOrientation orientation = screen->orientation();
    return (orientation == Qt::PortraitOrientation || orientation == Qt::InvertedPortraitOrientation) ? 1 : 2;
}

void CCoreSimpleAppManager::setRequestedOrientation(std::int32_t orientation, bool force)
{
    if (!force && orientation == m_requestedOrientation)
        return;
    m_requestedOrientation = orientation;
    if (!force || isDesktop() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    QWindow* window = QGuiApplication::focusWindow();
    if (!window)
        return;
    QSize size = window->size();
    if ((orientation == 1 && size.width() > size.height()) || (orientation == 2 && size.width() < size.height()))
        size.transpose();
    window->resize(size);
}

std::int32_t CCoreSimpleAppManager::utcOffsetMinutes()
{
    const QDateTime utc = QDateTime::currentDateTimeUtc();
    QDateTime local = utc.toLocalTime();
    local.setTimeSpec(Qt::UTC); // same clock reading, now labelled UTC
    return static_cast<std::int32_t>(utc.secsTo(local) / 60);
}

void CCoreSimpleAppManager::openLocationPrivacySettings()
{
    // Desktop Linux has no system page for location privacy; the client's own notice covers it.
    VEX_LOG_INFO(coreLogger(CoreLog::CoreSimpleAppManager), "No location privacy settings page on this system");
}

} // namespace Poker::cc
