#pragma once

#include <memory>
#include <string>

namespace Poker::cdm {
class CClientDataModel;
}

namespace velmora::cli {

// A server address given as HOST:PORT ("[::1]:PORT" for IPv6 literals).
struct ServerTarget {
    std::string host;
    int port = 0;
};

// False when the text is not HOST:PORT with a port in 1..65535.
bool parseServerTarget(const std::string& text, ServerTarget& target);

// The whole file as bytes; std::runtime_error "cannot read PATH" when it cannot be read.
std::string readWholeFile(const std::string& path);

// A data model for a command-line client, stepped on the caller's thread (no worker of its own,
// so what it prints follows the passes one to one): the connection's and the test server's
// message types registered, plain sockets unless TLS is asked for, the CA file's certificates
// when one is given. Call after the Qt application object exists.
std::unique_ptr<Poker::cdm::CClientDataModel> makeSteppedModel(bool tls, const std::string& caFile);

} // namespace velmora::cli
