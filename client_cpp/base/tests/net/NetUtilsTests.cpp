#include "base/OSErrorText.h"
#include "base/net/CNetUtils.h"
#include "base/net/ENetStatusException.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>

#include <cerrno>
#include <cstring>

using namespace vex::base;
using namespace vex::base::net;

TEST(NetUtils, WildcardIPv6EndpointNeedsNoLookup)
{
    sockaddr_storage address;
    std::memset(&address, 0xAB, sizeof(address));
    CNetUtils::initNetAddressFromEndpoint(AF_INET6, address, "::", 443);
    const auto& in6 = reinterpret_cast<const sockaddr_in6&>(address);
    EXPECT_EQ(in6.sin6_family, AF_INET6);
    const auto* portBytes = reinterpret_cast<const unsigned char*>(&in6.sin6_port);
    EXPECT_EQ(portBytes[0], 0x01);
    EXPECT_EQ(portBytes[1], 0xBB);
    EXPECT_TRUE(IN6_IS_ADDR_UNSPECIFIED(&in6.sin6_addr));
}

TEST(NetUtils, EndpointOfNumericHostRoundTrips)
{
    sockaddr_storage address;
    CNetUtils::initNetAddressFromEndpoint(AF_INET, address, "127.0.0.1", 8080);
    CStringUtf8 host;
    std::int32_t port = 0;
    CNetUtils::endpointText(address.ss_family, address, host, port);
    EXPECT_EQ(host, "127.0.0.1");
    EXPECT_EQ(port, 8080);

    CNetUtils::initNetAddressFromEndpoint(AF_INET6, address, "::1", 9);
    CNetUtils::endpointText(address.ss_family, address, host, port);
    EXPECT_EQ(host, "::1");
    EXPECT_EQ(port, 9);
}

TEST(NetUtils, HostWithoutAddressOfTheFamilyIsUnreachableFamily)
{
    sockaddr_storage address;
    try {
        CNetUtils::initNetAddressFromEndpoint(AF_INET, address, "::1", 80);
        FAIL() << "no exception";
    } catch (const ENetStatusException&) {
        FAIL() << "wrong exception type";
    } catch (const ENetException& e) {
        EXPECT_STREQ(e.what(), "Error in CNetUtils::initNetAddressFromEndpoint: \n"
                               "attempt to init netaddress for unreachable inet family [ "
                               "inetFamilyCode=2 ] ");
    }
}

TEST(NetUtils, WildcardHostsResolveToTheirKindWithoutAddresses)
{
    std::int32_t kind = -1;
    EXPECT_TRUE(CNetUtils::resolve("0.0.0.0", 80, &kind).empty());
    EXPECT_EQ(kind, CNetUtils::hkIPv4);
    EXPECT_TRUE(CNetUtils::resolve("::", 80, &kind).empty());
    EXPECT_EQ(kind, CNetUtils::hkIPv6);

    const auto results = CNetUtils::resolve("127.0.0.1", 80, &kind);
    EXPECT_EQ(kind, CNetUtils::hkName);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].family, AF_INET);
    EXPECT_EQ(results[0].socketType, SOCK_STREAM);
    EXPECT_EQ(results[0].addressLength, static_cast<std::int64_t>(sizeof(sockaddr_in)));
}

TEST(NetUtils, HostLiteralKinds)
{
    const struct {
        const char* host;
        std::int32_t kind;
    } cases[] = {
        {"127.0.0.1", CNetUtils::hkIPv4}, {"::1", CNetUtils::hkIPv6},
        {"fe80::1", CNetUtils::hkIPv6},   {"localhost", CNetUtils::hkName},
        {"1.2.3", CNetUtils::hkName},     {"", CNetUtils::hkName},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CNetUtils::hostLiteralKind(c.host), c.kind) << c.host;
}

TEST(NetUtils, ReachabilityOfLiteralsAndLoopbackNames)
{
    EXPECT_TRUE(CNetUtils::isReachableByIPv4("127.0.0.1", 443));
    EXPECT_FALSE(CNetUtils::isReachableByIPv6("127.0.0.1", 443));
    EXPECT_TRUE(CNetUtils::isReachableByIPv6("::1", 443));
    EXPECT_FALSE(CNetUtils::isReachableByIPv4("::1", 443));
    // localhost resolves to loopback, which needs no network adapter.
    EXPECT_TRUE(isIPv4Reachable("localhost", 443));
}

TEST(NetStatusException, MessageCarriesStatusAndSystemText)
{
    const ENetStatusException plain("CSimpleSocket: getaddrinfo failed", ECONNREFUSED);
    EXPECT_EQ(plain.status(), ECONNREFUSED);
    EXPECT_EQ(plain.message(), "CSimpleSocket: getaddrinfo failed" + osErrorText(ECONNREFUSED));
    EXPECT_EQ(std::strncmp(plain.what(), "CSimpleSocket: getaddrinfo failed[errorCode=111] ", 49), 0)
        << plain.what();

    const ENetStatusException resolver("CSimpleSocket: getaddrinfo failed", EAI_NONAME,
                                       gai_strerror(EAI_NONAME));
    EXPECT_EQ(resolver.message(), CStringUtf8("CSimpleSocket: getaddrinfo failed[errorCode=") +
                                      CStringUtf8::fromInt32(EAI_NONAME) + "] " +
                                      gai_strerror(EAI_NONAME));
}
