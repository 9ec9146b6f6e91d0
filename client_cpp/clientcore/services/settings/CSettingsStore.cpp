#include "clientcore/services/settings/CSettingsStore.h"

#include "base/Exceptions.h"
#include "clientcore/services/settings/CCryptContext.h"

#include <cstring>

namespace Poker::cc {

using vex::base::CStringUtf8;

namespace {

QString keyOf(const char* key) { return QString::fromUtf8(key); }

CStringUtf8 toUtf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return CStringUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The bytes up to the first zero as text, or an empty text when they are not valid UTF-8.
CStringUtf8 utf8OrEmpty(const char* bytes)
{
    try {
        return CStringUtf8(bytes); // validated
    } catch (const vex::base::EEncodingException&) {
        return {};
    }
}

} // namespace

CSettingsStore::CSettingsStore() : m_syncOnClose(false) {}

CSettingsStore::CSettingsStore(const CStringUtf8& path)
    : m_settings(QString::fromUtf8(path.c_str(), static_cast<qsizetype>(path.size())), QSettings::IniFormat),
      m_syncOnClose(true)
{
}

CSettingsStore::~CSettingsStore()
{
    if (m_syncOnClose)
        m_settings.sync();
}

bool CSettingsStore::getBool(const char* key, bool defaultValue) const
{
    return m_settings.value(keyOf(key), defaultValue).toBool();
}

int CSettingsStore::getInt(const char* key, int defaultValue) const
{
    return m_settings.value(keyOf(key), defaultValue).toInt();
}

std::uint32_t CSettingsStore::getUInt(const char* key, std::uint32_t defaultValue) const
{
    return m_settings.value(keyOf(key), defaultValue).toUInt();
}

std::int64_t CSettingsStore::getInt64(const char* key, std::int64_t defaultValue) const
{
    return m_settings.value(keyOf(key), QVariant::fromValue<qlonglong>(defaultValue)).toLongLong();
}

double CSettingsStore::getDouble(const char* key, double defaultValue) const
{
    return m_settings.value(keyOf(key), defaultValue).toDouble();
}

CStringUtf8 CSettingsStore::getString(const char* key, const CStringUtf8& defaultValue) const
{
    const QVariant value = m_settings.value(keyOf(key));
    if (!value.isValid())
        return defaultValue;
    return toUtf8(value.toString());
}

QByteArray CSettingsStore::getByteArray(const char* key) const { return m_settings.value(keyOf(key)).toByteArray(); }

QVariant CSettingsStore::getValue(const char* key, const QVariant& defaultValue) const
{
    return m_settings.value(keyOf(key), defaultValue);
}

void CSettingsStore::setBool(const char* key, bool value) { m_settings.setValue(keyOf(key), value); }
void CSettingsStore::setInt(const char* key, int value) { m_settings.setValue(keyOf(key), value); }
void CSettingsStore::setInt64(const char* key, std::int64_t value)
{
    m_settings.setValue(keyOf(key), QVariant::fromValue<qlonglong>(value));
}
void CSettingsStore::setDouble(const char* key, double value) { m_settings.setValue(keyOf(key), value); }

void CSettingsStore::setString(const char* key, const CStringUtf8& value)
{
    m_settings.setValue(keyOf(key), QString::fromUtf8(value.c_str(), static_cast<qsizetype>(value.size())));
}

void CSettingsStore::setByteArray(const char* key, const void* bytes, qsizetype length)
{
    const char* data = static_cast<const char*>(bytes);
    if (length < 0)
        length = data ? static_cast<qsizetype>(std::strlen(data)) : 0;
    m_settings.setValue(keyOf(key), QByteArray(data, length));
}

void CSettingsStore::setValue(const char* key, const QVariant& value) { m_settings.setValue(keyOf(key), value); }

bool CSettingsStore::contains(const char* key) const { return m_settings.contains(keyOf(key)); }

bool CSettingsStore::hasValue(const char* key) const { return m_settings.value(keyOf(key)).isValid(); }

void CSettingsStore::remove(const char* key) { m_settings.remove(keyOf(key)); }

std::vector<CStringUtf8> CSettingsStore::childGroups(const CStringUtf8& path)
{
    std::vector<QString> pieces;
    if (!path.empty()) {
        const QStringList split = QString::fromUtf8(path.c_str(), static_cast<qsizetype>(path.size())).split(u'/');
        pieces.assign(split.begin(), split.end());
        if (pieces.back().isEmpty())
            pieces.pop_back(); // a trailing separator adds no level
    }
    return childGroupsFrom(pieces, 0);
}

std::vector<CStringUtf8> CSettingsStore::childGroupsFrom(const std::vector<QString>& pieces, std::size_t level)
{
    const QStringList names = m_settings.childGroups();
    if (level == pieces.size()) {
        std::vector<CStringUtf8> result;
        for (const QString& name : names)
            result.push_back(toUtf8(name));
        return result;
    }
    if (!names.contains(pieces[level], Qt::CaseSensitive))
        return {};
    m_settings.beginGroup(pieces[level]);
    struct LeaveGroup {
        QSettings& settings;
        ~LeaveGroup() { settings.endGroup(); }
    } leave{m_settings};
    return childGroupsFrom(pieces, level + 1);
}

CStringUtf8 CSettingsStore::getEncryptedString(const char* key, const char* passPhrase, const char* salt) const
{
    const QVariant value = m_settings.value(keyOf(key));
    if (!value.isValid())
        return {};
    const QByteArray bytes = value.toByteArray();
    if (bytes.isEmpty())
        return {};
    const CCryptContext context(passPhrase, salt, false);
    const CryptByteArray text = context.decipherToText(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (text.empty())
        return {};
    return utf8OrEmpty(text.chars());
}

bool CSettingsStore::setEncryptedString(const char* key, const CStringUtf8& value, const char* passPhrase,
                                        const char* salt)
{
    if (!value.empty()) {
        const CCryptContext context(passPhrase, salt, false);
        const CryptByteArray cipherText = context.encipherTo(value.c_str(), value.size());
        if (!cipherText.empty()) {
            setByteArray(key, cipherText.data(), static_cast<qsizetype>(cipherText.size()));
            return true;
        }
    }
    if (hasValue(key))
        remove(key);
    return false;
}

} // namespace Poker::cc
