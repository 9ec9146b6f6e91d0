#include "FakeTree.h"

#include "clientcore/services/fraud/CFraudDetector.h"
#include "clientcore/services/fraud/CSystemProbe.h"
#include "clientcore/services/fraud/IFraudReports.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <stdexcept>
#include <utility>

namespace {

using Poker::cc::CFraudDetector;
using Poker::cc::CSystemProbe;
using vex::base::CStringUtf8;
using Names = std::set<CStringUtf8>;

struct Reports : Poker::cc::IFraudReports {
    void sendProhibitedProcessDetected(int type, const CStringUtf8& name) override { detected.emplace_back(type, name); }
    void sendPlayerProcesses(const std::vector<CStringUtf8>& names) override { processLists.push_back(names); }
    std::vector<CStringUtf8> forbiddenProcesses() const override { return forbidden; }

    std::vector<std::pair<int, CStringUtf8>> detected;
    std::vector<std::vector<CStringUtf8>> processLists;
    std::vector<CStringUtf8> forbidden;
};

// A machine with fixed findings; a scan may be told to fail.
struct StubProbe : CSystemProbe {
    Names processNames() const override
    {
        if (failScan)
            throw std::runtime_error("snapshot failed");
        return names;
    }
    QString virtualMachineVendor() const override { return vm ? QStringLiteral("KVM") : QString(); }
    bool isRemoteDesktopSession() const override { return remote; }

