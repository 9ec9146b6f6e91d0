#include "protocol/money/CCurrencyInfo.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "protocol/games/GameTypeText.h"
#include "protocol/money/MoneyFormat.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

#include <string>

namespace Poker {

using vex::base::CStringUtf8;

CCurrencyInfo::CCurrencyInfo() : format("%1"), decimalSeparator(".")
{
}

std::int64_t powerOfTenOrOne(std::int64_t n) noexcept
{
    return (n < 0 || n > kMaxCurrencyPrecision) ? 1 : powerOfTen(static_cast<std::uint32_t>(n));
}

std::int64_t CCurrencyInfo::dividerByPrecision() const noexcept
{
    return powerOfTenOrOne(precision);
}

namespace {

std::size_t decimalDigits(std::uint64_t value) noexcept
{
    std::size_t digits = 0;
    for (; value != 0; value /= 10)
        ++digits;
    return digits;
}

void appendFraction(std::string& out, std::uint64_t fraction, std::int32_t digits)
{
    const std::int64_t count = (digits < 0 || digits > 18) ? 0 : digits;
    out.append(money_detail::zeroString(count - static_cast<std::int64_t>(decimalDigits(fraction))));
    if (fraction != 0)
        money_detail::appendUnsigned(out, fraction);
}

} // namespace

CStringUtf8 CCurrencyInfo::formatAmount(Funds amount, const MoneyFormatOptions& options) const
{
    const bool applyFormat = options.applyFormat;
    const bool showZeroInteger = options.showZeroInteger;
    const bool showZeroFraction = options.showZeroFraction;
    const CStringUtf8& shortTemplate = options.shortTemplate;
    const std::int64_t shortThreshold = options.shortThreshold;
    const bool fullPrecision = options.fullPrecision;
    // The magnitude as unsigned, so that the most negative amount has one.
    const std::uint64_t magnitude = amount < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(amount)
                                               : static_cast<std::uint64_t>(amount);
    const std::uint64_t divider = static_cast<std::uint64_t>(dividerByPrecision());
    const std::string_view separator = digitGroupSeparator.view();

    std::string number;
    if (amount < 0)
        number.push_back('-');
    std::string digits;

    bool shortForm = false;
    if (!shortTemplate.empty()) {
        // Major units rounded half up, in integers: the largest amounts have no exact double
        // and would round beyond the int64 range.
        const std::uint64_t rest = magnitude % divider;
        const std::uint64_t major = magnitude / divider + (rest >= divider - rest ? 1 : 0);
        std::uint64_t thousands = major / 1000;
        const bool atThreshold = shortThreshold <= 0 || major >= static_cast<std::uint64_t>(shortThreshold);
        if (atThreshold && thousands > 0) {
            shortForm = true;
            const std::int64_t tenth = roundHalfUp(static_cast<double>(major % 1000) / 100.0);
            if (tenth == 10)
                ++thousands;
            money_detail::appendUnsigned(digits, thousands);
            money_detail::appendGroupedDigits(number, digits, separator, digitGroupingType);
            if (tenth != 10 && tenth != 0) {
                number.append(decimalSeparator.view());
                money_detail::appendUnsigned(number, static_cast<std::uint64_t>(tenth));
            }
        }
    }

    if (!shortForm) {
        const std::uint64_t integer = magnitude / divider;
        std::uint64_t fraction = magnitude % divider;
        if (!fullPrecision) {
            // In 64 bits: the precisions are 32-bit numbers and their gap may not fit 32.
            const std::int64_t gap = std::int64_t{precisionForShow} - precision;
            if (gap > 0)
                fraction *= static_cast<std::uint64_t>(powerOfTenOrOne(gap));
            else if (gap < 0)
                fraction /= static_cast<std::uint64_t>(powerOfTenOrOne(-gap));
        }
        const std::int32_t shownDigits = fullPrecision ? precision : precisionForShow;
        money_detail::appendUnsigned(digits, integer);
        // Only the integer part is grouped; a fraction shown without its zero integer stays whole.
        if (fraction != 0) {
            if (integer != 0 || showZeroInteger)
                money_detail::appendGroupedDigits(number, digits, separator, digitGroupingType);
            number.append(decimalSeparator.view());
            appendFraction(number, fraction, shownDigits);
        } else {
            money_detail::appendGroupedDigits(number, digits, separator, digitGroupingType);
            if (showZeroFraction) {
                number.append(decimalSeparator.view());
                appendFraction(number, 0, shownDigits);
            }
        }
    }

    std::string result;
    if (shortForm) {
        std::string wrapped;
        money_detail::substituteFirst(wrapped, shortTemplate.view(), number);
        number.swap(wrapped);
    }
    if (applyFormat)
        money_detail::substituteFirst(result, format.view(), number);
    else
        result.swap(number);
    return money_detail::textOf(result);
}

} // namespace Poker

