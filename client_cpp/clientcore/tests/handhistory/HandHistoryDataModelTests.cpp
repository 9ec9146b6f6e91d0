// The writer over a live data model: a tournament hand takes its finishers and the table's
// number from the tournaments store.
#include "HandFixture.h"

#include "cdm/engine/CClientDataModel.h"
#include "clientcore/handhistory/CDataModelHandHistoryContext.h"
#include "clientcore/handhistory/CHandHistoryTextWriter.h"
#include "protocol/messages/CMessageFactory.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace hhtest;
using Poker::cc::CDataModelHandHistoryContext;
using Poker::cc::CHandHistoryTextWriter;

TEST(HandHistoryDataModel, TournamentHandsReadFinishersAndTableNumberFromTheTournamentsStore)
{
    Poker::cdm::CClientDataModel model(Poker::CMessageFactory::instance());
    CDataModelHandHistoryContext context(model);
    goldenFirstHand().feed(context.games());
    Poker::CTableInfoPermanent table = sunsetTable();
    table.tournamentId = 98765;
    Poker::CPlayerInTournamentInfo bob;
    bob.playerId = 1002;
    bob.tournamentId = 98765;
    bob.place = 3;
    model.tournaments().setTournamentPlayers(98765, {bob});

    // The table's number is its place among the player's tables of the tournament.
    model.tournaments().setPlayerTableIds(98765, {111, 48211});
    CHandHistoryTextWriter writer(context, table, {}, 777001);
    CHandHistoryTextWriter::Lines lines;
    ASSERT_TRUE(writer.formatLines(lines));
    ASSERT_GT(lines.size(), 2u);
    EXPECT_EQ(lines[1], "Table '98765 2'(48211) 4-max Seat #1 is the button");
    const auto summary = std::find(lines.begin(), lines.end(), "*** SUMMARY ***");
    ASSERT_NE(summary, lines.end());
    EXPECT_EQ(*(summary - 1), "Bob finished the tournament in 3rd place");
}
