#include "clientcore/app/StandInServices.h"

#include "clientcore/services/settings/CCryptContext.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace Poker::cc {

CLockFileInstanceGuard::CLockFileInstanceGuard() = default;
CLockFileInstanceGuard::~CLockFileInstanceGuard() = default;

void CLockFileInstanceGuard::open()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    m_lock = std::make_unique<QLockFile>(folder + QStringLiteral("/velmora-instance.lock"));
    // A lock file is never stale while its owner lives; the owner's death releases it at once.
    m_lock->setStaleLockTime(0);
    m_anotherRunning = !m_lock->tryLock(0);
}

void CLockFileInstanceGuard::close()
{
    m_lock.reset();
    m_anotherRunning = false;
}

void CLockFileInstanceGuard::activateRunningInstance(const vex::base::CStringUtf8&) {}

ValueCipher defaultValueCipher()
{
    auto bytesOf = [](const CryptByteArray& secret) {
        return QByteArray(reinterpret_cast<const char*>(secret.data()), static_cast<qsizetype>(secret.size()));
    };
    auto encipher = [bytesOf](const QByteArray& plain) {
        return bytesOf(CCryptContext(nullptr, nullptr, false).encipherTo(plain.constData(), static_cast<std::size_t>(plain.size())));
    };
    auto decipher = [bytesOf](const QByteArray& value) {
        return bytesOf(CCryptContext(nullptr, nullptr, false).decipherTo(value.constData(), static_cast<std::size_t>(value.size())));
    };
    return {encipher, decipher};
}

} // namespace Poker::cc
