#include "cdm/stores/CTablesStore.h"

#include "base/logging/CLogger.h"
#include "cdm/stores/CAccountStore.h"

#include <algorithm>

namespace Poker::cdm {

using vex::base::CCriticalSectionLocker;
using vex::base::CStringUtf8;

namespace {

VEX_LOG_CATEGORY(s_logger, "CDM.Tables")

constexpr std::int32_t kMixedGameType = '#';

bool isIn(const std::vector<CTableInfo>& tables, std::uint64_t tableId)
{
    return std::any_of(tables.begin(), tables.end(), [&](const CTableInfo& t) { return t.tableId == tableId; });
}

} // namespace

struct CTablesStore::TableEntry {
    std::uint64_t tableId = 0;
    bool closed = false;
    bool stale = false;
    CTableInfoPermanent description;
    CTableInfoState state;
    GroupActivity groupActivity;
    CAttributesMixin attributes;
    std::vector<CTablePlayerInfo> seated;
    std::vector<CTablePlayerInfo> waiting;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> gameIds; // ascending, no duplicates
    CStringUtf8 password;
    std::int64_t buyInMin = 0;
    std::int64_t buyInMax = 0;
    std::unique_ptr<CTableInfoPermanent> mixedGame;
};

CTablesStore::CTablesStore(const CAccountStore& account) : m_account(account) {}

CTablesStore::~CTablesStore()
{
    CCriticalSectionLocker lock(m_lock);
    m_tables.clear();
}

CTablesStore::TableEntry& CTablesStore::obtainEntry(std::uint64_t tableId)
{
    std::unique_ptr<TableEntry>& slot = m_tables[tableId];
    if (!slot) {
        slot = std::make_unique<TableEntry>();
        slot->tableId = tableId;
        // A never-described table reads as game type 0, so that history lookups can tell it apart.
        slot->description.gameType = 0;
    }
    return *slot;
}

const CTablesStore::TableEntry* CTablesStore::find(std::uint64_t tableId) const
{
    const auto it = m_tables.find(tableId);
    return it == m_tables.end() ? nullptr : it->second.get();
}

CTablesStore::TableEntry* CTablesStore::find(std::uint64_t tableId)
{
    const auto it = m_tables.find(tableId);
    return it == m_tables.end() ? nullptr : it->second.get();
}

CTableInfo CTablesStore::assemble(const TableEntry& entry) const
{
    CTableInfo info;
    static_cast<CTableInfoPermanent&>(info) = entry.description;
    static_cast<CTableInfoState&>(info) = entry.state;
    info.gaFlags = entry.groupActivity.gaFlags;
    info.gactivities = entry.groupActivity.gactivities;
    static_cast<CAttributesMixin&>(info) = entry.attributes;
    info.tableId = entry.tableId;
    return info;
}

// ---- readers

CTableInfo CTablesStore::getTableInfo(std::uint64_t tableId) const
{
    CCriticalSectionLocker lock(m_lock);
    const TableEntry* entry = find(tableId);
    return entry ? assemble(*entry) : CTableInfo();
}

CTableInfoPermanent CTablesStore::getTableDescription(std::uint64_t tableId) const
{
    CCriticalSectionLocker lock(m_lock);
    const TableEntry* entry = find(tableId);
    return entry ? entry->description : CTableInfoPermanent();
}

CTableInfoState CTablesStore::getTableState(std::uint64_t tableId) const
{
    CCriticalSectionLocker lock(m_lock);
    const TableEntry* entry = find(tableId);
    return entry ? entry->state : CTableInfoState();
}

CTableInfoPermanent CTablesStore::getMixedGameDescription(std::uint64_t tableId) const
{
    CCriticalSectionLocker lock(m_lock);
    const TableEntry* entry = find(tableId);
    if (!entry)
        return CTableInfoPermanent();
    return entry->mixedGame ? *entry->mixedGame : entry->description;
}

bool CTablesStore::isKnown(std::uint64_t tableId) const
{
    CCriticalSectionLocker lock(m_lock);
    return find(tableId) != nullptr;
}

bool CTablesStore::isTableClosed(std::uint64_t tableId) const
{
    CCriticalSectionLocker lock(m_lock);
    const TableEntry* entry = find(tableId);
    return entry && entry->closed;
}

bool CTablesStore::isTableStale(std::uint64_t tableId) const
{
    CCriticalSectionLocker lock(m_lock);
    const TableEntry* entry = find(tableId);
    return entry && entry->stale;
}

bool CTablesStore::isFastFoldTable(std::uint64_t tableId) const
{
    CCriticalSectionLocker lock(m_lock);
    const TableEntry* entry = find(tableId);
    return entry && entry->description.hasTableFlag(CTableFlagsMixin::kFastFold);
}

std::vector<CTablePlayerInfo> CTablesStore::getSeatedPlayers(std::uint64_t tableId) const
{
    CCriticalSectionLocker lock(m_lock);
    const TableEntry* entry = find(tableId);
    return entry ? entry->seated : std::vector<CTablePlayerInfo>();
}

std::vector<CTablePlayerInfo> CTablesStore::getWaitingPlayers(std::uint64_t tableId) const
{
    CCriticalSectionLocker lock(m_lock);
    const TableEntry* entry = find(tableId);
    return entry ? entry->waiting : std::vector<CTablePlayerInfo>();
}

std::vector<std::pair<std::uint64_t, std::uint32_t>> CTablesStore::getGameIds(std::uint64_t tableId) const
{
    CCriticalSectionLocker lock(m_lock);
    const TableEntry* entry = find(tableId);
    return entry ? entry->gameIds : std::vector<std::pair<std::uint64_t, std::uint32_t>>();
}

CStringUtf8 CTablesStore::getTablePassword(std::uint64_t tableId) const
{
    CCriticalSectionLocker lock(m_lock);
    const TableEntry* entry = find(tableId);
    return entry ? entry->password : CStringUtf8();
}

std::pair<std::int64_t, std::int64_t> CTablesStore::getBuyInRange(std::uint64_t tableId) const
{
    CCriticalSectionLocker lock(m_lock);
    const TableEntry* entry = find(tableId);
    if (!entry)
        return {0, 0};
    if (entry->description.isClubTable)
        return {entry->description.minBuyinAmount, entry->description.maxBuyinAmount};
    return {entry->buyInMin, entry->buyInMax};
}

template <class Pick>
std::vector<CTableInfo> CTablesStore::collect(Pick pick) const
{
    CCriticalSectionLocker lock(m_lock);
    std::vector<CTableInfo> result;
    for (const auto& [id, entry] : m_tables)
        if (!entry->stale && entry->description.tournamentId == 0 && pick(entry->description))
            result.push_back(assemble(*entry));
    return result;
}

std::vector<CTableInfo> CTablesStore::getCashTables(std::int32_t gameType) const
{
    return collect([&](const CTableInfoPermanent& d) { return gameType == 0 || d.gameType == gameType; });
}

std::vector<CTableInfo> CTablesStore::getClubTables(std::uint64_t clubId, std::int32_t gameType) const
{
    return collect([&](const CTableInfoPermanent& d) {
        return (gameType == 0 || d.gameType == gameType) && d.isClubTable && d.club == clubId;
    });
}

// The list is copied under the lock and walked after it is left: the games store is asked
// for each candidate and takes its own lock, which comes before this store's in the lock order.
std::uint64_t CTablesStore::searchGames(std::uint64_t tableId, std::uint32_t entryIdx, bool onlyComplete, Walk walk,
                                        const std::uint64_t* from) const
{
    std::vector<std::pair<std::uint64_t, std::uint32_t>> games;
    bool fastFold = false;
    {
        CCriticalSectionLocker lock(m_lock);
        const TableEntry* entry = find(tableId);
        if (!entry)
            return 0;
        games = entry->gameIds;
        fastFold = entry->description.hasTableFlag(CTableFlagsMixin::kFastFold);
    }
    if (walk == Walk::Backward)
        std::reverse(games.begin(), games.end());
    auto it = games.begin();
    if (from) {
        it = std::find(games.begin(), games.end(), std::make_pair(*from, entryIdx));
        if (it == games.end())
            return 0;
        ++it;
    }
    // Only the backward walk from a game (the "previous game" of a history view) skips the
    // fast-fold games that never got past their first state.
    const bool skipShort = fastFold && from && walk == Walk::Backward;
    for (; it != games.end(); ++it) {
        if (it->second != entryIdx || (from && it->first == *from))
            continue;
        if (onlyComplete || skipShort) {
            const GameFacts facts = m_gameFacts ? m_gameFacts(it->first) : GameFacts();
            if (onlyComplete && !facts.complete)
                continue;
            if (skipShort && facts.count < 2)
                continue;
        }
        return it->first;
    }
    return 0;
}

std::uint64_t CTablesStore::findFirstGameId(std::uint64_t tableId, std::uint32_t entryIdx, bool onlyComplete) const
{
    return searchGames(tableId, entryIdx, onlyComplete, Walk::Forward, nullptr);
}

std::uint64_t CTablesStore::findLastGameId(std::uint64_t tableId, std::uint32_t entryIdx, bool onlyComplete) const
{
    return searchGames(tableId, entryIdx, onlyComplete, Walk::Backward, nullptr);
}

std::uint64_t CTablesStore::findNextGameId(std::uint64_t tableId, std::uint32_t entryIdx, std::uint64_t gameId,
                                           bool onlyComplete) const
{
    return searchGames(tableId, entryIdx, onlyComplete, Walk::Forward, &gameId);
}

std::uint64_t CTablesStore::findPreviousGameId(std::uint64_t tableId, std::uint32_t entryIdx, std::uint64_t gameId,
                                               bool onlyComplete) const
{
    return searchGames(tableId, entryIdx, onlyComplete, Walk::Backward, &gameId);
}

CTableInfo CTablesStore::takePendingTable(std::uint64_t tableId)
{
    CTableInfo result;
    if (tableId == 0)
        return result;
    bool taken = false;
    {
        CCriticalSectionLocker lock(m_lock);
        const auto it = m_pendingTables.find(tableId);
        if (it != m_pendingTables.end()) {
            result = it->second;
            m_pendingTables.erase(it);
            taken = true;
        }
    }
    if (taken && !isKnown(tableId))
        applyTableInfo(result);
    return result;
}

void CTablesStore::getAcceptedExchangeRate(std::uint64_t tableId, AcceptedRate& out) const
{
    CCriticalSectionLocker lock(m_lock);
    const auto it = m_acceptedRates.find(tableId);
    if (it != m_acceptedRates.end())
        out = it->second;
}

// ---- writers

void CTablesStore::applyDescriptionLocked(TableEntry& entry, const CTableInfoPermanent& description)
{
    entry.description = description;
    entry.description.tableId = entry.tableId;
    entry.stale = false;
    if (entry.description.runItTwiceMode == '_')
        entry.description.lowerRowsNumber = 1;
    if (m_anonymizeNames)
        entry.description.name.clear();
    if (entry.mixedGame && entry.mixedGame->tableId == entry.tableId) {
        // The current stakes of a mixed game come only from its game changes.
        CTableInfoPermanent mixed = entry.description;
        mixed.gameType = entry.mixedGame->gameType;
        mixed.potType = entry.mixedGame->potType;
        mixed.smallBlind = entry.mixedGame->smallBlind;
        mixed.bigBlind = entry.mixedGame->bigBlind;
        mixed.maxBetThreshold = entry.mixedGame->maxBetThreshold;
        *entry.mixedGame = mixed;
    }
}

void CTablesStore::applyTableInfo(const CTableInfo& record)
{
    if (record.isUnchanged())
        return;
    CTableInfoPermanent description = record;
    if (record.gameType == kMixedGameType) {
        // A lobby update of a mixed-game table carries the stakes of its first game; keep ours.
        const CTableInfoPermanent stored = getTableDescription(record.tableId);
        if (stored.tableId == record.tableId) {
            description.smallBlind = stored.smallBlind;
            description.bigBlind = stored.bigBlind;
            description.maxBetThreshold = stored.maxBetThreshold;
        }
    }
    {
        CCriticalSectionLocker lock(m_lock);
        applyDescriptionLocked(obtainEntry(record.tableId), description);
    }
    setTableState(record);
    {
        CCriticalSectionLocker lock(m_lock);
        obtainEntry(record.tableId).attributes = record;
    }
    {
        CCriticalSectionLocker lock(m_lock);
        TableEntry& entry = obtainEntry(record.tableId);
        entry.groupActivity.gaFlags = record.gaFlags;
        entry.groupActivity.gactivities = record.gactivities;
        if (record.tournamentId == 0 && record.club == 0) {
            entry.buyInMin = record.minCash;
            entry.buyInMax = record.maxCash;
        }
    }
}

void CTablesStore::applyTableInfoAndMark(const CTableInfo& info, bool stale)
{
    CCriticalSectionLocker lock(m_lock);
    applyTableInfo(info);
    if (TableEntry* entry = find(info.tableId))
        entry->stale = stale;
}

void CTablesStore::applyHistoryTableInfo(std::uint64_t gameId, const CTableInfo& info)
{
    CCriticalSectionLocker lock(m_lock);
    const TableEntry* known = find(info.tableId);
    if (!known || known->description.gameType == 0) {
        applyTableInfo(info);
        obtainEntry(info.tableId).stale = true;
    }
    if (info.tableId != 0 && gameId != 0)
        addGameId(info.tableId, 0, gameId);
}

void CTablesStore::applyTablesList(const std::vector<CTableInfo>& tables, std::int32_t gameType, bool isTournament)
{
    CCriticalSectionLocker lock(m_lock);
    VEX_LOG_INFO(s_logger(), "Applying tables, size = " << tables.size() << ", game type = " << gameType
                                                         << ", is tournament = " << (isTournament ? 1 : 0));
    if (!isTournament) {
        const std::vector<CTableInfo> known = getCashTables(gameType);
        VEX_LOG_INFO(s_logger(), "Checking existing cash tables, size = " << known.size());
        for (const CTableInfo& table : known) {
            if (table.isClubTable || isIn(tables, table.tableId))
                continue;
            // Kept (with its password, games and players) until a later list confirms it again.
            obtainEntry(table.tableId).stale = true;
            VEX_LOG_WARN(s_logger(), "Cash table with ID = " << table.tableId << " removed");
        }
    }
    for (const CTableInfo& table : tables) {
        applyTableInfo(table);
        if (TableEntry* entry = find(table.tableId))
            entry->stale = false;
    }
}

void CTablesStore::applyClubTablesList(const std::vector<CTableInfo>& tables, std::int32_t gameType,
                                       std::uint64_t clubId, bool partial)
{
    CCriticalSectionLocker lock(m_lock);
    if (!partial)
        for (const CTableInfo& table : getClubTables(clubId, gameType))
            if (!isIn(tables, table.tableId))
                eraseTable(table.tableId);
    for (const CTableInfo& table : tables) {
        applyTableInfo(table);
        if (TableEntry* entry = find(table.tableId))
            entry->stale = false;
    }
}

void CTablesStore::setTableDescription(const CTableInfoPermanent& description)
{
    CCriticalSectionLocker lock(m_lock);
    applyDescriptionLocked(obtainEntry(description.tableId), description);
}

void CTablesStore::setTableState(const CTableInfoState& state)
{
    CCriticalSectionLocker lock(m_lock);
    TableEntry& entry = obtainEntry(state.tableId);
    // The cash amounts are the table's own figures; only setCashAmounts changes them.
    const Funds cash[] = {entry.state.minCash, entry.state.maxCash, entry.state.avgCash};
    entry.state = state;
    entry.state.tableId = state.tableId;
    entry.state.minCash = cash[0];
    entry.state.maxCash = cash[1];
    entry.state.avgCash = cash[2];
    entry.stale = false;
}

void CTablesStore::setCashAmounts(std::uint64_t tableId, std::int64_t cash1, std::int64_t cash2, std::int64_t cash3)
{
    CCriticalSectionLocker lock(m_lock);
    if (TableEntry* entry = find(tableId)) {
        entry->state.minCash = cash1;
        entry->state.maxCash = cash2;
        entry->state.avgCash = cash3;
    }
}

void CTablesStore::setMixedGameDescription(std::uint64_t tableId, std::int32_t gameType, std::int32_t potType,
                                           std::int64_t smallBlind, std::int64_t bigBlind,
                                           std::int64_t maxBetThreshold)
{
    CCriticalSectionLocker lock(m_lock);
    TableEntry* entry = find(tableId);
    if (!entry)
        return;
    if (!entry->mixedGame)
        entry->mixedGame = std::make_unique<CTableInfoPermanent>(entry->description);
    else if (entry->mixedGame->tableId != entry->tableId)
        *entry->mixedGame = entry->description;
    entry->mixedGame->gameType = gameType;
    entry->mixedGame->potType = potType;
    entry->mixedGame->smallBlind = smallBlind;
    entry->mixedGame->bigBlind = bigBlind;
    entry->mixedGame->maxBetThreshold = maxBetThreshold;
}

void CTablesStore::setSeatedPlayers(std::uint64_t tableId, const std::vector<CTablePlayerInfo>& players)
{
    CCriticalSectionLocker lock(m_lock);
    obtainEntry(tableId).seated = players;
}

void CTablesStore::setWaitingPlayers(std::uint64_t tableId, const std::vector<CTablePlayerInfo>& players)
{
    CCriticalSectionLocker lock(m_lock);
    obtainEntry(tableId).waiting = players;
}

void CTablesStore::mergeSeatedPlayers(std::uint64_t tableId, const std::vector<CTablePlayerInfo>& players)
{
    CCriticalSectionLocker lock(m_lock);
    std::vector<CTablePlayerInfo>& stored = obtainEntry(tableId).seated;
    if (stored.empty()) {
        stored = players;
        return;
    }
    for (const CTablePlayerInfo& incoming : players) {
        const auto match = std::find_if(stored.begin(), stored.end(), [&](const CTablePlayerInfo& s) {
            return s.playerId == incoming.playerId && s.isPlayerEntryIdxValid() == incoming.isPlayerEntryIdxValid() &&
                   s.playerEntryIdx == incoming.playerEntryIdx;
        });
        if (match == stored.end()) {
            stored.push_back(incoming);
            continue;
        }
        // The identity a game state shows; the seat, the cash and the rest stay the table's.
        match->displayName = incoming.displayName;
        match->entryState = incoming.entryState;
        match->entryCnt = incoming.entryCnt;
        match->extraEntryIdx = incoming.extraEntryIdx;
        match->playerAvatar = incoming.playerAvatar;
        match->playerCountryId = incoming.playerCountryId;
        match->playerNick = incoming.playerNick;
        match->playerRate = incoming.playerRate;
        match->playerLevel = incoming.playerLevel;
        match->pro = incoming.pro;
        match->proColor = incoming.proColor;
    }
}

void CTablesStore::addSelfToWaitingList(std::uint64_t tableId)
{
    const std::uint64_t playerId = m_account.playerId();
    const RegisterInfo info = m_account.registerInfo();
    CCriticalSectionLocker lock(m_lock);
    std::vector<CTablePlayerInfo>& waiting = obtainEntry(tableId).waiting;
    if (std::any_of(waiting.begin(), waiting.end(), [&](const CTablePlayerInfo& p) { return p.playerId == playerId; }))
        return;
    CTablePlayerInfo self;
    self.playerId = playerId;
    self.playerNick = info.nickName;
    self.playerRate = static_cast<std::uint32_t>(m_account.playerRate());
    self.playerAvatar = info.avatar;
    self.playerLevel = info.playerLevel;
    self.pro = info.pro;
    self.proColor = info.proColor;
    self.displayName = info.displayName;
    self.playerCountryId = info.countryId;
    self.playerName = info.firstName;
    self.playerFamilyName = info.familyName;
    waiting.push_back(self);
}

void CTablesStore::removeSelfFromWaitingList(std::uint64_t tableId)
{
    const std::uint64_t playerId = m_account.playerId();
    CCriticalSectionLocker lock(m_lock);
    std::vector<CTablePlayerInfo>& waiting = obtainEntry(tableId).waiting;
    const auto it =
        std::find_if(waiting.begin(), waiting.end(), [&](const CTablePlayerInfo& p) { return p.playerId == playerId; });
    if (it != waiting.end())
        waiting.erase(it);
}

void CTablesStore::addGameId(std::uint64_t tableId, std::uint32_t entryIdx, std::uint64_t gameId)
{
    if (tableId == 0 || gameId == 0)
        return;
    CCriticalSectionLocker lock(m_lock);
    auto& games = obtainEntry(tableId).gameIds;
    const std::pair<std::uint64_t, std::uint32_t> pair{gameId, entryIdx};
    const auto at = std::lower_bound(games.begin(), games.end(), pair);
    if (at == games.end() || *at != pair)
        games.insert(at, pair);
}

void CTablesStore::setTablePassword(std::uint64_t tableId, const CStringUtf8& password)
{
    CCriticalSectionLocker lock(m_lock);
    TableEntry& entry = obtainEntry(tableId);
    entry.password = password;
    // Tables spawned from a template share its password until the template has its own.
    const std::uint64_t templateId = entry.description.templateTableId;
    if (templateId == 0)
        return;
    if (TableEntry* templateEntry = find(templateId); templateEntry && templateEntry->password.empty())
        templateEntry->password = password;
}

void CTablesStore::markStale(std::uint64_t tableId)
{
    CCriticalSectionLocker lock(m_lock);
    if (TableEntry* entry = find(tableId))
        entry->stale = true;
}

void CTablesStore::markClosed(std::uint64_t tableId)
{
    CCriticalSectionLocker lock(m_lock);
    if (TableEntry* entry = find(tableId))
        entry->closed = true;
}

void CTablesStore::eraseTable(std::uint64_t tableId)
{
    CCriticalSectionLocker lock(m_lock);
    m_tables.erase(tableId);
    m_acceptedRates.erase(tableId);
}

void CTablesStore::putPendingTable(const CTableInfo& info)
{
    CCriticalSectionLocker lock(m_lock);
    m_pendingTables.insert_or_assign(info.tableId, info);
}

void CTablesStore::setAcceptedExchangeRate(std::uint64_t tableId, const AcceptedRate& rate)
{
    CCriticalSectionLocker lock(m_lock);
    m_acceptedRates[tableId] = rate;
}

} // namespace Poker::cdm
