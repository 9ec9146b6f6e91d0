#include "clientcore/services/fraud/CSystemProbe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Poker::cc {

namespace {

struct VendorMark {
    const char* text;
    const char* vendor;
};

// Hardware address prefixes given out to virtual network adapters.
constexpr VendorMark kAdapterPrefixes[] = {
    {"00:05:69", "VMware"},     {"00:0C:29", "VMware"}, {"00:1C:14", "VMware"},
    {"08:00:27", "VirtualBox"}, {"00:15:5D", "HyperV"}, {"00:03:FF", "HyperV"},
    {"00:16:3E", "XenSource"},  {"00:CA:FE", "Xen"},    {"52:54:00", "KVM"},
};

// Firmware strings that virtual machines report, looked for in the DMI files below.
constexpr VendorMark kFirmwareMarks[] = {
    {"VirtualBox", "VBOX"},    {"innotek", "VBOX"},   {"VMware", "VMware"}, {"Xen", "XenSource"},
    {"Virtual Machine", "HyperV"}, {"KVM", "KVM"},    {"QEMU", "QEMU"},
};

constexpr const char* kFirmwareFiles[] = {"sys/class/dmi/id/sys_vendor", "sys/class/dmi/id/product_name",
                                          "sys/class/dmi/id/board_vendor", "sys/hypervisor/type"};

QByteArray readSmall(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(4096);
}

QString baseName(QString path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.mid(slash + 1);
}

bool isProcessFolder(const QString& name)
{
    bool number = false;
    name.toUInt(&number);
    return number;
}

} // namespace

CSystemProbe::CSystemProbe(QString root, QProcessEnvironment environment)
    : m_root(std::move(root)), m_environment(std::move(environment))
{
    if (!m_root.endsWith(QLatin1Char('/')))
        m_root += QLatin1Char('/');
}

QString CSystemProbe::path(const QString& relative) const
{
    return m_root + relative;
}

// The executable's link names the program exactly; a process of another user hides it, then the
// first word of its command line stands in (its base name only: arguments may hold secrets), and
// last the kernel's short name.
QString CSystemProbe::processName(const QString& folder) const
{
    QString target = QFileInfo(folder + QLatin1String("/exe")).symLinkTarget();
    if (target.endsWith(QLatin1String(" (deleted)")))
        target.chop(10);
    if (!target.isEmpty())
        return baseName(target);
    const QByteArray commandLine = readSmall(folder + QLatin1String("/cmdline"));
    const QByteArray program = commandLine.left(commandLine.indexOf('\0'));
    if (!program.isEmpty())
        return baseName(QString::fromUtf8(program));
    return QString::fromUtf8(readSmall(folder + QLatin1String("/comm"))).trimmed();
}

std::set<vex::base::CStringUtf8> CSystemProbe::processNames() const
{
    std::set<vex::base::CStringUtf8> names;
    const QDir proc(path(QStringLiteral("proc")));
    for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!isProcessFolder(entry))
            continue;
        const QByteArray name = processName(proc.filePath(entry)).toUtf8();
        if (!name.isEmpty())
            names.emplace(name.constData(), static_cast<std::size_t>(name.size()));
    }
    return names;
}

QString CSystemProbe::virtualMachineVendor() const
{
    const QDir net(path(QStringLiteral("sys/class/net")));
    for (const QString& adapter : net.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System)) {
        const QString address = QString::fromLatin1(readSmall(net.filePath(adapter) + QLatin1String("/address")))
                                    .trimmed()
                                    .toUpper();
        for (const VendorMark& mark : kAdapterPrefixes) {
            if (address.left(8) == QLatin1String(mark.text))
                return QString::fromLatin1(mark.vendor);
        }
    }
    for (const char* file : kFirmwareFiles) {
        const QString text = QString::fromUtf8(readSmall(path(QLatin1String(file))));
        for (const VendorMark& mark : kFirmwareMarks) {
            if (text.contains(QLatin1String(mark.text), Qt::CaseInsensitive))
                return QString::fromLatin1(mark.vendor);
        }
    }
    return {};
}

bool CSystemProbe::isRemoteDesktopSession() const
{
    return m_environment.value(QStringLiteral("sessionname")).startsWith(QLatin1String("RDP")) ||
           m_environment.contains(QStringLiteral("XRDP_SESSION")) ||
           m_environment.contains(QStringLiteral("SSH_CONNECTION"));
}

} // namespace Poker::cc
