#include "protocol/records/CPlayerLimitsInfo.h"

#include "protocol/serialization/CSerializer.h"
#include "protocol/serialization/Codecs.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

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

using L = CPlayerLimitsInfo;

void writeOldLimits(const L& info, COutStream& out)
{
    for (int type : kOldFormatTypes)
        writeOldEntry(out, type, info);
}
void readOldLimits(L& info, CInStream& in)
{
    info.m_limits.clear();
    for (int type : kOldFormatTypes)
        readOldEntry(in, type, info.m_limits);
}
std::uint64_t oldLimitsSize(const L& info, std::uint32_t)
{
    std::uint64_t total = 0;
    for (int type : kOldFormatTypes)
        total += oldEntrySize(type, info);
    return total;
}

// From 304 a counted list of (type, limit); the future amount from 314.
void checkLimitList(const L& info)
{
    if (info.m_limits.size() > kMaxListSize)
        detail::throwListTooLongOnWrite(detail::countTextOf<std::uint64_t>(info.m_limits.size()), kMaxListSize);
}
void writeLimitList(const L& info, COutStream& out)
{
    const bool future = out.atLeast(kFutureAmountVersion);
    VarU32::write(out, static_cast<std::uint32_t>(info.m_limits.size()));
    for (const auto& [type, limit] : info.m_limits) {
        VarU32::write(out, static_cast<std::uint32_t>(type));
        String::write(out, limit.m_start);
        String::write(out, limit.m_end);
        Packed64::write(out, limit.m_amount);
        Packed64::write(out, limit.m_param);
        if (future)
            Packed64::write(out, limit.m_futureAmount);
    }
}
void readLimitList(L& info, CInStream& in)
{
    info.m_limits.clear();
    const bool future = in.atLeast(kFutureAmountVersion);
    std::uint32_t count = 0;
    VarU32::read(in, count);
    if (count > kMaxListSize)
        detail::throwListTooLongOnRead(detail::countTextOf(count), kMaxListSize);
    for (std::uint32_t i = 0; i < count && !in.isFailed(); ++i) {
        std::uint32_t type = 0;
        CPlayerLimitsInfo::CLimit limit;
        VarU32::read(in, type);
        String::read(in, limit.m_start);
        String::read(in, limit.m_end);
        Packed64::read(in, limit.m_amount);
        Packed64::read(in, limit.m_param);
        if (future)
            Packed64::read(in, limit.m_futureAmount);
        info.m_limits[static_cast<int>(type)] = std::move(limit);
    }
}
std::uint64_t limitListSize(const L& info, std::uint32_t protocolVersion)
{
    const bool future = versionAtLeast(protocolVersion, kFutureAmountVersion);
    std::uint64_t total = VarU32::size(static_cast<std::uint32_t>(info.m_limits.size()));
    for (const auto& [type, limit] : info.m_limits) {
        total += VarU32::size(static_cast<std::uint32_t>(type)) + String::size(limit.m_start) +
                 String::size(limit.m_end) + Packed64::size(limit.m_amount) + Packed64::size(limit.m_param);
        if (future)
            total += Packed64::size(limit.m_futureAmount);
    }
    return total;
}

void appendLimits(const L& info, CStringUtf8& text, std::uint32_t)
{
    for (const auto& [type, limit] : info.m_limits) {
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
}

using F = rec::FieldsOf<L>;
using T = rec::TextOf<L>;

} // namespace

// Old peers know six limit types at fixed places; newer ones a counted list after the money type.
template <>
struct RecordSchema<L> {
    static constexpr const char* kName = "PlayerLimits";
    static constexpr rec::Field<L> kFields[] = {
        F::field<&L::m_playerId, rec::Id>("playerId"),
        F::custom<&L::m_limits>("limits", rec::below(kListFormatVersion), &writeOldLimits, &readOldLimits,
                                &oldLimitsSize),
        F::field<&L::m_moneyType, rec::I8>("moneyType"),
        F::custom<&L::m_limits>("limits", rec::from(kListFormatVersion), &writeLimitList, &readLimitList,
                                &limitListSize, nullptr, &checkLimitList),
        F::field<&L::m_forceChange, rec::Bool8, rec::zero>("forceChange", rec::from(kForceChangeVersion)),
    };
    static constexpr const char* kTextOpen = "CPlayerLimits( ";
    static constexpr rec::Show<L> kText[] = {
        T::show<&L::m_playerId>("playerId="),
        T::show<&L::m_moneyType>(", moneyType="),
        T::showAlways<&L::m_forceChange>(", forceChange="),
        T::piece<&L::m_limits>(", limits=[", &appendLimits),
    };
    static constexpr const char* kTextClose = "])";
};
template struct RecordCodec<L>;
template struct OneHolderMaker<L>;

CPlayerLimitsInfo::CLimit CPlayerLimitsInfo::getLimit(int limitType) const
{
    const auto found = m_limits.find(limitType);
    return found == m_limits.end() ? CLimit() : found->second;
}

bool CPlayerLimitsInfo::hasLimit(int limitType) const
{
    return m_limits.count(limitType) != 0;
}

} // namespace Poker
