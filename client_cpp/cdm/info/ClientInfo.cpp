#include "cdm/info/ClientInfo.h"

#include "protocol/messages/CMessage.h"
#include "protocol/serialization/CVHolder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QNetworkInterface>
#include <QSysInfo>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <mutex>
#include <string>

namespace Poker::cdm {

using vex::base::CStringUtf8;

namespace {

constexpr int kServerVersionType = 669;

CStringUtf8 utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return CStringUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Device files are outside input: anything that is not valid UTF-8 counts as no answer.
CStringUtf8 safeText(const std::string& text)
{
    try {
        return CStringUtf8(text.data(), text.size()).trim();
    } catch (const std::exception&) {
        return CStringUtf8();
    }
}

CStringUtf8 firstLine(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::string line;
    if (!in || !std::getline(in, line))
        return CStringUtf8();
    return safeText(line);
}

CStringUtf8 machineIdBelow(const std::filesystem::path& root)
{
    CStringUtf8 id = firstLine(root / "etc/machine-id");
    return appSpecificMachineId(id.empty() ? firstLine(root / "var/lib/dbus/machine-id") : id);
}

// "GenuineIntel-6-85-7": the first processor's vendor, family, model and stepping.
CStringUtf8 processorSignatureBelow(const std::filesystem::path& root)
{
    std::ifstream in(root / "proc/cpuinfo");
    const char* keys[] = {"vendor_id", "cpu family", "model", "stepping"};
    std::map<std::string, std::string> found;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() && !found.empty())
            break; // end of the first processor's block
        const auto colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        std::string key = line.substr(0, colon);
        key.erase(key.find_last_not_of(" \t") + 1);
        std::string value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(" \t"));
        for (const char* wanted : keys)
            if (key == wanted && !found.contains(key))
                found[key] = value;
    }
    std::string signature;
    for (const char* key : keys) {
        const auto it = found.find(key);
        if (it == found.end() || it->second.empty())
            return CStringUtf8();
        signature += (signature.empty() ? "" : "-") + it->second;
    }
    return safeText(signature);
}

// The Plug and Play id of the first display with an EDID: three manufacturer letters and the
// product code in four upper-case hex digits ("DELA0EC"), from "sys/class/drm/*/edid" in
// connector-name order. Empty when no display reports one.
CStringUtf8 monitorIdBelow(const std::filesystem::path& root)
{
    std::error_code error;
    std::vector<std::filesystem::path> edids;
    for (const auto& entry : std::filesystem::directory_iterator(root / "sys/class/drm", error))
        if (std::filesystem::is_regular_file(entry.path() / "edid", error))
            edids.push_back(entry.path() / "edid");
    std::sort(edids.begin(), edids.end());
    static const unsigned char kHeader[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    for (const auto& file : edids) {
        std::ifstream in(file, std::ios::binary);
        unsigned char edid[12] = {};
        if (!in.read(reinterpret_cast<char*>(edid), sizeof edid) || !std::equal(kHeader, kHeader + 8, edid))
            continue;
        const unsigned maker = (static_cast<unsigned>(edid[8]) << 8) | edid[9];
        const unsigned product = edid[10] | (static_cast<unsigned>(edid[11]) << 8);
        char id[8] = {};
        for (int i = 0; i < 3; ++i) {
            const unsigned letter = (maker >> (10 - 5 * i)) & 0x1Fu;
            if (letter < 1 || letter > 26)
                return CStringUtf8();
            id[i] = static_cast<char>('A' + letter - 1);
        }
        static const char kHex[] = "0123456789ABCDEF";
        for (int i = 0; i < 4; ++i)
            id[3 + i] = kHex[(product >> (12 - 4 * i)) & 0xFu];
        return CStringUtf8(id);
    }
    return CStringUtf8();
}

std::vector<CNetworkInterfaceInfo> systemInterfaces()
{
    std::vector<CNetworkInterfaceInfo> list;
    for (const QNetworkInterface& nic : QNetworkInterface::allInterfaces())
        list.push_back({nic.flags().testFlag(QNetworkInterface::IsLoopBack), utf8(nic.hardwareAddress())});
    return list;
}

std::mutex& providerLock()
{
    static std::mutex lock;
    return lock;
}

std::function<std::vector<CScreenSize>()>& screenProvider()
{
    static std::function<std::vector<CScreenSize>()> provider;
    return provider;
}

std::vector<CScreenSize> installedScreens()
{
    std::function<std::vector<CScreenSize>()> provider;
    {
        std::lock_guard<std::mutex> guard(providerLock());
        provider = screenProvider();
    }
    return provider ? provider() : std::vector<CScreenSize>();
}

CStringUtf8 call(const std::function<CStringUtf8()>& source)
{
    return source ? source() : CStringUtf8();
}

CStringUtf8 screensText(const std::vector<CScreenSize>& screens)
{
    CStringUtf8 text;
    for (const CScreenSize& screen : screens) {
        if (!text.empty())
            text.append(',');
        text.appendInt64(screen.width).append('x').appendInt64(screen.height);
    }
    return text;
}

void appendPair(CStringUtf8& text, const char* key, const CStringUtf8& value, bool evenWhenEmpty = false)
{
    if (value.empty() && !evenWhenEmpty)
        return;
    text.append(';').append(key).append('=').append(value);
}

} // namespace

