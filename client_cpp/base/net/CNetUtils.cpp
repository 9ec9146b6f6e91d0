#include "base/net/CNetUtils.h"

#include "base/net/ENetStatusException.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace vex::base::net {

namespace {

struct AddrInfoFree {
    void operator()(addrinfo* list) const noexcept { freeaddrinfo(list); }
};

struct IfAddrsFree {
    void operator()(ifaddrs* list) const noexcept { freeifaddrs(list); }
};

// The resolver's error for the calling thread's last failed lookup, kept so that
// initNetAddressFromEndpoint can report it after resolve answered with an empty list.
thread_local int t_lastResolveError = 0;

void setPort(sockaddr_storage& address, std::int32_t port)
{
    const auto netPort = htons(static_cast<std::uint16_t>(port));
    if (address.ss_family == AF_INET6)
        reinterpret_cast<sockaddr_in6&>(address).sin6_port = netPort;
    else
        reinterpret_cast<sockaddr_in&>(address).sin_port = netPort;
}

bool isLoopback(const sockaddr_storage& address)
{
    if (address.ss_family == AF_INET)
        return (ntohl(reinterpret_cast<const sockaddr_in&>(address).sin_addr.s_addr) >> 24) == 127;
    if (address.ss_family == AF_INET6)
        return IN6_IS_ADDR_LOOPBACK(&reinterpret_cast<const sockaddr_in6&>(address).sin6_addr);
    return false;
}

bool isUsableAdapterAddress(const sockaddr* address)
{
    if (address->sa_family != AF_INET6)
        return true;
    // A link-local address alone does not reach a server.
    return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr);
}

[[noreturn]] void throwResolveFailure()
{
    const int code = t_lastResolveError;
    if (code == EAI_SYSTEM)
        throw ENetStatusException("CSimpleSocket: getaddrinfo failed", errno);
    throw ENetStatusException("CSimpleSocket: getaddrinfo failed", code, gai_strerror(code));
}

} // namespace

const CStringUtf8& CNetUtils::anyIPv4Host()
{
    static const CStringUtf8 host("0.0.0.0");
    return host;
}

const CStringUtf8& CNetUtils::anyIPv6Host()
{
    static const CStringUtf8 host("::");
    return host;
}

void CNetUtils::initNetAddressFromEndpoint(std::int32_t family, sockaddr_storage& address,
                                           const CStringUtf8& host, std::int32_t port)
{
    std::memset(&address, 0, sizeof(address));
    address.ss_family = static_cast<sa_family_t>(family == AF_INET6 ? AF_INET6 : AF_INET);
    setPort(address, port);
    if ((address.ss_family == AF_INET6 && host == anyIPv6Host()) ||
        (address.ss_family == AF_INET && host == anyIPv4Host()))
        return;

    const auto results = resolve(host, port);
    if (results.empty())
        throwResolveFailure();
    for (const auto& result : results) {
        if (result.family != address.ss_family)
            continue;
        const auto wanted = address.ss_family;
        std::memcpy(&address, &result.address, static_cast<std::size_t>(result.addressLength));
        address.ss_family = wanted;
        setPort(address, port);
        return;
    }
    CStringUtf8 text("Error in CNetUtils::initNetAddressFromEndpoint: \n"
                     "attempt to init netaddress for unreachable inet family [ inetFamilyCode=");
    text.appendInt64(family).append(" ] ");
    throw ENetException(text);
}

std::vector<ResolvedAddress> CNetUtils::resolve(const CStringUtf8& host, std::int32_t port,
                                                std::int32_t* hostKind)
{
    std::vector<ResolvedAddress> results;
    if (hostKind)
        *hostKind = hkName;
    if (host == anyIPv4Host() || host == anyIPv6Host()) {
        if (hostKind)
            *hostKind = host == anyIPv4Host() ? hkIPv4 : hkIPv6;
        return results;
    }

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    const auto service = CStringUtf8::fromInt32(port);
    addrinfo* raw = nullptr;
    t_lastResolveError = getaddrinfo(host.c_str(), service.c_str(), &hints, &raw);
    if (t_lastResolveError != 0)
        return results;
    const std::unique_ptr<addrinfo, AddrInfoFree> list(raw);
    for (const addrinfo* item = raw; item; item = item->ai_next) {
        if (item->ai_addrlen > sizeof(sockaddr_storage))
            continue;
        ResolvedAddress& out = results.emplace_back();
        out.family = item->ai_family;
        out.socketType = item->ai_socktype;
        out.addressLength = static_cast<std::int64_t>(item->ai_addrlen);
        std::memcpy(&out.address, item->ai_addr, item->ai_addrlen);
    }
    return results;
}

void CNetUtils::endpointText(std::int32_t family, const sockaddr_storage& address,
                             CStringUtf8& host, std::int32_t& port)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (family == AF_INET) {
        const auto& in = reinterpret_cast<const sockaddr_in&>(address);
        if (!inet_ntop(AF_INET, &in.sin_addr, text, sizeof(text)))
            return;
        port = ntohs(in.sin_port);
    } else if (family == AF_INET6) {
        const auto& in6 = reinterpret_cast<const sockaddr_in6&>(address);
        if (!inet_ntop(AF_INET6, &in6.sin6_addr, text, sizeof(text)))
            return;
        port = ntohs(in6.sin6_port);
    } else {
        return;
    }
    host = CStringUtf8(text);
}

std::int32_t CNetUtils::hostLiteralKind(const CStringUtf8& host)
{
    unsigned char buffer[sizeof(in6_addr)];
    if (inet_pton(AF_INET, host.c_str(), buffer) == 1)
        return hkIPv4;
    if (inet_pton(AF_INET6, host.c_str(), buffer) == 1)
        return hkIPv6;
    return hkName;
}

bool CNetUtils::isReachableByIPv4(const CStringUtf8& host, std::int32_t port)
{
    return isReachableBy(AF_INET, host, port);
}

bool CNetUtils::isReachableByIPv6(const CStringUtf8& host, std::int32_t port)
{
    return isReachableBy(AF_INET6, host, port);
}

bool CNetUtils::isReachableBy(std::int32_t family, const CStringUtf8& host, std::int32_t port)
{
    const std::int32_t kind = hostLiteralKind(host);
    if (kind != hkName)
        return kind == (family == AF_INET6 ? hkIPv6 : hkIPv4);

    bool found = false;
    for (const auto& result : resolve(host, port)) {
        if (result.family != family)
            continue;
        // A loopback address needs no adapter to be reached.
        if (isLoopback(result.address))
            return true;
        found = true;
    }
    return found && hasLocalAdapter(family);
}

bool CNetUtils::hasLocalAdapter(std::int32_t family)
{
    ifaddrs* raw = nullptr;
    if (getifaddrs(&raw) != 0)
        return true;
    const std::unique_ptr<ifaddrs, IfAddrsFree> list(raw);
    for (const ifaddrs* item = raw; item; item = item->ifa_next) {
        if (!item->ifa_addr || item->ifa_addr->sa_family != family)
            continue;
        if ((item->ifa_flags & IFF_UP) == 0 || (item->ifa_flags & IFF_LOOPBACK) != 0)
            continue;
        if (isUsableAdapterAddress(item->ifa_addr))
            return true;
    }
    return false;
}

} // namespace vex::base::net
