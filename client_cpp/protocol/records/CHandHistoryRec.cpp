#include "protocol/records/CHandHistoryRec.h"

#include "protocol/cards/CardText.h"
#include "protocol/records/ConverterKeyText.h"
#include "protocol/records/RecordText.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"
#include <algorithm>

namespace Poker {

using R = CHandHistoryRec;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

namespace {

// Only the card codes of a card set travel: a one-byte count, then each code as a signed byte.
// The set's groups and auxiliary cards stay as they were.
struct CardCodes {
    static void check(const CCardsSet& set) { rec::Counted<rec::CountU8>::check(set.cards()); }
    static void write(COutStream& out, const CCardsSet& set)
    {
        out.writeByte(static_cast<int>(set.size()));
        for (int code : set.cards())
            codec::As<int, char>::write(out, code);
    }
    static void read(CInStream& in, CCardsSet& set)
    {
        std::uint8_t count = 0;
        in.readByte(&count);
        CCardsSet::CardList codes;
        // Never more room than the bytes that are there.
        codes.reserve(std::min<std::size_t>(count, in.available()));
        for (unsigned i = 0; i < count && !in.isFailed(); ++i)
            codec::As<int, char>::read(in, codes.emplace_back());
        const auto groups = set.groupSizes();
        const auto auxiliary = set.auxiliaryCards();
        set.setCards(std::move(codes));
        for (std::uint64_t g : groups)
            set.appendGroup(g);
        for (int code : auxiliary)
            set.appendAuxiliaryCard(code);
    }
    static std::uint64_t size(const CCardsSet& set, std::uint32_t) { return 1 + set.size(); }
};

using Winners = rec::List<rec::Text, rec::CountVarU32>;

void appendTableCards(const R& r, vex::base::CStringUtf8& out, std::uint32_t) { out.append(cardsSetToText(r.tableCards)); }
void appendHandCards(const R& r, vex::base::CStringUtf8& out, std::uint32_t) { out.append(cardsSetToText(r.handCards)); }

void appendWinners(const R& r, vex::base::CStringUtf8& out, std::uint32_t)
{
    for (std::size_t i = 0; i < r.winners.size(); ++i) {
        if (i != 0)
            out.append(',');
        out.append(r.winners[i]);
    }
    out.append(']');
}

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CHandHistoryRec";
    static constexpr const char* kListName = "CHandHistoryRec";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::gameId, rec::Id>("gameId"),
        F::field<&R::tableId, rec::Id>("tableId"),
        F::field<&R::tableName, rec::Text>("tableName"),
        F::field<&R::gameEnd, rec::Text>("gameEnd"),
        F::field<&R::result, rec::Text>("result"),
        F::field<&R::gameStart, rec::Text>("gameStart"),
        F::field<&R::playerPot, rec::Packed>("playerPot"),
        F::field<&R::tablePot, rec::Packed, rec::zero>("tablePot", rec::from(232)),
        F::field<&R::replayReady, rec::Bool8>("replayReady"),
        F::field<&R::tableCards, CardCodes>("tableCards"),
        F::field<&R::handCards, CardCodes>("handCards"),
        F::field<&R::tournamentId, rec::Id>("tournamentId"),
        F::field<&R::gameType, rec::I8>("gameType"),
        F::field<&R::potType, rec::I8>("potType"),
        F::field<&R::moneyType, rec::I8>("moneyType"),
        F::field<&R::smallBlind, rec::Packed>("smallBlind"),
        F::field<&R::bigBlind, rec::Packed>("bigBlind"),
        F::field<&R::flags, rec::Raw, rec::zero>("m_tableFlags", rec::from(235)),
        F::field<&R::winners, Winners>("winners"),
        F::field<&R::maxPlayers, rec::VarU32, rec::zero>("maxPlayers", rec::from(325)),
        F::field<&R::rit, rec::I8, '_'>("rit", rec::from(325)),
        F::field<&R::rummyPoolType, rec::VarU32, rec::zero>("rummyPoolType", rec::from(365)),
        F::field<&R::isWin, rec::Bool8, rec::zero>("isWin", rec::from(365)),
        F::field<&R::rank, rec::VarU32, rec::zero>("rank", rec::from(365)),
        F::field<&R::anonymousMode, rec::VarU32, rec::zero>("anonymousMode", rec::from(469)),
        F::field<&R::rabbitHuntingPerformed, rec::Bool8, rec::zero>("rabbitHuntingPerformed", rec::from(479)),
    };
    static constexpr const char* kTextOpen = "CHandHistoryRec( ";
    static constexpr rec::Show<R> kText[] = {
        T::showAlways<&R::gameId>("gameId="),
        T::showAlways<&R::tableId>(", tableId="),
        T::showAlways<&R::tournamentId>(", tournamentId="),
        T::showAlways<&R::tableName>(", tableName="),
        T::showAlways<&R::gameStart>(", gameStart="),
        T::showAlways<&R::gameEnd>(", gameEnd="),
        T::showAlways<&R::playerPot>(", playerPot="),
        T::showAlways<&R::tablePot>(", tablePot="),
        T::piece(", tableCards=", &appendTableCards),
        T::piece(", handCards=", &appendHandCards),
        T::showAlways<&R::replayReady, rec::BoolWord>(", replayReady="),
        T::showAlways<&R::result>(", result="),
        T::showAlways<&R::gameType, rec::GameTypeKey>(", gameType="),
        T::showAlways<&R::potType, rec::PotTypeKey>(", potType="),
        T::showAlways<&R::moneyType>(", moneyType="),
        T::showAlways<&R::smallBlind>(", blinds="),
        T::showAlways<&R::bigBlind>("/"),
        T::showAlways<&R::maxPlayers>(", maxPlayers="),
        T::showAlways<&R::rit, rec::Letter>(", rit="),
        T::showAlways<&R::rummyPoolType>(", rummyPoolType="),
        T::showAlways<&R::isWin, rec::BoolWord>(", isWin="),
        T::showAlways<&R::rank>(", rank="),
        T::showAlways<&R::anonymousMode>(", anonymousMode="),
        T::showAlways<&R::rabbitHuntingPerformed, rec::BoolWord>(", rabbitHuntingPerformed="),
        T::show<&R::flags>(", m_tableFlags="),
        T::piece(", winners=[", &appendWinners),
    };
    static constexpr const char* kTextClose = ")";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
