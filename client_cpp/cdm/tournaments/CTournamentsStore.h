#pragma once

#include "base/CCriticalSection.h"
#include "base/CStringUtf8.h"
#include "cdm/tournaments/CPlayerInTournamentState.h"
#include "cdm/tournaments/CTournamentLevelState.h"
#include "protocol/records/CMisteryBountyStatInfo.h"
#include "protocol/records/CPlayerInTournamentInfo.h"
#include "protocol/records/CTournamentFuturePrizeDistribution.h"
#include "protocol/records/CTournamentInfoEx.h"
#include "protocol/records/CTournamentPrizeDistribution.h"
#include "protocol/records/CTournamentShootoutRoundInfo.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

namespace Poker::cdm {

class CAccountStore;
class CNotificationQueue;

// The players of one tournament table that wait for a rebuy, with the count-down they were
// given. The count-down runs from the first message that listed players.
struct CPlayersAwaitingRebuyInfo {
    std::uint64_t tableId = 0;
    double secondsLeft = 0;
    std::map<std::uint64_t, std::vector<unsigned>> playerEntryIdxs; // player id -> entry indexes
    double receivedAt = 0; // seconds since 1970; 0: no count-down

    // Seconds left at `now` (never below 0); -1 without a count-down.
    double remainingSeconds(double now) const noexcept;
};

// One entry of the player in a tournament: whether it was confirmed, and its periods.
struct CPlayerEntryState {
    bool confirmed = false;
    CPlayerInTournamentState playerState;
};

// The tournaments a player is registered in, with the registration stamps by the same index.
struct CPlayerRegistrations {
    std::vector<std::uint64_t> tournaments;
    std::vector<vex::base::CStringUtf8> registeredStamps;
};

// The data model's memory of tournaments: one entry per tournament heard of (record, lobby
// state, players, seats, per-entry states, prizes, rounds, bounty figures) and, per player id,
// the tournaments that player is registered in.
//
// Handlers write on the worker thread, models read copies on the GUI thread; every operation
// holds the store's (re-entrant) lock for its body. The store never calls another store, the
// data model or the notification queue while it holds its lock: the logged-in player's id is
// read before the lock is taken, and a notification is posted after it is released.
class CTournamentsStore {
public:
    // The first unreviewed club registration request of the club for the tournament: whether it
    // was accepted; none when there is no such request.
    using ClubRequestQuery = std::function<std::optional<bool>(std::uint64_t clubId, std::uint64_t tournamentId)>;
    using Clock = std::function<double()>; // seconds since 1970

    CTournamentsStore(const CAccountStore& account, CNotificationQueue& notifications);
    ~CTournamentsStore();
    CTournamentsStore(const CTournamentsStore&) = delete;
    CTournamentsStore& operator=(const CTournamentsStore&) = delete;

    // Set before the worker starts.
    void setClubRequestQuery(ClubRequestQuery query) { m_clubRequests = std::move(query); }
    void setClock(Clock clock) { m_clock = std::move(clock); }
    // Names are not shown when the configuration asks for anonymous lobbies.
    void setAnonymizeNames(bool on) noexcept { m_anonymizeNames = on; }

