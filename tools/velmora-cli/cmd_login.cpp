// velmora-cli login HOST:PORT USER [--tls --ca FILE] [--until-logged-in]
// Connects to a game server, logs in through the data model and prints every notification the
// model posts as one JSON object per line: {"type": name, "params": {...}} plus, for a received
// message, "message": its type name. The password comes from the environment variable
// VELMORA_PASSWORD, else from the first line of standard input; never from the command line,
// where every user of the machine could read it. Parameters that hold secrets are masked and the
// notifications that carry the session token are printed without their parameters.
//
// Exit codes: 0 logged in, configured and the account data received (--until-logged-in); 1 the server refused the login
// (its reason on standard error); 2 usage; 3 no connection, or no answer within 20 s.

#include "Password.h"
#include "ServerTarget.h"
#include "TestMessageTypes.h"
#include "cdm/connection/ConnectionMessageTypes.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/notifications/CNotification.h"
#include "protocol/config/CHttpEndpoint.h"
#include "protocol/config/CLocalConnectionSettings.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/serialization/CVHolder.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

namespace {

using Poker::cdm::CClientDataModel;
using Poker::cdm::CNotification;
using Clock = std::chrono::steady_clock;

enum ExitCode : int { kLoggedIn = 0, kRefused = 1, kUsage = 2, kNoConnection = 3 };

constexpr auto kAnswerLimit = std::chrono::seconds(20);
constexpr int kLoginResultType = 829;

std::atomic<bool> g_stop{false};

int usage()
{
    std::fprintf(stderr, "usage: velmora-cli login HOST:PORT USER [--tls --ca FILE] [--until-logged-in]\n"
                         "       the password is read from VELMORA_PASSWORD, else from standard input\n");
    return kUsage;
}

QString qtext(const vex::base::CStringUtf8& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void printNotification(const CNotification& notification)
{
    QJsonObject line{{"type", qtext(Poker::cdm::notificationTypeName(notification.type()))}};
    if (!CNotification::carriesSessionToken(notification.type())) {
        QJsonObject params;
        for (const auto& [key, value] : notification.params())
            params.insert(QString::fromStdString(key),
                          CNotification::isSecretParam(key.c_str()) ? QString("***") : qtext(value));
        line.insert("params", params);
    }
    if (notification.m_message)
        line.insert("message", qtext(notification.m_message->typeName()));
    std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
}

// The server's reason when the answer to the login is a refusal.
bool isRefusal(const CNotification& notification, std::string& reason)
{
    const auto& message = notification.m_message;
    if (notification.type() != Poker::cdm::ntMessageReceived || !message || message->typeId() != kLoginResultType)
        return false;
    if (message->fieldHolder<Poker::CVHolder<int>>("resultCode")->value() == 2)
        return false;
    reason = message->fieldHolder<Poker::CVHolder<vex::base::CStringUtf8>>("text")->value().c_str();
    return true;
}

} // namespace

int cmdLogin(int argc, char** argv)
{
    velmora::cli::ServerTarget target;
    std::string user, caFile;
    bool tls = false;
    bool untilLoggedIn = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--tls")
            tls = true;
        else if (arg == "--ca" && i + 1 < argc)
            caFile = argv[++i];
        else if (arg == "--until-logged-in")
            untilLoggedIn = true;
        else if (arg.starts_with("--"))
            return usage();
        else if (target.host.empty() && velmora::cli::parseServerTarget(arg, target))
            continue;
        else if (!target.host.empty() && user.empty())
            user = arg;
        else
            return usage();
    }
    if (target.host.empty() || user.empty() || (!caFile.empty() && !tls))
        return usage();
    const std::string password = velmora::cli::readPassword();

    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGINT, [](int) { g_stop = true; });
    std::signal(SIGTERM, [](int) { g_stop = true; });
    int qtArgc = 1;
    QCoreApplication app(qtArgc, argv);
    const std::unique_ptr<CClientDataModel> stepped = velmora::cli::makeSteppedModel(tls, caFile);
    CClientDataModel& model = *stepped;
    // Registered now and held until the server's version has arrived.
    model.login(vex::base::CStringUtf8(user.c_str()), vex::base::CStringUtf8(password.c_str()), {}, '_', false, nullptr);
    model.connectToLobby(Poker::CHttpEndpoint(target.host.c_str(), target.port, "", "", false, false, tls));

    const auto started = Clock::now();
    while (!g_stop) {
        model.runPass();
        for (const auto& notification : model.notifications().takeAll()) {
            printNotification(*notification);
            std::string reason;
            if (isRefusal(*notification, reason)) {
                std::fprintf(stderr, "velmora-cli login: refused: %s\n", reason.empty() ? "no reason given" : reason.c_str());
                return kRefused;
            }
        }
        // Logged in, configured and the account data in: what a client needs before its lobby.
        const bool ready = model.session().isLoggedIn() && model.m_clientConfigured && model.m_userDetailsReceived;
        if (untilLoggedIn && ready)
            return kLoggedIn;
        if (!ready && Clock::now() - started > kAnswerLimit) {
            std::fprintf(stderr, "velmora-cli login: not logged in within %lld s (server unreachable or silent)%s%s\n",
                         static_cast<long long>(kAnswerLimit.count()), model.lastPassError().empty() ? "" : ": ",
                         model.lastPassError().c_str());
            return kNoConnection;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return kLoggedIn;
}
