#include "clientcore/app/RelaunchStamp.h"

#include "base/CDateTime.h"

#include <QByteArray>

namespace Poker::cc {

namespace {

constexpr std::int64_t kFreshSeconds = 600;

} // namespace

vex::base::CStringUtf8 makeRelaunchStamp(const ValueCipher& cipher)
{
    const vex::base::CStringUtf8 now = vex::base::utcNowAsString();
    const QByteArray enciphered = cipher.encipher(QByteArray(now.data(), static_cast<qsizetype>(now.size())));
    if (enciphered.isEmpty())
        return now;
    const QByteArray text = enciphered.toBase64();
    return vex::base::CStringUtf8(text.constData(), static_cast<std::size_t>(text.size()));
}

bool isRelaunchStampFresh(const vex::base::CStringUtf8& stamp, const ValueCipher& cipher,
                          const vex::base::CStringUtf8& now)
{
    if (stamp.empty())
        return false;
    const QByteArray decoded = QByteArray::fromBase64(QByteArray(stamp.data(), static_cast<qsizetype>(stamp.size())));
    if (decoded.isEmpty())
        return false;
    const QByteArray plain = cipher.decipher(decoded);
    if (plain.isEmpty() || plain.size() != static_cast<qsizetype>(now.size()))
        return false;
    try {
        const vex::base::CStringUtf8 then(plain.constData(), static_cast<std::size_t>(plain.size()));
        const std::int64_t age = vex::base::timeDiff64(now, then);
        return age >= 0 && age <= kFreshSeconds;
    } catch (const std::exception&) {
        return false; // not UTF-8 or not a date-time
    }
}

bool isRelaunchStampFresh(const vex::base::CStringUtf8& stamp, const ValueCipher& cipher)
{
    return isRelaunchStampFresh(stamp, cipher, vex::base::utcNowAsString());
}

} // namespace Poker::cc
