#include "protocol/tests/TestSupport.h"
#include "protocol/tests/records_side/SideRecordSamples.h"

#include "base/Exceptions.h"

#include <gtest/gtest.h>

#include <string>

using namespace Poker;
using namespace Poker::test::side;
using Poker::test::bytes;
using Poker::test::bytesOf;
using Poker::test::hex;
using Poker::test::readBack;

namespace {

constexpr std::uint32_t kAll = 0xFFFFFFFFu;

// Reads `data` into `into` and returns the error text (empty: no error).
template <class R>
std::string readError(const std::string& data, std::uint32_t version, R& into)
{
    CInStream in(data.data(), static_cast<int>(data.size()), static_cast<int>(version));
    try {
        into.read(in);
    } catch (const vex::base::EException& e) {
        return e.what();
    }
    return {};
}

template <class R>
std::string writeError(const R& record, std::uint32_t version, std::size_t& bytesWritten)
{
    COutStream out(static_cast<int>(version));
    std::string error;
    try {
        record.write(out);
    } catch (const vex::base::EException& e) {
        error = e.what();
    }
    bytesWritten = out.bytes().size();
    return error;
}

} // namespace

TEST(GameDone, ParticipationCountFitsOneSignedByte)
{
    CGameDoneCallback g;
    g.participations.resize(3);
    const std::string three = bytesOf(g, kAll);
    EXPECT_EQ(hex(three.substr(three.size() - 3 * g.participations[0].size(kAll) - 1, 1)), "03");

    // 127 travel; 128 would read back as -128: refused before anything is written.
    g.participations.resize(127);
    EXPECT_EQ(readBack<CGameDoneCallback>(bytesOf(g, kAll), kAll).participations.size(), 127u);
    g.participations.resize(128);
    std::size_t written = 0;
    EXPECT_EQ(writeError(g, kAll, written), "Vector size too long: write 128 of 127");
    EXPECT_EQ(written, 0u);

    // A count byte of 0x80 or above is a negative count: refused, the list left as it was.
    CGameDoneCallback empty;
    const std::string head = bytesOf(empty, kAll);
    for (const char* countByte : {"80", "ff"}) {
        std::string data = head.substr(0, head.size() - 1) + bytes(countByte);
        CGameDoneCallback into;
        into.participations.resize(2);
        EXPECT_NE(readError(data, kAll, into).find("Vector size too long: read "), std::string::npos) << countByte;
        EXPECT_EQ(into.participations.size(), 2u);
    }
}

TEST(GameDone, GatedFieldsAndBoardRows)
{
    CGameDoneCallback g;
    g.lowerRowsCards[0] = CCardsSet({1});
    g.lowerRowsCards[1] = CCardsSet({2});
    g.lowerRowsCards[2] = CCardsSet({3});
    g.numOnFlop = 9;
    g.gameType = 'H';
    g.moneyType = 'R';
    g.smallBlind = 5;
    // Rows two and three travel from 472; a record read under 471 keeps its own.
    EXPECT_EQ(bytesOf(g, 472).size() - bytesOf(g, 471).size(), g.lowerRowsCards[1].size(472) + g.lowerRowsCards[2].size(472));
    CGameDoneCallback into;
    into.lowerRowsCards[1] = CCardsSet({40});
    const CGameDoneCallback back = readBack<CGameDoneCallback>(bytesOf(g, 471), 471, into);
    EXPECT_EQ(back.lowerRowsCards[0], g.lowerRowsCards[0]);
    EXPECT_EQ(back.lowerRowsCards[1], CCardsSet({40}));

    // The counts from 285 (9 takes one byte), game kind and blinds from 291.
    EXPECT_EQ(bytesOf(g, 285).size() - bytesOf(g, 284).size(), 4u);
    CGameDoneCallback old = g;
    old = readBack<CGameDoneCallback>(bytesOf(g, 290), 290, g);
    EXPECT_EQ(old.numOnFlop, 9u);
    EXPECT_EQ(old.gameType, 0);
    EXPECT_EQ(old.moneyType, '_');
    EXPECT_EQ(old.smallBlind, 0);
    EXPECT_EQ(readBack<CGameDoneCallback>(bytesOf(g, 284), 284, g).numOnFlop, 0u);

    CGameDoneCallbackParticipation p;
    p.rummyResult = 1;
    p.jackpotPotAmountX100 = 5;
    EXPECT_EQ(readBack<CGameDoneCallbackParticipation>(bytesOf(p, 661), 661, p).rummyResult, 7);
    EXPECT_EQ(readBack<CGameDoneCallbackParticipation>(bytesOf(p, 664), 664, p).jackpotPotAmountX100, 0);
    EXPECT_EQ(bytesOf(p, 665).size() - bytesOf(p, 664).size(), 2u);
}

