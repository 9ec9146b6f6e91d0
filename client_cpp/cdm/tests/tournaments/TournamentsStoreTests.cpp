// The tournaments store on its own: list merges and the rules of tournaments that leave the
// lists, players and registrations, and that it never holds its lock while it asks a neighbour.

#include "cdm/notifications/CNotification.h"
#include "cdm/notifications/CNotificationQueue.h"
#include "cdm/notifications/NotificationType.h"
#include "cdm/stores/CAccountStore.h"
#include "cdm/tournaments/CTournamentsStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

namespace Poker::cdm {
namespace {

using vex::base::CStringUtf8;

CTournamentInfo item(std::uint64_t id, char state, std::uint32_t flags = 0)
{
    CTournamentInfo t;
    t.tournamentId = id;
    t.state = state;
    t.flags = flags;
    t.name = "Sunday";
    return t;
}

CTournamentInfoEx full(std::uint64_t id, char state, std::uint32_t flags = 0)
{
    return CTournamentInfoEx(item(id, state, flags));
}

CPlayerInTournamentInfo entry(std::uint64_t playerId, std::uint64_t entryIdx = 0, bool unchanged = false)
{
    CPlayerInTournamentInfo p;
    p.playerId = playerId;
    p.playerEntryIdx = entryIdx;
    p.playerNick = CStringUtf8("p").append(playerId);
    p.changeMode = unchanged ? CPlayerInTournamentInfo::kUnchanged : CPlayerInTournamentInfo::kFull;
    return p;
}

struct Store {
    Store() { account.setPlayerId(77); }
    CAccountStore account;
    CNotificationQueue queue;
    CTournamentsStore store{account, queue};
};

TEST(TournamentsStoreList, AnUnchangedItemOfAnUnknownTournamentCreatesNothing)
{
    Store s;
    CTournamentInfo unchanged = item(5, 'G');
    unchanged.changeMode = CTournamentInfo::kUnchanged;
    s.store.mergeListItem(unchanged);
    EXPECT_FALSE(s.store.isKnown(5));
}

TEST(TournamentsStoreList, AListItemNeverMovesAFullyKnownTournamentBack)
{
    Store s;
    s.store.setTournamentInfo(full(5, 'R', 0x1000 | 0x200));
    s.store.markTournamentUnlisted(5);
    ASSERT_TRUE(s.store.isTournamentUnlisted(5));

    s.store.mergeListItem(item(5, 'G'));
    EXPECT_EQ(s.store.getTournamentInfo(5).state, 'R');
    EXPECT_FALSE(s.store.isTournamentUnlisted(5));

    // Forward the item is merged; a finished one takes the item's flags as they are...
    s.store.mergeListItem(item(5, 'D'));
    EXPECT_EQ(s.store.getTournamentInfo(5).state, 'D');
    EXPECT_EQ(s.store.getTournamentInfo(5).flags, 0u);
    // ...a running one keeps the flags the list's short record lacks, a cancelled one does not.
    s.store.setTournamentInfo(full(6, 'R', 0x1000));
    s.store.mergeListItem(item(6, 'R'));
    EXPECT_EQ(s.store.getTournamentInfo(6).flags, 0x1000u);
    s.store.mergeListItem(item(6, 'C'));
    EXPECT_EQ(s.store.getTournamentInfo(6).flags, 0u);
}

TEST(TournamentsStoreList, AnEmptyTicketNameKeepsTheStoredOneAndAnonymousLobbiesHaveNoNames)
{
    Store s;
    CTournamentInfoEx named = full(5, 'G');
    named.grantTicketTemplateName = "Ticket";
    s.store.setTournamentInfo(named);
    s.store.mergeListItem(item(5, 'G'));
    EXPECT_EQ(s.store.getTournamentInfo(5).grantTicketTemplateName, "Ticket");
    EXPECT_EQ(s.store.getTournamentInfo(5).name, "Sunday");

    s.store.setAnonymizeNames(true);
    s.store.mergeListItem(item(5, 'G'));
    s.store.setTournamentInfo(full(6, 'G'));
    EXPECT_TRUE(s.store.getTournamentInfo(5).name.empty());
    EXPECT_TRUE(s.store.getTournamentInfo(6).name.empty());
}

TEST(TournamentsStoreList, StateOrder)
{
    struct Case {
        char stored, incoming;
        bool allowed;
    };
    const Case cases[] = {
        {'A', 'G', true}, {'R', 'R', true}, {'R', 'S', false}, {'D', 'A', false},
        {'D', 'C', true}, {'C', 'A', true}, {'R', 'W', true},  {'W', 'A', true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CTournamentsStore::isStateUpdateAllowed(c.stored, c.incoming), c.allowed)
            << c.stored << " -> " << c.incoming;
}

TEST(TournamentsStoreList, ColourMarks)
{
    const std::pair<const char*, const char*> cases[] = {
        {"3#FF8800", "3#FF8800"}, {"0#FF8800", "#FF8800"}, {"3#000000", "3#"},   {"0#00000000", ""},
        {"", ""},                 {"plain", "plain"},      {"x1#FF8800", "#FF8800"}, // a malformed number is dropped
        {"12#", "12#"},
    };
    for (const auto& [mark, expected] : cases)
        EXPECT_EQ(CTournamentsStore::normalizeColorMark(mark), expected) << mark;
}

TEST(TournamentsStoreList, TournamentsMissingFromTheListGoUnlessFinished)
{
    Store s;
    s.store.mergeListItem(item(1, 'G'));             // no lobby info: goes at once
    s.store.setTournamentInfo(full(2, 'G'));         // lobby info: marked, then purged
    s.store.setTournamentInfo(full(3, 'D'));         // finished: stays, out of the lists
    s.store.setTournamentInfo(full(4, 'G', 0x4));    // regular: stays
    CTournamentInfoEx balanced = full(5, 'G');
    balanced.balanced = 1;
    s.store.setTournamentInfo(balanced);             // balanced: stays
    for (std::uint64_t id = 1; id <= 5; ++id)
        s.store.markTournamentUnlisted(id);
    EXPECT_FALSE(s.store.isKnown(1));
    EXPECT_TRUE(s.store.isKnown(2));
    s.store.purgeUnlisted();
    EXPECT_FALSE(s.store.isKnown(2));
    for (std::uint64_t id : {3, 4, 5}) {
        EXPECT_TRUE(s.store.isKnown(id)) << id;
        EXPECT_TRUE(s.store.isTournamentUnlisted(id)) << id;
    }
    EXPECT_TRUE(s.store.getTournamentsList().empty());
}

TEST(TournamentsStoreList, ClearOnDisconnectPostsOnlyWhenItClearedSomething)
{
    Store s;
    s.store.setTournamentInfo(full(5, 'R'));
    s.store.clearOnDisconnect();
    EXPECT_TRUE(s.queue.takeAll().empty());

    s.store.setPlayerTableIds(5, {31});
    s.store.setTournamentPlayers(5, {entry(8)});
    s.store.clearOnDisconnect();
    const auto posted = s.queue.takeAll();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted.front()->type(), ntTournamentsListChanged);
    EXPECT_TRUE(s.store.getPlayerTableIds(5).empty());
    EXPECT_TRUE(s.store.getTournamentPlayers(5).empty());
    EXPECT_EQ(s.store.getTournamentInfo(5).state, 'R');
    EXPECT_EQ(s.store.getPlayerTournamentIds(8), std::vector<std::uint64_t>{5}) << "registrations stay";
}

TEST(TournamentsStorePlayers, EntriesSentUnchangedAreFilledFromTheCacheOrDropped)
{
    Store s;
    s.store.setTournamentPlayers(5, {entry(8, 0, true), entry(9, 0, true)});
    EXPECT_TRUE(s.store.getTournamentPlayers(5).empty());
    EXPECT_EQ(s.store.getPlayerTournamentIds(8), std::vector<std::uint64_t>{5});
    EXPECT_EQ(s.store.getPlayerTournamentIds(9), std::vector<std::uint64_t>{5});

    CPlayerInTournamentInfo rich = entry(8);
    rich.cash = 1500;
    s.store.setTournamentPlayers(5, {rich});
    s.store.setTournamentPlayers(5, {entry(8, 0, true)});
    const auto players = s.store.getTournamentPlayers(5);
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0].cash, 1500);
    EXPECT_TRUE(s.store.getPlayerTournamentIds(9).empty()) << "9 left the list";
}

