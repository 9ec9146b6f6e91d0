#pragma once

// The single-instance guard and the value cipher as the application core uses them. The manager
// holds the guard behind this small interface so that tests can stand in for another process.

#include "base/CStringUtf8.h"

#include <QByteArray>
#include <QtGlobal>

#include <functional>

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

// The process-wide guard: a lock file in the user's runtime folder and a local socket that carries
// the activation message to the running client.
class CProcessInstanceGuard : public IInstanceGuard {
public:
    void open() override;
    void close() override;
    bool isAnotherInstanceRunning() const override;
    void activateRunningInstance(const vex::base::CStringUtf8& message) override;
    // Publishes the window of that native id, which a later start raises.
    void setMainWindow(quintptr windowId) override;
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