TEST(Jackpots, RuleCountsAndGates)
{
    CJackpotRule rule;
    EXPECT_EQ(hex(bytesOf(rule, kAll)), hex(bytesOf(rule.jackpot, kAll) + bytes("00 00")));
    rule.jackpotParts.resize(200);
    const std::string withParts = bytesOf(rule, kAll);
    EXPECT_EQ(hex(withParts.substr(rule.jackpot.size(kAll), 2)), "C8 01");
    EXPECT_EQ(readBack<CJackpotRule>(withParts, kAll).jackpotParts.size(), 200u);

    CJackpotCandidateInfo candidate;
    candidate.playerId = 1;
    candidate.tableId = 2;
    candidate.playerEntryIdx = 3;
    EXPECT_EQ(bytesOf(candidate, 430).size(), 8u);
    EXPECT_EQ(readBack<CJackpotCandidateInfo>(bytesOf(candidate, 430), 430, candidate).playerEntryIdx, 0u);

    JackpotWinnerCache cache;
    cache.pid = 300;
    EXPECT_EQ(readBack<JackpotWinnerCache>(bytesOf(cache, 647), 647, cache).pid, 0u);
    EXPECT_EQ(bytesOf(cache, 648).size() - bytesOf(cache, 647).size(), 2u);

    CPersonalJackpot p = personalJackpot();
    EXPECT_EQ(readBack<CPersonalJackpot>(bytesOf(p, 430), 430, p).playerOnTableId, 0u);
}

TEST(TournamentSide, OlderVersionsReadDefaults)
{
    CPlayerInTournamentFeesInfo f = fees();
    const CPlayerInTournamentFeesInfo old = readBack<CPlayerInTournamentFeesInfo>(bytesOf(f, 373), 373, f);
    EXPECT_EQ(old.placeFrom, 0u);
    EXPECT_EQ(old.level, 0);
    EXPECT_FALSE(old.isp);
    EXPECT_EQ(old.spt, '_');
    EXPECT_TRUE(old.eid.empty());
    EXPECT_EQ(old.sid, 0u);

    CHistoryPlayerInTournamentRec h;
    const std::string defaults = bytesOf(h, 459);
    // tournamentType -1 as FF; placeFrom and placeTo -1 as FF FF FF FF each.
    EXPECT_EQ(hex(defaults), "00 00 00 00 00 FF 5F 00 00 5F 00 FF FF FF FF FF FF FF FF 00 00 00");
    h.playerEntryIdx = 2;
    h.templateTournamentId = 5;
    EXPECT_EQ(readBack<CHistoryPlayerInTournamentRec>(bytesOf(h, 325), 325, h).playerEntryIdx, 0u);
    EXPECT_EQ(readBack<CHistoryPlayerInTournamentRec>(bytesOf(h, 403), 403, h).templateTournamentId, 0u);
}

TEST(NamesAndStates, PlaceholderIdentifierBelow500)
{
    CStateInfo s = state();
    // A reader under 499 drops whatever stands in the placeholder.
    std::string withJunk = bytesOf(s, 499);
    withJunk[2] = 0x33;
    EXPECT_EQ(readBack<CStateInfo>(withJunk, 499).countryId, 49u);
    EXPECT_EQ(hex(bytesOf(CStateInfo(), 500).substr(8)), "12 00 00 00");
}

TEST(TranslationsAndSkins, GatesAndFlagWords)
{
    CTranslation t;
    t.key = "abc";
    t.text = "hello";
    EXPECT_EQ(t.size(443), 12u);
    EXPECT_EQ(t.size(444), 20u);
    CTranslation into;
    into.appType = 7;
    EXPECT_EQ(readBack<CTranslation>(bytesOf(t, 443), 443, into).appType, 7);

    CSkinInfo skin;
    skin.flags = 0x20;
    EXPECT_EQ(hex(bytesOf(skin, kAll)), "00 20 00 00 00 00 00 00 00");
    EXPECT_EQ(readBack<CSkinInfo>(bytesOf(skin, kAll), kAll).flags, 0x20u);
    skin.setFlag(CSkinInfo::kEnabled, true);
    EXPECT_TRUE(skin.enabled());
    EXPECT_FALSE(skin.externalLogin());
}

TEST(EntityCollections, UnlimitedItemsAndUntrustedCounts)
{
    CEntityCollectionGroupInfo big;
    big.items.assign(60000, 5);
    EXPECT_EQ(readBack<CEntityCollectionGroupInfo>(bytesOf(big, kAll), kAll).items.size(), 60000u);

    // A count of four thousand million in a message of a few bytes: the read fails on the
    // missing data and holds only what arrived.
    const std::string lying = bytes("07 c8 01 01 00 67 01 ff ff ff ff 0f 07 08");
    CInStream in(lying.data(), static_cast<int>(lying.size()), -1);
    CEntityCollectionGroupInfo g;
    g.read(in);
    EXPECT_TRUE(in.isFailed());
    EXPECT_EQ(g.items, (std::vector<std::uint64_t>{7, 8}));

    const std::string allow5 = bytes("00 00 00 00 00 05");
    const auto p = readBack<CEntityCollectionPermissionInfo>(allow5, kAll);
    EXPECT_TRUE(p.allow);
    EXPECT_EQ(hex(bytesOf(p, kAll)), "00 00 00 00 00 01");
}

