// Practice tournaments run by the lobby's tables on a fixed clock: entries and their refusals,
// the sit-and-go filled by bots, blind levels, eliminations and prizes, and the scheduled
// tournament's late entries and table breaking.
#include "CPracticeLobby.h"
#include "CPracticeTournament.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace velmora::practice;

namespace {

// A lobby without cash tables that deals the tournament's tables, and the tournament.
struct Harness {
    explicit Harness(CPracticeTournament::Config config)
        : lobby({}, {"Bot"}, 11, CPracticeLobby::Timing{10, 20, false}),
          tournament(std::move(config), {"Ash", "Birch"}, hooks())
    {
    }

    CPracticeTournament::Hooks hooks()
    {
        CPracticeTournament::Hooks h;
        h.openTable = [this](const TableConfig& c) -> CPracticeTable& {
            ++opened;
            return lobby.addTable(c, CPracticeLobby::Timing{10, 20, false});
        };
        h.closeTable = [this](std::uint64_t id) { lobby.removeTable(id); };
        h.findTable = [this](std::uint64_t id) { return lobby.find(id); };
        h.changed = [](CPracticeTable&) {};
        h.seated = [this](const CPracticeTournament::Entrant& e) { seated.push_back(e.tableId); };
        h.finished = [this](const CPracticeTournament::Entrant& e) { finished.push_back(e); };
        h.levelChanged = [this] { levels.push_back(tournament.smallBlind()); };
        h.nextBotId = [this] { return nextBot++; };
        return h;
    }

    // Runs the clock in 10 ms steps until `done` or the limit.
    template <class Done>
    bool runUntil(Done done, std::int64_t limitMillis = 3'600'000)
    {
        for (; now < limitMillis; now += 10) {
            tournament.tick(now);
            lobby.tick(now);
            if (done())
                return true;
        }
        return false;
    }

    Chips chipsInPlay() const
    {
        Chips total = 0;
        for (const std::uint64_t id : tournament.tableIds())
            if (const CPracticeTable* t = const_cast<CPracticeLobby&>(lobby).find(id))
                total += t->totalChips();
        return total;
    }

    CPracticeLobby lobby;
    CPracticeTournament tournament;
    std::int64_t now = 0;
    int opened = 0;
    std::vector<std::uint64_t> seated;
    std::vector<CPracticeTournament::Entrant> finished;
    std::vector<Chips> levels;
    PlayerId nextBot = 0x7f80000000000000ull;
};

CPracticeTournament::Config sitAndGo()
{
    CPracticeTournament::Config c;
    c.id = 91;
    c.name = "SNG";
    c.maxPlayers = 6;
    c.botFillMillis = 100;
    c.handsPerLevel = 2;
    return c;
}

CPracticeTournament::Config scheduled()
{
    CPracticeTournament::Config c;
    c.id = 92;
    c.name = "Evening";
    c.sitAndGo = false;
    c.maxPlayers = 12;
    c.minPlayers = 4;
    c.startAtMillis = 1000;
    c.lateEntryMillis = 500;
    c.prizePercents = {50, 30, 20};
    return c;
}

using E = CPracticeTournament::EntryError;

} // namespace

TEST(PracticeTournament, EntriesAndRefusals)
{
    Harness h(sitAndGo());
    CPracticeTournament& t = h.tournament;
    EXPECT_EQ(t.enter(1, "alice", false, 0), E::kNone);
    EXPECT_EQ(t.enter(1, "alice", false, 0), E::kAlready);
    EXPECT_EQ(t.withdraw(2), E::kNotEntered);
    EXPECT_EQ(t.withdraw(1), E::kNone);
    EXPECT_TRUE(t.entrants().empty());
    for (PlayerId p = 1; p <= 6; ++p)
        ASSERT_EQ(t.enter(p, "p", false, 0), E::kNone);
    EXPECT_EQ(t.enter(7, "late", false, 0), E::kFull);
    t.tick(0);
    EXPECT_EQ(t.state(), CPracticeTournament::kRunning);
    EXPECT_EQ(t.withdraw(1), E::kStarted);
    EXPECT_EQ(t.enter(7, "late", false, 0), E::kClosed) << "a sit-and-go takes no late entries";
}

