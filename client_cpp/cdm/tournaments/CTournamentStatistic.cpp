#include "cdm/tournaments/CTournamentStatistic.h"

#include "cdm/tournaments/CTournamentsStore.h"
#include "protocol/games/CGameParameters.h"

#include <QString>

#include <algorithm>
#include <string_view>

namespace Poker::cdm {

namespace {

constexpr std::string_view kBlindGames = "6BCDEGHJKOPQXYZ[]^";
constexpr std::string_view kChineseGames = "FILMNUfgh";

bool isOneOf(std::int32_t code, std::string_view codes) noexcept
{
    return code > 0 && code < 128 && codes.find(static_cast<char>(code)) != std::string_view::npos;
}

std::int64_t rankingKey(const CPlayerInTournamentInfo& p, std::int64_t ticketPrice) noexcept
{
    if (p.outLevel == -1)
        return p.cash;
    if (p.wonTicket || p.wonGrantTicket || p.wonTokenPrize)
        return ticketPrice;
    return p.mainPrizeAmount;
}

QString shownName(const CPlayerInTournamentInfo& p, bool useDisplayNames)
{
    const vex::base::CStringUtf8& name =
        useDisplayNames && !p.displayName.empty() ? p.displayName : p.playerNick;
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toLower();
}

} // namespace

bool comesBefore(const CPlayerInTournamentInfo& a, const CPlayerInTournamentInfo& b, std::int64_t ticketPrice,
                 bool useDisplayNames)
{
    // -1 (still playing) sorts before every finishing place.
    const auto placeKey = [](std::int32_t place) { return static_cast<std::uint32_t>(place) + 1u; };
    if (a.place != b.place)
        return placeKey(a.place) < placeKey(b.place);
    if (a.expectedPlace != b.expectedPlace)
        return placeKey(a.expectedPlace) < placeKey(b.expectedPlace);
    const bool aOut = a.outLevel != -1, bOut = b.outLevel != -1;
    if (aOut != bOut)
        return aOut;
    const std::int64_t aKey = rankingKey(a, ticketPrice), bKey = rankingKey(b, ticketPrice);
    if (aKey != bKey)
        return aKey > bKey;
    return shownName(a, useDisplayNames) < shownName(b, useDisplayNames);
}

CTournamentStatistic buildTournamentStatistic(TournamentStatisticInput input)
{
    CTournamentStatistic out;
    const CTournamentInfoEx& info = input.info;
    const std::int32_t gameType = CGameParameters(info.gameType, info.potType).gameType;
    out.hasBlinds = isOneOf(gameType, kBlindGames) && info.gameAnteType != 'D' && info.gameType != 'K';
    out.isChinese = isOneOf(gameType, kChineseGames);
    const bool running = info.state == 'R' || info.state == 'S';
    out.isRunning = running;
    out.playerRegistered = info.playerRegistered;
    out.numAllRegisterPlayers = info.numPlayers;
    out.maxPlayers = info.playerRegistered && info.state == 'R'
                         ? info.numPlayersActive
                         : info.numPlayers - std::min(info.numPlayers, info.numPlayersKicked);
    if (running)
        out.levelState = input.levelState;
    if (running || info.state == 'D')
        out.prizePlaces = static_cast<unsigned>(CTournamentsStore::collectPrizePlaces(input.prizes).size());

    std::sort(input.players.begin(), input.players.end(), [&](const auto& a, const auto& b) {
        return comesBefore(a, b, info.ticketPrice, input.useDisplayNames);
    });
    int position = 0;
    for (const CPlayerInTournamentInfo& p : input.players) {
        ++position;
        if (p.place == -1) {
            out.totalStack += p.cash;
            ++out.numPlayers;
            out.minStack = std::min<std::int64_t>(out.minStack, p.cash);
            out.maxStack = std::max<std::int64_t>(out.maxStack, p.cash);
        }
        if (p.playerId == input.playerId && p.playerEntryIdx == input.entryIdx) {
            out.playerRegistered = true;
            out.playerLeaved = p.outLevel != -1;
            out.place = position;
        }
    }
    if (out.maxStack < out.minStack)
        out.minStack = out.maxStack;
    out.averageStack = out.numPlayers ? out.totalStack / out.numPlayers : 0;
    return out;
}

} // namespace Poker::cdm
