#pragma once

#include "base/CCriticalSection.h"
#include "base/CStringUtf8.h"
#include "protocol/records/CTableInfo.h"
#include "protocol/records/CTablePlayerInfo.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Poker::cdm {

class CAccountStore;

// Everything the client knows about individual tables: description and state as the lobby and
// the table messages report them, seated players and waiting list, the games played there, the
// password, the buy-in range, the current stakes of a mixed-game table, tables announced for a
// tournament seat and the exchange rate accepted at the last sit-down.
//
// Handlers on the worker thread write; senders and models on the GUI thread read copies. Every
// operation holds the store's (re-entrant) lock while it touches the maps. Readers never fail:
// an unknown table gives the default answer. A write whose comment says "creates" makes a
// default entry for an unknown table first.
class CTablesStore {
public:
    // The group-activity part of a table, copyable on its own.
    struct GroupActivity : CTableInfoGroupActivity {};

    struct AcceptedRate {
        bool present = false;
        std::uint64_t currencyId = 0;
        std::int64_t rate = 0;
        std::int32_t precision = 0;
    };

    // What the game-id searches ask of the games store about one game.
    struct GameFacts {
        bool complete = false;   // reached its results and was played
        std::uint64_t count = 0; // stored states; fast-fold history skips games with fewer than 2
    };
    using GameFactsSource = std::function<GameFacts(std::uint64_t gameId)>;

    explicit CTablesStore(const CAccountStore& account);
    ~CTablesStore();
    CTablesStore(const CTablesStore&) = delete;
    CTablesStore& operator=(const CTablesStore&) = delete;

    // Asked only after the store's lock is left. Set before the worker starts.
    void setGameFactsSource(GameFactsSource source) { m_gameFacts = std::move(source); }
    // Table names are not shown when the configuration asks for anonymous lobbies.
    void setAnonymizeNames(bool on) noexcept { m_anonymizeNames = on; }

    // ---- readers
    CTableInfo getTableInfo(std::uint64_t tableId) const;
    CTableInfoPermanent getTableDescription(std::uint64_t tableId) const;
    CTableInfoState getTableState(std::uint64_t tableId) const;
    // The mixed-game stakes when known, else the description.
    CTableInfoPermanent getMixedGameDescription(std::uint64_t tableId) const;
    bool isKnown(std::uint64_t tableId) const;
    bool isTableClosed(std::uint64_t tableId) const;
    bool isTableStale(std::uint64_t tableId) const;
    bool isFastFoldTable(std::uint64_t tableId) const;
    std::vector<CTablePlayerInfo> getSeatedPlayers(std::uint64_t tableId) const;
    std::vector<CTablePlayerInfo> getWaitingPlayers(std::uint64_t tableId) const;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> getGameIds(std::uint64_t tableId) const;
    vex::base::CStringUtf8 getTablePassword(std::uint64_t tableId) const;
    // Club tables: the description's buy-in limits; cash tables: the last applied record's
    // first two cash amounts; (0, 0) when unknown.
    std::pair<std::int64_t, std::int64_t> getBuyInRange(std::uint64_t tableId) const;
    // Cash tables (tournament id 0) not stale, of one game type or of all when 0.
    std::vector<CTableInfo> getCashTables(std::int32_t gameType) const;
    std::vector<CTableInfo> getClubTables(std::uint64_t clubId, std::int32_t gameType) const;

    std::uint64_t findFirstGameId(std::uint64_t tableId, std::uint32_t entryIdx, bool onlyComplete) const;
    std::uint64_t findLastGameId(std::uint64_t tableId, std::uint32_t entryIdx, bool onlyComplete) const;
    std::uint64_t findNextGameId(std::uint64_t tableId, std::uint32_t entryIdx, std::uint64_t gameId,
                                 bool onlyComplete) const;
    std::uint64_t findPreviousGameId(std::uint64_t tableId, std::uint32_t entryIdx, std::uint64_t gameId,
                                     bool onlyComplete) const;

