#pragma once

// A data model without a worker or a connection, whose tables store is a small stand-in that
// keeps what the model tells it. Requests stay registered and held, so their pending copies show
// exactly what would go out; server messages are handed to the dispatcher one by one.

#include "FieldValues.h"
#include "cdm/connection/CDispatcher.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/notifications/CNotification.h"
#include "protocol/gamestates/CClientGameState.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/records/CAnimationEvent.h"
#include "protocol/serialization/CIdHolder.h"
#include "protocol/serialization/CSelfHolder.h"
#include "protocol/serialization/CVHolder.h"
#include "protocol/serialization/CVecHolder.h"

#include <QJsonDocument>

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Poker::cdm::test {

struct FakeTables : IStoreLinks {
    std::map<std::uint64_t, CTableInfoPermanent> descriptions;
    std::map<std::uint64_t, CTableInfoState> states;
    std::map<std::uint64_t, std::vector<CTablePlayerInfo>> seated;
    std::map<std::uint64_t, std::vector<CTablePlayerInfo>> waiting;
    std::set<std::uint64_t> closed;
    std::map<std::uint64_t, AcceptedRate> rates;
    std::map<std::uint64_t, vex::base::CStringUtf8> passwords;
    struct Cash {
        std::int64_t min, max, average;
    };
    std::map<std::uint64_t, Cash> cash;
    std::uint64_t tournamentOfTable = 0; // released by every table that leaves

    void describe(std::uint64_t tableId, std::uint32_t flags = 0, std::uint64_t tournamentId = 0)
    {
        CTableInfoPermanent& d = descriptions[tableId];
        d.tableId = tableId;
        d.flags = flags;
        d.tournamentId = tournamentId;
    }

    CTableInfoPermanent getTableDescription(std::uint64_t id) const override
    {
        const auto it = descriptions.find(id);
        return it == descriptions.end() ? CTableInfoPermanent{} : it->second;
    }
    void setTableDescription(std::uint64_t id, const CTableInfoPermanent& d) override { descriptions[id] = d; }
    CTableInfoState getTableState(std::uint64_t id) const override
    {
        const auto it = states.find(id);
        return it == states.end() ? CTableInfoState{} : it->second;
    }
    void setTableState(std::uint64_t id, const CTableInfoState& s) override { states[id] = s; }
    void setCashAmounts(std::uint64_t id, std::int64_t min, std::int64_t max, std::int64_t average) override
    {
        cash[id] = {min, max, average};
    }
    std::vector<CTablePlayerInfo> getSeatedPlayers(std::uint64_t id) const override
    {
        const auto it = seated.find(id);
        return it == seated.end() ? std::vector<CTablePlayerInfo>{} : it->second;
    }
    void setSeatedPlayers(std::uint64_t id, const std::vector<CTablePlayerInfo>& p) override { seated[id] = p; }
    void setWaitingPlayers(std::uint64_t id, const std::vector<CTablePlayerInfo>& p) override { waiting[id] = p; }
    bool isTableClosed(std::uint64_t id) const override { return closed.count(id) != 0; }
    void markClosed(std::uint64_t id) override { closed.insert(id); }
    void setTablePassword(std::uint64_t id, const vex::base::CStringUtf8& p) override { passwords[id] = p; }
    void setAcceptedExchangeRate(std::uint64_t id, const AcceptedRate& r) override { rates[id] = r; }
    AcceptedRate getAcceptedExchangeRate(std::uint64_t id) const override
    {
        const auto it = rates.find(id);
        return it == rates.end() ? AcceptedRate{} : it->second;
    }
    std::uint64_t releaseTournamentTable(std::uint64_t) override { return tournamentOfTable; }
};

class OfflineTables {
public:
    OfflineTables()
    {
        model.setServerProtocolVersion(677);
        model.setStoreLinks(&tables);
    }
    ~OfflineTables() { model.setStoreLinks(nullptr); }

    static std::shared_ptr<CMessage> make(const char* typeName, const char* fields = "{}")
    {
        const CMessageFactory& factory = CMessageFactory::instance();
        auto message = factory.createInstance(factory.messageType(vex::base::CStringUtf8(typeName))->id());
        velmora::testserver::setFields(*message, QJsonDocument::fromJson(fields).object());
        return message;
    }
    void receive(const std::shared_ptr<CMessage>& message) { model.dispatcher().dispatch(&model.lobby(), message); }
    void receive(const char* typeName, const char* fields = "{}") { receive(make(typeName, fields)); }
    // The answer to the oldest pending request of a type.
    void answer(int requestType, const std::shared_ptr<CMessage>& message)
    {
        message->fieldHolder<CIdHolder>("srcMsgId")->set(pending(requestType).front()->id());
        receive(message);
    }
    void answer(int requestType, const char* typeName, const char* fields = "{}")
    {
        answer(requestType, make(typeName, fields));
    }
    void gameState(const CClientGameState& state, const std::vector<CAnimationEvent>& events = {})
    {
        auto message = make("GameState");
        message->fieldHolder<CSelfHolder<CClientGameState>>("gameState")->set(state);
        auto* list = message->fieldHolder<CVecHolder<CAnimationEvent>>("events");
        for (const CAnimationEvent& e : events)
            list->add(e);
        receive(message);
    }
    std::vector<std::shared_ptr<CMessage>> pending(int type) const
    {
        std::vector<std::shared_ptr<CMessage>> list;
        model.getPendingRequests(type, list);
        return list;
    }
    // Every notification posted since the last call, in order.
    std::deque<std::unique_ptr<CNotification>> posted() { return model.notifications().takeAll(); }
    // The types of the notifications posted since the last call, leaving out the request
    // bookkeeping (started, finished, message received, response).
    std::vector<int> postedTypes()
    {
        std::vector<int> types;
        for (const auto& n : posted())
            if (n->type() != ntRequestStarted && n->type() != ntRequestFinished && n->type() != ntMessageReceived &&
                n->type() != ntResponse)
                types.push_back(n->type());
        return types;
    }

    FakeTables tables;
    CClientDataModel model{CMessageFactory::instance(), CClientDataModel::Options{false}};
};

template <class T> const T& value(const CMessage& message, const char* field)
{
    return message.fieldHolder<CVHolder<T>>(field)->value();
}
inline std::uint64_t idOf(const CMessage& message, const char* field)
{
    return message.fieldHolder<CIdHolder>(field)->value();
}
template <class T> const std::vector<T>& listOf(const CMessage& message, const char* field)
{
    return message.fieldHolder<CVecHolder<T>>(field)->elements();
}

} // namespace Poker::cdm::test
