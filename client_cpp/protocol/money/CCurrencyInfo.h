#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/money/MoneyFormatOptions.h"
#include "protocol/serialization/Record.h"

#include <cstdint>
#include <vector>

namespace Poker {

// One currency as the server announces it: names, precisions, separators and flags.
// An amount of 10^precision minor units is one major unit.
// The most digits a currency keeps after the point: 10^18 is the largest power of ten in 64 bits.
inline constexpr std::int32_t kMaxCurrencyPrecision = 18;
// 10^n, or 1 for n outside 0..kMaxCurrencyPrecision.
std::int64_t powerOfTenOrOne(std::int64_t n) noexcept;

class CCurrencyInfo : public Record<CCurrencyInfo> {
public:
    // Bit numbers of `flags`.
    enum Flag : std::uint32_t {
        fIsActive = 0,
        fAllowTableCreation = 1,
        fAllowTournamentCreation = 2,
        fAllowDeposit = 3,
        fAllowP2P = 4,
        fUseForRake = 5,
        fUseForRatePoint = 6,
        fUseForCasino = 7,
        fActiveForAffiliate = 8,
        fIsAllowedMoneyType = 10,
        fIsCustomMoneyType = 12,
        fAllowConvertToPrefered = 13,
        fAllowPlayerRejoinLimitation = 14,
        fIsSecondPrizeMoneyType = 15,
        fUseSystemLocale = 16,
        fUseAsDefault = 17,
        fIsExternal = 18,
        fOnlyForExchange = 19,
        fIsDisplayMoneyType = 20,
        fSys = 22,
        fContPlayMoney = 23,
    };
    static constexpr std::uint32_t kDefaultFlags = 0x13E;
    static constexpr std::int32_t kPlayMoneyType = 3;

    CCurrencyInfo();

    std::uint64_t id = 0;
    vex::base::CStringUtf8 alias;
    std::int32_t moneyType = kMoneyTypeNone;
    vex::base::CStringUtf8 name;
    vex::base::CStringUtf8 isoCode;
    vex::base::CStringUtf8 activateDate;
    vex::base::CStringUtf8 fullName;
    vex::base::CStringUtf8 format;
    std::int32_t precision = 0;
    std::int32_t precisionForShow = 0;
    std::int32_t extendedPrecision = 0;
    std::int32_t roundingType = 0;
    vex::base::CStringUtf8 decimalSeparator;
    vex::base::CStringUtf8 digitGroupSeparator;
    char digitGroupingType = '_';
    std::int32_t type = 0;
    std::uint32_t flags = kDefaultFlags;

    bool hasFlag(Flag bit) const noexcept { return (flags >> bit) & 1u; }
    void setFlag(Flag bit, bool on) noexcept
    {
        flags = on ? (flags | (1u << bit)) : (flags & ~(1u << bit));
    }
    bool isActive() const noexcept { return hasFlag(fIsActive); }
    bool allowTableCreation() const noexcept { return hasFlag(fAllowTableCreation); }
    bool allowTournamentCreation() const noexcept { return hasFlag(fAllowTournamentCreation); }
    bool useAsDefault() const noexcept { return hasFlag(fUseAsDefault); }
    bool isDisplayMoneyType() const noexcept { return hasFlag(fIsDisplayMoneyType); }
    bool isRealMoneyType() const noexcept { return type != kPlayMoneyType; }
    bool isPlayMoneyType() const noexcept { return type == kPlayMoneyType; }

    // 10^precision; 1 for a precision outside 0..18 (a record read from the wire never has one).
    std::int64_t dividerByPrecision() const noexcept;

    // The text of an amount of minor units of this currency (options.displayMoneyType
    // is not used here).
    vex::base::CStringUtf8 formatAmount(Funds amount, const MoneyFormatOptions& options = {}) const;
};
extern template struct RecordCodec<CCurrencyInfo>;

// The element type of the server-to-server currency cache messages.
class CInterserverCurrencyCacheCurrencyInfo : public Record<CInterserverCurrencyCacheCurrencyInfo, CCurrencyInfo> {
};
extern template struct RecordCodec<CInterserverCurrencyCacheCurrencyInfo>;

} // namespace Poker