    // ---- tournament records
    CTournamentInfoEx getTournamentInfo(std::uint64_t tournamentId) const;
    bool isKnown(std::uint64_t tournamentId) const;
    bool isTournamentUnlisted(std::uint64_t tournamentId) const;
    void mergeListItem(const CTournamentInfo& item);
    void setTournamentInfo(const CTournamentInfoEx& info);
    void setTournamentState(std::uint64_t tournamentId, std::int32_t state);
    void setRebuyAddonReentryCounters(std::uint64_t tournamentId, unsigned rebuys, unsigned addons, unsigned reentries);
    void setSatelliteIds(std::uint64_t tournamentId, const std::vector<std::uint64_t>& ids);
    bool markTournamentListed(std::uint64_t tournamentId);
    void markTournamentUnlisted(std::uint64_t tournamentId);
    void purgeUnlisted();
    std::vector<std::uint64_t> getTournamentIds() const;
    std::vector<CTournamentInfo> getTournamentsList() const;
    std::vector<CTournamentInfoEx> getTournamentsListEx(bool includeWithoutLobbyInfo) const;
    std::vector<CTournamentInfo> getSpinTournaments(std::int32_t moneyType) const;
    std::vector<CTournamentInfo> getSatelliteTournaments(std::uint64_t tournamentId) const;
    std::vector<CTournamentInfoEx> getSatelliteTournamentsEx(std::uint64_t tournamentId) const;
    std::vector<CTournamentInfoEx> getSubphaseTournaments(std::uint64_t tournamentId) const;
    // A lost connection: the per-connection parts go (levels, players, seats, entry states,
    // rebuy waits); records, prizes, rounds and registrations stay. Posts one
    // ntTournamentsListChanged when anything was cleared.
    void clearOnDisconnect();

    // ---- players, registrations, seats, confirmation
    std::vector<CPlayerInTournamentInfo> getTournamentPlayers(std::uint64_t tournamentId) const;
    CPlayerInTournamentInfo getPlayerInTournament(std::uint64_t tournamentId, std::uint64_t playerId,
                                                  std::uint64_t entryIdx) const;
    void getPlayerEntries(std::uint64_t tournamentId, std::uint64_t playerId,
                          std::vector<CPlayerInTournamentInfo>& out) const;
    void setTournamentPlayers(std::uint64_t tournamentId, const std::vector<CPlayerInTournamentInfo>& players);
    void updateTournamentPlayer(std::uint64_t tournamentId, const CPlayerInTournamentInfo& player);
    unsigned countPlayerEntries(std::uint64_t tournamentId, std::uint64_t playerId) const;
    std::vector<CTournamentInfo> getPlayerTournaments(std::uint64_t playerId) const;
    std::vector<std::uint64_t> getPlayerTournamentIds(std::uint64_t playerId) const;
    vex::base::CStringUtf8 getRegisteredStamp(std::uint64_t tournamentId, std::uint64_t playerId) const;
    void setPlayerRegistrations(std::uint64_t playerId, const std::vector<std::uint64_t>& tournaments,
                                const std::vector<vex::base::CStringUtf8>& stamps);
    // True when the store holds the tournament (or either id is 0): false asks the caller to
    // fetch the tournament.
    bool addRegistration(std::uint64_t playerId, std::uint64_t tournamentId, const vex::base::CStringUtf8& stamp);
    void removeRegistration(std::uint64_t playerId, std::uint64_t tournamentId);
    bool isPlayerRegistered(std::uint64_t tournamentId, std::uint64_t playerId) const;
    std::vector<std::uint64_t> getPlayerTableIds(std::uint64_t tournamentId) const;
    void addPlayerTableId(std::uint64_t tournamentId, std::uint64_t tableId);
    void setPlayerTableIds(std::uint64_t tournamentId, const std::vector<std::uint64_t>& tableIds);
    // The tournament that held the table (now no longer), 0 when none.
    std::uint64_t releaseSeatedTable(std::uint64_t tableId);
    void setPlayerConfirmed(std::uint64_t tournamentId, unsigned entryIdx, bool confirmed);
    bool isConfirmedInTournament(std::uint64_t tournamentId) const;

