#include "clientcore/app/CoreTables.h"

#include "base/logging/CLogger.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <system_error>

namespace Poker::cc {

namespace {

constexpr std::array<std::string_view, static_cast<std::size_t>(CoreLog::Count)> kLogNames = {
    "CC.QmlAppManager",
    "CC.NotificationPumpBase",
    "CC.NotificationSinkBase",
    "CC.CoreSimpleAppManager",
    "CC.GeoLocation",
    "CC.CoreAppManager",
    "CC.AvatarDownloader",
    "CC.RemoteImageDownloader",
    "CC.InternalInAppStoreService",
    "CC.InAppPurchasingService",
    "CC.CoreAppConnectionManager",
    "CC.NetworkClient",
    "CC.WebServicesRequestor",
    "CC.CoreAppIpAddressLocationDetector",
    "CC.AppStateWatcher",
    "CC.InAppStore",
};

using LoggerArray = std::array<std::unique_ptr<vex::base::logging::CLogger>, kLogNames.size()>;

// Loggers are never destroyed: the logging manager keeps pointers to them until the process ends.
LoggerArray& loggers()
{
    static LoggerArray* all = [] {
        auto* array = new LoggerArray();
        for (std::size_t i = 0; i < kLogNames.size(); ++i)
            (*array)[i] = std::make_unique<vex::base::logging::CLogger>(
                vex::base::CStringUtf8(kLogNames[i].data(), kLogNames[i].size()));
        return array;
    }();
    return *all;
}

vex::base::CStringUtf8& clientTypeStorage()
{
    static vex::base::CStringUtf8 name;
    return name;
}

bool fileShowsMarker(const std::filesystem::path& file, std::string_view needle)
{
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return false;
    if (needle.empty())
        return true;
    std::ifstream in(file, std::ios::binary);
    // The files probed are short (DMI strings, cpuinfo); 64 KiB covers them.
    std::string text;
    text.resize(64 * 1024);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text.find(needle) != std::string::npos;
}

} // namespace

std::string_view coreLogName(CoreLog category)
{
    return kLogNames.at(static_cast<std::size_t>(category));
}

vex::base::logging::CLogger& coreLogger(CoreLog category)
{
    return *loggers().at(static_cast<std::size_t>(category));
}

void registerCoreLoggers()
{
    loggers();
}

const char* const contentFolderName = "content/";
const std::array<const char*, 5> loaderSectionNames = {"Version", "Version-Win32", "Content", "App", "App-Win32"};
const char* const clientVersionText = "25.12.2.1771925314";
const char* const ipLocationQueryUrl = "http://ip-api.com/json/?fields=status,country,countryCode";

const vex::base::CStringUtf8& clientTypeName()
{
    return clientTypeStorage();
}

void setClientTypeName(const vex::base::CStringUtf8& name)
{
    clientTypeStorage() = name;
}

const std::array<VirtualMachineMarker, 15> virtualMachineMarkers = {{
    {"HARDWARE\\ACPI\\FADT\\VBOX_", "", "VBOX"},
    {"SOFTWARE\\innotek\\VirtualBox", "", "VBOX"},
    {"SOFTWARE\\Org.VirtualBox", "", "VBOX"},
    {"SOFTWARE\\Oracle\\VirtualBox Guest Additions", "", "VBOX"},
    {"SOFTWARE\\Citrix\\XenTools", "", "XenSource"},
    {"SYSTEM\\ControlSet001\\Services\\xenvbd", "", "XenSource"},
    {"SYSTEM\\ControlSet001\\Services\\xenvif", "", "XenSource"},
    {"SYSTEM\\ControlSet001\\Services\\vmhgfs", "", "VMware"},
    {"SYSTEM\\ControlSet001\\Services\\vmmouse", "", "VMware"},
    {"SYSTEM\\ControlSet001\\Services\\vmtray", "", "VMware"},
    {"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Hyper-V", "", "HyperV"},
    {"SOFTWARE\\Microsoft\\Virtual Machine\\Guest\\Parameters", "", "HyperV"},
    {"SOFTWARE\\KVM", "", "KVM"},
    {"SOFTWARE\\Red Hat\\VirtIO", "", "KVM"},
    {"SOFTWARE\\QEMU", "", "QEMU"},
}};

// The same products as the registry table, told apart by what their firmware and drivers leave
// in /sys and /proc. A KVM guest's firmware often names QEMU as the vendor, so the KVM product
// name is tried before the QEMU vendor, as the Windows table tries KVM before QEMU.
const std::array<VirtualMachineMarker, 16> linuxVirtualMachineMarkers = {{
    {"sys/class/dmi/id/product_name", "VirtualBox", "VBOX"},
    {"sys/class/dmi/id/sys_vendor", "innotek GmbH", "VBOX"},
    {"sys/module/vboxguest", "", "VBOX"},
    {"sys/bus/pci/drivers/vboxguest", "", "VBOX"},
    {"proc/xen", "", "XenSource"},
    {"sys/hypervisor/type", "xen", "XenSource"},
    {"sys/class/dmi/id/sys_vendor", "Xen", "XenSource"},
    {"sys/class/dmi/id/sys_vendor", "VMware", "VMware"},
    {"sys/class/dmi/id/product_name", "VMware", "VMware"},
    {"sys/module/vmw_balloon", "", "VMware"},
    {"sys/bus/vmbus", "", "HyperV"},
    {"sys/class/dmi/id/product_name", "Virtual Machine", "HyperV"},
    {"sys/class/dmi/id/product_name", "KVM", "KVM"},
    {"sys/bus/virtio/drivers/virtio_balloon", "", "KVM"},
    {"sys/class/dmi/id/sys_vendor", "QEMU", "QEMU"},
    {"sys/firmware/qemu_fw_cfg", "", "QEMU"},
}};

vex::base::CStringUtf8 findVirtualMachineLabel(const std::filesystem::path& root)
{
    for (const VirtualMachineMarker& marker : linuxVirtualMachineMarkers) {
        if (fileShowsMarker(root / marker.path, marker.needle))
            return marker.label;
    }
    return {};
}

} // namespace Poker::cc
