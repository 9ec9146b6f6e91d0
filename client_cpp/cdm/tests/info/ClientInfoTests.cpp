#include "cdm/connection/ConnectionMessageTypes.h"
#include "cdm/info/ClientInfo.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/serialization/CVHolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Poker::cdm {
namespace {

using vex::base::CStringUtf8;
namespace fs = std::filesystem;

// A fake file tree standing for "/" with the files the client info reads.
class FakeRoot {
public:
    FakeRoot()
    {
        m_root = fs::temp_directory_path() /
                 ("velmora-clientinfo-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_root);
        fs::create_directories(m_root);
    }
    ~FakeRoot() { fs::remove_all(m_root); }

    void write(const std::string& relative, const std::string& content) const
    {
        fs::create_directories((m_root / relative).parent_path());
        std::ofstream(m_root / relative) << content;
    }
    const fs::path& path() const { return m_root; }

private:
    fs::path m_root;
};

const CNetworkInterfaceInfo kLoopBack{true, "00:00:00:00:00:00"};
const CNetworkInterfaceInfo kNoAddress{false, ""};
const CNetworkInterfaceInfo kEthernet{false, "52:54:00:12:34:56"};
const CNetworkInterfaceInfo kWifi{false, "A0:B1:C2:D3:E4:F5"};

// Fixed facts; each test changes what it is about.
CDeviceInfoSources fixedSources()
{
    CDeviceInfoSources sources;
    sources.machineId = [] { return CStringUtf8("4c4c4544003a3110804cc4c04f4d4e32"); };
    sources.processorId = [] { return CStringUtf8("GenuineIntel-6-85-7"); };
    sources.baseBoardSerial = [] { return CStringUtf8(); };
    sources.monitorId = [] { return CStringUtf8(); };
    sources.osVersion = [] { return CStringUtf8("12"); };
    sources.appVersion = [] { return CStringUtf8("1.4.0.77"); };
    sources.interfaces = [] { return std::vector<CNetworkInterfaceInfo>{kLoopBack, kEthernet}; };
    sources.screens = [] { return std::vector<CScreenSize>{{1920, 1080}}; };
    return sources;
}

TEST(ClientInfo, FullTextInOrderWithEmptyPairsLeftOut)
{
    EXPECT_EQ(buildClientInfo(fixedSources(), nullptr),
              "platform=W;os=W;os_ver=12;device_id=4c4c4544003a3110804cc4c04f4d4e32;mac=52:54:00:12:34:56;"
              "cpu_id=GenuineIntel-6-85-7;app_ver=1.4.0.77;res=1920x1080");
}

TEST(ClientInfo, DeviceCases)
{
    struct Case {
        const char* name;
        std::function<void(CDeviceInfoSources&)> change;
        const char* expected;
    };
    const Case cases[] = {
        {"no machine id: the MAC twice",
         [](CDeviceInfoSources& s) { s.machineId = [] { return CStringUtf8(); }; },
         "platform=W;os=W;os_ver=12;device_id=52:54:00:12:34:56;mac=52:54:00:12:34:56;cpu_id=GenuineIntel-6-85-7;"
         "app_ver=1.4.0.77;res=1920x1080"},
        {"only a loop-back and no machine id: neither pair",
         [](CDeviceInfoSources& s) {
             s.machineId = [] { return CStringUtf8(); };
             s.interfaces = [] { return std::vector<CNetworkInterfaceInfo>{kLoopBack}; };
         },
         "platform=W;os=W;os_ver=12;cpu_id=GenuineIntel-6-85-7;app_ver=1.4.0.77;res=1920x1080"},
        {"first interface with an address wins",
         [](CDeviceInfoSources& s) {
             s.interfaces = [] { return std::vector<CNetworkInterfaceInfo>{kLoopBack, kNoAddress, kWifi, kEthernet}; };
         },
         "platform=W;os=W;os_ver=12;device_id=4c4c4544003a3110804cc4c04f4d4e32;mac=A0:B1:C2:D3:E4:F5;"
         "cpu_id=GenuineIntel-6-85-7;app_ver=1.4.0.77;res=1920x1080"},
        {"two screens, a semicolon in the OS version",
         [](CDeviceInfoSources& s) {
             s.osVersion = [] { return CStringUtf8("10;22H2"); };
             s.screens = [] { return std::vector<CScreenSize>{{1920, 1080}, {1280, 1024}}; };
         },
         "platform=W;os=W;os_ver=10 22H2;device_id=4c4c4544003a3110804cc4c04f4d4e32;mac=52:54:00:12:34:56;"
         "cpu_id=GenuineIntel-6-85-7;app_ver=1.4.0.77;res=1920x1080,1280x1024"},
        {"no screens: res stays, empty; every device query failing",
         [](CDeviceInfoSources& s) {
             s = CDeviceInfoSources();
         },
         "platform=W;os=W;res="},
        {"board and monitor present, negative screen size kept",
         [](CDeviceInfoSources& s) {
             s.baseBoardSerial = [] { return CStringUtf8("BSN-1"); };
             s.monitorId = [] { return CStringUtf8("DEL-4087"); };
             s.screens = [] { return std::vector<CScreenSize>{{-1, 600}}; };
         },
         "platform=W;os=W;os_ver=12;device_id=4c4c4544003a3110804cc4c04f4d4e32;mac=52:54:00:12:34:56;"
         "cpu_id=GenuineIntel-6-85-7;motherboard_id=BSN-1;monitor_id=DEL-4087;app_ver=1.4.0.77;res=-1x600"},
    };
    for (const Case& c : cases) {
        CDeviceInfoSources sources = fixedSources();
        c.change(sources);
        EXPECT_EQ(buildClientInfo(sources, nullptr), c.expected) << c.name;
    }
}

// Expected digests from Python: hashlib.sha256(struct.pack('<Q', id) + version.encode()).hexdigest()[:8]
TEST(ClientInfo, DigestOfTheServerVersion)
{
    EXPECT_EQ(clientInfoDigest(1, "velmora-testserver"), "43a81441");
    EXPECT_EQ(clientInfoDigest(0x0102030405060708ull, "Velmora 1.0"), "ebda5253");
    EXPECT_EQ(clientInfoDigest(42, ""), "ed049108");
}

TEST(ClientInfo, CpuVOnlyForAServerVersion)
{
    CMessageFactory factory;
    registerConnectionMessageTypes(factory);
    auto version = factory.createInstance(kServerVersion, {}, 0x0102030405060708ll);
    version->fieldHolder<CVHolder<CStringUtf8>>("version")->set("Velmora 1.0");
    const CStringUtf8 withVersion = buildClientInfo(fixedSources(), version.get());
    EXPECT_TRUE(withVersion.endsWith(";res=1920x1080;cpu_v=ebda5253")) << withVersion.c_str();

    auto other = factory.createInstance(kClientVersion, {}, 5);
    EXPECT_EQ(buildClientInfo(fixedSources(), other.get()), buildClientInfo(fixedSources(), nullptr));
}

TEST(ClientInfo, SystemSourcesReadTheFilesBelowTheRoot)
{
    FakeRoot root;
    root.write("etc/machine-id", "0123456789abcdef0123456789abcdef\n");
    root.write("proc/cpuinfo", "processor\t: 0\nvendor_id\t: AuthenticAMD\ncpu family\t: 25\nmodel\t\t: 33\n"
                               "model name\t: AMD Ryzen\nstepping\t: 2\n\nprocessor\t: 1\nvendor_id\t: Other\n");
    root.write("sys/class/dmi/id/board_serial", "  BOARD-77  \n");
    // EDIDs: a disconnected connector (empty), one with a broken header, then a display whose
    // bytes 8-11 pack "DEL" (0x10AC, five bits a letter) and product 0xA0EC little-endian.
    const std::string header("\x00\xFF\xFF\xFF\xFF\xFF\xFF\x00", 8);
    root.write("sys/class/drm/card0-DP-1/edid", "");
    root.write("sys/class/drm/card0-DP-2/edid", std::string(8, '\x01') + std::string("\x10\xAC\xEC\xA0", 4));
    root.write("sys/class/drm/card0-HDMI-A-1/edid", header + std::string("\x10\xAC\xEC\xA0", 4) + std::string(116, '\0'));
    const CDeviceInfoSources sources = CDeviceInfoSources::system(root.path());
    // HMAC-SHA256 keyed with the id's 16 bytes over the application id, cut to 16 bytes and
    // marked version 4 (computed with Python's hmac module).
    EXPECT_EQ(sources.machineId(), "0200884f855844ccbfb6151a5dbec278");
    EXPECT_EQ(sources.processorId(), "AuthenticAMD-25-33-2");
    EXPECT_EQ(sources.baseBoardSerial(), "BOARD-77");
    EXPECT_EQ(sources.monitorId(), "DELA0EC");
}

TEST(ClientInfo, AppSpecificMachineIdKeysWithTheIdsBytesOrItsText)
{
    EXPECT_EQ(appSpecificMachineId("0123456789abcdef0123456789abcdef"), "0200884f855844ccbfb6151a5dbec278");
    EXPECT_EQ(appSpecificMachineId("not-a-machine-id"), "cc2a816cbdaa40d784673a158300a805");
    EXPECT_EQ(appSpecificMachineId(""), "");
}

TEST(ClientInfo, SystemSourcesWithoutFilesGiveEmptyTexts)
{
    FakeRoot root;
    root.write("var/lib/dbus/machine-id", "fedcba9876543210fedcba9876543210\n");
    root.write("proc/cpuinfo", "vendor_id\t: GenuineIntel\ncpu family\t: 6\n"); // no model, no stepping
    root.write("sys/class/dmi/id/board_serial", "\xff\xfe\n");                  // not UTF-8
    const CDeviceInfoSources sources = CDeviceInfoSources::system(root.path());
    EXPECT_EQ(sources.machineId(), "426ad8c17bcd4aee836e933e72f5e108"); // from the D-Bus copy
    EXPECT_EQ(sources.processorId(), "");
    EXPECT_EQ(sources.baseBoardSerial(), "");
    EXPECT_EQ(sources.monitorId(), "");
    EXPECT_EQ(CDeviceInfoSources::system(root.path() / "missing").machineId(), "");
}

} // namespace
} // namespace Poker::cdm