    // The table announced by a tournament seat, once; an empty record afterwards.
    CTableInfo takePendingTable(std::uint64_t tableId);
    // Leaves `out` untouched when the table has none.
    void getAcceptedExchangeRate(std::uint64_t tableId, AcceptedRate& out) const;

    // ---- writers
    // Creates. A record that carries only its id changes nothing.
    void applyTableInfo(const CTableInfo& info);
    void applyTableInfoAndMark(const CTableInfo& info, bool stale);
    // A table known only from a hand list: described (stale) unless already described.
    void applyHistoryTableInfo(std::uint64_t gameId, const CTableInfo& info);
    // A full lobby list (not tournament): known cash tables missing from it turn stale.
    void applyTablesList(const std::vector<CTableInfo>& tables, std::int32_t gameType, bool isTournament);
    // A club's list: unless partial, club tables missing from it are removed for good.
    void applyClubTablesList(const std::vector<CTableInfo>& tables, std::int32_t gameType, std::uint64_t clubId,
                             bool partial);
    void setTableDescription(const CTableInfoPermanent& description); // creates
    void setTableState(const CTableInfoState& state);                 // creates; keeps the cash amounts
    void setCashAmounts(std::uint64_t tableId, std::int64_t cash1, std::int64_t cash2, std::int64_t cash3);
    void setMixedGameDescription(std::uint64_t tableId, std::int32_t gameType, std::int32_t potType,
                                 std::int64_t smallBlind, std::int64_t bigBlind, std::int64_t maxBetThreshold);
    void setSeatedPlayers(std::uint64_t tableId, const std::vector<CTablePlayerInfo>& players);  // creates
    void setWaitingPlayers(std::uint64_t tableId, const std::vector<CTablePlayerInfo>& players); // creates
    void mergeSeatedPlayers(std::uint64_t tableId, const std::vector<CTablePlayerInfo>& players); // creates
    void addSelfToWaitingList(std::uint64_t tableId);      // creates
    void removeSelfFromWaitingList(std::uint64_t tableId); // creates
    void addGameId(std::uint64_t tableId, std::uint32_t entryIdx, std::uint64_t gameId); // creates
    void setTablePassword(std::uint64_t tableId, const vex::base::CStringUtf8& password); // creates
    void markStale(std::uint64_t tableId);
    void markClosed(std::uint64_t tableId);
    void eraseTable(std::uint64_t tableId);
    void putPendingTable(const CTableInfo& info);
    void setAcceptedExchangeRate(std::uint64_t tableId, const AcceptedRate& rate);

private:
    struct TableEntry;
    enum class Walk { Forward, Backward };

    TableEntry& obtainEntry(std::uint64_t tableId);
    const TableEntry* find(std::uint64_t tableId) const;
    TableEntry* find(std::uint64_t tableId);
    void applyDescriptionLocked(TableEntry& entry, const CTableInfoPermanent& description);
    CTableInfo assemble(const TableEntry& entry) const;
    template <class Pick>
    std::vector<CTableInfo> collect(Pick pick) const;
    // The first counting game of the entry index in the walking direction: from the end the walk
    // starts at, or after the pair (`*from`, entry index) and with another id than `*from`.
    std::uint64_t searchGames(std::uint64_t tableId, std::uint32_t entryIdx, bool onlyComplete, Walk walk,
                              const std::uint64_t* from) const;

    const CAccountStore& m_account;
    GameFactsSource m_gameFacts;
    std::atomic<bool> m_anonymizeNames{false};
    mutable vex::base::CCriticalSection m_lock;
    std::unordered_map<std::uint64_t, std::unique_ptr<TableEntry>> m_tables;
    std::unordered_map<std::uint64_t, CTableInfo> m_pendingTables;
    std::unordered_map<std::uint64_t, AcceptedRate> m_acceptedRates;
};

} // namespace Poker::cdm
