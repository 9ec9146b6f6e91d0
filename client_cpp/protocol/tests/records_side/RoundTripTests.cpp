#include "protocol/tests/TestSupport.h"
#include "protocol/tests/records_side/SideRecordSamples.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Poker;
using namespace Poker::test::side;
using Poker::test::bytesOf;
using Poker::test::readBack;
using Poker::test::versionsAround;

namespace {

constexpr std::uint32_t kAll = 0xFFFFFFFFu;

CGameDoneCallback gameDone()
{
    CGameDoneCallback g;
    g.gameId = kBig + 1;
    g.tableId = 2;
    g.tournamentId = 3;
    g.totalRake = 250;
    g.start = "2024-01-02 03:04:05";
    g.end = "2024-01-02 03:06:00";
    g.cards = CCardsSet({1, 2, 3});
    g.lowerRowsCards[0] = CCardsSet({4});
    g.lowerRowsCards[1] = CCardsSet({5, 6});
    g.lowerRowsCards[2] = CCardsSet({7});
    g.rakePart = 0.05;
    g.rakeCap = 300;
    g.numOnFlop = 9;
    g.numOnTurn = 4;
    g.numOnRiver = 3;
    g.numOnShowdown = 2;
    g.gameType = 'H';
    g.moneyType = 'R';
    g.smallBlind = 1;
    g.bigBlind = 2;
    g.ante = -1;
    g.unclaimedPot = 70000;
    for (int i = 0; i < 3; ++i) {
        CGameDoneCallbackParticipation p;
        p.playerId = kBig + static_cast<std::uint64_t>(i);
        p.externalId = "ext";
        p.externalSystemCode = "sys";
        p.externalSessionId = "sess";
        p.skinId = 300;
        p.bet = 10;
        p.pot = -20;
        p.rake = 1;
        p.isOut = true;
        p.outRound = 2;
        p.isWin = i == 0;
        p.rummyResult = -4;
        p.highComb = CCardsSet({8, 9});
        p.highCombinationCode = "hc";
        p.lowCombinationCode = "lc";
        p.isAway = true;
        p.isSB = true;
        p.isBB = true;
        p.isStraddle = true;
        p.cards = CCardsSet({10, 11});
        p.stackAtBegin = 1000;
        p.stackAtEnd = 990;
        p.betOnPreflop = 1;
        p.betOnFlop = 2;
        p.betOnTurn = 3;
        p.betOnRiver = 4;
        p.insuranceFee = 5;
        p.insuranceClaim = 6;
        p.playerOnTableId = 7;
        p.playerInTournamentId = 8;
        p.scorePoints = -9;
        p.wonPoints = 10;
        p.totalPoints = 11;
        p.rank = 12;
        p.jackpotPotAmountX100 = -1; // all 64 bits on the wire
        p.jackpotRakeAmountX100 = 1ll << 40;
        g.participations.push_back(p);
    }
    return g;
}

CJackpotRule jackpotRule()
{
    CJackpotRule r;
    r.jackpot = JackpotInfo('B', 'P', 5000);
    CJackpotPart part;
    part.gameType = 'H';
    part.bbFrom = 2;
    part.bbTo = 200;
    part.jackpotConditions = {"c1"};
    r.jackpotParts = {part, part};
    JackpotWinner w;
    w.d = "2024-01-01 00:00:00";
    w.n = "bob";
    w.av = 300;
    w.a = 77;
    r.jackpotWinners = {w};
    return r;
}

template <class R>
void expectRoundTrips(const R& record)
{
    std::vector<std::uint32_t> edges = R::versionEdges();
    edges.push_back(459); // identifiers change their form here
    for (std::uint32_t v : versionsAround(edges)) {
        SCOPED_TRACE(testing::Message() << record.toString(kAll) << " at " << v);
        const std::string out = bytesOf(record, v);
        EXPECT_EQ(record.size(v), out.size());
        const R back = readBack<R>(out, v);
        EXPECT_EQ(bytesOf(back, v), out);
    }
    // Where every field travels, the text of what was read is the text of what was sent.
    const R back = readBack<R>(bytesOf(record, kAll), kAll);
    EXPECT_EQ(back.toString(kAll), record.toString(kAll));
}

} // namespace

