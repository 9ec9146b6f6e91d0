#pragma once

#include "base/CStringUtf8.h"

#include <array>
#include <filesystem>
#include <string_view>

namespace vex::base::logging {
class CLogger;
}

namespace Poker::cc {

// The log categories of the application core, one per component.
enum class CoreLog {
    QmlAppManager,
    NotificationPumpBase,
    NotificationSinkBase,
    CoreSimpleAppManager,
    GeoLocation,
    CoreAppManager,
    AvatarDownloader,
    RemoteImageDownloader,
    InternalInAppStoreService,
    InAppPurchasingService,
    CoreAppConnectionManager,
    NetworkClient,
    WebServicesRequestor,
    CoreAppIpAddressLocationDetector,
    AppStateWatcher,
    InAppStore,
    Count
};

// The category's name ("CC.CoreSimpleAppManager" and so on).
std::string_view coreLogName(CoreLog category);
// The category, created and registered with the logging manager on first use.
vex::base::logging::CLogger& coreLogger(CoreLog category);
// Creates every category, so that a configuration applied afterwards binds them all.
void registerCoreLoggers();

// Folder and section names, versions and addresses shared by the core.
extern const char* const contentFolderName;                 // "content/"
extern const std::array<const char*, 5> loaderSectionNames; // sections of "Loader.ini"
extern const char* const clientVersionText;                 // major.minor.patch.build
extern const char* const ipLocationQueryUrl;

// "desktop" or "mobile", set once by the start-up; empty before.
const vex::base::CStringUtf8& clientTypeName();
void setClientTypeName(const vex::base::CStringUtf8& name);

// One sign of a virtual machine. On Windows it is a registry key under HKEY_LOCAL_MACHINE; on
// Linux a file below /sys or /proc that exists (needle empty) or whose text contains the needle.
struct VirtualMachineMarker {
    const char* path;
    const char* needle;
    const char* label;
};

// The registry keys the Windows client looks for, in the order they are tried.
extern const std::array<VirtualMachineMarker, 15> virtualMachineMarkers;
// The Linux probes, in the order they are tried; paths are relative to the file-system root.
extern const std::array<VirtualMachineMarker, 16> linuxVirtualMachineMarkers;

// The label of the first Linux marker found below `root` ("/" normally; a test folder in tests),
// or the empty text when none is found.
vex::base::CStringUtf8 findVirtualMachineLabel(const std::filesystem::path& root = "/");

} // namespace Poker::cc
