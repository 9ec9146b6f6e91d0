#include "SteppedRun.h"

#include "cdm/engine/CClientDataModel.h"
#include "cdm/notifications/CNotification.h"
#include "protocol/config/CHttpEndpoint.h"
#include "protocol/messages/CMessage.h"
#include "protocol/serialization/CVHolder.h"

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

namespace velmora::cli {

namespace {

constexpr auto kLoginLimit = std::chrono::seconds(20);
constexpr int kNoConnection = 3;

std::atomic<bool> g_stop{false};

} // namespace

bool takeTargetOrUser(const std::string& word, SteppedLogin& login)
{
    if (login.target.host.empty())
        return parseServerTarget(word, login.target);
    if (!login.user.empty())
        return false;
    login.user = word;
    return true;
}

bool isComplete(const SteppedLogin& login)
{
    return !login.target.host.empty() && !login.user.empty() && (login.caFile.empty() || login.tls);
}

AnswerOutcome outcomeOf(const Poker::CMessage& answer)
{
    AnswerOutcome outcome;
    outcome.isResult = answer.typeName() == "Result";
    if (outcome.isResult) {
        outcome.code = answer.fieldHolder<Poker::CVHolder<int>>("resultCode")->value();
        outcome.text = answer.fieldHolder<Poker::CVHolder<vex::base::CStringUtf8>>("text")->value().toStdString();
    }
    return outcome;
}

int runStepped(const SteppedLogin& login, char** argv,
               const std::function<std::unique_ptr<ISteppedClient>(Poker::cdm::CClientDataModel&)>& makeClient)
{
    using Clock = std::chrono::steady_clock;
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGINT, [](int) { g_stop = true; });
    std::signal(SIGTERM, [](int) { g_stop = true; });
    int qtArgc = 1;
    QCoreApplication app(qtArgc, argv);
    const std::unique_ptr<Poker::cdm::CClientDataModel> stepped = makeSteppedModel(login.tls, login.caFile);
    Poker::cdm::CClientDataModel& model = *stepped;
    model.login(vex::base::CStringUtf8(login.user.c_str()), vex::base::CStringUtf8(login.password.c_str()), {}, '_',
                false, nullptr);
    model.connectToLobby(Poker::CHttpEndpoint(login.target.host.c_str(), login.target.port, "", "", false, false,
                                              login.tls));
    const std::unique_ptr<ISteppedClient> client = makeClient(model);
    const auto started = Clock::now();
    while (!g_stop) {
        model.runPass();
        for (const auto& notification : model.notifications().takeAll())
            if (const int code = client->onNotification(*notification); code >= 0)
                return code;
        if (const int code = client->onPass(); code >= 0)
            return code;
        if (!model.session().isLoggedIn() && Clock::now() - started > kLoginLimit) {
            std::fprintf(stderr, "velmora-cli %s: not logged in within %lld s\n", login.command,
                         static_cast<long long>(kLoginLimit.count()));
            return kNoConnection;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return 0;
}

} // namespace velmora::cli
