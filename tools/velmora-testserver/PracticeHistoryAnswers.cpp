#include "PracticeHistoryAnswers.h"

#include "CPracticeHandBook.h"
#include "FieldValues.h"

#include "protocol/cards/CardText.h"
#include "protocol/gamestates/CGameReplayInfo.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/records/CGameInfo.h"
#include "protocol/records/CHandHistoryRec.h"
#include "protocol/records/CParticipationInfoDataBase.h"
#include "protocol/serialization/CIdHolder.h"
#include "protocol/serialization/CSelfHolder.h"
#include "protocol/serialization/CVHolder.h"
#include "protocol/serialization/CVecHolder.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

namespace velmora::testserver {

using Poker::CMessage;
using practice::PlayerId;
using Hand = CPracticeHandBook::Hand;
using vex::base::CStringUtf8;

namespace {

// Answer codes of refused requests, as the table requests use them.
constexpr int kRefused = 1;
constexpr int kNotLoggedIn = 3;
// A page of the hands list holds at most this many hands.
constexpr int kMostHandsAPage = 100;

struct Answering {
    const CPracticeHandBook& book;
    const Poker::CMessageFactory& factory;
    PlayerId player;
    const CMessage& request;
    const std::function<void(CMessage&)>& send;

    std::shared_ptr<CMessage> answer(const char* typeName) const
    {
        const Poker::CMessageTypeInfo* type = factory.messageType(CStringUtf8(typeName));
        if (!type)
            throw std::runtime_error(std::string("the factory has no ") + typeName);
        std::shared_ptr<CMessage> message = factory.createInstance(type->id());
        message->fieldHolder<Poker::CIdHolder>("srcMsgId")->set(request.id());
        return message;
    }
    void refuse(int code, const char* why) const
    {
        std::shared_ptr<CMessage> result = answer("Result");
        setField(*result, "resultCode", code);
        setField(*result, "text", why);
        send(*result);
    }
    std::uint64_t id(const char* field) const { return request.fieldHolder<Poker::CIdHolder>(field)->value(); }
    template <class T> T value(const char* field) const
    {
        return request.fieldHolder<Poker::CVHolder<T>>(field)->value();
    }
};

template <class T> void add(CMessage& message, const char* field, const T& item)
{
    message.fieldHolder<Poker::CVecHolder<T>>(field)->add(item);
}

// Within [from, to] where given; the texts are "YYYY-MM-DD hh:mm:ss", so they compare as dates.
bool within(const CStringUtf8& when, const CStringUtf8& from, const CStringUtf8& to)
{
    return (from.empty() || !(when.view() < from.view())) && (to.empty() || !(to.view() < when.view()));
}

Poker::CHandHistoryRec historyRow(const Hand& hand, const CPracticeHandBook::Part& part)
{
    Poker::CHandHistoryRec rec;
    rec.tableId = hand.table.tableId;
    rec.tableName = hand.table.name;
    rec.gameType = hand.table.gameType;
    rec.potType = hand.table.potType;
    rec.moneyType = hand.table.moneyType;
    rec.smallBlind = hand.table.smallBlind;
    rec.bigBlind = hand.table.bigBlind;
    rec.maxPlayers = static_cast<std::uint32_t>(hand.table.maxPlayers);
    rec.gameId = hand.gameId;
    rec.gameStart = hand.start;
    rec.gameEnd = hand.end;
    rec.playerPot = part.won;
    rec.tablePot = hand.pot;
    rec.replayReady = hand.finished();
    rec.isWin = part.won > 0;
    rec.tableCards = Poker::CCardsSet(hand.board);
    rec.handCards = Poker::CCardsSet(part.cards);
    rec.winners = hand.winners;
    return rec;
}

void answerHandsHistory(const Answering& a)
{
    const CStringUtf8 from = a.value<CStringUtf8>("dateFrom");
    const CStringUtf8 to = a.value<CStringUtf8>("dateTo");
    std::shared_ptr<CMessage> list = a.answer("HandsHistory");
    // The practice tables belong to no tournament.
    if (a.id("tournamentId") == 0)
        for (const Hand* hand : a.book.handsOf(a.player, a.id("tableId")))
            if (hand->finished() && within(hand->start, from, to))
                add(*list, "recs", historyRow(*hand, hand->parts.at(a.player)));
    setField(*list, "dateFrom", QString::fromUtf8(from.c_str()));
    setField(*list, "dateTo", QString::fromUtf8(to.c_str()));
    a.send(*list);
}

Poker::CGameInfo gameRow(const Hand& hand)
{
    Poker::CGameInfo game;
    game.gameId = hand.gameId;
    game.tableId = hand.table.tableId;
    game.start = hand.start;
    game.end = hand.end;
    game.tableCards.assign(hand.board.begin(), hand.board.end());
    game.gameType = hand.table.gameType;
    game.potType = hand.table.potType;
    game.moneyType = hand.table.moneyType;
    game.smallBlind = hand.table.smallBlind;
    game.bigBlind = hand.table.bigBlind;
    return game;
}

void answerHandsListForReplay(const Answering& a)
{
    const std::uint64_t asked = a.id("playerId");
    if (asked != 0 && asked != a.player) {
        a.refuse(kRefused, "Hands of another player");
        return;
    }
    std::vector<const Hand*> hands = a.book.handsOf(a.player, a.id("tableId"));
    hands.erase(std::remove_if(hands.begin(), hands.end(), [](const Hand* h) { return !h->finished(); }), hands.end());
    const std::size_t offset = static_cast<std::size_t>(std::max(0, a.value<int>("recordsOffset")));
    const int limit = a.value<int>("recordsLimit");
    const std::size_t count = static_cast<std::size_t>(limit <= 0 ? kMostHandsAPage : std::min(limit, kMostHandsAPage));
    std::shared_ptr<CMessage> list = a.answer("HandsListForReplay");
    std::set<std::uint64_t> named;
    for (std::size_t i = offset; i < hands.size() && i < offset + count; ++i) {
        const Hand& hand = *hands[i];
        const CPracticeHandBook::Part& part = hand.parts.at(a.player);
        Poker::CParticipationInfoDataBase participation;
        participation.participationId = i + 1;
        participation.gameId = hand.gameId;
        participation.tableId = hand.table.tableId;
        participation.playerId = a.player;
        participation.cards = Poker::cardsToSemicolonText(part.cards);
        participation.pot = part.won;
        participation.isWin = part.won > 0;
        add(*list, "participations", participation);
        add(*list, "games", gameRow(hand));
        add<Poker::int64>(*list, "gamePots", hand.pot);
        if (named.insert(hand.table.tableId).second)
            add(*list, "tableNames", CStringUtf8().append(hand.table.tableId).append(" ").append(hand.table.name));
    }
    a.send(*list);
}

void answerGameReplay(const Answering& a)
{
    const Hand* hand = a.book.find(a.id("gameId"));
    // Only a finished hand the player was dealt in: its replay shows the player's own cards.
    if (!hand || !hand->finished() || hand->parts.count(a.player) == 0) {
        a.refuse(kRefused, "No such hand");
        return;
    }
    Poker::CGameReplayInfo replay;
    replay.gameId = hand->gameId;
    replay.tableInfo = hand->table;
    for (const CPracticeHandBook::Step& step : hand->parts.at(a.player).steps)
        replay.snapshots.emplace_back(step.state.clone(), step.events);
    std::shared_ptr<CMessage> message = a.answer("GameReplay");
    message->fieldHolder<Poker::CSelfHolder<Poker::CGameReplayInfo>>("replay")->set(std::move(replay));
    a.send(*message);
}

struct Route {
    const char* type;
    void (*answer)(const Answering&);
};
constexpr Route kRoutes[] = {
    {"GetHandsHistory", &answerHandsHistory},
    {"GetHandsListForReplay", &answerHandsListForReplay},
    {"GetGameReplay", &answerGameReplay},
};

} // namespace

bool answerHandHistoryRequest(const CPracticeHandBook& book, const Poker::CMessageFactory& factory, PlayerId player,
                              const CMessage& request, const std::function<void(CMessage&)>& send)
{
    const Route* route = std::find_if(std::begin(kRoutes), std::end(kRoutes),
                                      [&](const Route& r) { return request.typeName() == r.type; });
    if (route == std::end(kRoutes))
        return false;
    const Answering a{book, factory, player, request, send};
    if (player == 0)
        a.refuse(kNotLoggedIn, "not logged in");
    else
        route->answer(a);
    return true;
}

} // namespace velmora::testserver
