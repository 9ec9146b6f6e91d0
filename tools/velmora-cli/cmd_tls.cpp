// velmora-cli tls: opens a TLS connection the way the client does and shows what the
// server presented and whether it passed verification.
#include "base/CFile.h"
#include "base/config/CLegacyInit.h"
#include "base/config/CLibraryRegistry.h"
#include "base/config/CSSLInitializer.h"
#include "base/config/CSocketInitializer.h"
#include "base/logging/CLogger.h"
#include "base/logging/CLoggingManager.h"
#include "base/net/CNetUtils.h"
#include "base/net/CSSLContext.h"
#include "base/net/CSSLSocket.h"
#include "base/net/ENetException.h"
#include "base/xml/CXmlElem.h"

#include <openssl/bio.h>
#include <openssl/x509v3.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace {

using namespace vex::base;
using namespace vex::base::net;

VEX_LOG_CATEGORY(logger, "Vex.Cli.Tls")

struct Options {
    std::string host;
    std::int32_t port = 0;
    std::string caFile;
    std::string protocol = "TLSv1_2";
    int timeoutSeconds = 10;
    bool verbose = false;
};

int usageError(const char* text)
{
    std::fprintf(stderr,
                 "velmora-cli tls: %s\n"
                 "usage: velmora-cli tls HOST:PORT [--ca FILE] [--legacy-protocols] [--timeout SECONDS] [--verbose]\n"
                 "  --ca FILE             trust the PEM certificates of FILE instead of the system's store\n"
                 "  --legacy-protocols    also accept TLS 1.0 and 1.1\n",
                 text);
    return 2;
}

// "host:port", "[v6-address]:port".
bool parseEndpoint(const std::string& text, Options& options)
{
    std::string host;
    std::string port;
    if (!text.empty() && text.front() == '[') {
        const auto close = text.find("]:");
        if (close == std::string::npos)
            return false;
        host = text.substr(1, close - 1);
        port = text.substr(close + 2);
    } else {
        const auto colon = text.rfind(':');
        if (colon == std::string::npos || text.find(':') != colon)
            return false;
        host = text.substr(0, colon);
        port = text.substr(colon + 1);
    }
    char* end = nullptr;
    const long value = std::strtol(port.c_str(), &end, 10);
    if (host.empty() || port.empty() || *end != '\0' || value < 1 || value > 65535)
        return false;
    options.host = host;
    options.port = static_cast<std::int32_t>(value);
    return true;
}

std::optional<Options> parseOptions(int argc, char** argv)
{
    Options options;
    bool haveEndpoint = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--ca" && i + 1 < argc) {
            options.caFile = argv[++i];
        } else if (arg == "--timeout" && i + 1 < argc) {
            options.timeoutSeconds = std::atoi(argv[++i]);
            if (options.timeoutSeconds <= 0)
                return std::nullopt;
        } else if (arg == "--legacy-protocols") {
            options.protocol = "TLSv1";
        } else if (arg == "--verbose" || arg == "-v") {
            options.verbose = true;
        } else if (!haveEndpoint && parseEndpoint(arg, options)) {
            haveEndpoint = true;
        } else {
            return std::nullopt;
        }
    }
    if (!haveEndpoint)
        return std::nullopt;
    return options;
}

void configureLogging(bool verbose)
{
    const CStringUtf8 text(verbose ? "<logging appenders=\"console\" level=\"debug\">"
                                     "<appender name=\"console\" type=\"console\"/></logging>"
                                   : "<logging appenders=\"console\" level=\"warn\">"
                                     "<appender name=\"console\" type=\"console\"/></logging>");
    const xml::CXmlDocument document(text);
    logging::CLoggingManager::instance().configure(xml::rootElement(document));
}

std::string bioText(BIO* bio)
{
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio, &data);
    return std::string(data, static_cast<std::size_t>(length > 0 ? length : 0));
}

template <class Print>
std::string printed(Print print)
{
    const std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    if (!bio)
        return {};
    print(bio.get());
    return bioText(bio.get());
}

std::string alternativeNames(X509* certificate)
{
    const int index = X509_get_ext_by_NID(certificate, NID_subject_alt_name, -1);
    if (index < 0)
        return "(none)";
    return printed([&](BIO* bio) { X509V3_EXT_print(bio, X509_get_ext(certificate, index), 0, 0); });
}

std::string fingerprint(X509* certificate)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (X509_digest(certificate, EVP_sha256(), digest, &length) != 1)
        return "?";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        char byte[4];
        std::snprintf(byte, sizeof(byte), i ? ":%02X" : "%02X", digest[i]);
        text += byte;
    }
    return text;
}

X509* presentedCertificate(SSL* ssl)
{
    if (X509* certificate = SSL_get0_peer_certificate(ssl))
        return certificate;
    STACK_OF(X509)* chain = SSL_get_peer_cert_chain(ssl);
    return chain && sk_X509_num(chain) > 0 ? sk_X509_value(chain, 0) : nullptr;
}

