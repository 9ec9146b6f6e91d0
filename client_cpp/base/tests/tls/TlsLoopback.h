#pragma once

#include "TestPki.h"

#include "base/net/CSSLContext.h"
#include "base/net/CSSLSocket.h"
#include "base/net/ENetException.h"
#include "base/tests/TestSupport.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace tlstest {

using vex::base::test::pollUntil;

class RecordingAgent : public vex::base::net::ISSLAgent {
public:
    // The name the connection layer's agent implements; the socket reaches it through onPeerCertificate.
    void onCertificateChecked(vex::base::net::ISocket& socket, const vex::base::net::CSSLPeerInfo& info) override
    {
        ++calls;
        last = info;
        stateWhenCalled = socket.state();
    }

    int calls = 0;
    vex::base::net::CSSLPeerInfo last;
    int stateWhenCalled = -1;
};

// A TLS server context listening on loopback and a client context, both of the
// library, with the steps of both handshakes driven from one thread.
struct TlsLoopback {
    vex::base::net::CSSLContext serverContext;
    vex::base::net::CSSLContext clientContext;
    std::shared_ptr<RecordingAgent> clientAgent = std::make_shared<RecordingAgent>();
    std::unique_ptr<vex::base::net::CSSLSocket> listener;
    std::unique_ptr<vex::base::net::CSSLSocket> client;
    std::shared_ptr<vex::base::net::ISocket> server;
    std::string serverError;
    bool connectedAtOnce = false;

    explicit TlsLoopback(const char* serverProtocol = "TLSv1_2", const char* clientProtocol = "TLSv1_2")
        : serverContext(true, serverProtocol), clientContext(false, clientProtocol)
    {
        clientContext.setSSLAgent(clientAgent);
    }

    void listen()
    {
        listener = std::make_unique<vex::base::net::CSSLSocket>(false, serverContext);
        listener->bind("127.0.0.1", 0);
        listener->listen();
    }

    void pumpServer()
    {
        if (!serverError.empty())
            return;
        try {
            if (!server)
                server = listener->accept();
            else if (server->isConnecting())
                server->continueHandshake();
        } catch (const vex::base::net::ENetException& e) {
            serverError = e.what();
        }
    }

    // Connects a new client to the listener and drives both sides until both are
    // connected or the server failed; the client's handshake error propagates.
    bool handshake(const char* host)
    {
        if (!listener)
            listen();
        server.reset();
        serverError.clear();
        client = std::make_unique<vex::base::net::CSSLSocket>(false, clientContext);
        connectedAtOnce = client->connect(host, listener->localPort());
        const auto bothConnected = [&] { return client->isConnected() && server && server->isConnected(); };
        pollUntil([&] {
            pumpServer();
            if (client->isConnecting())
                client->checkConnect();
            return bothConnected() || !serverError.empty();
        });
        return bothConnected();
    }
};

} // namespace tlstest