TEST(BatchTransactions, SizesAtEveryGate)
{
    const CBatchTransactionItem t;
    const std::pair<std::uint32_t, std::uint64_t> sizes[] = {{262, 20}, {263, 24}, {309, 29}, {317, 30}, {391, 31}, {459, 22}};
    for (auto [version, size] : sizes)
        EXPECT_EQ(t.size(version), size) << version;
    CBatchTransactionItem into = transaction();
    const auto old = readBack<CBatchTransactionItem>(bytesOf(into, 308), 308, into);
    EXPECT_EQ(old.entityType, 0);
    EXPECT_EQ(old.entityId, 0u);
    EXPECT_FALSE(old.skipCreation);
    EXPECT_EQ(old.resultCode, 0);

    CCasinoRoundOperation c = casinoRound();
    const auto before600 = readBack<CCasinoRoundOperation>(bytesOf(c, 599), 599, c);
    EXPECT_EQ(before600.balanceSpendingPriority, 10);
    EXPECT_EQ(before600.balanceBefore, (CCasinoRoundOperation::Balances{0, 0, 0, 0}));
    EXPECT_EQ(before600.balanceAfter, (CCasinoRoundOperation::Balances{0, 0, 0, 0}));
}

TEST(TableImages, MappingListsAreLimitedAtEveryVersion)
{
    CTableImageCollectionMappingInfo m;
    EXPECT_EQ(m.size(650), 19u);
    EXPECT_EQ(m.size(651), 27u);
    CTableImageCollectionMappingInfo full = mapping();
    const auto old = readBack<CTableImageCollectionMappingInfo>(bytesOf(full, 650), 650, full);
    EXPECT_TRUE(old.tourFeatures.empty());
    EXPECT_TRUE(old.tourTypes.empty());
    EXPECT_EQ(old.gameTypes, (std::vector<std::int32_t>{'H', -56}));

    m.tourFeatures.assign(50001, 1);
    std::size_t written = 0;
    EXPECT_EQ(writeError(m, 650, written), "Vector size too long: write 50001 of 50000");
    EXPECT_EQ(written, 0u);

    const std::string tooMany = bytes("00 00 00 00 00 00 00 00 00 00 00 51 c3 00 00");
    CTableImageCollectionMappingInfo into = mapping();
    EXPECT_EQ(readError(tooMany, kAll, into), "Vector size too long: read 50001 of 50000");
    EXPECT_EQ(CTableImageCollectionInfo().size(459), 14u);
    EXPECT_EQ(CTableImageCollectionInfo().size(458), 17u);
}

TEST(PlayNow, SeatListTakesExactlyTheCountRead)
{
    const CPlayNowSeatInfo seat;
    const std::pair<std::uint32_t, std::uint64_t> sizes[] = {{458, 9}, {459, 6}, {483, 9}, {540, 13}};
    for (auto [version, size] : sizes)
        EXPECT_EQ(seat.size(version), size) << version;
    CPlayNowSeatInfo filled = playNow().seats[0];
    const auto old = readBack<CPlayNowSeatInfo>(bytesOf(filled, 482), 482, filled);
    EXPECT_EQ(old.buyIn, 0);
    EXPECT_TRUE(old.externalParams.empty());
    EXPECT_EQ(readBack<CPlayNowSeatInfo>(bytesOf(filled, 539), 539, filled).sitDownErrorCode, 0);

    CPlayNowTableAndSeatsInfo five = playNow();
    five.seats.resize(5);
    EXPECT_EQ(readBack<CPlayNowTableAndSeatsInfo>(bytesOf(playNow(), kAll), kAll, five).seats.size(), 2u);

    CPlayNowTableAndSeatsInfo untouched = five;
    EXPECT_EQ(readError(bytes("05 06 d1 86 03"), kAll, untouched), "Vector size too long: read 50001 of 50000");
    EXPECT_EQ(untouched.seats.size(), 5u);
    EXPECT_EQ(untouched.seats[0].playerId, 7u);
}

TEST(TableEventsAndSeats, NarrowFields)
{
    CTableEvent e;
    e.playerEntryIdx = 300;
    EXPECT_EQ(hex(bytesOf(e, kAll)), "00 2C 00 00 00");
    EXPECT_EQ(readBack<CTableEvent>(bytes("00 00 ff 00 00"), kAll).eventType, -1);
    EXPECT_EQ(hex(bytesOf(CTableSeat(), kAll)), "00 5F 00 00 00 00 00 FF 00 00 00 00");
}