void printCertificate(SSL* ssl)
{
    X509* certificate = presentedCertificate(ssl);
    if (!certificate) {
        std::printf("peer certificate: none\n");
        return;
    }
    const auto name = [](const X509_NAME* value) {
        return printed([&](BIO* bio) { X509_NAME_print_ex(bio, value, 0, XN_FLAG_RFC2253); });
    };
    const auto time = [](const ASN1_TIME* value) { return printed([&](BIO* bio) { ASN1_TIME_print(bio, value); }); };
    std::printf("peer certificate:\n");
    std::printf("  subject:    %s\n", name(X509_get_subject_name(certificate)).c_str());
    std::printf("  issuer:     %s\n", name(X509_get_issuer_name(certificate)).c_str());
    std::printf("  valid from: %s\n", time(X509_get0_notBefore(certificate)).c_str());
    std::printf("  valid to:   %s\n", time(X509_get0_notAfter(certificate)).c_str());
    std::printf("  names:      %s\n", alternativeNames(certificate).c_str());
    std::printf("  sha256:     %s\n", fingerprint(certificate).c_str());
    if (STACK_OF(X509)* chain = SSL_get_peer_cert_chain(ssl))
        std::printf("  chain:      %d certificate(s) sent\n", sk_X509_num(chain));
}

// Hears the certificate check of the handshake, as the client's own agent does.
class ReportingAgent : public ISSLAgent {
public:
    void onPeerCertificate(ISocket& socket, const CSSLPeerInfo& info) override
    {
        m_info = info;
        VEX_LOG_INFO(logger(), "Peer certificate of sid=" << socket.handle() << ": verified="
                                                         << (info.verified ? "yes" : "no") << " expired="
                                                         << (info.expired ? "yes" : "no") << " cn='"
                                                         << info.commonName << "'");
    }
    const std::optional<CSSLPeerInfo>& info() const { return m_info; }

private:
    std::optional<CSSLPeerInfo> m_info;
};

bool useIPv6(const Options& options)
{
    const CStringUtf8 host(options.host.c_str());
    if (CNetUtils::hostLiteralKind(host) == CNetUtils::hkIPv6)
        return true;
    return !CNetUtils::isReachableByIPv4(host, options.port) && CNetUtils::isReachableByIPv6(host, options.port);
}

enum class Outcome { Connected, TimedOut };

// Polls the socket the way the connection's worker does, waiting on the descriptor in between.
Outcome drive(CSSLSocket& socket, const Options& options)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.timeoutSeconds);
    if (socket.connect(CStringUtf8(options.host.c_str()), options.port))
        return Outcome::Connected;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd entry{static_cast<int>(socket.handle()), POLLIN | POLLOUT, 0};
        ::poll(&entry, 1, 50);
        if (socket.checkConnect())
            return Outcome::Connected;
        if (!socket.isConnecting())
            break;
    }
    return socket.isConnected() ? Outcome::Connected : Outcome::TimedOut;
}

void printSession(SSL* ssl)
{
    std::printf("protocol:     %s, cipher %s\n", SSL_get_version(ssl), SSL_get_cipher_name(ssl));
}

void printVerification(const CSSLSocket& socket, const ReportingAgent& agent)
{
    const long result = socket.verifyResult();
    if (agent.info() && agent.info()->verified)
        std::printf("verification: ok\n");
    else
        std::printf("verification: FAILED (%s)\n", X509_verify_cert_error_string(result));
}

int run(const Options& options)
{
    config::CLibraryRegistry libraries;
    libraries.add(new config::CSocketInitializer, true);
    libraries.add(new config::CSSLInitializer, true);
    libraries.add(new config::CLegacyInit, true);
    libraries.init();

    CSSLContext context(false, CStringUtf8(options.protocol.c_str()));
    if (!options.caFile.empty()) {
        const int added = context.addTrustedCertificates(loadFileToString(CStringUtf8(options.caFile.c_str())));
        VEX_LOG_INFO(logger(), "Trusted certificates from " << options.caFile.c_str() << ": " << added);
    }
    auto agent = std::make_shared<ReportingAgent>();
    context.setSSLAgent(agent);

    const bool ipv6 = useIPv6(options);
    std::printf("connecting:   %s port %d over %s\n", options.host.c_str(), options.port, ipv6 ? "IPv6" : "IPv4");
    VEX_LOG_INFO(logger(), "Connecting to " << options.host.c_str() << ":" << options.port);
    CSSLSocket socket(ipv6, context);
    int status = 0;
    try {
        if (drive(socket, options) == Outcome::TimedOut) {
            std::fprintf(stderr, "velmora-cli tls: no answer from %s:%d within %d s\n", options.host.c_str(),
                         options.port, options.timeoutSeconds);
            status = 3;
        } else {
            printSession(socket.nativeHandle());
            printCertificate(socket.nativeHandle());
            printVerification(socket, *agent);
        }
    } catch (const ENetException& e) {
        if (agent->info()) {
            // The server answered but failed verification: show what it presented.
            printCertificate(socket.nativeHandle());
            printVerification(socket, *agent);
            status = 1;
        } else {
            std::fprintf(stderr, "velmora-cli tls: cannot connect to %s:%d\n%s\n", options.host.c_str(),
                         options.port, e.what());
            status = 3;
        }
        VEX_LOG_INFO(logger(), "TLS connection failed: " << e.what());
    }
    socket.disconnect();
    libraries.shutdown();
    return status;
}

} // namespace

int cmdTls(int argc, char** argv)
{
    const auto options = parseOptions(argc, argv);
    if (!options)
        return usageError("expected HOST:PORT and valid options");
    configureLogging(options->verbose);
    try {
        return run(*options);
    } catch (const ENetException& e) {
        // Name lookup and socket set-up failures: no network, unknown host, bad CA file.
        std::fprintf(stderr, "velmora-cli tls: cannot connect to %s:%d\n%s\n", options->host.c_str(), options->port,
                     e.what());
        return 3;
    }
}
