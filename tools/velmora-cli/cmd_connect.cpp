// velmora-cli connect HOST:PORT [--tls] [--ws] [--ca FILE]
// Connects to a game server (plain TCP by default, TLS with --tls, WebSocket with --ws),
// performs the version handshake, prints every message received as text, and ends with 0
// once the server has been silent for 2 seconds. A connection or handshake that fails ends
// with 1 and the reason.

#include "ServerTarget.h"
#include "TestMessageTypes.h"
#include "base/CFile.h"
#include "cdm/connection/CConnectionBase.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/connection/ConnectionMessageTypes.h"
#include "protocol/config/CHttpEndpoint.h"
#include "protocol/config/CLocalConnectionSettings.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"

#include <QCoreApplication>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>

namespace {

using Poker::CHttpEndpoint;
using Poker::cdm::CClientDataModel;
using Clock = std::chrono::steady_clock;

constexpr auto kSilence = std::chrono::seconds(2);
constexpr auto kHandshakeLimit = std::chrono::seconds(15);

int usage()
{
    std::fprintf(stderr, "usage: velmora-cli connect HOST:PORT [--tls] [--ws] [--ca FILE]\n");
    return 2;
}

} // namespace

int cmdConnect(int argc, char** argv)
{
    velmora::cli::ServerTarget target;
    bool tls = false;
    bool ws = false;
    std::string caFile;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--tls")
            tls = true;
        else if (arg == "--ws")
            ws = true;
        else if (arg == "--ca" && i + 1 < argc)
            caFile = argv[++i];
        else if (target.host.empty() && velmora::cli::parseServerTarget(arg, target))
            continue;
        else
            return usage();
    }
    if (target.host.empty())
        return usage();

    std::signal(SIGPIPE, SIG_IGN);
    int qtArgc = 1;
    QCoreApplication app(qtArgc, argv);
    const std::unique_ptr<CClientDataModel> stepped = velmora::cli::makeSteppedModel(tls, caFile);
    CClientDataModel& model = *stepped;
    int protocolVersion = Poker::cdm::CConnectionBase::kInitialProtocolVersion;
    bool handshakeDone = false;
    bool lost = false;
    auto lastMessage = Clock::now();
    const auto onReceived = [&](const std::shared_ptr<Poker::CMessage>& message) {
        lastMessage = Clock::now();
        switch (message->typeId()) {
        case Poker::cdm::kConnectionOpened:
            std::printf("connected to %s:%d\n", target.host.c_str(), target.port);
            return;
        case Poker::cdm::kConnectionClosed:
            lost = true;
            return;
        case Poker::cdm::kServerVersion:
            protocolVersion = model.serverProtocolVersion();
            handshakeDone = true;
            break;
        default:
            break;
        }
        std::printf("%s\n", message->toString(static_cast<std::uint32_t>(protocolVersion)).c_str());
        std::fflush(stdout);
    };
    const std::string url = std::string(ws ? (tls ? "wss://" : "ws://") : "") + target.host;
    if (ws) {
        const std::string text = url + ":" + std::to_string(target.port) + "/";
        model.connectToLobby(CHttpEndpoint(text.c_str(), ""));
    } else {
        model.connectToLobby(CHttpEndpoint(target.host.c_str(), target.port, "", "", false, false, tls));
    }

    const auto started = Clock::now();
    bool badCertificate = false;
    for (;;) {
        model.runPass();
        for (const auto& notification : model.notifications().takeAll()) {
            badCertificate |= notification->type() == Poker::cdm::ntDisconnectedOnBadCertificate;
            if (notification->type() == Poker::cdm::ntMessageReceived && notification->m_message)
                onReceived(notification->m_message);
        }
        if (lost && !handshakeDone) {
            std::fprintf(stderr, "velmora-cli connect: %s%s%s\n",
                         badCertificate ? "the server certificate failed verification; nothing was sent"
                                        : "the connection closed before the handshake finished",
                         model.lastPassError().empty() ? "" : ": ", model.lastPassError().c_str());
            return 1;
        }
        if (lost) {
            std::printf("the server closed the connection\n");
            return 0;
        }
        if (!handshakeDone && Clock::now() - started > kHandshakeLimit) {
            std::fprintf(stderr, "velmora-cli connect: no handshake within %lld s (server unreachable or silent)\n",
                         static_cast<long long>(kHandshakeLimit.count()));
            return 1;
        }
        if (handshakeDone && Clock::now() - lastMessage > kSilence) {
            std::printf("silent for 2 s; done\n");
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