TEST(TournamentsStorePlayers, RegistrationsFollowListsAndAnswers)
{
    Store s;
    s.store.setTournamentInfo(full(5, 'G'));
    EXPECT_TRUE(s.store.addRegistration(77, 5, "2026-01-01 10:00:00"));
    EXPECT_TRUE(s.store.addRegistration(77, 5, "2026-01-02 10:00:00"));
    EXPECT_EQ(s.store.getRegisteredStamp(5, 77), "2026-01-01 10:00:00");
    EXPECT_TRUE(s.store.getTournamentInfo(5).playerRegistered);
    EXPECT_FALSE(s.store.addRegistration(77, 6, "x")) << "unknown tournament: the caller asks for it";
    EXPECT_TRUE(s.store.addRegistration(0, 6, "x"));

    // A list without the player takes the tournament from its registrations, not the flag.
    s.store.setTournamentPlayers(5, {entry(8)});
    EXPECT_EQ(s.store.getPlayerTournamentIds(77), std::vector<std::uint64_t>{6});
    EXPECT_TRUE(s.store.getTournamentInfo(5).playerRegistered);

    s.store.removeRegistration(77, 6);
    EXPECT_TRUE(s.store.getPlayerTournamentIds(77).empty());
    s.store.removeRegistration(8, 5);
    EXPECT_FALSE(s.store.getTournamentInfo(5).playerRegistered);
}