TEST(SideRecordRoundTrip, EveryRecordAtEveryGate)
{
    expectRoundTrips(tableSeat());
    expectRoundTrips(tableEvent());
    expectRoundTrips(insurance());
    expectRoundTrips(jackpotGame());
    expectRoundTrips(gameDone());
    expectRoundTrips(gameDone().participations[0]);
    expectRoundTrips(jackpotRule());
    expectRoundTrips(personalJackpot());
    CJackpotCandidateInfo candidate;
    candidate.playerId = 1;
    candidate.tableId = kBig;
    candidate.playerEntryIdx = 3;
    candidate.playerOnTableId = 4;
    expectRoundTrips(candidate);
    JackpotWinnerCache cache;
    cache.jt = 'B';
    cache.mt = 'R';
    cache.pdn = "dn";
    cache.pid = kBig * 3;
    cache.jw.n = "w";
    cache.jw.a = -5;
    expectRoundTrips(cache);
    expectRoundTrips(fees());
    CTournamentPlayerSeatedDown seated;
    seated.tableId = 1;
    seated.playerId = 2;
    seated.playerEntryIdx = 3;
    seated.playerInTournamentId = kBig;
    seated.causeCode = -7;
    expectRoundTrips(seated);
    CHistoryPlayerInTournamentRec history;
    history.tournamentId = 5;
    history.startDate = "2024-05-06 07:08:09";
    history.tournamentName = "Sunday";
    history.tournamentType = 'S';
    history.moneyType = 'R';
    history.totalBuyIn = 1100;
    history.mainPrizeAmount = 5000;
    history.secondPrizeMoneyType = 'P';
    history.secondPrizeAmount = 3;
    history.placeFrom = 1;
    history.placeTo = 2;
    history.isTicket = true;
    history.playerEntryIdx = 2;
    history.templateTournamentId = 300;
    expectRoundTrips(history);
    CTournamentGroupActivityAssignementInfo assignment;
    assignment.id = 1;
    assignment.tournamentId = 2;
    assignment.groupActivityId = kBig;
    assignment.archived = true;
    expectRoundTrips(assignment);
    CBountyKnockoutInfo knockout;
    knockout.id = 1;
    knockout.tournamentId = 2;
    knockout.tableId = 3;
    knockout.winnerPlayerId = 4;
    knockout.winnerPlayerEntryIdx = 5;
    knockout.looserPlayerId = 6;
    knockout.looserPlayerEntryIdx = 7;
    knockout.prizeKind = 'm';
    knockout.prizeFunds = 123456789;
    knockout.moneyType = 'R';
    expectRoundTrips(knockout);
    CBountyPlayerInfo bountyPlayer;
    bountyPlayer.id = 1;
    bountyPlayer.playerId = 2;
    bountyPlayer.tournamentId = 3;
    expectRoundTrips(bountyPlayer);
    CSpinTournamentBankInfo bank;
    bank.id = 1;
    bank.moneyType = 'R';
    bank.prizeTable = "Spin";
    bank.pool = 100;
    bank.poolUpperLimit = 1000;
    bank.autoTopUp = -1;
    expectRoundTrips(bank);
    CNameTranslation name;
    name.skin = "s";
    name.lang = "de";
    name.text = "Name \"x\"";
    expectRoundTrips(name);
    expectRoundTrips(state());
    CTranslation translation;
    translation.key = "k";
    translation.locale = "en";
    translation.skinKey = "sk";
    translation.text = "t";
    translation.appType = 3;
    expectRoundTrips(translation);
    CSkinInfo skin;
    skin.id = kBig;
    skin.key = "k";
    skin.name = "n";
    skin.flags = 0x27;
    expectRoundTrips(skin);
    expectRoundTrips(skinBank());
    expectRoundTrips(group());
    expectRoundTrips(CEntityCollectionPermissionInfo(1, kBig, 200, 4, 5, true));
    CEntityItemOperation operation;
    operation.groupId = 1;
    operation.entityId = kBig;
    operation.operationType = 70000;
    expectRoundTrips(operation);
    expectRoundTrips(transaction());
    expectRoundTrips(casinoRound());
    CTableImageCollectionInfo collection;
    collection.id = 1;
    collection.n = "n";
    collection.v = 2;
    collection.thm = 3;
    collection.ref = "r";
    collection.u = true;
    expectRoundTrips(collection);
    expectRoundTrips(mapping());
    CInterserverTableListCacheStickerInfo sticker;
    sticker.id = 1;
    sticker.tableId = 2;
    sticker.srcPlayerId = 3;
    sticker.destPlayerId = kBig;
    sticker.stickerProductId = 5;
    sticker.beginTimeStamp = "2024-01-01 00:00:00";
    sticker.showTimeSeconds = -1;
    sticker.active = true;
    expectRoundTrips(sticker);
    expectRoundTrips(static_cast<const CStickerInfo&>(sticker));
    expectRoundTrips(playNow());
    CInterserverSessionContext context;
    context.actorId = kBig;
    context.locale = "en";
    context.skinKey = "abc";
    context.ip = "127.0.0.1";
    context.deviceId = "d";
    context.subsystem = "s";
    context.param = "p";
    context.metadata.setAttribute("k", "v");
    expectRoundTrips(context);
    expectRoundTrips(listener());
    CRndBlock block;
    for (std::size_t i = 0; i < CRndBlock::kSize; ++i)
        block.data[i] = static_cast<std::uint8_t>(i * 7);
    block.offset = 0; // a block read is unused
    expectRoundTrips(block);
}
