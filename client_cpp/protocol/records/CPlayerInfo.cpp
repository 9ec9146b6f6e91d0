#include "protocol/records/CPlayerInfo.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/AttributeTag2.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using vex::base::CStringUtf8;
using R = CPlayerInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;
using Tag2 = rec::AttributeTag2<R>;

namespace {

// The skill levels replace what the record held: a list message replaces.
struct SkillLevelsCodec : rec::PairMap<rec::VarU32, rec::VarU32, rec::CountU32> {
    static void read(CInStream& in, R::SkillLevels& levels)
    {
        levels.clear();
        PairMap::read(in, levels);
    }
};

// "first family middle", leaving out the empty later parts.
void appendName(const R& r, CStringUtf8& out, std::uint32_t)
{
    out.append(r.firstName);
    for (const CStringUtf8* part : {&r.familyName, &r.middleName})
        if (!part->empty())
            out.append(' ').append(*part);
}

void appendSkillLevels(const R& r, CStringUtf8& out, std::uint32_t)
{
    bool first = true;
    for (const auto& [sl, mp] : r.skillLevels) {
        if (!first)
            out.append(", ");
        first = false;
        out.append("{ sl=").appendUInt64(sl).append(", mp=").appendUInt64(mp).append(" }");
    }
}

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CPlayerInfo";
    static constexpr const char* kListName = "CPlayerInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::id, rec::Id>("id"),
        F::field<&R::firstName, rec::Text>("firstName"),
        F::field<&R::familyName, rec::Text>("familyName"),
        F::field<&R::middleName, rec::Text>("middleName"),
        F::field<&R::nick, rec::Text>("nick"),
        F::field<&R::city, rec::Text>("city"),
        F::field<&R::extraText, rec::Text>("extraText"),
        F::field<&R::chatDisabled, rec::Bool8>("chatDisabled"),
        F::field<&R::blocked, rec::Bool8>("blocked"),
        F::field<&R::upTime, rec::Raw>("upTime"),
        F::field<&R::avatar, rec::VarId>("avatar"),
        F::field<&R::gender, rec::I8>("gender"),
        F::field<&R::lvl, rec::VarId>("lvl"),
        F::field<&R::needApprove, rec::Bool8>("needApprove"),
        F::field<&R::rate, rec::Raw>("rate"),
        F::field<&R::chatBanned, rec::Bool8>("chatBanned"),
        F::field<&R::chatBanningLimit, rec::Text>("chatBanningLimit"),
        F::field<&R::affiliate, rec::Bool8>("affiliate"),
        F::field<&R::tag, rec::Text>("tag"),
        F::field<&R::pro, rec::Bool8>("pro"),
        F::field<&R::proColor, rec::Raw>("proColor"),
        F::field<&R::displayName, rec::Text>("displayName"),
        F::field<&R::blockingReason, rec::Raw>("blockingReason"),
        F::custom("tag2", rec::below(299), &Tag2::write, &Tag2::read, &Tag2::size),
        F::field<&R::preferedCurrencyId, rec::Id>("preferedCurrencyId"),
        F::field<&R::irhp, rec::Bool8>("irhp"),
        F::field<&R::skinId, rec::Id>("skinId"),
        F::field<&R::playerCountryId, rec::Id>("playerCountryId"),
        F::field<&R::numRegSteps, rec::VarU32>("numRegSteps"),
        F::attributes(rec::from(299)),
        F::field<&R::firstLoginDate, rec::Text, rec::zero>("firstLoginDate", rec::from(328)),
        F::field<&R::lastLoginDate, rec::Text, rec::zero>("lastLoginDate", rec::from(328)),
        F::field<&R::itbpp, rec::Bool8>("itbpp", rec::from(435)),
        F::field<&R::isogsp, rec::Bool8>("isogsp", rec::from(457)),
        // The 64-bit variable form at every version, unlike the other ids.
        F::field<&R::playerstateId, rec::VarU64>("playerstateId", rec::from(482)),
        F::field<&R::testUser, rec::Bool8, rec::zero>("testUser", rec::from(496)),
        F::field<&R::matchScore, rec::F64, rec::zero>("matchScore", rec::from(525)),
        F::field<&R::skillLevels, SkillLevelsCodec>("skillLevels", rec::from(670)),
    };
    // Every profile field prints at any version; the test-user mark and the skill levels
    // only where they travel.
    static constexpr const char* kTextOpen = "CPlayerInfo( ";
    static constexpr rec::Show<R> kText[] = {
        T::showAlways<&R::id>("id="),
        T::piece(", name=", &appendName),
        T::showAlways<&R::nick>(", nick="),
        T::showAlways<&R::city>(", city="),
        T::showAlways<&R::chatDisabled, rec::BoolWord>(", chatDisabled="),
        T::showAlways<&R::blocked, rec::BoolWord>(", blocked="),
        T::showAlways<&R::upTime>(", upTime="),
        T::showAlways<&R::gender, rec::Letter>(", gender="),
        T::showAlways<&R::avatar>(", avatar="),
        T::showAlways<&R::lvl>(", lvl="),
        T::showAlways<&R::needApprove>(", needApprove="),
        T::showAlways<&R::rate>(", rate="),
        T::showAlways<&R::chatBanned, rec::BoolWord>(", chatBanned="),
        T::showAlways<&R::chatBanningLimit>(", chatBanningLimit="),
        T::showAlways<&R::affiliate, rec::BoolWord>(", affiliate="),
        T::showAlways<&R::tag>(", tag="),
        T::showAlways<&R::pro, rec::BoolWord>(", pro="),
        T::showAlways<&R::proColor>(", proColor="),
        T::showAlways<&R::displayName>(", displayName="),
        T::showAlways<&R::playerCountryId>(", playerCountryId="),
        T::showAlways<&R::playerstateId>(", playerstateId="),
        T::showAlways<&R::blockingReason, rec::Letter>(", blocking-reason="),
        T::showAlways<&R::preferedCurrencyId>(", prefered-currency-id="),
        T::showAlways<&R::irhp>(", irhp="),
        T::showAlways<&R::skinId>(", skinId="),
        T::showAlways<&R::numRegSteps>(", numRegSteps="),
        T::showAlways<&R::firstLoginDate>(", firstLoginDate="),
        T::showAlways<&R::lastLoginDate>(", lastLoginDate="),
        T::showAlways<&R::itbpp>(", itbpp="),
        T::showAlways<&R::isogsp>(", isogsp="),
        T::showAlways<&R::matchScore>(", matchScore="),
        // Below 299 the map holds what the plain "tag2" text brought.
        T::piece(", attributes=", &Tag2::appendAttributes),
        T::show<&R::testUser>(", testUser="),
        T::piece<&R::skillLevels>(" skillLevels=[ ", &appendSkillLevels),
        T::label<&R::skillLevels>(" ]"),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
