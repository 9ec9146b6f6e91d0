#pragma once

#include <string>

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

} // namespace velmora::cli