CDeviceInfoSources CDeviceInfoSources::system(const std::filesystem::path& root)
{
    CDeviceInfoSources sources;
    sources.machineId = [root] { return machineIdBelow(root); };
    sources.processorId = [root] { return processorSignatureBelow(root); };
    sources.baseBoardSerial = [root] { return firstLine(root / "sys/class/dmi/id/board_serial"); };
    sources.monitorId = [root] { return monitorIdBelow(root); };
    sources.osVersion = [] { return utf8(QSysInfo::productVersion()); };
    sources.appVersion = [] { return utf8(QCoreApplication::applicationVersion()); };
    sources.interfaces = &systemInterfaces;
    sources.screens = &installedScreens;
    return sources;
}

void setScreenSizesProvider(std::function<std::vector<CScreenSize>()> provider)
{
    std::lock_guard<std::mutex> guard(providerLock());
    screenProvider() = std::move(provider);
}

CStringUtf8 macAddressOf(const std::vector<CNetworkInterfaceInfo>& interfaces)
{
    for (const CNetworkInterfaceInfo& nic : interfaces)
        if (!nic.loopBack && !nic.hardwareAddress.empty())
            return nic.hardwareAddress;
    return CStringUtf8();
}

CStringUtf8 appSpecificMachineId(const CStringUtf8& machineId)
{
    if (machineId.empty())
        return CStringUtf8();
    // The machine id is confidential (anyone holding it can tie together everything the
    // machine reports): what leaves the machine is the id derived for this application, keyed
    // the way systemd derives application ids, so it is as stable as the machine id itself.
    static const QByteArray kApplicationId = QByteArray::fromHex("aaa52a91c310427ea4498da3e40841d2");
    const QByteArray text(machineId.data(), static_cast<qsizetype>(machineId.size()));
    const bool isHexId = text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
                             return std::isxdigit(static_cast<unsigned char>(c)) != 0;
                         });
    const QByteArray key = isHexId ? QByteArray::fromHex(text) : text;
    QByteArray id = QMessageAuthenticationCode::hash(kApplicationId, key, QCryptographicHash::Sha256).left(16);
    // Marked as a random (version 4) UUID, as systemd marks its application ids.
    id[6] = static_cast<char>((id[6] & 0x0F) | 0x40);
    id[8] = static_cast<char>((id[8] & 0x3F) | 0x80);
    return CStringUtf8(id.toHex().constData());
}

CStringUtf8 getMacAddress()
{
    return macAddressOf(systemInterfaces());
}

CStringUtf8 clientInfoDigest(std::uint64_t serverVersionMessageId, const CStringUtf8& version)
{
    QByteArray input(8, '\0');
    for (int i = 0; i < 8; ++i)
        input[i] = static_cast<char>((serverVersionMessageId >> (8 * i)) & 0xFFu);
    input.append(version.data(), static_cast<qsizetype>(version.size()));
    const QByteArray digest = QCryptographicHash::hash(input, QCryptographicHash::Sha256);
    return utf8(QString::fromLatin1(digest.left(4).toHex()));
}

CStringUtf8 buildClientInfo(const CDeviceInfoSources& sources, const CMessage* message)
{
    const CStringUtf8 machineId = call(sources.machineId);
    const CStringUtf8 mac = macAddressOf(sources.interfaces ? sources.interfaces() : std::vector<CNetworkInterfaceInfo>());
    CStringUtf8 text("platform=W;os=W");
    appendPair(text, "os_ver", call(sources.osVersion).replace(';', ' '));
    appendPair(text, "device_id", machineId.empty() ? mac : machineId);
    appendPair(text, "mac", mac);
    appendPair(text, "cpu_id", call(sources.processorId));
    appendPair(text, "motherboard_id", call(sources.baseBoardSerial));
    appendPair(text, "monitor_id", call(sources.monitorId));
    appendPair(text, "app_ver", call(sources.appVersion));
    appendPair(text, "res", screensText(sources.screens ? sources.screens() : std::vector<CScreenSize>()), true);
    if (message && message->typeId() == kServerVersionType)
        appendPair(text, "cpu_v",
                   clientInfoDigest(message->id(), message->fieldHolder<CVHolder<CStringUtf8>>("version")->value()));
    return text;
}

CStringUtf8 buildClientInfo(const CMessage* message)
{
    return buildClientInfo(CDeviceInfoSources::system(), message);
}

} // namespace Poker::cdm
