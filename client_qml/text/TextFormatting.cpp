#include "text/TextFormatting.h"

#include "base/Format.h"
#include "clientcore/app/CSkinLSBase.h"
#include "clientcore/app/CStringsSource.h"
#include "common/MoneyText.h"
#include "protocol/evaluator/CCombination.h"
#include "protocol/games/CGameParameters.h"
#include "protocol/money/MoneyFormat.h"
#include "protocol/records/CTableInfoPermanent.h"
#include "protocol/records/CTournamentInfo.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <string>

namespace Poker::utils {

namespace {

struct KindKey {
    std::int32_t kind;
    const char* key;
    bool noneInRazz; // a kind made of pairs, which razz does not name
};

constexpr KindKey kCombinationKeys[] = {
    {9, "card.comb.royal-flush", false},
    {8, "card.comb.straight-flush", false},
    {7, "card.comb.four-of-kind", true},
    {6, "card.comb.full-house", true},
    {5, "card.comb.flush", false},
    {4, "card.comb.straight", false},
    {3, "card.comb.three-of-kind", true},
    {2, "card.comb.two-pairs", true},
    {1, "card.comb.pair", true},
    {0, "card.comb.none", false},
    {-1, "card.comb.eight-high", false},
    {-2, "card.comb.seven-high", false},
    {-3, "card.comb.six-high", false},
    {-4, "card.comb.five-high", false},
    {-79, "card.comb.razz.wheel", false},
    {-86, "card.comb.badugi.one-card", false},
    {-87, "card.comb.badugi.two-card", false},
    {-88, "card.comb.badugi.three-card", false},
    {-89, "card.comb.badugi.badugi", false},
};

// The named ranks of 2-7 triple draw (kind + 112); the others are "noname" and their number.
struct RankKey {
    std::int32_t rank;
    const char* key;
};
constexpr RankKey kTripleDrawKeys[] = {
    {1, "card.comb.27td.seven-perfect"},     {5, "card.comb.27td.eight-perfect"},
    {9, "card.comb.27td.rough-eighty-six"},  {10, "card.comb.27td.seven-smooth"},
    {12, "card.comb.27td.average-eight"},    {18, "card.comb.27td.rough-eighty-seven"},
    {19, "card.comb.27td.nine-perfect"},
};

CStringUtf8 tripleDrawKey(std::int32_t rank)
{
    for (const RankKey& row : kTripleDrawKeys)
        if (row.rank == rank)
            return row.key;
    CStringUtf8 key("card.comb.27td.noname");
    key.appendInt64(rank);
    return key;
}

// Integer placeholders %1..%4 when the template has "%1" or no '%' at all, else printf-style.
CStringUtf8 substituteValues(const CStringUtf8& text, const std::int64_t* values, std::size_t count)
{
    const std::string_view view = text.view();
    if (view.find("%1") != std::string_view::npos || view.find('%') == std::string_view::npos) {
        std::array<vex::base::CFormatArg, 4> args{0, 0, 0, 0};
        for (std::size_t i = 0; i < count; ++i)
            args[i] = vex::base::CFormatArg(values[i]);
        return vex::base::formatArgs(text, args.data(), count);
    }
    return formatPrintfIntegers(text, values, count);
}

// Picks the key of the time-span table and the values it shows.
const char* choosePeriodKey(gui::CSkinLSBase& strings, std::int64_t d, std::int64_t h, std::int64_t m,
                          std::int64_t s, std::array<std::int64_t, 4>& values, std::size_t& count)
{
    auto use = [&](const char* key, std::initializer_list<std::int64_t> shown) {
        count = 0;
        for (std::int64_t v : shown)
            values[count++] = v;
        return key;
    };
    auto has = [&](const char* key) { return strings.hasKey(key); };
    if (d >= 1) {
        if ((d > 1 || h == 0) && has("common-format.date-time-period-only-days"))
            return use("common-format.date-time-period-only-days", {d});
        if (has("common-format.date-time-period-days-no-mins"))
            return use("common-format.date-time-period-days-no-mins", {d, h});
        if (has("common-format.date-time-period-days-no-secs"))
            return use("common-format.date-time-period-days-no-secs", {d, h, m});
        return use("common-format.date-time-period", {d, h, m, s});
    }
    if (h >= 1) {
        if (m == 0 && s == 0 && has("common-format.date-time-period-no-days-only-hours"))
            return use("common-format.date-time-period-no-days-only-hours", {h});
        if (s == 0 && has("common-format.date-time-period-no-days-no-secs"))
            return use("common-format.date-time-period-no-days-no-secs", {h, m});
        return use("common-format.date-time-period-no-days", {h, m, s});
    }
    if (m >= 1) {
        if (s == 0 && has("common-format.date-time-period-no-hours-only-mins"))
            return use("common-format.date-time-period-no-hours-only-mins", {m});
        return use("common-format.date-time-period-no-hours", {m, s});
    }
    if (s == 0 && has("common-format.date-time-period-now"))
        return use("common-format.date-time-period-now", {});
    return use("common-format.date-time-period-no-mins", {s});
}

CStringUtf8 keyTextOr(gui::CSkinLSBase& strings, const char* key, const char* fallback)
{
    return strings.hasKey(key) ? strings.translate(key) : CStringUtf8(fallback);
}

} // namespace

CStringUtf8 translateFormat(const CStringUtf8& key, const CStringUtf8& argument)
{
    // The lookup takes the strings' lock; the substitution runs without it.
    const CStringUtf8 text = cc::CStringsSource::global().translate(key);
    return vex::base::format(text, argument);
}

CStringUtf8 combinationKey(std::int32_t kind, bool isRazz)
{
    if (kind >= -111 && kind <= -93)
        return tripleDrawKey(kind + 112);
    for (const KindKey& row : kCombinationKeys)
        if (row.kind == kind)
            return row.noneInRazz && isRazz ? CStringUtf8() : CStringUtf8(row.key);
    return "card.comb.unknown";
}

CStringUtf8 combinationName(gui::CSkinLSBase& strings, const CCombination& combination)
{
    const bool isRazz = combination.evaluationParameters().combinationGameType(combination.isLowHandEval()) == 'R';
    const CStringUtf8 key = combinationKey(combination.kind(), isRazz);
    return key.empty() ? CStringUtf8() : strings.translate(key);
}

CStringUtf8 tableNameSuffixes(gui::CSkinLSBase& strings, const CTableInfoPermanentData& table,
                              const NameTagOptions& options)
{
    CStringUtf8 name = table.name;
    if (options.hideNameSuffixes)
        return name;
    if (table.hasTableFlag(CTableFlagsMixin::kProtected))
        name.append(strings.translate("common-string.private"));
    if (table.hasTableFlag(CTableFlagsMixin::kAnyJackpot))
        name.append(strings.translate("common-string.jackpot"));
    if (table.moneyType == 'P')
        name.append(strings.translate("common-string.play-money-shortcut"));
    return name;
}

CStringUtf8 tournamentNameSuffixes(gui::CSkinLSBase& strings, const CTournamentInfo& tournament,
                                   const NameTagOptions& options)
{
    CStringUtf8 name = multiFlightTournamentName(strings, tournament);
    if (options.hideNameSuffixes)
        return name;
    if (tournament.isPrivate())
        name.append(strings.translate("common-string.private"));
    if (tournament.guaranteedPrize > 0) {
        const bool paid = tournament.buyIn > 0 || tournament.entryFee > 0 || tournament.bnty_bountyValue > 0;
        MoneyFormatOptions money;
        money.displayMoneyType = options.displayMoneyType;
        const CStringUtf8 prize = formatMoney(tournament.guaranteedPrize, tournament.moneyType, money);
        name.append(vex::base::format(
            strings.translate(paid ? "common-string.guaranteed" : "common-string.freeroll"), prize));
    }
    if (tournament.moneyType == 'P')
        name.append(strings.translate("common-string.play-money-shortcut"));
    return name;
}

CStringUtf8 multiFlightTournamentName(gui::CSkinLSBase& strings, const CTournamentInfo& tournament)
{
    if (tournament.isMultiphaseFinalTournament())
        return vex::base::format(
            keyTextOr(strings, "common-string.tournament.multi-flight-final", "%1 - Final"), tournament.name);
    if (tournament.mphTemplateTournamentId != 0)
        return vex::base::format(keyTextOr(strings, "common-string.tournament.multi-flight-qualifying",
                                           "%1 - Phase %2 of %3"),
                                 tournament.name, tournament.mphSubphaseNumber + 1, tournament.mphNumSubphases);
    return tournament.name;
}

CStringUtf8 formatMoney(Funds amount, std::int32_t moneyType, bool useCurrencyUnit, bool useLeadingZeroBeforePoint,
                        bool useTrailingZerosAfterPoint, const CStringUtf8& truncationTemplate,
                        bool convertToDisplayMoneyType, bool useReverseExchangeRate, std::int32_t displayMoneyType)
{
    const std::int32_t target =
        convertToDisplayMoneyType && displayMoneyType != kMoneyTypeNone ? displayMoneyType : moneyType;
    return common::formatMoneyText(amount, moneyType, target, useCurrencyUnit, useLeadingZeroBeforePoint,
                                   useTrailingZerosAfterPoint, truncationTemplate, useReverseExchangeRate);
}

CStringUtf8 formatTimePeriod(gui::CSkinLSBase& strings, std::int32_t seconds)
{
    const std::int64_t span = std::llabs(static_cast<std::int64_t>(seconds));
    std::int64_t s = span % 60;
    std::int64_t m = span / 60 % 60;
    std::int64_t h = span / 3600 % 24;
    std::int64_t d = span / 86400;
    if (d == 1 && h == 0 && m == 0) {
        // One day reads better as 24 hours.
        d = 0;
        h = 24;
    }
    std::array<std::int64_t, 4> values{};
    std::size_t count = 0;
    const char* key = choosePeriodKey(strings, d, h, m, s, values, count);
    return substituteValues(strings.translate(key), values.data(), count);
}

CStringUtf8 formatPrintfIntegers(const CStringUtf8& pattern, const std::int64_t* values, std::size_t count)
{
    CStringUtf8 out(256);
    const std::string_view text = pattern.view();
    std::size_t next = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '%') {
            const std::size_t percent = std::min(text.find('%', i), text.size());
            out.append(text.data() + i, percent - i);
            i = percent;
            continue;
        }
        // % [flags] [width] [.precision] [length] conversion
        std::size_t j = i + 1;
        while (j < text.size() && std::strchr("-+ 0#", text[j]) != nullptr)
            ++j;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9')
            ++j;
        if (j < text.size() && text[j] == '.') {
            ++j;
            while (j < text.size() && text[j] >= '0' && text[j] <= '9')
                ++j;
        }
        const std::size_t lengthStart = j;
        while (j < text.size() && std::strchr("hljztL", text[j]) != nullptr)
            ++j;
        if (j >= text.size()) {
            out.append(text.data() + i, text.size() - i);
            break;
        }
        const char conversion = text[j];
        const std::string_view spec = text.substr(i, lengthStart - i);
        if (conversion == '%' && j == i + 1) {
            out.append('%');
        } else if (std::strchr("diuxXo", conversion) != nullptr && next < count && spec.size() < 32) {
            // Rebuilt with a fixed 64-bit length so that the value's type always matches.
            const std::string format = std::string(spec) + "ll" + conversion;
            char buffer[96];
            const int written = std::snprintf(buffer, sizeof buffer, format.c_str(), static_cast<long long>(values[next++]));
            if (written > 0)
                out.append(buffer, std::min<std::size_t>(static_cast<std::size_t>(written), sizeof buffer - 1));
        } else {
            out.append(text.data() + i, j + 1 - i);
        }
        i = j + 1;
    }
    return out;
}

} // namespace Poker::utils
