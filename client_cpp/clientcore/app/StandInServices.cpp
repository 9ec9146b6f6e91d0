#include "clientcore/app/StandInServices.h"

#include <QDir>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>

namespace Poker::cc {

namespace {

QString toQt(const vex::base::CStringUtf8& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

vex::base::CStringUtf8 fromQt(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return vex::base::CStringUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

vex::base::CStringUtf8 AppSettings::getString(const char* key, const vex::base::CStringUtf8& defaultValue)
{
    QSettings settings;
    const QVariant value = settings.value(QString::fromUtf8(key));
    return value.isValid() ? fromQt(value.toString()) : defaultValue;
}

void AppSettings::setString(const char* key, const vex::base::CStringUtf8& value)
{
    QSettings settings;
    settings.setValue(QString::fromUtf8(key), toQt(value));
}

bool AppSettings::contains(const char* key)
{
    return QSettings().contains(QString::fromUtf8(key));
}

vex::base::CStringUtf8 AppSettings::iniString(const vex::base::CStringUtf8& path, const char* key,
                                              const vex::base::CStringUtf8& defaultValue)
{
    QSettings ini(toQt(path), QSettings::IniFormat);
    const QVariant value = ini.value(QString::fromUtf8(key));
    return value.isValid() ? fromQt(value.toString()) : defaultValue;
}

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
    auto fail = [](const QByteArray&) { return QByteArray(); };
    return {fail, fail};
}

} // namespace Poker::cc
