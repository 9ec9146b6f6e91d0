#pragma once

#include "base/CStringUtf8.h"

#include <sys/socket.h>

#include <cerrno>
#include <cstdint>
#include <vector>

namespace vex::base::net {

// One result of a name lookup, copied out of the resolver's list.
struct ResolvedAddress {
    std::int32_t family = 0;
    std::int32_t socketType = 0;
    std::int64_t addressLength = 0;
    sockaddr_storage address{};
};

// Host texts and socket addresses. Families are the system's AF_INET / AF_INET6.
class CNetUtils {
public:
    enum HostKind : std::int32_t { hkName = 0, hkIPv4 = 1, hkIPv6 = 2 };

    static const CStringUtf8& anyIPv4Host(); // "0.0.0.0"
    static const CStringUtf8& anyIPv6Host(); // "::"

    // Fills `address` for connecting or binding; throws when the host does not
    // resolve or has no address of the family.
    static void initNetAddressFromEndpoint(std::int32_t family, sockaddr_storage& address,
                                           const CStringUtf8& host, std::int32_t port);

    // Stream-socket addresses of the host in the resolver's order; empty on failure.
    // `hostKind` becomes hkIPv4 / hkIPv6 for the wildcard hosts (no lookup, empty list).
    static std::vector<ResolvedAddress> resolve(const CStringUtf8& host, std::int32_t port,
                                                std::int32_t* hostKind = nullptr);

    // Numeric host text and host-order port of an IPv4 or IPv6 address; other
    // families leave both untouched.
    static void endpointText(std::int32_t family, const sockaddr_storage& address,
                             CStringUtf8& host, std::int32_t& port);

    // hkIPv4 / hkIPv6 for a numeric address text, hkName otherwise.
    static std::int32_t hostLiteralKind(const CStringUtf8& host);

    static bool isReachableByIPv4(const CStringUtf8& host, std::int32_t port);
    static bool isReachableByIPv6(const CStringUtf8& host, std::int32_t port);

    // True when the machine has an enabled, non-loopback adapter with an address of
    // the family (or when the adapters cannot be listed).
    static bool hasLocalAdapter(std::int32_t family);

private:
    static bool isReachableBy(std::int32_t family, const CStringUtf8& host, std::int32_t port);
};

// A failing socket call that only means "try again on the next poll".
inline bool isRetryableSocketError(int error) noexcept
{
    return error == EAGAIN || error == EWOULDBLOCK || error == EINTR;
}

inline bool isIPv4Reachable(const CStringUtf8& host, std::int32_t port)
{
    return CNetUtils::isReachableByIPv4(host, port);
}

inline bool isIPv6Reachable(const CStringUtf8& host, std::int32_t port)
{
    return CNetUtils::isReachableByIPv6(host, port);
}

} // namespace vex::base::net
