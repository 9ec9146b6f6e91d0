#pragma once

#include "base/CStringUtf8.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace Poker {
class CMessage;
}

namespace Poker::cdm {

struct CScreenSize {
    int width = 0;
    int height = 0;
};

struct CNetworkInterfaceInfo {
    bool loopBack = false;
    vex::base::CStringUtf8 hardwareAddress; // as the platform formats it
};

// Where the facts about the device come from. Each source returns the empty text (or list)
// when the device does not tell; a missing fact only drops its pair from the text.
struct CDeviceInfoSources {
    std::function<vex::base::CStringUtf8()> machineId;
    std::function<vex::base::CStringUtf8()> processorId;
    std::function<vex::base::CStringUtf8()> baseBoardSerial;
    std::function<vex::base::CStringUtf8()> monitorId;
    std::function<vex::base::CStringUtf8()> osVersion;
    std::function<vex::base::CStringUtf8()> appVersion;
    std::function<std::vector<CNetworkInterfaceInfo>()> interfaces;
    std::function<std::vector<CScreenSize>()> screens;

    // This machine, with its files read below `root` (tests point it at a fake tree):
    //   machine id      "etc/machine-id", else "var/lib/dbus/machine-id" (first line, trimmed),
    //                   passed through appSpecificMachineId: the raw id never leaves the machine
    //   processor id    "proc/cpuinfo": vendor_id, cpu family, model and stepping of the first
    //                   processor joined by "-" (the CPU signature; empty when any is missing)
    //   base board      "sys/class/dmi/id/board_serial" (readable by root only on most systems)
    //   monitor id      the first display's EDID in "sys/class/drm/<connector>/edid" (connectors in
    //                   name order): manufacturer letters and product code, "DELA0EC"
    //   OS version      QSysInfo::productVersion, app version the application's version
    //   interfaces      QNetworkInterface::allInterfaces
    //   screens         the provider installed with setScreenSizesProvider, else none
    static CDeviceInfoSources system(const std::filesystem::path& root = "/");
};

// The layers that see the screens (Qt Gui) install the list the "res" pair reports.
void setScreenSizesProvider(std::function<std::vector<CScreenSize>()> provider);

// The hardware address of the first interface that is not a loop-back and has one; empty
// when none qualifies.
vex::base::CStringUtf8 macAddressOf(const std::vector<CNetworkInterfaceInfo>& interfaces);
vex::base::CStringUtf8 getMacAddress();
// The 32 hex digits this application reports in place of the machine id (empty for an empty
// id): HMAC-SHA256 keyed with the id's 16 bytes (its text when it is not 32 hex digits) over a
// fixed application id, cut to 16 bytes and marked as a version 4 UUID.
vex::base::CStringUtf8 appSpecificMachineId(const vex::base::CStringUtf8& machineId);

// The answer a client gives to the server's version message, "cpu_v": the first four bytes
// of SHA-256 over the message id as 8 bytes little-endian followed by the UTF-8 bytes of its
// "version" text, as eight lower-case hexadecimal digits. The test server computes the same
// from the ServerVersion it sent and checks the device label against it.
vex::base::CStringUtf8 clientInfoDigest(std::uint64_t serverVersionMessageId, const vex::base::CStringUtf8& version);

// The device description sent as the device label after the server's version, pairs of
// key "=" value joined by ";": platform, os (both "W", which the server expects), os_ver,
// device_id (the machine id, else the MAC address), mac, cpu_id, motherboard_id,
// monitor_id, app_ver, res (always there: "WxH" per screen, joined by ","), and cpu_v when
// `message` is a ServerVersion. Pairs with an empty value are left out.
vex::base::CStringUtf8 buildClientInfo(const CDeviceInfoSources& sources, const CMessage* message);
vex::base::CStringUtf8 buildClientInfo(const CMessage* message);

} // namespace Poker::cdm
