// velmora-cli core [HOST:PORT] USER [--tls --ca FILE] [--client-ini FILE]
// Runs the client's core headless against a game server: starts the core manager, logs in,
// waits for the configuration and the account data, opens the lobby (asks for its state and
// reports what arrived), logs out and stops. Each step is one line "core: STEP ..." on standard
// output; alerts the core raises are printed as "alert: KIND TEXT" and answered "no". The password
// comes from VELMORA_PASSWORD, else from standard input. Settings and data folders are temporary.
// Without HOST:PORT the core connects as the client does, through its connection manager, to the
// lobby endpoints of a "Client.ini": the one given with --client-ini, else the installed client's
// (its content folder), else the one in "content/" beside this program.
//
// Exit codes: 0 the whole road ran; 1 the server refused the login; 2 usage; 3 no connection, or a
// step without an answer within 20 s.

#include "Password.h"
#include "ServerTarget.h"
#include "TestMessageTypes.h"

#include "cdm/connection/ConnectionMessageTypes.h"
#include "cdm/engine/CClientDataModel.h"
#include "clientcore/app/AppServices.h"
#include "clientcore/manager/CCoreAppManager.h"
#include "protocol/config/CHttpEndpoint.h"
#include "protocol/config/CLocalConnectionSettings.h"
#include "protocol/messages/CMessageFactory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <functional>
#include <string>

namespace {

using vex::base::CStringUtf8;

enum ExitCode : int { kDone = 0, kRefused = 1, kUsage = 2, kNoAnswer = 3 };
constexpr int kStepLimitMs = 20000;

int usage()
{
    std::fprintf(stderr, "usage: velmora-cli core [HOST:PORT] USER [--tls --ca FILE] [--client-ini FILE]\n"
                         "       without HOST:PORT the lobby endpoints of Client.ini are used\n"
                         "       the password is read from VELMORA_PASSWORD, else from standard input\n");
    return kUsage;
}

void step(const std::string& text)
{
    std::printf("core: %s\n", text.c_str());
    std::fflush(stdout);
}

// The command line runs one client at a time in its own folders: no other instance to find.
class NoInstanceGuard : public Poker::cc::IInstanceGuard {
public:
    void open() override {}
    void close() override {}
    bool isAnotherInstanceRunning() const override { return false; }
    void activateRunningInstance(const CStringUtf8&) override {}
    void setMainWindow(quintptr) override {}
};

// The core with a console for its alerts; its data model speaks the test server's extra types.
class ConsoleAppManager : public Poker::cc::CCoreAppManager {
public:
    ConsoleAppManager(bool tls, std::string caFile) : m_tls(tls), m_caFile(std::move(caFile)) {}

    void showInfoAlertMessage(const CStringUtf8& text, const CStringUtf8& caption, AlertCallback callback, bool,
                              const CStringUtf8&) override
    {
        show("info", text, caption, callback);
    }
    void showWarningAlertMessage(const CStringUtf8& text, const CStringUtf8& caption, AlertCallback callback, bool,
                                 const CStringUtf8&) override
    {
        show("warning", text, caption, callback);
    }
    void showErrorAlertMessage(const CStringUtf8& text, const CStringUtf8& caption, AlertCallback callback, bool,
                               const CStringUtf8&) override
    {
        show("error", text, caption, callback);
    }
    void showYesNoQuestionDialog(const CStringUtf8& text, const CStringUtf8& caption, AlertCallback callback,
                                 const CStringUtf8&, const CStringUtf8&, bool) override
    {
        show("question", text, caption, callback);
    }
    void quitApplication() override { m_quitAsked = true; }
    void openUrlInSystemBrowser(const CStringUtf8& url) override { step("would open " + url.toStdString()); }
    bool quitAsked() const { return m_quitAsked; }

protected:
    std::unique_ptr<Poker::cdm::CClientDataModel> makeDataModel(const CStringUtf8& clientCertificate,
                                                                const CStringUtf8& caCertificate) override
    {
        Poker::CMessageFactory& factory = Poker::CMessageFactory::instance();
        Poker::cdm::registerConnectionMessageTypes(factory);
        velmora::testserver::registerTestMessageTypes(factory);
        Poker::CLocalConnectionSettings::instance().enableSimpleSocket = !m_tls;
        const CStringUtf8 ca = m_caFile.empty() ? caCertificate
                                                : CStringUtf8(velmora::cli::readWholeFile(m_caFile).c_str());
        return std::make_unique<Poker::cdm::CClientDataModel>(factory, Poker::cdm::CClientDataModel::Options{},
                                                              clientCertificate, ca);
    }

private:
    void show(const char* kind, const CStringUtf8& text, const CStringUtf8& caption, const AlertCallback& callback)
    {
        std::printf("alert: %s %s (%s)\n", kind, text.c_str(), caption.c_str());
        std::fflush(stdout);
        if (callback)
            callback(false);
    }

