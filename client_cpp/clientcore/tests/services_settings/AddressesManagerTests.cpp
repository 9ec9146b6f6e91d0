#include "SettingsFixture.h"

#include "base/CDateTime.h"
#include "base/CStringUtf8Hash.h"
#include "clientcore/services/addresses/CCoreAppServerAddressesManager.h"
#include "clientcore/services/settings/CSettingsStore.h"

namespace Poker::cc::test {
namespace {

using vex::base::CStringUtf8;

CHttpEndpoint endpoint(const char* host, int port = 443)
{
    return CHttpEndpoint(host, port, "", "", false, false, true);
}

class AddressesManagerTest : public SettingsFixture {
protected:
    CCoreAppServerAddressesManager m_manager;
};

TEST_F(AddressesManagerTest, ChoosingTheNextEndpoint)
{
    const CHttpEndpoint a = endpoint("a.example"), b = endpoint("b.example");
    m_manager.setAddresses({a, b});
    m_manager.setCurrentAddress(a);
    for (int i = 0; i < 10; ++i) {
        m_manager.setCurrentAddress(a);
        ASSERT_TRUE(m_manager.selectNextAddress(false));
        EXPECT_EQ(m_manager.current(), b);
    }
    m_manager.setWorking(a, false);
    EXPECT_FALSE(m_manager.selectNextAddress(false)) << "A is not working and B is current";

    m_manager.setAddresses({a});
    m_manager.setCurrentAddress(a);
    EXPECT_FALSE(m_manager.selectNextAddress(false));
    EXPECT_TRUE(m_manager.selectNextAddress(true));
    EXPECT_EQ(m_manager.current(), a);

    m_manager.setAddresses({});
    EXPECT_FALSE(m_manager.selectNextAddress(true));
    ASSERT_EQ(m_manager.addresses().size(), 1u) << "the current endpoint becomes the list";
    EXPECT_EQ(m_manager.addresses()[0], a);
}

TEST_F(AddressesManagerTest, CurrentAddressIsSavedAsAHashAndRestoredOnce)
{
    const CHttpEndpoint a = endpoint("a.example"), b = endpoint("b.example", 8443);
    m_manager.setAddresses({a});
    m_manager.setCurrentAddress(a);
    m_manager.saveCurrentAddress("InfoData2");
    EXPECT_FALSE(CSettingsStore().contains("InfoData2")) << "one entry: nothing written";

    m_manager.setAddresses({a, b});
    m_manager.setCurrentAddress(b);
    m_manager.saveCurrentAddress("InfoData2");
    // The hash of the detailed text "b.example:8443 enableWebSocketFrameDistiler=0".
    EXPECT_EQ(CSettingsStore().getString("InfoData2"),
              CStringUtf8::fromUInt64(vex::base::CStringUtf8Hash::hash("b.example:8443 enableWebSocketFrameDistiler=0")));
    EXPECT_TRUE(CSettingsStore().contains("InfoData2Stamp"));

    m_manager.setCurrentAddress(a);
    EXPECT_TRUE(m_manager.restoreCurrentAddress("InfoData2"));
    EXPECT_EQ(m_manager.current(), b);
    EXPECT_FALSE(CSettingsStore().contains("InfoData2"));
    EXPECT_FALSE(CSettingsStore().contains("InfoData2Stamp"));
    EXPECT_FALSE(m_manager.restoreCurrentAddress("InfoData2")) << "used at most once";

    // "x,<hash>" takes the second piece; a malformed number or a one-entry list restores nothing.
    CSettingsStore store;
    store.setString("K", "x," + CStringUtf8::fromUInt64(vex::base::CStringUtf8Hash::hash(a.toString(true))));
    CCoreAppServerAddressesManager::writeStamp("K", store);
    m_manager.setCurrentAddress(b);
    EXPECT_TRUE(m_manager.restoreCurrentAddress("K"));
    EXPECT_EQ(m_manager.current(), a);
    store.setString("K", "12x");
    CCoreAppServerAddressesManager::writeStamp("K", store);
    EXPECT_FALSE(m_manager.restoreCurrentAddress("K"));
    m_manager.setAddresses({a});
    store.setString("K", "1");
    CCoreAppServerAddressesManager::writeStamp("K", store);
    EXPECT_FALSE(m_manager.restoreCurrentAddress("K"));
    EXPECT_FALSE(store.contains("K")) << "removed even when nothing was restored";
}

TEST_F(AddressesManagerTest, StampsAreTrustedForSevenDays)
{
    const double now = 1700000000.0;
    const auto stampAt = [](double seconds) { return vex::base::CDateTime::fromTime(static_cast<std::int64_t>(seconds)); };
    EXPECT_FALSE(CCoreAppServerAddressesManager::isStampFresh(stampAt(now - 604800), now));
    EXPECT_TRUE(CCoreAppServerAddressesManager::isStampFresh(stampAt(now - 604799), now));
    EXPECT_FALSE(CCoreAppServerAddressesManager::isStampFresh("", now));
    EXPECT_FALSE(CCoreAppServerAddressesManager::isStampFresh("yesterday", now));
    EXPECT_EQ(CCoreAppServerAddressesManager::stampKey("InfoData4"), "InfoData4Stamp");
    EXPECT_EQ(CCoreAppServerAddressesManager::stampKey(""), "");
}

TEST_F(AddressesManagerTest, AdditionalAddressesAreSavedEncipheredWithoutTheDefaultPort)
{
    m_manager.m_defaultPort = 443;
    m_manager.setEndpointsEncryption("endpoint hash", "endpoint salt");
    m_manager.setAddresses({endpoint("configured.example")});
    m_manager.addAddress(endpoint("extra.example"));
    m_manager.addAddress(endpoint("proxy.example", 8080));
    m_manager.addAddress(endpoint("extra.example")); // already there
    m_manager.addAddress(endpoint(""));              // no host
    EXPECT_EQ(m_manager.addresses().size(), 3u);
    m_manager.saveAdditionalAddresses("InfoData4");
    CSettingsStore store;
    EXPECT_EQ(store.getEncryptedString("InfoData4", "endpoint hash", "endpoint salt"),
              "extra.example|proxy.example:8080|");
    EXPECT_TRUE(store.contains("InfoData4Stamp"));

    m_manager.removeAdditionalAddresses();
    EXPECT_EQ(m_manager.addresses().size(), 1u);
    m_manager.saveAdditionalAddresses("InfoData4");
    EXPECT_FALSE(store.contains("InfoData4"));
    EXPECT_FALSE(store.contains("InfoData4Stamp"));
}

TEST_F(AddressesManagerTest, MergingKeepsOneEntryPerAddressAndFillsPingPaths)
{
    m_manager.mergeAddressList("https://a.example|https://a.example\n/Ping||", false);
    // Entries: a, a with ping, an empty piece (an entry of its own), no empty tail.
    ASSERT_EQ(m_manager.addresses().size(), 2u);
    EXPECT_EQ(m_manager.addresses()[0].m_pingURI, "/ping");
    EXPECT_TRUE(m_manager.additional().empty()) << "merged entries are not additional";
    m_manager.mergeAddressList("https://a.example\n/other", false);
    EXPECT_EQ(m_manager.addresses()[0].m_pingURI, "/ping");
    m_manager.mergeAddressList("https://a.example\n/other", true);
    EXPECT_EQ(m_manager.addresses()[0].m_pingURI, "/other");
}

TEST_F(AddressesManagerTest, FrontendAddressesTakeAMissingPortFromTheListOrClientIni)
{
    CCoreAppServerFrontendAddressesManager frontend;
    const std::string ini = path("Client.ini");
    {
        CSettingsStore clientIni(ini.c_str());
        clientIni.setInt("Connection/LobbyClientPort", 9443);
    }
    frontend.setClientIniPath(ini.c_str());
    EXPECT_EQ(frontend.createEndpoint("wss://lobby.example/ws", "").m_port, 9443);
    frontend.setAddresses({endpoint("first.example", 7443)});
    EXPECT_EQ(frontend.createEndpoint("wss://lobby.example/ws", "").m_port, 7443);
    EXPECT_EQ(frontend.createEndpoint("wss://lobby.example:1234/ws", "").m_port, 1234);
    EXPECT_EQ(frontend.addressText(endpoint("first.example", 7443)), "wss://first.example:7443/");
}

} // namespace
} // namespace Poker::cc::test
