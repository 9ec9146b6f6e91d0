#include "protocol/gamestates/CasinoRoadItems.h"

#include "protocol/gamestates/CasinoWire.h"
#include "protocol/gamestates/GameStateText.h"
#include "protocol/serialization/RecordHolderMakers.h"

namespace Poker {

using vex::base::CStringUtf8;

namespace {

template <class R>
struct MiniRoad {
    static constexpr rec::Field<R> kFields[] = {
        rec::FieldsOf<R>::template field<&R::m_type, rec::VarU32>("type"),
        rec::FieldsOf<R>::template field<&R::m_amount, rec::VarU32>("amount"),
        rec::FieldsOf<R>::template field<&R::m_last, rec::VarU32>("last"),
        rec::FieldsOf<R>::template field<&R::m_recent, gs::BitList>("recent"),
    };
    static CStringUtf8 text(const R& r)
    {
        CStringUtf8 out("CMiniRoadItem( type=");
        out.append(r.m_type).append(", amount=").append(r.m_amount).append(", last=").append(r.m_last);
        out.append(", recent=[");
        gs::appendBits(out, r.m_recent);
        out.append("])");
        return out;
    }
};

using BR = CSicBoBigRoadItem;
constexpr rec::Field<BR> kBigRoadFields[] = {
    rec::FieldsOf<BR>::field<&BR::m_betTypes, gs::VarList<rec::Raw>>("betTypes"),
    rec::FieldsOf<BR>::field<&BR::m_values, gs::ThreeValues<rec::Raw>>("values"),
};

using RI = CBaccaratRoadItem;
constexpr rec::Field<RI> kRoadItemFields[] = {
    rec::FieldsOf<RI>::field<&RI::m_winner, rec::VarU32>("winner"),
    rec::FieldsOf<RI>::field<&RI::m_betTypes, gs::VarList<rec::VarU32>>("betTypes"),
};

using SI = CBaccaratStatisticsItem;
constexpr rec::Field<SI> kStatisticsFields[] = {
    rec::FieldsOf<SI>::field<&SI::m_type, rec::VarU32>("type"),
    rec::FieldsOf<SI>::field<&SI::m_amount, rec::VarU32>("amount"),
};

} // namespace

#define VEX_ROAD_ITEM_WIRE(Class, table)                                                                               \
    void Class::write(COutStream& out) const { rec::writeFields<Class>(table, *this, out); }                          \
    void Class::read(CInStream& in) { rec::readFields<Class>(table, *this, in); }                                      \
    std::uint64_t Class::size(std::uint32_t pv) const { return rec::sizeFields<Class>(table, *this, pv); }

VEX_ROAD_ITEM_WIRE(CSicBoMiniRoadItem, MiniRoad<CSicBoMiniRoadItem>::kFields)
VEX_ROAD_ITEM_WIRE(CCowboyMiniRoadItem, MiniRoad<CCowboyMiniRoadItem>::kFields)
VEX_ROAD_ITEM_WIRE(CSicBoBigRoadItem, kBigRoadFields)
VEX_ROAD_ITEM_WIRE(CBaccaratRoadItem, kRoadItemFields)
VEX_ROAD_ITEM_WIRE(CBaccaratStatisticsItem, kStatisticsFields)

#undef VEX_ROAD_ITEM_WIRE

CStringUtf8 CSicBoMiniRoadItem::toString(std::uint32_t) const
{
    return MiniRoad<CSicBoMiniRoadItem>::text(*this);
}

CStringUtf8 CCowboyMiniRoadItem::toString(std::uint32_t) const
{
    return MiniRoad<CCowboyMiniRoadItem>::text(*this);
}

CStringUtf8 CSicBoBigRoadItem::toString(std::uint32_t) const
{
    CStringUtf8 out("CSicBoMiniRoadItem(, betTypes=[");
    for (std::int32_t t : m_betTypes)
        gs::appendCodeChar(out, t & 0xFF);
    out.append("], values=[");
    for (auto v : m_values)
        out.append(v);
    out.append("])");
    return out;
}

CStringUtf8 CBaccaratRoadItem::toString(std::uint32_t) const
{
    CStringUtf8 out("CBaccaratRoadItem( winner=");
    out.append(m_winner).append(", betTypes=[");
    for (std::uint32_t t : m_betTypes) {
        gs::appendCodeChar(out, t & 0xFF);
        out.append(',');
    }
    out.append("])");
    return out;
}

CStringUtf8 CBaccaratStatisticsItem::toString(std::uint32_t) const
{
    CStringUtf8 out("CMiniRoadItem( type=");
    out.append(m_type).append(", amount=").append(m_amount).append(')');
    return out;
}

template struct ListHolderMaker<CBaccaratRoadItem>;
template struct ListHolderMaker<CBaccaratStatisticsItem>;
template struct ListHolderMaker<CCowboyMiniRoadItem>;
template struct ListHolderMaker<CSicBoBigRoadItem>;
template struct ListHolderMaker<CSicBoMiniRoadItem>;

} // namespace Poker
