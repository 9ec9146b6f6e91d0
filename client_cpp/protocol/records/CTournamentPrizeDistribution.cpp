#include "protocol/records/CTournamentPrizeDistribution.h"

#include "base/Exceptions.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

#include <charconv>
#include <string_view>
#include <system_error>

namespace Poker {

using vex::base::CStringUtf8;
using R = CTournamentPrizeDistribution;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

namespace {

// Older servers send a percentage as text with one decimal ("25.0" for 0.25). Both ways
// are independent of the process locale, and the text is rounded to the nearest tenth
// (0.29 goes as "29.0", not as a truncated "28.9").
struct PercentText {
    static CStringUtf8 format(double fraction)
    {
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, fraction * 100.0, std::chars_format::fixed, 1);
        if (result.ec != std::errc())
            return CStringUtf8("0.0");
        return CStringUtf8(std::string(buffer, result.ptr).c_str());
    }
    static void write(COutStream& out, double v) { codec::String::write(out, format(v)); }
    // An empty text is 0; otherwise the leading decimal number, over 100.
    static void read(CInStream& in, double& v)
    {
        CStringUtf8 text;
        codec::String::read(in, text);
        std::string_view s(text.data(), text.size());
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
            s.remove_prefix(1);
        if (s.empty()) {
            v = 0;
            return;
        }
        if (s.front() == '+')
            s.remove_prefix(1);
        double percent = 0;
        const auto result = std::from_chars(s.data(), s.data() + s.size(), percent);
        if (result.ec != std::errc())
            throw vex::base::EInvalidArgument("CTournamentPrizeDistribution: not a percentage: " + text);
        v = percent / 100.0;
    }
    static std::uint64_t size(double v, std::uint32_t) { return codec::String::size(format(v)); }
};

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CTournamentPrizeDistribution";
    static constexpr const char* kListName = "CTournamentPrizeDistribution";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::placeFrom, rec::Raw>("placeFrom"),
        F::field<&R::placeTo, rec::Raw>("placeTo"),
        F::field<&R::mainPrizeAmount, rec::Packed>("mainPrizeAmount"),
        F::field<&R::mainPrizePercent, PercentText>("mainPrizePercent", rec::below(348)),
        F::field<&R::mainPrizePercent, rec::F64>("mainPrizePercent", rec::from(348)),
        F::field<&R::secondPrizeAmount, rec::Packed>("secondPrizeAmount"),
        F::field<&R::secondPrizePercent, PercentText>("secondPrizePercent", rec::below(348)),
        F::field<&R::secondPrizePercent, rec::F64>("secondPrizePercent", rec::from(348)),
        F::field<&R::satteliteTicket, rec::Bool8>("satteliteTicket"),
        F::field<&R::specialPrize, rec::Bool8>("specialPrize"),
        F::field<&R::payed, rec::Bool8>("payed"),
        F::field<&R::fiftyFiftyPrizePer100Chips, rec::Packed>("fiftyFiftyPrizePer100Chips"),
        F::field<&R::shootoutRoundNumber, rec::VarU32>("shootoutRoundNumber"),
        F::field<&R::secondPrizeHasToken, rec::Bool8, rec::zero>("secondPrizeHasToken", rec::from(237)),
        F::field<&R::tokenPrize, rec::Bool8, rec::zero>("tokenPrize", rec::from(242)),
        F::field<&R::secondPrizeHasGrantTicket, rec::Bool8, rec::zero>("secondPrizeHasGrantTicket", rec::from(252)),
    };
    static constexpr const char* kTextOpen = "CTournamentPrizeDistribution(";
    static constexpr rec::Show<R> kText[] = {
        T::showAlways<&R::placeFrom>(" placeFrom="),
        T::showAlways<&R::placeTo>(" placeTo="),
        T::showAlways<&R::mainPrizeAmount>(" mainPrizeAmount="),
        T::showAlways<&R::mainPrizePercent>(" mainPrizePercent="),
        T::showAlways<&R::secondPrizeAmount>(" secondPrizeAmount="),
        T::showAlways<&R::secondPrizePercent>(" secondPrizePercent="),
        T::showAlways<&R::satteliteTicket>(" satteliteTicket="),
        T::showAlways<&R::specialPrize>(" specialPrize="),
        T::showAlways<&R::payed>(" payed="),
        T::showAlways<&R::fiftyFiftyPrizePer100Chips>(" fiftyFiftyPrizePer100Chips="),
        T::showAlways<&R::shootoutRoundNumber>(" shootoutRound="),
        T::showAlways<&R::secondPrizeHasToken>(" secondPrizeHasToken="),
        T::showAlways<&R::secondPrizeHasGrantTicket>(" secondPrizeHasGrantTicket="),
        T::showAlways<&R::tokenPrize>(" tokenPrize="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
