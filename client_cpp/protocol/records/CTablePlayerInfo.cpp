#include "protocol/records/CTablePlayerInfo.h"

#include "base/CDateTime.h"
#include "protocol/records/RecordFields.h"
#include "protocol/records/RecordText.h"

namespace Poker {

using vex::base::CStringUtf8;

namespace {

using R = CTablePlayerInfo;
using F = rec::FieldsOf<R>;

// Before the attribute map travelled, its "tag2" entry went as a plain text.
const CStringUtf8& tag2Key()
{
    static const CStringUtf8 key("tag2");
    return key;
}
void writeTag2(const R& r, COutStream& out)
{
    rec::Text::write(out, r.attributeValue(tag2Key(), {}));
}
void readTag2(R& r, CInStream& in)
{
    CStringUtf8 value;
    rec::Text::read(in, value);
    r.setAttribute(tag2Key(), value);
}
std::uint64_t sizeTag2(const R& r, std::uint32_t)
{
    return codec::String::size(r.attributeValue(tag2Key(), {}));
}

void writeAttributes(const R& r, COutStream& out)
{
    r.writeAttributes(out);
}
void readAttributes(R& r, CInStream& in)
{
    r.readAttributes(in);
}
std::uint64_t sizeAttributes(const R& r, std::uint32_t pv)
{
    return r.attributesSize(pv);
}

constexpr rec::Field<R> kFields[] = {
    F::field<&R::playerId, rec::Id>("playerId"),
    F::field<&R::playerNick, rec::Text>("playerNick"),
    F::field<&R::cash, rec::Packed>("cash"),
    F::field<&R::playerRate, rec::Raw>("playerRate"),
    F::field<&R::playerAvatar, rec::VarId>("playerAvatar"),
    F::field<&R::playerLevel, rec::VarId>("playerLevel"),
    F::field<&R::pro, rec::Bool8>("pro"),
    F::field<&R::proColor, rec::Raw>("proColor"),
    F::field<&R::displayName, rec::Text>("displayName"),
    F::field<&R::playerCountryId, rec::Id>("playerCountryId"),
    F::field<&R::entryCnt, rec::U8>("entryCnt"),
    F::field<&R::extraEntryIdx, rec::U8>("extraEntryIdx"),
    F::field<&R::bounty, rec::Bool8>("bounty"),
    F::field<&R::bntyKnockoutReward, rec::Packed>("bntyKnockoutReward"),
    F::field<&R::playerEntryIdx, rec::U8>("playerEntryIdx"),
    F::field<&R::entryState, rec::I8>("entryState"),
    F::field<&R::leavedEntriesMask, rec::Raw>("leavedEntriesMask"),
    F::field<&R::seatIdx, rec::U8>("seatIdx"),
    F::field<&R::isSeatReserved, rec::Bool8>("isSeatReserved"),
    F::field<&R::playerName, rec::Text>("playerName"),
    F::field<&R::playerFamilyName, rec::Text>("playerFamilyName"),
    F::custom("tag2", rec::below(299), &writeTag2, &readTag2, &sizeTag2),
    F::field<&R::lastPlayerActivity, rec::Text>("lastPlayerActivity"),
    F::field<&R::isRabbitHuntingPurchased, rec::Bool8>("isRabbitHuntingPurchased"),
    F::field<&R::stickers, rec::List<rec::Id, rec::CountU32>>("stickers", rec::from(243)),
    F::custom("attributes", rec::from(299), &writeAttributes, &readAttributes, &sizeAttributes),
    F::field<&R::skillLevel, rec::VarU32>("skillLevel", rec::from(670)),
};

} // namespace

CTablePlayerInfo::CTablePlayerInfo() : lastPlayerActivity(vex::base::CDateTime::nullDateTime())
{
}

void CTablePlayerInfo::write(COutStream& out) const
{
    rec::writeFields<R>(kFields, *this, out);
}

void CTablePlayerInfo::read(CInStream& in)
{
    rec::readFields<R>(kFields, *this, in);
}

std::uint64_t CTablePlayerInfo::size(std::uint32_t protocolVersion) const
{
    return rec::sizeFields<R>(kFields, *this, protocolVersion);
}

std::vector<std::uint32_t> CTablePlayerInfo::versionEdges()
{
    return rec::gateEdges<R>(kFields);
}

CStringUtf8 CTablePlayerInfo::toString(std::uint32_t protocolVersion) const
{
    CStringUtf8 out(512);
    out.append("CTablePlayerInfo( ");
    appendFields(out, protocolVersion);
    out.append(" )");
    return out;
}

void CTablePlayerInfo::appendFields(CStringUtf8& out, std::uint32_t protocolVersion) const
{
    out.append("playerId=").appendUInt64(playerId);
    out.append(", playerNick=").append(playerNick);
    out.append(", cash=").appendInt64(cash);
    out.append(", playerRate=").appendUInt64(playerRate);
    out.append(", playerAvatar=").appendUInt64(playerAvatar);
    out.append(", playerLevel=").appendUInt64(playerLevel);
    out.append(", pro=");
    rec::appendBoolWord(out, pro);
    out.append(", proColor=").appendInt64(proColor);
    out.append(", displayName=").append(displayName);
    out.append(", playerCountryId=").appendUInt64(playerCountryId);
    out.append(", bounty=");
    rec::appendBoolWord(out, bounty);
    out.append(", bntyKnockoutReward=").appendInt64(bntyKnockoutReward);
    out.append(", playerEntryIdx=").appendUInt64(playerEntryIdx);
    out.append(", entryState=").appendInt64(entryState);
    out.append(", leavedEntriesMask=").appendUInt64(leavedEntriesMask);
    out.append(", entryCnt=").appendUInt64(entryCnt);
    out.append(", extraEntryIdx=").appendUInt64(extraEntryIdx);
    out.append(", seatIdx=").appendUInt64(seatIdx);
    out.append(", isSeatReserved=");
    rec::appendBoolWord(out, isSeatReserved);
    out.append(", playerName=").append(playerName);
    out.append(", playerFamilyName=").append(playerFamilyName);
    out.append(", lastPlayerActivity=").append(lastPlayerActivity);
    out.append(", is-rabbit-hunting-purchased=");
    rec::appendBit(out, isRabbitHuntingPurchased);
    out.append(", attributes=").append(attributesToString(protocolVersion));
    if (protocolVersion >= 243) {
        out.append(", stickerListSize=").appendUInt64(stickers.size()).append('[');
        for (std::size_t i = 0; i < stickers.size(); ++i) {
            if (i != 0)
                out.append(',');
            out.appendUInt64(stickers[i]);
        }
        out.append(']');
    }
    if (protocolVersion >= 670)
        out.append(", skillLevel=").appendUInt64(skillLevel);
}

void CTablePlayerInfoEx::write(COutStream& out) const
{
    CTablePlayerInfo::write(out);
    rec::Bool8::write(out, chatDisabled);
}

void CTablePlayerInfoEx::read(CInStream& in)
{
    CTablePlayerInfo::read(in);
    rec::Bool8::read(in, chatDisabled);
}

std::uint64_t CTablePlayerInfoEx::size(std::uint32_t protocolVersion) const
{
    return CTablePlayerInfo::size(protocolVersion) + 1;
}

CStringUtf8 CTablePlayerInfoEx::toString(std::uint32_t protocolVersion) const
{
    CStringUtf8 out(512);
    out.append("CTablePlayerInfoEx( ");
    appendFields(out, protocolVersion);
    out.append(" )");
    return out;
}

void CTablePlayerInfoEx::appendFields(CStringUtf8& out, std::uint32_t protocolVersion) const
{
    CTablePlayerInfo::appendFields(out, protocolVersion);
    out.append(", chatDisabled=");
    rec::appendBoolWord(out, chatDisabled);
}

} // namespace Poker
