#pragma once

#include "base/CStringUtf8.h"

#include <QProcessEnvironment>
#include <QString>

#include <set>

namespace Poker::cc {

// What the fraud detector learns about the machine, read from /proc, /sys and the environment.
// The root folder and the environment are given, so tests run against fake trees. Reads only;
// anything unreadable counts as not found. Safe to use from any thread.
class CSystemProbe {
public:
    explicit CSystemProbe(QString root = QStringLiteral("/"),
                          QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());
    virtual ~CSystemProbe() = default;

    // Executable base names of the running processes (never command-line arguments).
    virtual std::set<vex::base::CStringUtf8> processNames() const;
    // The vendor that marks a virtual machine (network adapter prefix, firmware strings), or empty.
    virtual QString virtualMachineVendor() const;
    bool isVirtualMachine() const { return !virtualMachineVendor().isEmpty(); }
    // A remote-desktop ("sessionname" beginning with "RDP", an xrdp session) or SSH session.
    virtual bool isRemoteDesktopSession() const;

private:
    QString path(const QString& relative) const;
    QString processName(const QString& processFolder) const;

    QString m_root;
    QProcessEnvironment m_environment;
};

} // namespace Poker::cc