TEST(PracticeTournament, ASitAndGoIsFilledByBotsAndStartsWhenFull)
{
    Harness h(sitAndGo());
    h.tournament.tick(1000);
    EXPECT_TRUE(h.tournament.entrants().empty()) << "no bots before a person enters";
    ASSERT_EQ(h.tournament.enter(1, "alice", false, 1000), E::kNone);
    h.now = 1000;
    ASSERT_TRUE(h.runUntil([&] { return h.tournament.state() == CPracticeTournament::kRunning; }));
    EXPECT_GE(h.now, 1000 + 5 * 100) << "one bot every 100 ms";
    EXPECT_EQ(h.opened, 1);
    const auto ids = h.tournament.tableIds();
    ASSERT_EQ(ids.size(), 1u);
    const CPracticeTable& table = *h.lobby.find(ids[0]);
    EXPECT_EQ(table.seatedCount(), 6);
    EXPECT_EQ(table.config().tournamentId, 91u);
    EXPECT_EQ(table.config().smallBlind, 100) << "the default level table's first level";
    EXPECT_EQ(table.config().bigBlind, 200);
    EXPECT_EQ(h.chipsInPlay(), 6 * 3000);
    EXPECT_EQ(h.seated.size(), 6u);
}

TEST(PracticeTournament, PlayedOutThePlacesArePaidAndTheBlindsRise)
{
    Harness h(sitAndGo());
    for (PlayerId p = 0; p < 6; ++p)
        ASSERT_EQ(h.tournament.enter(0x7f80000000001000ull + p, "bot", true, 0), E::kNone);
    bool conserved = true;
    ASSERT_TRUE(h.runUntil([&] {
        if (h.tournament.state() == CPracticeTournament::kRunning && h.chipsInPlay() != 6 * 3000 &&
            h.tournament.remaining() == 6)
            conserved = false;
        return h.tournament.state() == CPracticeTournament::kDone;
    }));
    EXPECT_TRUE(conserved);
    std::set<int> places;
    for (const auto& e : h.tournament.entrants())
        places.insert(e.place);
    EXPECT_EQ(places, (std::set<int>{1, 2, 3, 4, 5, 6}));
    ASSERT_EQ(h.finished.size(), 6u);
    EXPECT_EQ(h.finished.back().place, 1);
    // 6 x 100 in the pool: 65 % and 35 %.
    for (const auto& e : h.tournament.entrants())
        EXPECT_EQ(e.prize, e.place == 1 ? 390 : e.place == 2 ? 210 : 0) << e.place;
    // Levels of the default table, in order: 100, 150, 250, 400, ...
    ASSERT_GE(h.levels.size(), 2u);
    EXPECT_EQ(h.levels[0], 100);
    EXPECT_EQ(h.levels[1], 150);
    EXPECT_TRUE(std::is_sorted(h.levels.begin(), h.levels.end()));
    EXPECT_TRUE(h.tournament.tableIds().empty());
    EXPECT_EQ(h.lobby.size(), 0u) << "its tables are closed";
}

TEST(PracticeTournament, AScheduledTournamentTakesLateEntriesAndBreaksTables)
{
    Harness h(scheduled());
    CPracticeTournament& t = h.tournament;
    ASSERT_EQ(t.enter(1, "alice", false, 0), E::kNone);
    h.tournament.tick(999);
    EXPECT_EQ(t.state(), CPracticeTournament::kRegistering);
    h.tournament.tick(1000);
    ASSERT_EQ(t.state(), CPracticeTournament::kRunning);
    EXPECT_EQ(t.entrants().size(), 9u) << "bots up to one short of two full tables, less two";
    EXPECT_EQ(t.tableIds().size(), 2u);
    EXPECT_TRUE(t.lateEntryOpen(1499));
    EXPECT_EQ(t.enter(2, "bob", false, 1200), E::kNone);
    EXPECT_NE(t.entrant(2)->tableId, 0u) << "a late entry is seated at once";
    EXPECT_EQ(t.enter(3, "carol", false, 1500), E::kClosed);

    h.now = 1000;
    ASSERT_TRUE(h.runUntil([&] { return t.tableIds().size() == 1 || t.state() == CPracticeTournament::kDone; }));
    EXPECT_LE(t.remaining(), 6) << "a table breaks only when the rest fits at the others";
    ASSERT_TRUE(h.runUntil([&] { return t.state() == CPracticeTournament::kDone; }));
    for (const auto& e : t.entrants())
        EXPECT_EQ(e.prize, e.place == 1 ? 500 : e.place == 2 ? 300 : e.place == 3 ? 200 : 0) << e.place;
}
