// The core's static tables: log categories, constants and the virtual-machine probes.
#include "AppTestSupport.h"

#include "base/logging/CLogger.h"
#include "clientcore/app/CoreTables.h"

namespace Poker::cc::test {
namespace {

using Files = std::vector<std::pair<const char*, const char*>>;

TEST(VirtualMachineProbe, FindsTheProductFromSysAndProc)
{
    const std::pair<Files, const char*> cases[] = {
        {{}, ""},
        {{{"sys/class/dmi/id/product_name", "Standard PC\n"}}, ""},
        {{{"sys/class/dmi/id/product_name", "KVM\n"}}, "KVM"},
        {{{"sys/class/dmi/id/product_name", "KVM\n"}, {"sys/class/dmi/id/sys_vendor", "QEMU\n"}}, "KVM"},
        {{{"sys/class/dmi/id/sys_vendor", "QEMU\n"}}, "QEMU"},
        {{{"proc/xen/capabilities", ""}}, "XenSource"},
        {{{"sys/hypervisor/type", "xen\n"}}, "XenSource"},
        {{{"sys/class/dmi/id/product_name", "VirtualBox\n"}}, "VBOX"},
        {{{"sys/class/dmi/id/product_name", "VMware Virtual Platform\n"}}, "VMware"},
        {{{"sys/bus/vmbus/devices/x", ""}}, "HyperV"},
    };
    for (const auto& [files, label] : cases) {
        vex::base::test::TempFolder root("velmora-root"); // a fake file-system root with only these files
        for (const auto& [path, text] : files)
            writeFile(root / path, text);
        EXPECT_EQ(findVirtualMachineLabel(root.path()), label) << (files.empty() ? "" : files.front().first);
    }
}

TEST(CoreTables, WindowsMarkersKeepTheirOrderAndLabels)
{
    EXPECT_STREQ(virtualMachineMarkers[12].path, "SOFTWARE\\KVM");
    EXPECT_STREQ(virtualMachineMarkers[12].label, "KVM");
    EXPECT_STREQ(virtualMachineMarkers[4].label, "XenSource");
    EXPECT_STREQ(virtualMachineMarkers[14].label, "QEMU");
}

TEST(CoreTables, LoggersAndConstants)
{
    EXPECT_EQ(coreLogger(CoreLog::CoreSimpleAppManager).name(), "CC.CoreSimpleAppManager");
    EXPECT_EQ(coreLogger(CoreLog::InAppStore).name(), "CC.InAppStore");
    EXPECT_EQ(coreLogName(CoreLog::QmlAppManager), "CC.QmlAppManager");
    EXPECT_EQ(coreLogger(CoreLog::AppStateWatcher).level(), vex::base::logging::LevelInfo);
    EXPECT_EQ(clientTypeName(), ""); // before the start-up names it
    setClientTypeName("desktop");
    EXPECT_EQ(clientTypeName(), "desktop");
    EXPECT_STREQ(loaderSectionNames[3], "App");
    EXPECT_TRUE(std::string_view(ipLocationQueryUrl).ends_with("/json/?fields=status,country,countryCode"));
}

} // namespace
} // namespace Poker::cc::test
