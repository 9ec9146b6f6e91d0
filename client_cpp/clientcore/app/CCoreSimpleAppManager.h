#pragma once

#include "base/CStringUtf8.h"
#include "clientcore/app/AppServices.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Poker::cc {

struct CMoveCommand;

// The folders the core works in, each "/"-separated and ending in "/".
struct AppFolders {
    vex::base::CStringUtf8 applicationFolder; // the executable's folder; the shipped content lies below it
    vex::base::CStringUtf8 dataFolder;        // per-user data: installed content, images, font cache
    vex::base::CStringUtf8 logsBaseFolder;    // the folder "logs" lies below it

    // The user's XDG data folder + "Velmora/"; the executable's folder only when it is writable.
    static AppFolders fromSystem();
};

// What `installContent` found about the last run.
enum RevisionState : std::int32_t {
    RevisionUnchanged = 0,
    RevisionChanged = 1,
    RevisionFirstRun = 2,
};

// The start-up base of the application object: single instance, folders, content, logging,
// strings, language and fonts. The core and QML managers derive from it.
class CCoreSimpleAppManager {
public:
    CCoreSimpleAppManager();
    virtual ~CCoreSimpleAppManager();
    CCoreSimpleAppManager(const CCoreSimpleAppManager&) = delete;
    CCoreSimpleAppManager& operator=(const CCoreSimpleAppManager&) = delete;

    virtual bool checkModeIsOne() const;
    virtual vex::base::CStringUtf8 defaultText() const;
    // False when another instance runs (after activating it); exceptions of the steps pass through.
    virtual bool startApp(bool prepareContent, bool detectLocation, const vex::base::CStringUtf8& activationMessage);
    virtual void stopApp();
    // Hands the main window to the instance guard, so that a second start can raise it. Linux has no
    // named mutex: the guard's lock file already keeps other instances out, so the result is 0.
    virtual quintptr createInstanceMutex(quintptr windowId);
    virtual void initLocale();
    virtual void applyLanguage();
    virtual void clearContent();
    virtual void checkInstalledVersion();
    virtual void preStartHook() {}
    virtual void initLogging();
    virtual void loadStrings();
    virtual void loadFonts();
    virtual void postStartHook() {}
    virtual void setRevisionState(std::int32_t /*revisionState*/) {}

    static void setApplicationNames();
    static vex::base::CStringUtf8 dataFolderPath();
    static vex::base::CStringUtf8 contentFolderPath();
    static vex::base::CStringUtf8 applicationFolderPath();
    static vex::base::CStringUtf8 logsBaseFolderPath();
    static vex::base::CStringUtf8 imagePath(const vex::base::CStringUtf8& name);
    // The folders the static paths answer; tests and tools point them at their own folders.
    static void setFolders(const AppFolders& folders);

    static std::int32_t deviceIdiom();
    static bool isDesktop() { return deviceIdiom() == 1; }
    static bool isTablet() { return deviceIdiom() == 2; }
    static bool isPhone() { return deviceIdiom() == 3; }
    // The idiom that `ui_idiom=` arguments select (1 desktop when none decides).
    static std::int32_t idiomFromArguments(const QStringList& arguments);
    static std::int32_t screenOrientation();
    void setRequestedOrientation(std::int32_t orientation, bool force);
    std::int32_t requestedOrientation() const { return m_requestedOrientation; }
    void setOrientationOverride(std::int32_t orientation) { m_orientationOverride = orientation; }
    static std::int32_t utcOffsetMinutes();
    static void openLocationPrivacySettings();
    static vex::base::CStringUtf8 appsFlyerId() { return {}; }

    // The content step of `startApp`: copies the shipped content and reports the revision state.
    void installContent();
    // Starts the update helper (our own program in its helper mode) for the commands, in batches of
    // 50; the last batch relaunches the client. False when a helper cannot be started.
    bool runInstallScript(const std::vector<CMoveCommand>& commands, bool withStamp, bool waitFirst);

    const std::vector<std::pair<int, vex::base::CStringUtf8>>& loadedFonts() const { return m_loadedFonts; }

    // Replaceable services (tests give fakes; the start-up keeps the defaults).
    void setInstanceGuard(std::unique_ptr<IInstanceGuard> guard) { m_guard = std::move(guard); }
    void setSleep(std::function<void(int)> sleepMs) { m_sleep = std::move(sleepMs); }
    void setFontsFolder(const QString& folder) { m_fontsFolder = folder; }
    // The command line that `startApp` reads (the application's arguments unless set).
    void setArguments(const QStringList& arguments) { m_arguments = arguments; }
    void setValueCipher(ValueCipher cipher) { m_cipher = std::move(cipher); }
    const ValueCipher& valueCipher() const { return m_cipher; }

    // The process-wide manager (the core part of the one application object), or null.
    static CCoreSimpleAppManager* applicationManagerInstance();
    static void setApplicationManagerInstance(CCoreSimpleAppManager* manager);

protected:
    void runStartSteps(bool prepareContent);
    void waitForClosingInstance();

    std::int32_t m_requestedOrientation = 0;
    std::int32_t m_orientationOverride = 0;
    std::vector<std::pair<int, vex::base::CStringUtf8>> m_loadedFonts;
    std::unique_ptr<IInstanceGuard> m_guard;
    std::function<void(int)> m_sleep;
    QString m_fontsFolder = QStringLiteral(":/fonts");
    ValueCipher m_cipher;
    QElapsedTimer m_startClock;
    std::optional<QStringList> m_arguments;
};

} // namespace Poker::cc
