// What the tournament models ask that combines several stores: the player's standing in an
// entry, the seat lists of a tournament's tables, the entry's periods from a status message and
// the registration questions. Each store is read through its own copy; no two store locks are
// ever held together.

#include "cdm/engine/CClientDataModel.h"
#include "cdm/engine/HandlerFields.h"
#include "cdm/tournaments/CTournamentStatistic.h"
#include "protocol/config/CMiniConfig.h"

#include <map>

namespace Poker::cdm {

using vex::base::CCriticalSectionLocker;

CTournamentStatistic CClientDataModel::tournamentStatistic(std::uint64_t tournamentId, std::uint64_t entryIdx) const
{
    const CTournamentInfoEx info = m_tournaments.getTournamentInfo(tournamentId);
    if (info.tournamentId != tournamentId || tournamentId == 0)
        return {};
    bool useDisplayNames = false;
    {
        CCriticalSectionLocker lock(m_miniConfig->m_lock);
        useDisplayNames = m_miniConfig->m_useDisplayNameInsteadOfNickInClient;
    }
    return buildTournamentStatistic({info, m_tournaments.getTournamentPlayers(tournamentId),
                                     m_tournaments.getLevelState(tournamentId),
                                     m_tournaments.getPrizeDistribution(tournamentId), m_account.playerId(), entryIdx,
                                     useDisplayNames});
}

void CClientDataModel::seatTournamentPlayers(std::uint64_t tournamentId)
{
    std::map<std::uint64_t, std::vector<CTablePlayerInfo>> byTable;
    for (const CPlayerInTournamentInfo& p : m_tournaments.getTournamentPlayers(tournamentId)) {
        if (p.tableId == 0)
            continue;
        CTablePlayerInfo seat;
        seat.playerId = p.playerId;
        seat.playerEntryIdx = p.playerEntryIdx;
        seat.playerNick = p.playerNick;
        seat.cash = p.cash;
        seat.playerRate = p.playerRate;
        seat.playerLevel = p.playerLevel;
        seat.playerAvatar = p.avatar;
        seat.pro = p.pro;
        seat.proColor = static_cast<std::int32_t>(p.proColor);
        seat.displayName = p.displayName;
        seat.playerCountryId = p.playerCountryId;
        seat.entryCnt = p.entryCnt;
        seat.bounty = p.bounty;
        seat.bntyKnockoutReward = p.bntyKnockoutReward;
        byTable[p.tableId].push_back(std::move(seat));
    }
    for (auto& [tableId, seats] : byTable) {
        // A player already seated keeps the seat the table showed.
        const std::vector<CTablePlayerInfo> current = m_tables.getSeatedPlayers(tableId);
        for (CTablePlayerInfo& seat : seats)
            for (const CTablePlayerInfo& known : current)
                if (known.playerId == seat.playerId) {
                    seat.seatIdx = known.seatIdx;
                    break;
                }
        m_tables.setSeatedPlayers(tableId, seats);
    }
}

CPlayerInTournamentState CClientDataModel::readPlayerTournamentState(const CMessage& message, std::int64_t now)
{
    CPlayerInTournamentState s;
    s.tournamentId = field::id(message, "tournamentId");
    s.isRebuyPeriodActive = field::flag(message, "isRebuyPeriodActive");
    s.isAddonPeriodActive = field::flag(message, "isAddonPeriodActive");
    s.isReEntryPeriodActive = field::flag(message, "isReEntryPeriodActive");
    s.rebuyAllowedPersonal = field::flag(message, "rebuyAllowedPersonal");
    s.addonAllowedPersonal = field::flag(message, "addonAllowedPersonal");
    s.reEntryAllowedPersonal = field::flag(message, "reEntryAllowedPersonal");
    s.numberOfRebuyAllowed = field::uint32(message, "numberOfRebuyAllowed");
    s.secondsToRebuyPeriodEnd = field::int32(message, "secondsToRebuyPeriodEnd");
    s.secondsToAddonPeriodEnd = field::int32(message, "secondsToAddonPeriodEnd");
    s.secondsToReEntryPeriodEnd = field::int32(message, "secondsToReEntryPeriodEnd");
    s.secondsToLateRegistrationPeriodEnd = field::int32(message, "secondsToLateRegistrationPeriodEnd");
    s.enableCountDownSecondsToLRE = field::flag(message, "enableCountDownSecondsToLRE");
    s.sharedPrizeAvailable = field::flag(message, "sharedPrizeAvaliable");
    s.sharedPrizeAmount = field::int64(message, "sharedPrizeAmount");
    s.sharedPrize2Amount = field::int64(message, "sharedPrize2Amount");
    s.finalTournamentTableId = field::id(message, "finalTournamentTableId");
    s.awaitingPlayerRebuyAddonDecision = field::flag(message, "awaitingPlayerRebuyAddonDecision");
    s.finalTableFuturePrizeByICM = field::int64(message, "finalTableFuturePrizeByICM");
    s.secondsToWaitRebuyEnd = field::int32(message, "secondsToWaitRebuyEnd");
    s.responseStamp = now;
    return s;
}

unsigned CClientDataModel::playerEntriesInTournament(std::uint64_t tournamentId) const
{
    return m_tournaments.countPlayerEntries(tournamentId, m_account.playerId());
}

bool CClientDataModel::isRegisteredInTournament(std::uint64_t tournamentId) const
{
    return m_tournaments.isPlayerRegistered(tournamentId, m_account.playerId());
}

bool CClientDataModel::isConfirmedInTournament(std::uint64_t tournamentId) const
{
    return m_tournaments.isConfirmedInTournament(tournamentId);
}

bool CClientDataModel::hasTournamentPlayersCollection(std::uint64_t tournamentId) const
{
    CCriticalSectionLocker lock(m_lock);
    return m_tournamentPlayerRequests.count(tournamentId) != 0;
}

} // namespace Poker::cdm
