#pragma once

#include "base/CStringUtf8.h"

#include <QByteArray>
#include <QSettings>
#include <QVariant>

#include <cstdint>
#include <vector>

namespace Poker::cc {

// The one access path of the native core to persistent settings: the per-user store (on Linux an
// INI file under the user's config folder, named by the organisation and application names set at
// start-up) or an INI file named by its path. Short-lived: build one for an operation, let it go.
// Keys are UTF-8, "/" separates groups, and they are case-sensitive. No lock: one object per thread.
class CSettingsStore {
public:
    CSettingsStore();                                          // the per-user store
    explicit CSettingsStore(const vex::base::CStringUtf8& path); // an INI file, written back on close
    ~CSettingsStore();
    CSettingsStore(const CSettingsStore&) = delete;
    CSettingsStore& operator=(const CSettingsStore&) = delete;

    bool getBool(const char* key, bool defaultValue) const;
    int getInt(const char* key, int defaultValue) const;
    std::uint32_t getUInt(const char* key, std::uint32_t defaultValue) const;
    std::int64_t getInt64(const char* key, std::int64_t defaultValue) const;
    double getDouble(const char* key, double defaultValue) const;
    vex::base::CStringUtf8 getString(const char* key, const vex::base::CStringUtf8& defaultValue = {}) const;
    QByteArray getByteArray(const char* key) const;
    QVariant getValue(const char* key, const QVariant& defaultValue = {}) const;

    void setBool(const char* key, bool value);
    void setInt(const char* key, int value);
    void setInt64(const char* key, std::int64_t value);
    void setDouble(const char* key, double value);
    void setString(const char* key, const vex::base::CStringUtf8& value);
    // A negative length means up to the first zero byte.
    void setByteArray(const char* key, const void* bytes, qsizetype length);
    void setValue(const char* key, const QVariant& value);

    bool contains(const char* key) const;
    bool hasValue(const char* key) const;
    void remove(const char* key);
    // Names of the groups directly under a "/"-separated group path; empty when the path is missing.
    std::vector<vex::base::CStringUtf8> childGroups(const vex::base::CStringUtf8& path);

    // The deciphered text (GCM, then the older layout); empty when missing, undecipherable or not UTF-8.
    // Null or empty pass phrase and salt select the product defaults.
    vex::base::CStringUtf8 getEncryptedString(const char* key, const char* passPhrase = nullptr,
                                              const char* salt = nullptr) const;
    // Writes the enciphered value; an empty value or a failed encipherment removes the key and
    // returns false.
    bool setEncryptedString(const char* key, const vex::base::CStringUtf8& value, const char* passPhrase = nullptr,
                            const char* salt = nullptr);

    QSettings& qsettings() noexcept { return m_settings; }

private:
    std::vector<vex::base::CStringUtf8> childGroupsFrom(const std::vector<QString>& pieces, std::size_t level);

    mutable QSettings m_settings;
    bool m_syncOnClose;
};

} // namespace Poker::cc
