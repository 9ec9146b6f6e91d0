// Store work the tournament handlers share: player lists (gathered page by page, with the
// player's own entries added), tables, prizes, a tournament instance the player was registered
// into, and the tournaments lists. Everything the model's lock guards is copied under it and
// the lock is released before a store, a sender or the notification queue is called.

#include "cdm/connection/CServerCB.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/engine/HandlerFields.h"
#include "cdm/notifications/CNotification.h"
#include "protocol/records/CTableInfo.h"

#include <algorithm>
#include <optional>

namespace Poker::cdm {

using vex::base::CCriticalSectionLocker;

namespace {

constexpr int kRegisterInTournament = 45;
constexpr std::uint32_t kFlagUnionTournament = 0x4000000;

bool isSameEntry(const CPlayerInTournamentInfo& a, const CPlayerInTournamentInfo& b) noexcept
{
    return a.playerId == b.playerId && a.playerEntryIdx == b.playerEntryIdx;
}

} // namespace

void CClientDataModel::onTournamentPlayersPage(const CMessage& message)
{
    const std::uint64_t tournamentId = field::id(message, "tournamentId");
    const std::vector<CPlayerInTournamentInfo>& page = field::list<CPlayerInTournamentInfo>(message, "players");
    const int total = field::int32(message, "totalAmount");
    const int offset = field::int32(message, "offset");

    // What to do next is decided under the lock; the store and the sender are called after it.
    std::optional<std::vector<CPlayerInTournamentInfo>> complete;
    std::optional<TournamentPlayersCollection> next;
    {
        CCriticalSectionLocker lock(m_lock);
        const auto it = m_tournamentPlayerRequests.find(tournamentId);
        if (it == m_tournamentPlayerRequests.end() || static_cast<int>(page.size()) >= total) {
            complete.emplace();
            complete->reserve(static_cast<std::size_t>(std::max(total, 0)));
            complete->assign(page.begin(), page.end());
        } else {
            std::vector<CPlayerInTournamentInfo>& gathered = it->second.players;
            if (gathered.empty())
                gathered.reserve(static_cast<std::size_t>(std::max(total, 0)));
            gathered.insert(gathered.end(), page.begin(), page.end());
            if (static_cast<int>(gathered.size()) < total)
                next = TournamentPlayersCollection{it->second.requester, it->second.sortBy, it->second.pageSize, {}};
            else
                complete = gathered;
        }
    }
    if (next) {
        const int pageSize = next->pageSize;
        requestTournamentPlayers(tournamentId, offset + pageSize, std::min(total - pageSize - offset, pageSize),
                                 next->sortBy, next->requester, false, true);
        return;
    }
    mergeOwnTournamentPlayers(tournamentId, std::move(*complete), message);
}

void CClientDataModel::mergeOwnTournamentPlayers(std::uint64_t tournamentId,
                                                 std::vector<CPlayerInTournamentInfo> players,
                                                 const CMessage& message)
{
    std::vector<CPlayerInTournamentInfo> own = field::list<CPlayerInTournamentInfo>(message, "ownPlayers");
    const std::uint64_t me = m_account.playerId();
    for (const CPlayerInTournamentInfo& p : players) {
        if (own.empty())
            break;
        if (p.playerId != me)
            continue;
        const auto it = std::find_if(own.begin(), own.end(), [&](const auto& o) { return isSameEntry(o, p); });
        if (it != own.end())
            own.erase(it);
    }
    players.insert(players.end(), own.begin(), own.end());
    applyTournamentPlayers(tournamentId, std::move(players));
    seatTournamentPlayers(tournamentId);
    {
        CCriticalSectionLocker lock(m_lock);
        m_tournamentPlayerRequests.erase(tournamentId);
    }
    pushNotification(std::make_unique<CNotification>(ntTournamentChanged, tournamentId));
}

void CClientDataModel::applyTournamentPlayers(std::uint64_t tournamentId, std::vector<CPlayerInTournamentInfo> players)
{
    const bool anonymize = lobbySettings().anonymizePlayerNameChars > 0;
    const std::uint64_t me = m_account.playerId();
    for (CPlayerInTournamentInfo& p : players) {
        if (anonymize) {
            p.playerNick = anonymizedName(p.playerId, p.playerNick);
            p.displayName = anonymizedName(p.playerId, p.displayName);
        }
        if (me != 0 && p.playerId == me && !p.isUnchanged() && p.tableId != 0)
            m_tournaments.setPlayerConfirmed(tournamentId, static_cast<unsigned>(p.playerEntryIdx), true);
    }
    m_tournaments.setTournamentPlayers(tournamentId, players);
    pushNotification(std::make_unique<CNotification>(ntTournamentPlayersChanged, tournamentId));
}

void CClientDataModel::applyTournamentTables(std::uint64_t tournamentId, const std::vector<CTableInfo>& tables)
{
    std::vector<std::uint64_t> ids;
    ids.reserve(tables.size());
    for (const CTableInfo& table : tables) {
        ids.push_back(table.tableId);
        if (table.kind == 1)
            m_tables.setCashAmounts(table.tableId, table.minCash, table.maxCash, table.avgCash);
    }
    m_tournaments.setPlayerTableIds(tournamentId, ids);
}

void CClientDataModel::applyPrizeDistribution(CServerCB* server, std::uint64_t tournamentId, const CMessage& response)
{
    m_tournaments.setPrizeDistribution(
        tournamentId, field::list<CTournamentPrizeDistribution>(response, "distributionTable"),
        field::list<CTournamentFuturePrizeDistribution>(response, "futurePrizeDistributionTable"));
    auto changed = std::make_unique<CNotification>(ntTournamentPrizeDistribution, tournamentId);
    changed->setTag(server ? server->tag() : m_lobby.tag());
    pushNotification(std::move(changed));
}

void CClientDataModel::addRegisteredInstance(const CMessage& request, std::uint64_t tournamentId)
{
    if (request.typeId() != kRegisterInTournament)
        return;
    const std::uint64_t askedId = field::id(request, "tournamentId");
    CTournamentInfoEx instance = m_tournaments.getTournamentInfo(askedId);
    if (instance.tournamentId == 0 || instance.tournamentId == tournamentId)
        return;
    instance.templateTournamentId = instance.tournamentId;
    instance.tournamentId = tournamentId;
    instance.state = 'G';
    ++instance.numPlayersActive;
    ++instance.numPlayers;
    instance.playerRegistered = true;
    m_tournaments.setTournamentInfo(instance);
}

template <class Info>
CClientDataModel::ListedTournaments CClientDataModel::applyList(const std::vector<Info>& items, std::uint64_t clubId,
                                                                const std::vector<std::uint64_t>& candidates)
{
    ListedTournaments listed;
    std::vector<std::uint64_t> all;
    all.reserve(items.size());
    for (const Info& item : items) {
        if (!(item.isUnchanged() && m_tournaments.isKnown(item.tournamentId)))
            m_tournaments.mergeListItem(item); // the list's part of an extended record
        m_tournaments.markTournamentListed(item.tournamentId);
        ((item.flags & kFlagUnionTournament) ? listed.unionIds : listed.ids).push_back(item.tournamentId);
        all.push_back(item.tournamentId);
    }
    std::sort(all.begin(), all.end());
    for (const std::uint64_t id : candidates)
        if (!std::binary_search(all.begin(), all.end(), id) && m_tournaments.getTournamentInfo(id).clubId == clubId)
            m_tournaments.markTournamentUnlisted(id);
    m_tournaments.purgeUnlisted();
    return listed;
}

CClientDataModel::ListedTournaments
CClientDataModel::applyTournamentsList(const std::vector<CTournamentInfo>& items, std::uint64_t clubId,
                                       const std::vector<std::uint64_t>& candidates)
{
    return applyList(items, clubId, candidates);
}

CClientDataModel::ListedTournaments
CClientDataModel::applyTournamentsListEx(const std::vector<CTournamentInfoEx>& items, std::uint64_t clubId,
                                         const std::vector<std::uint64_t>& candidates)
{
    return applyList(items, clubId, candidates);
}

} // namespace Poker::cdm
