#pragma once

// The single-instance guard and the value cipher as the application core sees them. The guard here
// is a stand-in until the full guard (with the activation message) is built; the application core
// reaches both only through this file, so that switching is one edit here.

#include "base/CStringUtf8.h"

#include <QByteArray>
#include <QtGlobal>

#include <functional>
#include <memory>

class QLockFile;

namespace Poker::cc {

// Keeps a second copy of the client from running.
class IInstanceGuard {
public:
    virtual ~IInstanceGuard() = default;
    virtual void open() = 0;
    virtual void close() = 0;
    virtual bool isAnotherInstanceRunning() const = 0;
    // Raises the first instance's window and hands it a non-empty message.
    virtual void activateRunningInstance(const vex::base::CStringUtf8& message) = 0;
    virtual void setMainWindow(quintptr windowId) = 0;
};

// A lock file in the user's runtime folder, taken without waiting; the kernel frees it when the
// process dies. Activation of the first instance is left to the full guard.
class CLockFileInstanceGuard : public IInstanceGuard {
public:
    CLockFileInstanceGuard();
    ~CLockFileInstanceGuard() override;
    void open() override;
    void close() override;
    bool isAnotherInstanceRunning() const override { return m_anotherRunning; }
    void activateRunningInstance(const vex::base::CStringUtf8& message) override;
    void setMainWindow(quintptr windowId) override { m_mainWindow = windowId; }

private:
    std::unique_ptr<QLockFile> m_lock;
    bool m_anotherRunning = false;
    quintptr m_mainWindow = 0;
};

// The value cipher under its default pass phrase and salt; an empty result means failure.
struct ValueCipher {
    std::function<QByteArray(const QByteArray&)> encipher;
    std::function<QByteArray(const QByteArray&)> decipher;
};

// The value cipher's default context (pass phrase and salt from the installation's cipher settings).
// Without those settings every call fails, so relaunch stamps travel as plain time texts and are
// never taken as fresh.
ValueCipher defaultValueCipher();

} // namespace Poker::cc
