// The lobby file and the lobby running its tables with bots.
#include "CPracticeLobby.h"
#include "LobbyFile.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

using namespace velmora::practice;

TEST(LobbyFile, TheShippedLobbyHasBothGamesAtSeveralStakesAndSizes)
{
    const LobbyFile file = readLobbyFile(defaultLobbyJson());
    std::set<int> games;
    std::set<Chips> stakes;
    std::set<int> sizes;
    for (const TableConfig& t : file.tables) {
        games.insert(t.gameType * 2 + (t.limit == Limit::kPotLimit ? 1 : 0));
        stakes.insert(t.bigBlind);
        sizes.insert(t.seats);
    }
    EXPECT_TRUE(games.count('H' * 2) && games.count('O' * 2 + 1)) << "no-limit hold'em and pot-limit Omaha";
    EXPECT_GE(stakes.size(), 3u);
    EXPECT_GE(sizes.size(), 3u);
    EXPECT_FALSE(file.botNames.empty());
}

TEST(LobbyFile, TablesTheEngineCannotDealAreRefused)
{
    const std::string good = R"("id": 1, "name": "t", "game": "holdem", "limit": "no-limit", "smallBlind": 1,
        "bigBlind": 2, "seats": 6, "minBuyIn": 40, "maxBuyIn": 200, "turnSeconds": 20, "bots": 3)";
    auto file = [&](const std::string& change) { return QByteArray::fromStdString(R"({"tables": [{)" + good + change + "}]}"); };
    ASSERT_EQ(readLobbyFile(file("")).tables.size(), 1u);
    const char* const bad[] = {
        R"(, "game": "stud")", R"(, "limit": "fixed")", R"(, "smallBlind": 3)", R"(, "smallBlind": 0)",
        R"(, "seats": 1)",     R"(, "seats": 11)",      R"(, "minBuyIn": 1)",   R"(, "maxBuyIn": 39)",
        R"(, "bots": 6)",      R"(, "id": 0)",          R"(, "bigBlind": 2.5)", R"(, "turnSeconds": "x")",
    };
    for (const char* change : bad)
        EXPECT_THROW(readLobbyFile(file(change)), std::runtime_error) << change;
    EXPECT_THROW(readLobbyFile(QByteArray::fromStdString(R"({"tables": [{)" + good + "}, {" + good + "}]}")),
                 std::runtime_error)
        << "repeated id";
    EXPECT_THROW(readLobbyFile("{"), std::runtime_error);
    EXPECT_THROW(readLobbyFile(R"({"tables": []})"), std::runtime_error);
}

TEST(PracticeLobby, TablesDealWithBotsAndTimeOutAnIdlePerson)
{
    const LobbyFile file = readLobbyFile(defaultLobbyJson());
    CPracticeLobby lobby(file.tables, file.botNames, 99, {100, 500});
    CPracticeTable* table = lobby.find(1001);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(lobby.find(4242), nullptr);
    // A person sits down and never acts: every turn of theirs times out, the table goes on.
    int freeSeat = 0;
    while (!table->seats()[static_cast<std::size_t>(freeSeat)].empty())
        ++freeSeat;
    ASSERT_EQ(table->sit(freeSeat, 5, "person", 100, false), TableError::kNone);

    std::set<int> counts;
    int hands = 0;
    for (std::int64_t now = 0; now < 2'000'000; now += 100) {
        hands += lobby.tick(now);
        counts.insert(lobby.at(0).seatedCount());
    }
    EXPECT_GT(hands, 200);
    EXPECT_GT(counts.size(), 1u) << "player counts change between hands";
    // Still seated, and poorer by the blinds that the time-outs gave away.
    const auto& person = table->seats()[static_cast<std::size_t>(freeSeat)];
    EXPECT_EQ(person.player, 5u);
    EXPECT_LT(person.stack, 100);
    for (std::size_t i = 0; i < lobby.size(); ++i)
        EXPECT_LT(lobby.at(i).seatedCount(), lobby.at(i).config().seats + 1);
}
