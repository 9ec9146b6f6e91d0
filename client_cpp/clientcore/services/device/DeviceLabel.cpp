#include "clientcore/services/device/DeviceLabel.h"

#include <QDir>
#include <QFile>
#include <QMessageAuthenticationCode>

#include <cstdint>
#include <cstdio>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace Poker::cc::device {

using vex::base::CStringUtf8;

namespace {

// Fixed per application, like a systemd application id: it only separates this application's
// labels from other users of the same machine id. It protects nothing and is not a secret.
constexpr char kLabelKey[] = "4b1d6c2e-velmora-poker-device-label";

constexpr const char* kMachineIdFiles[] = {"etc/machine-id", "var/lib/dbus/machine-id"};

QByteArray readTrimmed(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(4096).trimmed();
}

CStringUtf8 utf8(const QByteArray& bytes)
{
    const QByteArray valid = QString::fromUtf8(bytes).toUtf8();
    return CStringUtf8(valid.constData(), static_cast<std::size_t>(valid.size()));
}

QString under(QString root, const char* relative)
{
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    return root + QLatin1String(relative);
}

bool isAllZero(const QByteArray& id)
{
    for (char c : id) {
        if (c != '0' && c != '-')
            return false;
    }
    return true;
}

} // namespace

CStringUtf8 readMachineGuid(const QString& root)
{
    for (const char* file : kMachineIdFiles) {
        const QByteArray id = readTrimmed(under(root, file));
        if (id.isEmpty())
            continue;
        if (isAllZero(id))
            return {};
        const QByteArray mac =
            QMessageAuthenticationCode::hash(id, QByteArray(kLabelKey), QCryptographicHash::Sha256).left(16).toHex();
        return utf8(mac.left(8) + '-' + mac.mid(8, 4) + '-' + mac.mid(12, 4) + '-' + mac.mid(16, 4) + '-' + mac.mid(20));
    }
    return {};
}

CStringUtf8 queryProcessorId()
{
#if defined(__x86_64__) || defined(__i386__)
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0)
        return {};
    char text[17];
    std::snprintf(text, sizeof text, "%08X%08X", edx, eax);
    return CStringUtf8(text);
#else
    return {};
#endif
}

CStringUtf8 queryBaseBoardSerial(const QString& root)
{
    return utf8(readTrimmed(under(root, "sys/class/dmi/id/board_serial")));
}

CStringUtf8 queryMonitorSerial(const QString& root)
{
    const QDir drm(under(root, "sys/class/drm"));
    for (const QString& connector : drm.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name)) {
        const QString folder = drm.filePath(connector);
        if (readTrimmed(folder + QLatin1String("/status")) != "connected")
            continue;
        QFile edid(folder + QLatin1String("/edid"));
        if (!edid.open(QIODevice::ReadOnly))
            continue;
        CStringUtf8 serial = monitorSerialFromEdid(edid.read(128));
        if (!serial.empty())
            return serial;
    }
    return {};
}

CStringUtf8 monitorSerialFromEdid(const QByteArray& edid)
{
    static const QByteArray kHeader = QByteArray::fromHex("00ffffffffffff00");
    if (edid.size() < 128 || !edid.startsWith(kHeader))
        return {};
    // Four 18-byte descriptors; tag 0xFF holds the serial as text ended by a line feed.
    for (int offset = 54; offset < 126; offset += 18) {
        const auto* d = reinterpret_cast<const unsigned char*>(edid.constData() + offset);
        if (d[0] == 0 && d[1] == 0 && d[2] == 0 && d[3] == 0xFF) {
            QByteArray text = edid.mid(offset + 5, 13);
            const qsizetype end = text.indexOf('\n');
            if (end >= 0)
                text.truncate(end);
            text = text.trimmed();
            if (!text.isEmpty())
                return utf8(text);
        }
    }
    const auto* b = reinterpret_cast<const unsigned char*>(edid.constData());
    const std::uint32_t number = b[12] | (b[13] << 8) | (b[14] << 16) | (static_cast<std::uint32_t>(b[15]) << 24);
    return number == 0 ? CStringUtf8() : CStringUtf8::fromUInt32(number);
}

CStringUtf8 decodeSerialNumberArray(const CStringUtf8& text)
{
    const std::string_view view = text.view();
    if (view.size() < 2 || view.front() != '[' || view.back() != ']')
        return text;
    CStringUtf8 serial;
    const QList<QByteArray> pieces = QByteArray(view.data() + 1, static_cast<qsizetype>(view.size() - 2)).split(',');
    for (const QByteArray& piece : pieces) {
        bool ok = false;
        const int value = piece.toInt(&ok);
        const int low = value & 0xFF;
        if (ok && low >= 1 && low <= 127)
            serial.append(static_cast<char>(low));
    }
    return serial;
}

} // namespace Poker::cc::device
