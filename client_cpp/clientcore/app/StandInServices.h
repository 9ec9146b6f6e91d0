#pragma once

// Narrow stand-ins for core services that other parts of the client provide: the per-user settings
// store, the single-instance guard and the value cipher. The application core reaches them only
// through this file, so that switching to the real services is one edit here.

#include "base/CStringUtf8.h"

#include <QByteArray>
#include <QtGlobal>

#include <functional>
#include <memory>

class QLockFile;

namespace Poker::cc {

// The per-user settings store (QSettings of the application and organisation names).
class AppSettings {
public:
    static vex::base::CStringUtf8 getString(const char* key, const vex::base::CStringUtf8& defaultValue = {});
    static void setString(const char* key, const vex::base::CStringUtf8& value);
    static bool contains(const char* key);
    // A value of an INI file (such as "Client.ini"), or the default when the file or key is missing.
    static vex::base::CStringUtf8 iniString(const vex::base::CStringUtf8& path, const char* key,
                                            const vex::base::CStringUtf8& defaultValue);
};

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

// The cipher of the default context. Until the value cipher is linked in, it fails every call, so
// relaunch stamps travel as plain time texts and are never taken as fresh.
ValueCipher defaultValueCipher();

} // namespace Poker::cc