    // ---- levels, entry states, rebuy waits, prizes, bounty figures, rounds
    void setLevelState(std::uint64_t tournamentId, const CTournamentLevelState& state);
    CTournamentLevelState getLevelState(std::uint64_t tournamentId) const;
    void applyPauseType(std::uint64_t tournamentId, std::int32_t pauseType);
    void setPlayerTournamentStatus(std::uint64_t tournamentId, unsigned entryIdx, const CPlayerInTournamentState& state);
    CPlayerInTournamentState getPlayerTournamentStatus(std::uint64_t tournamentId, unsigned entryIdx) const;
    // Whether a status of the entry is stored (the getter answers the defaults otherwise).
    bool hasPlayerTournamentStatus(std::uint64_t tournamentId, unsigned entryIdx) const;
    void setPlayersAwaitingRebuy(std::uint64_t tournamentId, CPlayersAwaitingRebuyInfo info);
    CPlayersAwaitingRebuyInfo getPlayersAwaitingRebuy(std::uint64_t tournamentId, std::uint64_t tableId) const;
    void removePlayersAwaitingRebuy(std::uint64_t tournamentId, std::uint64_t tableId);
    void setPrizeDistribution(std::uint64_t tournamentId, const std::vector<CTournamentPrizeDistribution>& prizes,
                              const std::vector<CTournamentFuturePrizeDistribution>& futurePrizes);
    std::vector<CTournamentPrizeDistribution> getPrizeDistribution(std::uint64_t tournamentId) const;
    std::vector<CTournamentFuturePrizeDistribution> getFuturePrizeDistribution(std::uint64_t tournamentId) const;
    // The finishing places that win anything under the prize rows.
    static std::set<unsigned> collectPrizePlaces(const std::vector<CTournamentPrizeDistribution>& prizes);
    // Posts ntTournamentChanged when the statistics switch a running tournament into its
    // mystery phase.
    void setMysteryBountyStat(std::uint64_t tournamentId, std::vector<CMisteryBountyStatInfo> stats);
    std::vector<CMisteryBountyStatInfo> getMysteryBountyStat(std::uint64_t tournamentId) const;
    void mergeShootoutRounds(std::uint64_t tournamentId, const std::vector<CTournamentShootoutRoundInfo>& rounds);
    std::vector<CTournamentShootoutRoundInfo> getShootoutRounds(std::uint64_t tournamentId) const;

    // A list item may move a fully known tournament's state forward only (A, G, S, R, D).
    static bool isStateUpdateAllowed(std::int32_t stored, std::int32_t incoming) noexcept;
    // "N#RRGGBB": the number kept only when above 0, the colour only when not black.
    static vex::base::CStringUtf8 normalizeColorMark(const vex::base::CStringUtf8& mark);

private:
    struct Entry;

    Entry& entryFor(std::uint64_t tournamentId);
    const Entry* find(std::uint64_t tournamentId) const;
    Entry* find(std::uint64_t tournamentId);
    void finishRecord(Entry& entry);
    void setPlayersLocked(std::uint64_t tournamentId, Entry& entry, const std::vector<CPlayerInTournamentInfo>& players);
    std::vector<CTournamentInfo> playerTournamentsLocked(std::uint64_t playerId) const;
    // Registration changes keep the index by tournament in step.
    void registerLocked(std::uint64_t playerId, CPlayerRegistrations& registrations, std::uint64_t tournamentId,
                        const vex::base::CStringUtf8& stamp);
    void unregisterLocked(std::uint64_t playerId, CPlayerRegistrations& registrations, std::ptrdiff_t index);
    template <class Record, class Pick>
    std::vector<Record> collect(Pick pick) const;
    template <class Record>
    std::vector<Record> satellites(std::uint64_t tournamentId) const;
    double now() const;

    const CAccountStore& m_account;
    CNotificationQueue& m_notifications;
    ClubRequestQuery m_clubRequests;
    Clock m_clock;
    std::atomic<bool> m_anonymizeNames{false};
    mutable vex::base::CCriticalSection m_lock;
    std::unordered_map<std::uint64_t, std::unique_ptr<Entry>> m_entries;
    std::unordered_map<std::uint64_t, CPlayerRegistrations> m_registrations;
    // Who is registered in each tournament: a player list touches its own players, not every
    // registration the store holds.
    std::unordered_map<std::uint64_t, std::set<std::uint64_t>> m_registeredPlayers;
};

} // namespace Poker::cdm