// ---------------------------------------------------------------------------------------
// Wire and text forms

namespace Poker {

using C = CCurrencyInfo;
using F = rec::FieldsOf<C>;
using T = rec::TextOf<C>;

namespace {

// The flag pieces of the text, in their printed order around the fixed fields.
struct FlagTag {
    const char* tag;
    CCurrencyInfo::Flag bit;
};
constexpr FlagTag kCreationFlags[] = {
    {", allw-tbl-crtn=", C::fAllowTableCreation}, {", allw-trn-crtn=", C::fAllowTournamentCreation},
    {", allw-deposit=", C::fAllowDeposit},        {", allw-p2p=", C::fAllowP2P},
    {", use-rake=", C::fUseForRake},              {", use-ratepoint=", C::fUseForRatePoint},
    {", use-casino=", C::fUseForCasino},          {", act-afflt=", C::fActiveForAffiliate},
};
constexpr FlagTag kMoneyTypeFlags[] = {
    {", custom-mt=", C::fIsCustomMoneyType},         {", allw-cnv-pref=", C::fAllowConvertToPrefered},
    {", allw-pl-rej-lim=", C::fAllowPlayerRejoinLimitation}, {", scnd-prz-mt=", C::fIsSecondPrizeMoneyType},
    {", use-sys-locale=", C::fUseSystemLocale},
};
constexpr FlagTag kTrailingFlags[] = {
    {", only-for-exchange=", C::fOnlyForExchange}, {", display-money-type=", C::fIsDisplayMoneyType},
    {", sys=", C::fSys},                           {", cont-play-money=", C::fContPlayMoney},
};

void appendBitOf(CStringUtf8& out, bool on) { out.append(on ? '1' : '0'); }

// A one-letter code printed like a game type's character (odd bytes escaped).
struct Letter {
    static void text(CStringUtf8& out, std::int32_t code) { out.append(gameTypeCharText(code)); }
};

template <const auto& Tags>
void appendFlags(const C& info, CStringUtf8& out, std::uint32_t)
{
    for (const auto& t : Tags) {
        out.append(t.tag);
        appendBitOf(out, info.hasFlag(t.bit));
    }
}

void appendActive(const C& c, CStringUtf8& out, std::uint32_t) { appendBitOf(out, c.hasFlag(C::fIsActive)); }
void appendDefault(const C& c, CStringUtf8& out, std::uint32_t) { appendBitOf(out, c.hasFlag(C::fUseAsDefault)); }
void appendRealMoney(const C& c, CStringUtf8& out, std::uint32_t) { appendBitOf(out, c.isRealMoneyType()); }
void appendAllowedMoney(const C& c, CStringUtf8& out, std::uint32_t) { appendBitOf(out, c.hasFlag(C::fIsAllowedMoneyType)); }
void appendPlayMoney(const C& c, CStringUtf8& out, std::uint32_t) { appendBitOf(out, c.isPlayMoneyType()); }

} // namespace

// A precision: 0..18 digits, as a raw 32-bit number; any other number refuses the record.
struct Precision {
    static constexpr std::uint32_t kFixedSize = 4;
    static void write(COutStream& out, std::int32_t v) { codec::Fixed<std::int32_t>::write(out, v); }
    static void read(CInStream& in, std::int32_t& v)
    {
        codec::Fixed<std::int32_t>::read(in, v);
        if (v < 0 || v > kMaxCurrencyPrecision)
            throw vex::base::ELogicError(
                vex::base::format("CCurrencyInfo: precision %1 outside 0..%2", v, kMaxCurrencyPrecision));
    }
    static std::uint64_t size(std::int32_t, std::uint32_t) noexcept { return 4; }
    static void text(CStringUtf8& out, std::int32_t v) { out.appendInt64(v); }
};

template <>
struct RecordSchema<C> {
    static constexpr const char* kName = "CCurrencyInfo";
    static constexpr const char* kListName = "CCurrencyList";
    static constexpr rec::Field<C> kFields[] = {
        F::field<&C::id, rec::Id>("id"),
        F::field<&C::alias, rec::Text>("alias"),
        F::field<&C::moneyType, rec::I8>("moneyType"),
        F::field<&C::name, rec::Text>("name"),
        F::field<&C::isoCode, rec::Text>("isoCode"),
        F::field<&C::flags, rec::Raw>("flags"),
        F::field<&C::activateDate, rec::Text>("activateDate"),
        F::field<&C::precision, Precision>("precision"),
        F::field<&C::precisionForShow, Precision>("precisionForShow"),
        F::field<&C::extendedPrecision, Precision, rec::zero>("extendedPrecision", rec::from(280)),
        F::field<&C::roundingType, rec::Raw>("roundingType"),
        F::field<&C::fullName, rec::Text>("fullName"),
        F::field<&C::format, rec::Text>("format"),
        F::field<&C::decimalSeparator, rec::Text>("decimalSeparator"),
        F::field<&C::digitGroupSeparator, rec::Text>("digitGroupSeparator"),
        F::field<&C::digitGroupingType, rec::Raw>("digitGroupingType"),
        F::field<&C::type, rec::Raw, rec::zero>("type", rec::from(378)),
    };
    static constexpr const char* kTextOpen = "CurrencyInfo( ";
    static constexpr rec::Show<C> kText[] = {
        T::show<&C::id>("id="),
        T::show<&C::alias>(", alias="),
        T::show<&C::moneyType, Letter>(", mt="),
        T::show<&C::name>(", name="),
        T::show<&C::fullName>(", fullName="),
        T::show<&C::isoCode>(", iso-code="),
        T::show<&C::format>(", format="),
        T::piece<&C::flags>(", active-flag=", &appendActive),
        T::piece<&C::flags>(", default=", &appendDefault),
        T::show<&C::activateDate>(", activate-date="),
        T::show<&C::precision>(", prec="),
        T::show<&C::precisionForShow>(", prec-show="),
        T::show<&C::extendedPrecision>(", ext-prec="),
        T::show<&C::roundingType>(", round="),
        T::piece<&C::flags>("", &appendFlags<kCreationFlags>),
        T::piece(", real-mt=", &appendRealMoney),
        T::piece<&C::flags>(", allowed-mt=", &appendAllowedMoney),
        T::piece(", play-mt=", &appendPlayMoney),
        T::piece<&C::flags>("", &appendFlags<kMoneyTypeFlags>),
        T::show<&C::decimalSeparator>(", decimal-sep="),
        T::show<&C::digitGroupSeparator>(", digit-group-sep="),
        T::show<&C::digitGroupingType, Letter>(", digit-group-type="),
        T::piece<&C::flags>("", &appendFlags<kTrailingFlags>),
        T::show<&C::type>(", type="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<C>;
template struct OneHolderMaker<C>;
template struct ListHolderMaker<C>;

using I = CInterserverCurrencyCacheCurrencyInfo;

template <>
struct RecordSchema<I> {
    static constexpr const char* kName = "CInterserverCurrencyCacheCurrencyInfo";
    static constexpr const char* kListName = "CInterserverCurrencyCacheCurrencyInfoList";
    static constexpr rec::Field<I> kFields[] = {
        rec::FieldsOf<I>::base<CCurrencyInfo>(),
    };
    static constexpr const char* kTextOpen = "CurrencyInfo( ";
    static constexpr rec::Show<I> kText[] = {
        rec::TextOf<I>::part<CCurrencyInfo>(),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<I>;
template struct OneHolderMaker<I>;
template struct ListHolderMaker<I>;

} // namespace Poker
