#include "clientcore/services/settings/CCipherSecrets.h"

#include "base/logging/CLogger.h"

#include <QFileInfo>
#include <QSettings>

#include <mutex>

#ifndef VEX_CIPHER_SECRETS_FILE
#define VEX_CIPHER_SECRETS_FILE ""
#endif

namespace Poker::cc {

namespace {

VEX_LOG_CATEGORY(logger, "CC.CipherSecrets")

struct Secrets {
    std::mutex lock;
    bool triedBuildFile = false;
    CryptByteArray passPhrase;
    CryptByteArray salt;
    CryptByteArray credentialsSalt;
};

Secrets& secrets()
{
    static Secrets instance;
    return instance;
}

CryptByteArray toBytes(const QString& text)
{
    // Kept with its terminating zero: the cipher takes zero-terminated texts.
    const QByteArray utf8 = text.toUtf8();
    if (utf8.isEmpty())
        return {};
    return CryptByteArray(utf8.constData(), static_cast<std::size_t>(utf8.size()) + 1);
}

bool readFile(const QString& path, Secrets& target, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (path.isEmpty())
        return fail(QStringLiteral("no cipher settings file is configured"));
    if (!QFileInfo(path).isReadable())
        return fail(QStringLiteral("cipher settings file %1 cannot be read").arg(path));
    QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError)
        return fail(QStringLiteral("cipher settings file %1 is malformed").arg(path));
    static const char* const keys[] = {"Cipher/DefaultPassPhrase", "Cipher/DefaultSalt", "Cipher/CredentialsSalt"};
    CryptByteArray values[3];
    for (int i = 0; i < 3; ++i) {
        values[i] = toBytes(file.value(QLatin1String(keys[i])).toString());
        if (values[i].empty())
            return fail(QStringLiteral("cipher settings file %1 has no value for %2").arg(path, QLatin1String(keys[i])));
    }
    target.passPhrase = std::move(values[0]);
    target.salt = std::move(values[1]);
    target.credentialsSalt = std::move(values[2]);
    return true;
}

// Copy of one value, trying the build's file once when nothing is configured yet.
CryptByteArray valueOf(CryptByteArray Secrets::*member)
{
    Secrets& s = secrets();
    std::lock_guard guard(s.lock);
    if ((s.*member).empty() && !s.triedBuildFile) {
        s.triedBuildFile = true;
        QString error;
        if (!readFile(CCipherSecrets::buildFilePath(), s, &error))
            VEX_LOG_ERROR(logger(), "Enciphered settings are unavailable: " << error.toUtf8().constData());
    }
    return (s.*member).copy();
}

} // namespace

bool CCipherSecrets::loadFile(const QString& path, QString* error)
{
    Secrets& s = secrets();
    std::lock_guard guard(s.lock);
    s.triedBuildFile = true;
    return readFile(path, s, error);
}

void CCipherSecrets::reset()
{
    Secrets& s = secrets();
    std::lock_guard guard(s.lock);
    s.passPhrase.clear();
    s.salt.clear();
    s.credentialsSalt.clear();
    s.triedBuildFile = true; // a reset means "no values", not "look again"
}

CryptByteArray CCipherSecrets::defaultPassPhrase() { return valueOf(&Secrets::passPhrase); }
CryptByteArray CCipherSecrets::defaultSalt() { return valueOf(&Secrets::salt); }
CryptByteArray CCipherSecrets::credentialsSalt() { return valueOf(&Secrets::credentialsSalt); }

QString CCipherSecrets::buildFilePath() { return QString::fromUtf8(VEX_CIPHER_SECRETS_FILE); }

} // namespace Poker::cc