    bool m_tls;
    std::string m_caFile;
    bool m_quitAsked = false;
};

// The "Client.ini" with the lobby endpoints: the given file, else the installed client's, else
// the one shipped beside this program; empty when there is none. Call before the folders are set.
QString findClientIni(const std::string& given)
{
    if (!given.empty())
        return QFileInfo::exists(QString::fromStdString(given)) ? QString::fromStdString(given) : QString();
    const QString candidates[] = {
        QString::fromUtf8(Poker::cc::AppFolders::fromSystem().dataFolder.c_str()) + QStringLiteral("content/Client.ini"),
        QCoreApplication::applicationDirPath() + QStringLiteral("/content/Client.ini"),
    };
    for (const QString& candidate : candidates)
        if (QFileInfo::exists(candidate))
            return candidate;
    return {};
}

// Runs the event loop until the condition holds; false after the step limit or an interrupt.
bool waitFor(const std::function<bool()>& condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > kStepLimitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

int runCore(ConsoleAppManager& manager, const velmora::cli::ServerTarget& target, const std::string& user,
            const std::string& password, bool tls)
{
    QElapsedTimer clock;
    clock.start();
    if (!manager.startApp(false, false, {}))
        return kNoAnswer;
    step("started in " + std::to_string(clock.elapsed()) + " ms");
    Poker::cdm::CClientDataModel& model = *manager.dataModel();
    // Registered now and held until the server's version has arrived.
    manager.login(CStringUtf8(user.c_str()), CStringUtf8(password.c_str()), manager.requester());
    if (target.host.empty()) {
        manager.startConnecting();
        step("connecting to " + manager.currentEndpoint().toString(false).toStdString() + " (Client.ini) as " + user);
    } else {
        manager.startConnecting(Poker::CHttpEndpoint(target.host.c_str(), target.port, "", "", false, false, tls));
        step("connecting to " + target.host + ":" + std::to_string(target.port) + " as " + user);
    }
    if (!waitFor([&] { return model.session().isLoggedIn() || model.session().loginFailed(); }))
        return kNoAnswer;
    if (model.session().loginFailed()) {
        step("login refused");
        return kRefused;
    }
    waitFor([&] { return manager.startToLoggedInMs() >= 0; });
    step("logged in as player " + std::to_string(model.account().playerId()) + " after "
         + std::to_string(manager.startToLoggedInMs()) + " ms from start");
    if (!waitFor([&] { return model.m_clientConfigured.load(); }))
        return kNoAnswer;
    step("configuration received; table dialogs at most " + std::to_string(manager.maxTableDialogs()));
    if (!waitFor([&] { return model.m_userDetailsReceived.load(); }))
        return kNoAnswer;
    step("account data received");
    // The manager asked for the lobby's state at login; the lobby's own lists come with the
    // data model's lobby stores.
    const bool lobbyArrived = waitFor([&] { return model.session().lobbyStateTime().isValid(); });
    step(lobbyArrived ? "lobby opened: state of " + model.session().lobbyStateTime().text().toStdString()
                      : std::string("lobby opened: no lobby state arrived"));
    // The server's answer ends the Logout request; the data model keeps no logged-out state of
    // its own for it yet.
    constexpr int kLogoutType = 5;
    model.logout(manager.requester());
    if (!waitFor([&] { return !model.isRequestPending(kLogoutType); }))
        return kNoAnswer;
    step("logged out");
    return kDone;
}

} // namespace

int cmdCore(int argc, char** argv)
{
    velmora::cli::ServerTarget target;
    std::string user, caFile, clientIni;
    bool tls = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--tls")
            tls = true;
        else if (arg == "--ca" && i + 1 < argc)
            caFile = argv[++i];
        else if (arg == "--client-ini" && i + 1 < argc)
            clientIni = argv[++i];
        else if (arg.starts_with("--"))
            return usage();
        else if (target.host.empty() && user.empty() && velmora::cli::parseServerTarget(arg, target))
            continue;
        else if (user.empty())
            user = arg;
        else
            return usage();
    }
    if (user.empty() || (!caFile.empty() && !tls) || (!clientIni.empty() && !target.host.empty()))
        return usage();
    const std::string password = velmora::cli::readPassword();

    std::signal(SIGPIPE, SIG_IGN);
    // The core's own settings and folders stay inside a temporary home.
    QTemporaryDir home;
    if (!home.isValid())
        return kNoAnswer;
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    const QString configuredIni = target.host.empty() ? findClientIni(clientIni) : QString();
    if (target.host.empty() && configuredIni.isEmpty()) {
        std::fprintf(stderr, "velmora-cli core: no Client.ini found (give HOST:PORT or --client-ini FILE)\n");
        return kUsage;
    }
    const CStringUtf8 folder(home.path().toUtf8().constData());
    Poker::cc::CCoreSimpleAppManager::setFolders({folder + "/app/", folder + "/data/", folder + "/logs/"});
    // An installed content folder is what the start checks for; the core needs nothing else of it
    // but the lobby endpoints when no server is named.
    QDir().mkpath(home.path() + "/data/content");
    QFile(home.path() + "/data/content/Loader.ini").open(QIODevice::WriteOnly);
    if (!configuredIni.isEmpty()) {
        step("endpoints of " + configuredIni.toStdString());
        if (!QFile::copy(configuredIni, home.path() + "/data/content/Client.ini"))
            return kUsage;
    }

    int result = kNoAnswer;
    {
        ConsoleAppManager manager(tls, caFile);
        manager.setInstanceGuard(std::make_unique<NoInstanceGuard>());
        manager.setArguments({});
        Poker::cc::CCoreSimpleAppManager::setApplicationManagerInstance(&manager);
        result = runCore(manager, target, user, password, tls);
        if (result == kNoAnswer)
            step("no answer within " + std::to_string(kStepLimitMs / 1000) + " s");
        manager.stopApp();
        std::string order;
        for (const CStringUtf8& done : manager.lifecycleSteps())
            order += (order.empty() ? "" : ", ") + done.toStdString();
        step("stopped; steps: " + order);
    }
    return result;
}
