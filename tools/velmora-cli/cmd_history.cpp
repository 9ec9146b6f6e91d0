// velmora-cli history HOST:PORT USER [--page N] [--size N] [--tls --ca FILE]
// Logs in through the data model and prints one page of the player's transaction history: the
// stays at cash tables with the money taken to and from each table, newest first. Page N (from 1)
// of SIZE records (10). The password comes from VELMORA_PASSWORD, else from the first line of
// standard input; never from the command line.
//
// Output: "page N: records FIRST to LAST" (or "page N: no records"), then one line per stay:
//   "  SITDOWN to STANDUP table ID: in AMOUNT, out AMOUNT, net SIGNED, HANDS hands".
// Exit codes: 0 page printed; 1 the login or the page was refused (the reason on standard error);
// 2 usage; 3 no connection, or no answer within 20 s.
#include "Password.h"
#include "ServerTarget.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/notifications/CNotification.h"
#include "protocol/config/CHttpEndpoint.h"
#include "protocol/messages/CMessage.h"
#include "protocol/records/CPlayerOnTableInfoDataBase.h"
#include "protocol/serialization/CIdHolder.h"
#include "protocol/serialization/CVHolder.h"
#include "protocol/serialization/CVecHolder.h"

#include <QCoreApplication>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>

namespace {

using Poker::cdm::CClientDataModel;
using Clock = std::chrono::steady_clock;

enum ExitCode : int { kPrinted = 0, kRefused = 1, kUsage = 2, kNoAnswer = 3 };
constexpr auto kAnswerLimit = std::chrono::seconds(20);
constexpr int kLoginResult = 829;
constexpr int kLoggedIn = 2;
constexpr int kMyResults = 746;
constexpr int kMaxPageSize = 1000;

int usage()
{
    std::fprintf(stderr, "usage: velmora-cli history HOST:PORT USER [--page N] [--size N] [--tls --ca FILE]\n"
                         "       the password is read from VELMORA_PASSWORD, else from standard input\n");
    return kUsage;
}

// A whole number in 1..limit, else 0.
int positive(const std::string& text, int limit)
{
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    const int value = std::stoi(text);
    return value <= limit ? value : 0;
}

void printPage(const Poker::CMessage& answer, int page, int offset)
{
    const auto& stays =
        answer.fieldHolder<Poker::CVecHolder<Poker::CPlayerOnTableInfoDataBase>>("playersOnTables")->elements();
    if (stays.empty())
        std::printf("page %d: no records\n", page);
    else
        std::printf("page %d: records %d to %d\n", page, offset + 1, offset + static_cast<int>(stays.size()));
    for (const auto& stay : stays)
        std::printf("  %s to %s table %llu: in %lld, out %lld, net %+lld, %llu hands\n", stay.sitdownStamp.c_str(),
                    stay.standupStamp.c_str(), static_cast<unsigned long long>(stay.tableId),
                    static_cast<long long>(stay.sumToTable), static_cast<long long>(stay.sumFromTable),
                    static_cast<long long>(stay.sumFromTable - stay.sumToTable),
                    static_cast<unsigned long long>(stay.sumHands));
}

struct Arguments {
    velmora::cli::ServerTarget target;
    std::string user, caFile;
    bool tls = false;
    int page = 1;
    int size = 10;
};

bool parse(int argc, char** argv, Arguments& out)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--tls")
            out.tls = true;
        else if (arg == "--ca" && i + 1 < argc)
            out.caFile = argv[++i];
        else if (arg == "--page" && i + 1 < argc)
            out.page = positive(argv[++i], 100000);
        else if (arg == "--size" && i + 1 < argc)
            out.size = positive(argv[++i], kMaxPageSize);
        else if (arg.starts_with("--"))
            return false;
        else if (out.target.host.empty() && velmora::cli::parseServerTarget(arg, out.target))
            continue;
        else if (!out.target.host.empty() && out.user.empty())
            out.user = arg;
        else
            return false;
    }
    return !out.target.host.empty() && !out.user.empty() && out.page > 0 && out.size > 0 &&
           (out.caFile.empty() || out.tls);
}

} // namespace

int cmdHistory(int argc, char** argv)
{
    Arguments args;
    if (!parse(argc, argv, args))
        return usage();
    const std::string password = velmora::cli::readPassword();
    std::signal(SIGPIPE, SIG_IGN);
    int qtArgc = 1;
    QCoreApplication app(qtArgc, argv);
    const std::unique_ptr<CClientDataModel> stepped = velmora::cli::makeSteppedModel(args.tls, args.caFile);
    CClientDataModel& model = *stepped;
    model.login(vex::base::CStringUtf8(args.user.c_str()), vex::base::CStringUtf8(password.c_str()), {}, '_', false,
                nullptr);
    model.connectToLobby(Poker::CHttpEndpoint(args.target.host.c_str(), args.target.port, "", "", false, false, args.tls));
    const int offset = (args.page - 1) * args.size;
    std::uint64_t pageRequest = 0;
    const auto started = Clock::now();
    while (Clock::now() - started < kAnswerLimit) {
        model.runPass();
        for (const auto& n : model.notifications().takeAll()) {
            const auto& message = n->m_message;
            if (n->type() == Poker::cdm::ntMessageReceived && message && message->typeId() == kLoginResult &&
                message->fieldHolder<Poker::CVHolder<int>>("resultCode")->value() != kLoggedIn) {
                std::fprintf(stderr, "login refused: %s\n",
                             message->fieldHolder<Poker::CVHolder<vex::base::CStringUtf8>>("text")->value().c_str());
                return kRefused;
            }
            if (n->type() != Poker::cdm::ntResponse || !message || !n->m_requestMessage ||
                n->m_requestMessage->id() != pageRequest)
                continue;
            if (message->typeName() != "MyGamesMyResults") {
                std::fprintf(stderr, "history refused: %s\n",
                             message->type().hasField("text")
                                 ? message->fieldHolder<Poker::CVHolder<vex::base::CStringUtf8>>("text")->value().c_str()
                                 : message->typeName().c_str());
                return kRefused;
            }
            printPage(*message, args.page, offset);
            return kPrinted;
        }
        if (pageRequest == 0 && model.session().isLoggedIn() && model.m_clientConfigured) {
            const std::uint64_t self = model.account().playerId();
            if (model.requestGetMyGamesMyResults("", "", self, {}, {}, {}, {}, 0, {}, args.size, offset, nullptr)) {
                std::vector<std::shared_ptr<Poker::CMessage>> pending;
                model.getPendingRequests(kMyResults, pending);
                pageRequest = pending.empty() ? 0 : pending.back()->id();
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::fprintf(stderr, "no answer from %s:%d within 20 s\n", args.target.host.c_str(), args.target.port);
    return kNoAnswer;
}