TEST(TournamentsStorePlayers, EntriesOfAPlayer)
{
    Store s;
    CTournamentInfoEx t = full(5, 'R');
    t.playerEntryCnt = 2;
    s.store.setTournamentInfo(t);
    s.store.setTournamentPlayers(5, {entry(8, 0), entry(8, 1), entry(9)});
    s.store.setPlayerRegistrations(10, {5}, {""});
    EXPECT_EQ(s.store.countPlayerEntries(5, 77), 2u) << "the player's own count is the record's";
    EXPECT_EQ(s.store.countPlayerEntries(5, 8), 2u);
    EXPECT_EQ(s.store.countPlayerEntries(5, 10), 1u) << "registered, not in the list";
    EXPECT_EQ(s.store.countPlayerEntries(5, 11), 0u);
    EXPECT_EQ(s.store.countPlayerEntries(6, 8), 0u);
    s.store.setTournamentPlayers(5, {entry(8, 0), entry(8, 1), entry(9)});
    EXPECT_TRUE(s.store.getPlayerTournamentIds(10).empty()) << "a list without 10 takes its registration";

    CPlayerInTournamentInfo out = entry(8, 1);
    out.outLevel = 4;
    s.store.updateTournamentPlayer(5, out);
    EXPECT_EQ(s.store.getPlayerInTournament(5, 8, 1).outLevel, 4);
    s.store.updateTournamentPlayer(5, entry(12));
    EXPECT_EQ(s.store.getTournamentPlayers(5).size(), 4u);
    EXPECT_EQ(s.store.getPlayerTournamentIds(12), std::vector<std::uint64_t>{5});
}

TEST(TournamentsStorePlayers, SeatsAndConfirmation)
{
    Store s;
    EXPECT_EQ(s.store.releaseSeatedTable(31), 0u);
    s.store.setTournamentInfo(full(5, 'R'));
    s.store.addPlayerTableId(5, 31);
    s.store.addPlayerTableId(5, 31);
    s.store.addPlayerTableId(6, 32); // unknown tournament: nothing
    EXPECT_EQ(s.store.getPlayerTableIds(5), std::vector<std::uint64_t>{31});
    EXPECT_EQ(s.store.releaseSeatedTable(31), 5u);
    EXPECT_TRUE(s.store.getPlayerTableIds(5).empty());

    EXPECT_FALSE(s.store.isConfirmedInTournament(5));
    CPlayerInTournamentInfo own = entry(77);
    own.outLevel = 3;
    s.store.setTournamentPlayers(5, {own});
    EXPECT_TRUE(s.store.isConfirmedInTournament(5));
    s.store.setPlayerConfirmed(7, 0, true);
    EXPECT_TRUE(s.store.isConfirmedInTournament(7));
}

// The clubs store is asked after the tournaments store's lock is released: a query that reads
// the store from another thread must not wait for it.
TEST(TournamentsStoreLocks, TheClubQueryRunsWithoutTheStoresLock)
{
    Store s;
    CTournamentInfoEx club = full(5, 'G');
    club.clubId = 40;
    club.needClubOwnerConfirm = true;
    club.creatorId = 1;
    s.store.setTournamentInfo(club);
    s.store.setPlayerRegistrations(77, {5}, {""});
    bool readerFinished = false;
    s.store.setClubRequestQuery([&](std::uint64_t clubId, std::uint64_t tournamentId) -> std::optional<bool> {
        EXPECT_EQ(clubId, 40u);
        EXPECT_EQ(tournamentId, 5u);
        auto reader = std::async(std::launch::async, [&] { return s.store.getTournamentInfo(5).clubId; });
        readerFinished = reader.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
        return false; // a pending request the owner refused
    });
    EXPECT_FALSE(s.store.isPlayerRegistered(5, 77));
    EXPECT_TRUE(readerFinished);
}

} // namespace
} // namespace Poker::cdm
