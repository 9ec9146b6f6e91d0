// A reader of the kind tracking tools use, written apart from the writer: it reads back many
// generated hands and must find the players, actions and pots that were played.
#include "HandFixture.h"

#include "clientcore/handhistory/CHandHistoryTextWriter.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <random>
#include <sstream>
#include <regex>

using namespace hhtest;

namespace {

struct Action {
    std::string name;
    std::string verb;
    Funds amount = 0; // 0 when the line has none
    bool operator==(const Action&) const = default;
};

struct SeatLine {
    std::size_t seat;
    std::string name;
    Funds stack;
    bool operator==(const SeatLine&) const = default;
};

struct Hand {
    std::vector<SeatLine> seats;
    std::vector<Action> actions;
    Funds totalPot = 0;
};

// --- the reader --------------------------------------------------------------------------------

Funds cents(const std::string& text)
{
    const std::size_t dot = text.find('.');
    Funds value = std::stoll(text.substr(0, dot)) * 100;
    if (dot != std::string::npos)
        value += std::stoll((text.substr(dot + 1) + "00").substr(0, 2));
    return value;
}

std::vector<Hand> readHands(std::string text)
{
    static const std::regex seat(R"(^Seat (\d+): (.+) \(([0-9.]+) in chips\)$)");
    static const std::regex action(
        R"(^([^:]+): (folds|checks|calls|bets|raises|posts small blind|posts big blind)(?: ([0-9.]+))?(?: to [0-9.]+)?(?: and is all-in)?$)");
    static const std::regex pot(R"(^Total pot ([0-9.]+) )");
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);
    std::vector<Hand> hands;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find("\r\n\r\n\r\n", from);
        if (end == std::string::npos)
            end = text.size();
        Hand hand;
        std::istringstream block(text.substr(from, end - from));
        for (std::string line; std::getline(block, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            std::smatch m;
            if (std::regex_match(line, m, seat))
                hand.seats.push_back({std::stoul(m[1]) - 1, m[2], cents(m[3])});
            else if (std::regex_match(line, m, action))
                hand.actions.push_back({m[1], m[2], m[3].matched ? cents(m[3]) : 0});
            else if (std::regex_search(line, m, pot))
                hand.totalPot = cents(m[1]);
        }
        hands.push_back(std::move(hand));
        from = end + 6;
    }
    return hands;
}

// --- the generator ------------------------------------------------------------------------------

const char* const kNames[] = {"Ann", "Ben", "Cleo", "Dmitri", "Eve", "Fay"};

struct Generated {
    HandBuilder builder;
    Hand expected;
};

Generated generateHand(std::mt19937& random, std::uint64_t gameId)
{
    const std::size_t count = 2 + random() % 3;
    std::vector<Player> players;
    for (std::size_t i = 0; i < count; ++i)
        players.push_back({kNames[(gameId + i) % 6], 100 + i, static_cast<Funds>(1000 + random() % 50000)});
    const std::size_t dealer = random() % count;
    const std::size_t client = random() % count;
    Generated g{HandBuilder(gameId, players, 4, dealer, client), {}};
    HandBuilder& h = g.builder;
    Hand& e = g.expected;
    for (std::size_t i = 0; i < count; ++i)
        e.seats.push_back({i, players[i].nick, players[i].cash});
    std::vector<Funds> bets(count, 0);
    std::vector<bool> in(count, true);
    std::size_t remaining = count;
    // As a server tells a hand: the blinds come with the deal, then one state per action (the
    // data model groups the actions of one state by kind, which would change their order).
    bool eachAction = false;
    auto act = [&](std::size_t seat, std::int32_t code, const char* verb, Funds amount) {
        h.act(seat, code, amount);
        e.actions.push_back({players[seat].nick, verb, amount});
        bets[seat] += amount;
        e.totalPot += amount;
        if (eachAction)
            h.commit();
    };

    h.commit();
    const std::size_t sb = count == 2 ? dealer : (dealer + 1) % count;
    const std::size_t bb = (sb + 1) % count;
    act(sb, kSmallBlind, "posts small blind", 50);
    act(bb, kBigBlind, "posts big blind", 100);
    for (std::size_t i = 0; i < count; ++i)
        h.deal(i, i == client ? std::vector<int>{static_cast<int>(4 * i), static_cast<int>(4 * i + 1)}
                              : std::vector<int>{-1, -1});
    h.commit();
    eachAction = true;
    Funds current = 100;
    for (std::size_t k = 1; k <= count; ++k) {
        const std::size_t seat = (bb + k) % count;
        const unsigned roll = random() % 10;
        if (roll < 3 && remaining > 2 && seat != client) {
            act(seat, kFold, "folds", 0);
            in[seat] = false;
            --remaining;
        } else if (roll < 5 && current < 400) {
            current *= 2;
            act(seat, kRaise, "raises", current - bets[seat]);
        } else if (bets[seat] < current) {
            act(seat, kCall, "calls", current - bets[seat]);
        } else {
            act(seat, kCheck, "checks", 0);
        }
    }
    h.collect();
    h.commit();
    h.board({40, 41, 42});
    h.commit();
    bool bet = false;
    for (std::size_t k = 1; k <= count; ++k) {
        const std::size_t seat = (dealer + k) % count;
        if (!in[seat])
            continue;
        if (!bet && random() % 2) {
            act(seat, kBet, "bets", 100);
            bet = true;
        } else if (bet) {
            act(seat, kCall, "calls", 100);
        } else {
            act(seat, kCheck, "checks", 0);
        }
    }
    h.collect();
    h.commit();
    h.setTableState(2);
    h.commit();
    h.setTableState(3);
    const std::size_t winner = static_cast<std::size_t>(std::find(in.begin(), in.end(), true) - in.begin());
    h.award(winner, e.totalPot, 0);
    h.state().m_desk.m_pot = 0;
    h.commit();
    return g;
}

} // namespace

TEST(HandHistoryTracker, AReaderFindsThePlayersActionsAndPotsOfAHundredHands)
{
    QTemporaryDir dir;
    TestContext context;
    std::mt19937 random(20261217);
    std::vector<Hand> expected;
    const std::string folder = dir.path().toStdString() + "/p/";
    for (std::uint64_t gameId = 1; gameId <= 100; ++gameId) {
        Generated g = generateHand(random, gameId);
        g.builder.feed(context.games());
        ASSERT_TRUE(Poker::cc::CHandHistoryTextWriter(context, sunsetTable(), {}, gameId).writeHand(folder.c_str()));
        expected.push_back(std::move(g.expected));
    }
    const std::vector<Hand> read =
        readHands(readFile(folder + "HH20260307 Sunset 6 (#48211) - 0.50-1 - Real Money No Limit Hold_em.txt"));
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE("hand " + std::to_string(i + 1));
        EXPECT_EQ(read[i].seats, expected[i].seats);
        EXPECT_EQ(read[i].actions, expected[i].actions);
        EXPECT_EQ(read[i].totalPot, expected[i].totalPot);
    }
}
