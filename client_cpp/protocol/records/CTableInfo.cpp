#include "protocol/records/CTableInfo.h"

#include "protocol/records/RecordFields.h"

#include <algorithm>

namespace Poker {

using vex::base::CStringUtf8;

namespace {

using T = CTableInfo;
using F = rec::FieldsOf<T>;

bool isFull(const T& t)
{
    return !t.isUnchanged();
}

void writePermanentPart(const T& t, COutStream& out) { t.writePermanent(out); }
void readPermanentPart(T& t, CInStream& in) { t.readPermanent(in); }
std::uint64_t sizePermanentPart(const T& t, std::uint32_t pv) { return t.permanentSize(pv); }

void writeStatePart(const T& t, COutStream& out) { t.writeState(out); }
void readStatePart(T& t, CInStream& in) { t.readState(in); }
std::uint64_t sizeStatePart(const T& t, std::uint32_t pv) { return t.stateSize(pv); }

void writeGroupPart(const T& t, COutStream& out) { t.CTableInfoGroupActivity::write(out); }
void readGroupPart(T& t, CInStream& in) { t.CTableInfoGroupActivity::read(in); }
std::uint64_t sizeGroupPart(const T& t, std::uint32_t pv) { return t.CTableInfoGroupActivity::size(pv); }

void writeAttributePart(const T& t, COutStream& out) { t.writeAttributes(out); }
void readAttributePart(T& t, CInStream& in) { t.readAttributes(in); }
std::uint64_t sizeAttributePart(const T& t, std::uint32_t pv) { return t.attributesSize(pv); }

constexpr rec::Field<T> kFields[] = {
    F::field<&T::tableId, rec::Id>("tableId"),
    F::field<&T::kind, rec::I8>("kind"),
    // Oversized lists of the parts are refused before the first byte of the descriptor.
    F::custom("permanent", rec::always, &writePermanentPart, &readPermanentPart, &sizePermanentPart, nullptr,
              [](const T& t) { t.checkPermanentLists(); })
        .onlyIf(&isFull),
    F::custom("state", rec::always, &writeStatePart, &readStatePart, &sizeStatePart).onlyIf(&isFull),
    F::custom("groupActivity", rec::always, &writeGroupPart, &readGroupPart, &sizeGroupPart, nullptr,
              [](const T& t) { t.checkActivities(); })
        .onlyIf(&isFull),
    F::custom("attributes", rec::from(217), &writeAttributePart, &readAttributePart, &sizeAttributePart)
        .onlyIf(&isFull),
    F::field<&T::creatorName, rec::Text, rec::zero>("creatorName", rec::from(641)).onlyIf(&isFull),
    F::field<&T::creatorAvatarId, rec::VarU64, rec::zero>("creatorAvatarId", rec::from(641)).onlyIf(&isFull),
    F::field<&T::ntprs, rec::U32, rec::zero>("ntprs", rec::from(641)).onlyIf(&isFull),
};

} // namespace

void CTableInfo::write(COutStream& out) const
{
    rec::writeFields<T>(kFields, *this, out);
}

void CTableInfo::read(CInStream& in)
{
    rec::readFields<T>(kFields, *this, in);
}

std::uint64_t CTableInfo::size(std::uint32_t protocolVersion) const
{
    return rec::sizeFields<T>(kFields, *this, protocolVersion);
}

std::vector<std::uint32_t> CTableInfo::versionEdges()
{
    std::vector<std::uint32_t> edges = rec::gateEdges<T>(kFields);
    for (const auto& part : {CTableInfoPermanent::versionEdges(), CTableInfoState::versionEdges()})
        edges.insert(edges.end(), part.begin(), part.end());
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}

CStringUtf8 CTableInfo::toString(std::uint32_t protocolVersion) const
{
    CStringUtf8 out(4096);
    appendIdText(out);
    if (isUnchanged()) {
        out.append(" [UNCHANGED]");
        return out;
    }
    appendPermanentText(out, protocolVersion);
    appendStateText(out, protocolVersion);
    out.append(CTableInfoGroupActivity::toString(protocolVersion));
    out.append(", attributes=").append(attributesToString(protocolVersion));
    if (protocolVersion > 640) {
        out.append(" creatorName=").append(creatorName);
        out.append(" creatorAvatarId=").appendUInt64(creatorAvatarId);
        out.append(" ntprs=").appendUInt64(ntprs);
    }
    return out;
}

bool CTableInfo::operator==(const CTableInfo& other) const
{
    return static_cast<const CTableInfoPermanent&>(*this) == static_cast<const CTableInfoPermanent&>(other) &&
           static_cast<const CTableInfoStateData&>(*this) == static_cast<const CTableInfoStateData&>(other) &&
           static_cast<const CTableInfoGroupActivity&>(*this) == static_cast<const CTableInfoGroupActivity&>(other) &&
           attributesEqual(other) && creatorName == other.creatorName && creatorAvatarId == other.creatorAvatarId &&
           ntprs == other.ntprs;
}

} // namespace Poker
