#include "protocol/tests/TestSupport.h"

#include "base/EException.h"
#include "base/xml/CXmlElem.h"
#include "base/xml/CXmlWriter.h"
#include "base/xml/EXmlException.h"
#include "protocol/records/CListenerInfo.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

using namespace Poker;
using vex::base::CStringUtf8;

namespace {

CListenerInfo configured(const std::string& element)
{
    vex::base::xml::CXmlDocument document{CStringUtf8(element.c_str())};
    CListenerInfo l;
    l.configure(vex::base::xml::rootElement(document));
    return l;
}

std::string saved(CListenerInfo& l)
{
    vex::base::xml::CXmlWriter writer;
    writer.writeStartElement("listener");
    l.save(writer);
    writer.writeEndElement();
    return writer.text().c_str();
}

} // namespace

TEST(ListenerConfig, DefaultsFillWhatTheElementLeavesOut)
{
    CListenerInfo l = configured(R"(<listener port="443" socket-type="SSL" protocol-type="JSON"/>)");
    EXPECT_EQ(l.listenAddress, "::");
    EXPECT_EQ(l.listenPort, 443u);
    EXPECT_EQ(l.sslVersion, "TLSv1");
    EXPECT_TRUE(l.frameType.empty());
    EXPECT_TRUE(l.certData.empty() && l.caData.empty());
    EXPECT_EQ(saved(l), R"(<listener port="443" socket-type="SSL" protocol-type="JSON"/>)");

    l.setDefault();
    EXPECT_EQ(saved(l), R"(<listener port="0" listen-address="" socket-type="Simple" protocol-type="Binary"/>)");
}

TEST(ListenerConfig, UnknownChoicesFallBackToTheDefaults)
{
    struct Case {
        const char* attributes;
        const char* socket;
        const char* protocol;
        const char* ssl;
        const char* frame;
    };
    const Case cases[] = {
        {R"(socket-type="TLS" protocol-type="JSON")", "Simple", "JSON", "TLSv1", ""},
        {R"(socket-type="SSL" protocol-type="XML" ssl-version="tlsv1_2")", "SSL", "Binary", "TLSv1", ""},
        {R"(socket-type="SSL" protocol-type="Binary" ssl-version="SSLv23" frame-type="WS")", "SSL", "Binary", "SSLv23", ""},
        {R"(socket-type="Simple" protocol-type="Binary" ssl-version="TLSv1_2" frame-type="ws")", "Simple", "Binary", "TLSv1_2", "ws"},
    };
    for (const Case& c : cases) {
        const CListenerInfo l = configured(std::string("<l port=\"1\" ") + c.attributes + "/>");
        EXPECT_EQ(l.socketType, c.socket) << c.attributes;
        EXPECT_EQ(l.protocolType, c.protocol) << c.attributes;
        EXPECT_EQ(l.sslVersion, c.ssl) << c.attributes;
        EXPECT_EQ(l.frameType, c.frame) << c.attributes;
    }

    // The same holds for a listener received from a peer.
    CListenerInfo sent;
    sent.protocolType = "XML";
    const std::string bytes = test::bytesOf(sent, 0xFFFFFFFFu);
    EXPECT_EQ(test::readBack<CListenerInfo>(bytes, 0xFFFFFFFFu).protocolType, "Binary");
}

TEST(ListenerConfig, CertificatesAreReadWholeAndNamedInFailures)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("listener-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string pem = (dir / "server.pem").string();
    std::ofstream(pem, std::ios::binary) << "-----BEGIN CERTIFICATE-----\nabc\n";

    CListenerInfo l = configured("<l channel=\"ch\" port=\"8\" listen-port=\"9\" socket-type=\"SSL\" protocol-type=\"JSON\" pem-file=\"" +
                                 pem + "\"/>");
    EXPECT_EQ(l.certFile, pem.c_str());
    EXPECT_EQ(l.certData, "-----BEGIN CERTIFICATE-----\nabc\n");
    EXPECT_TRUE(l.caData.empty());
    // The certificate's contents stay out of the log text and the saved element.
    EXPECT_EQ(std::string(l.toString(0).c_str()).find("BEGIN"), std::string::npos);
    EXPECT_EQ(saved(l), "<listener channel=\"ch\" port=\"8\" listen-port=\"9\" socket-type=\"SSL\" protocol-type=\"JSON\" cert-file=\"" +
                            pem + "\"/>");

    try {
        configured("<l channel=\"ch\" port=\"8\" socket-type=\"SSL\" protocol-type=\"JSON\" ca-file=\"" + (dir / "missing.pem").string() + "\"/>");
        FAIL() << "a missing certificate authority file was accepted";
    } catch (const vex::base::EException& e) {
        EXPECT_NE(std::string(e.what()).find(" for listener with channel='ch', port='8', socket='SSL', protocol='JSON'"), std::string::npos)
            << e.what();
    }
    std::filesystem::remove_all(dir);
}

TEST(ListenerConfig, RequiredAttributesAndNumbersAreChecked)
{
    EXPECT_THROW(configured(R"(<l socket-type="SSL" protocol-type="JSON"/>)"), vex::base::xml::EAttributeNotFound);
    EXPECT_THROW(configured(R"(<l port="1" protocol-type="JSON"/>)"), vex::base::xml::EAttributeNotFound);
    EXPECT_THROW(configured(R"(<l port="x1" socket-type="SSL" protocol-type="JSON"/>)"), vex::base::EException);
}

TEST(ListenerConfig, WebSocketResourceTravelsFrom246)
{
    CListenerInfo l;
    l.listenPort = 7;
    l.wsUri = "/ws";
    const std::string old = test::bytesOf(l, 245);
    EXPECT_EQ(test::bytesOf(l, 246).size(), old.size() + 5);
    CListenerInfo into;
    into.wsUri = "/old";
    EXPECT_TRUE(test::readBack<CListenerInfo>(old, 245, into).wsUri.empty());
}
