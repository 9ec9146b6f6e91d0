#pragma once

#include "CPracticeService.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class QThread;

namespace Poker {
class CMessageFactory;
}

namespace velmora::testserver {

class CServerCore;

// How the server listens and what it does with each connection.
struct CServerOptions {
    std::uint16_t port = 0; // 0 picks a free port
    bool tls = false;
    bool ws = false;
    // The script run on every connection, from its start (see CTestServer).
    QJsonObject script;
    // PEM texts of the server certificate and key (tls); tests make them with CTestAuthority.
    std::string certificatePem;
    std::string privateKeyPem;
    // Faults that concern the whole connection.
    bool neverFinishTlsHandshake = false;
    int closeAfterFrames = -1; // close once this many frames came from the client
    // The highest protocol version the server speaks; the handshake agrees on the lower one.
    unsigned maxProtocolVersion = 677;
    // Set: the practice tables are served (with the session road, from the script's "session"
    // object or with its defaults).
    std::optional<CPracticeOptions> practice;
    // Every frame is kept for frames(); a long-running server turns this off.
    bool recordFrames = true;
};

// One frame as it crossed the wire: connection number (from 1), direction ('C' from the
// client, 'S' from the server), the message type (-1 when it did not decode) and its bytes.
struct CRecordedFrame {
    int connection = 0;
    char direction = 'C';
    int type = -1;
    QString typeName;
    QByteArray bytes;
};

// The project's own game server for tests and demonstrations: plain TCP, TLS or WebSocket
// (binary messages) on loopback, the real frame codec and handshake, messages built and
// read through a message factory by field name. It runs in a thread of its own.
//
// A script is a JSON object {"steps": [...], "echo": bool}; the steps run in order on every
// connection:
//   {"handshake": true}                     expect ClientVersion, answer ServerVersion at the
//                                           lower of both protocol versions, speak it from then on
//   {"expect": "Type", "fields": {...}}     wait for a client message of that type and fields
//                                           (with "skipOthers": true messages of other types
//                                           are passed over)
//   {"send": "Type", "fields": {...}}       send a message
//   {"reply": "Type", "fields": {...}}      send with "srcMsgId" = the last client message's id
//   {"delay": ms}                           wait
//   {"close": true}                         close the connection
//   {"raw": "hex"}                          send bytes as they are
//   {"fault": "garbageFrame"}               a whole frame whose body does not decode
//   {"fault": "overlongLength"}             a length prefix above the 8 MiB limit
//   {"fault": "byteByByte"}                 from now on send one byte at a time
//   {"fault": "silence"}                    answer nothing more, keep the connection open
//   {"await": "loggedIn"}                   wait until the session road logged a player in on
//                                           this connection ("deviceLabel": until the device
//                                           label's cpu_v was checked)
//   {"disconnect": {"resultCode": N, "message": "..."}}
//                                           a forced disconnect: NotifyFromServer with the code
//                                           and text (when a code is given), then the drop
// Any step may carry "connection": N to run only on the server's N-th connection (from 1),
// so a scenario can drop the first connection and serve the reconnection.
// With "echo" set, once the steps are done every TestRequest is answered by a TestReply
// carrying its text and number.
// With a "session" object (see CSessionOptions) the session road answers, on every
// connection and before the steps see the message: ClientVersion (the handshake; a
// "handshake" step is then only waited for), Login, Logout, ClientPing, GetClientConfig,
// GetCountries, GetUserDetails, GetPlayerBalanceWithTableStacks, GetLobbyState, and checks
// SetDeviceLabel.
// With practice options the practice tables answer the table requests (see CPracticeSession)
// on every connection that the session road does not serve.
class CTestServer {
public:
    explicit CTestServer(const Poker::CMessageFactory* factory = nullptr);
    ~CTestServer();

    CTestServer(const CTestServer&) = delete;
    CTestServer& operator=(const CTestServer&) = delete;

    // Starts listening on 127.0.0.1; the port. Throws std::runtime_error on failure.
    std::uint16_t start(const CServerOptions& options);
    void stop();
    std::uint16_t port() const noexcept { return m_port; }

    std::vector<CRecordedFrame> frames() const;
    QStringList failures() const;
    int connectionCount() const;
    // Runs `use` on the server's thread with the practice tables (none: does nothing) and waits
    // for it; tests set up scenes this way.
    void withPractice(const std::function<void(CPracticeService&)>& use);
    // Waits until `predicate` holds for the recorded frames (polls); false on time-out.
    bool waitFor(const std::function<bool(const std::vector<CRecordedFrame>&)>& predicate, int timeoutMs) const;

    // Used by the server's thread.
    void record(CRecordedFrame frame);
    void addFailure(const QString& text);
    int nextConnectionNumber();

private:
    const Poker::CMessageFactory* m_factory;
    std::unique_ptr<QThread> m_thread;
    CServerCore* m_core = nullptr;
    std::uint16_t m_port = 0;
    mutable std::mutex m_lock;
    std::vector<CRecordedFrame> m_frames;
    QStringList m_failures;
    int m_connections = 0;
};

} // namespace velmora::testserver