    Names names;
    bool vm = false;
    bool remote = false;
    bool failScan = false;
};

QProcessEnvironment environment(std::initializer_list<std::pair<const char*, const char*>> values)
{
    QProcessEnvironment env;
    for (const auto& [name, value] : values)
        env.insert(name, value);
    return env;
}

TEST(SystemProbeTest, ProcessNamesAreBaseNamesFromAFakeProc)
{
    FakeTree tree;
    tree.link("proc/1/exe", "/usr/lib/systemd/systemd");
    tree.link("proc/42/exe", "/usr/bin/bash");
    tree.link("proc/43/exe", "/usr/bin/bash");
    tree.link("proc/50/exe", "/tmp/Updater (deleted)");
    // Another user's process: no readable exe link; its arguments must never be reported.
    tree.file("proc/77/cmdline", QByteArray("/opt/bot/PokerBot.exe\0--password\0hunter2\0", 42));
    tree.file("proc/78/comm", "kthreadd\n");
    tree.file("proc/self/comm", "ignored\n");
    tree.file("proc/version", "Linux");

    const Names names = CSystemProbe(tree.root()).processNames();
    EXPECT_EQ(names, (Names{"PokerBot.exe", "Updater", "bash", "kthreadd", "systemd"}));
}

TEST(SystemProbeTest, VirtualMachineFromAdapterPrefixOrFirmware)
{
    struct Row {
        const char* file;
        QByteArray content;
        const char* vendor;
    };
    const Row rows[] = {
        {"sys/class/net/eth0/address", "00:ca:fe:12:34:56\n", "Xen"},
        {"sys/class/net/enp1/address", "52:54:00:aa:bb:cc\n", "KVM"},
        {"sys/class/net/wlan0/address", "08:00:27:01:02:03\n", "VirtualBox"},
        {"sys/class/net/eth0/address", "3c:22:fb:00:ca:fe\n", ""},
        {"sys/class/dmi/id/sys_vendor", "QEMU\n", "QEMU"},
        {"sys/class/dmi/id/product_name", "VMware Virtual Platform\n", "VMware"},
        {"sys/class/dmi/id/sys_vendor", "Dell Inc.\n", ""},
    };
    for (const Row& row : rows) {
        FakeTree tree;
        tree.file(row.file, row.content);
        tree.file("sys/class/net/lo/address", "00:00:00:00:00:00\n");
        EXPECT_EQ(CSystemProbe(tree.root()).virtualMachineVendor(), QString(row.vendor)) << row.file << row.content.data();
    }
    FakeTree empty;
    EXPECT_FALSE(CSystemProbe(empty.root()).isVirtualMachine());
}

TEST(SystemProbeTest, RemoteSessionFromTheEnvironment)
{
    FakeTree tree;
    EXPECT_TRUE(CSystemProbe(tree.root(), environment({{"sessionname", "RDP-Tcp#3"}})).isRemoteDesktopSession());
    EXPECT_FALSE(CSystemProbe(tree.root(), environment({{"sessionname", "rdp-Tcp#3"}})).isRemoteDesktopSession());
    EXPECT_FALSE(CSystemProbe(tree.root(), environment({{"sessionname", "Console"}})).isRemoteDesktopSession());
    EXPECT_TRUE(CSystemProbe(tree.root(), environment({{"SSH_CONNECTION", "10.0.0.1 5 10.0.0.2 22"}})).isRemoteDesktopSession());
    EXPECT_FALSE(CSystemProbe(tree.root(), environment({})).isRemoteDesktopSession());
}

class FraudDetectorTest : public ::testing::Test {
protected:
    std::unique_ptr<CFraudDetector> detector(bool forbidden, bool all)
    {
        return std::make_unique<CFraudDetector>(m_reports, m_probe, CFraudDetector::Switches{forbidden, all});
    }
    // Runs the event loop until the pending scan was checked (the poll timer stopped).
    static void settle(CFraudDetector& detector)
    {
        QDeadlineTimer deadline(5000);
        while (detector.findTimer(CFraudDetector::kResultTimer) && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_EQ(detector.findTimer(CFraudDetector::kResultTimer), nullptr);
    }
    using Detected = std::vector<std::pair<int, CStringUtf8>>;

    Reports m_reports;
    std::shared_ptr<StubProbe> m_probe = std::make_shared<StubProbe>();
};

TEST_F(FraudDetectorTest, ProhibitedNamesMatchAnyPartWithoutCaseOncePerLogin)
{
    m_probe->names = {"HoldemBuddy.exe", "OPENHOLDEMBOT", "bash", "holdembuddy.exe"};
    m_reports.forbidden = {"", "holdem", "BUDDY"}; // the empty entry must match nothing
    auto fraud = detector(true, false);
    fraud->start();
    settle(*fraud);
    EXPECT_EQ(m_reports.detected, (Detected{{1, "HoldemBuddy.exe"}, {1, "OPENHOLDEMBOT"}, {1, "holdembuddy.exe"}}));
    EXPECT_TRUE(m_reports.processLists.empty());

    // The next period finds the same programs: nothing new. A new login reports them again.
    fraud->onTimer(fraud->findTimer(CFraudDetector::kScanTimer));
    settle(*fraud);
    EXPECT_EQ(m_reports.detected.size(), 3u);
    fraud->stop();
    EXPECT_EQ(fraud->findTimer(CFraudDetector::kScanTimer), nullptr);
    fraud->start();
    settle(*fraud);
    EXPECT_EQ(m_reports.detected.size(), 6u);
}

TEST_F(FraudDetectorTest, AllProcessesAreSentInIncrements)
{
    m_probe->names = {"a", "b"};
    m_reports.forbidden = {"a"};
    auto fraud = detector(false, true);
    fraud->start();
    settle(*fraud);
    ASSERT_EQ(m_reports.processLists.size(), 1u);
    EXPECT_EQ(m_reports.processLists[0], (std::vector<CStringUtf8>{"a", "b"}));
    EXPECT_TRUE(m_reports.detected.empty()); // prohibited names are not reported with the switch off

    fraud->onTimer(fraud->findTimer(CFraudDetector::kScanTimer));
    settle(*fraud);
    EXPECT_EQ(m_reports.processLists.size(), 1u); // nothing new: nothing sent
    m_probe->names = {"a", "b", "c"};
    fraud->onTimer(fraud->findTimer(CFraudDetector::kScanTimer));
    settle(*fraud);
    ASSERT_EQ(m_reports.processLists.size(), 2u);
    EXPECT_EQ(m_reports.processLists[1], (std::vector<CStringUtf8>{"c"}));
}

TEST_F(FraudDetectorTest, MachineFindingsOncePerStartAndNoScanWithBothSwitchesOff)
{
    m_probe->vm = true;
    m_probe->remote = true;
    m_probe->names = {"x"};
    auto fraud = detector(false, false);
    fraud->start();
    fraud->start();
    EXPECT_EQ(m_reports.detected, (Detected{{3, ""}, {2, ""}}));
    EXPECT_NE(fraud->findTimer(CFraudDetector::kScanTimer), nullptr);
    EXPECT_EQ(fraud->findTimer(CFraudDetector::kResultTimer), nullptr);
}

TEST_F(FraudDetectorTest, FailedScanIsDroppedAndTheNextOneWorks)
{
    m_probe->failScan = true;
    m_probe->names = {"botx"};
    m_reports.forbidden = {"bot"};
    auto fraud = detector(true, true);
    fraud->start();
    settle(*fraud); // the broken promise must not end the program
    EXPECT_TRUE(m_reports.detected.empty());
    EXPECT_TRUE(m_reports.processLists.empty());

    m_probe->failScan = false;
    fraud->onTimer(fraud->findTimer(CFraudDetector::kScanTimer));
    settle(*fraud);
    EXPECT_EQ(m_reports.detected, (Detected{{1, "botx"}}));
}

} // namespace
