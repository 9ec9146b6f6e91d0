#include "protocol/serialization/CPlayerLimitsInfo.h"

#include "protocol/serialization/Codecs.h"
#include "protocol/serialization/CSerializer.h"

using vex::base::CStringUtf8;

namespace Poker {

namespace {

// The limit types that peers below protocol 304 carry, in wire order.
constexpr int kOldFormatTypes[] = {6, 1, 2, 3, 4, 5};
constexpr int kCoolingOff = 1;
constexpr std::uint32_t kListFormatVersion = 304;
constexpr std::uint32_t kFutureAmountVersion = 314;
constexpr std::uint32_t kForceChangeVersion = 545;

using codec::Packed64;
using codec::String;
using VarU32 = codec::VarUInt<std::uint32_t>;

void writeOldEntry(COutStream& out, int type, const CPlayerLimitsInfo& info)
{
    const CPlayerLimitsInfo::CLimit limit = info.getLimit(type);
    out.writeByte(info.hasLimit(type) ? 1 : 0);
    if (type == kCoolingOff) {
        String::write(out, limit.m_start);
        String::write(out, limit.m_end);
    } else {
        Packed64::write(out, limit.m_amount);
        String::write(out, limit.m_start);
    }
}

std::uint64_t oldEntrySize(int type, const CPlayerLimitsInfo& info)
{
    const auto found = info.m_limits.find(type);
    static const CPlayerLimitsInfo::CLimit empty;
    const auto& limit = found == info.m_limits.end() ? empty : found->second;
    if (type == kCoolingOff)
        return 1 + String::size(limit.m_start) + String::size(limit.m_end);
    return 1 + Packed64::size(limit.m_amount) + String::size(limit.m_start);
}

void readOldEntry(CInStream& in, int type, std::map<int, CPlayerLimitsInfo::CLimit>& limits)
{
    bool present = false;
    codec::Bool::read(in, present);
    CPlayerLimitsInfo::CLimit limit;
    if (type == kCoolingOff) {
        String::read(in, limit.m_start);
        String::read(in, limit.m_end);
    } else {
        Packed64::read(in, limit.m_amount);
        String::read(in, limit.m_start);
    }
    if (present)
        limits[type] = std::move(limit);
}

} // namespace

CPlayerLimitsInfo::CLimit CPlayerLimitsInfo::getLimit(int limitType) const
{
    const auto found = m_limits.find(limitType);
    return found == m_limits.end() ? CLimit() : found->second;
}

bool CPlayerLimitsInfo::hasLimit(int limitType) const
{
    return m_limits.count(limitType) != 0;
}

void CPlayerLimitsInfo::write(COutStream& out) const
{
    const bool listFormat = out.atLeast(kListFormatVersion);
    if (listFormat && m_limits.size() > kMaxListSize)
        detail::throwListTooLongOnWrite(detail::countTextOf<std::uint64_t>(m_limits.size()), kMaxListSize);

    codec::ObjectId::write(out, m_playerId);
    if (!listFormat) {
        for (int type : kOldFormatTypes)
            writeOldEntry(out, type, *this);
    }
    codec::Fixed<char>::write(out, m_moneyType);
    if (listFormat) {
        const bool future = out.atLeast(kFutureAmountVersion);
        VarU32::write(out, static_cast<std::uint32_t>(m_limits.size()));
        for (const auto& [type, limit] : m_limits) {
            VarU32::write(out, static_cast<std::uint32_t>(type));
            String::write(out, limit.m_start);
            String::write(out, limit.m_end);
            Packed64::write(out, limit.m_amount);
            Packed64::write(out, limit.m_param);
            if (future)
                Packed64::write(out, limit.m_futureAmount);
        }
    }
    if (out.atLeast(kForceChangeVersion))
        codec::Bool::write(out, m_forceChange);
}

void CPlayerLimitsInfo::read(CInStream& in)
{
    codec::ObjectId::read(in, m_playerId);
    m_limits.clear();
    if (!in.atLeast(kListFormatVersion)) {
        for (int type : kOldFormatTypes)
            readOldEntry(in, type, m_limits);
    }
    std::int8_t moneyType = 0;
    in.readByte(&moneyType);
    m_moneyType = static_cast<char>(moneyType);
    if (in.atLeast(kListFormatVersion)) {
        const bool future = in.atLeast(kFutureAmountVersion);
        std::uint32_t count = 0;
        VarU32::read(in, count);
        if (count > kMaxListSize)
            detail::throwListTooLongOnRead(detail::countTextOf(count), kMaxListSize);
        for (std::uint32_t i = 0; i < count; ++i) {
            std::uint32_t type = 0;
            CLimit limit;
            VarU32::read(in, type);
            String::read(in, limit.m_start);
            String::read(in, limit.m_end);
            Packed64::read(in, limit.m_amount);
            Packed64::read(in, limit.m_param);
            if (future)
                Packed64::read(in, limit.m_futureAmount);
            m_limits[static_cast<int>(type)] = std::move(limit);
        }
    }
    m_forceChange = false;
    if (in.atLeast(kForceChangeVersion))
        codec::Bool::read(in, m_forceChange);
}

std::uint64_t CPlayerLimitsInfo::size(std::uint32_t protocolVersion) const
{
    std::uint64_t total = codec::ObjectId::size(m_playerId, protocolVersion) + 1;
    if (!versionAtLeast(protocolVersion, kListFormatVersion)) {
        for (int type : kOldFormatTypes)
            total += oldEntrySize(type, *this);
    } else {
        const bool future = versionAtLeast(protocolVersion, kFutureAmountVersion);
        total += VarU32::size(static_cast<std::uint32_t>(m_limits.size()));
        for (const auto& [type, limit] : m_limits) {
            total += VarU32::size(static_cast<std::uint32_t>(type)) + String::size(limit.m_start) +
                     String::size(limit.m_end) + Packed64::size(limit.m_amount) + Packed64::size(limit.m_param);
            if (future)
                total += Packed64::size(limit.m_futureAmount);
        }
    }
    if (versionAtLeast(protocolVersion, kForceChangeVersion))
        total += 1;
    return total;
}

CStringUtf8 CPlayerLimitsInfo::toString(std::uint32_t) const
{
    CStringUtf8 text(128);
    text.append("CPlayerLimits( playerId=").append(m_playerId);
    text.append(", moneyType=").append(static_cast<int>(static_cast<signed char>(m_moneyType)));
    text.append(", forceChange=").append(m_forceChange ? "1" : "0");
    text.append(", limits=[");
    for (const auto& [type, limit] : m_limits) {
        text.append("(type=").append(type);
        if (limit.m_amount != 0)
            text.append(", amount=").append(limit.m_amount);
        if (limit.m_param != 0)
            text.append(", param=").append(limit.m_param);
        if (limit.m_futureAmount != 0)
            text.append(", futureAmount=").append(limit.m_futureAmount);
        if (!limit.m_start.empty())
            text.append(", start=").append(limit.m_start);
        if (!limit.m_end.empty())
            text.append(", end=").append(limit.m_end);
        text.append(")");
    }
    text.append("])");
    return text;
}

} // namespace Poker
