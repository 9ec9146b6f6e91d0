#pragma once

#include "FieldValues.h"
#include "cdm/connection/CDispatcher.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/notifications/CNotification.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/serialization/CIdHolder.h"

#include <QJsonDocument>

#include <string>
#include <vector>

namespace Poker::cdm::test {

// A model without a worker or a connection, driven message by message: requests its handlers
// send stay held and pending, notifications are collected by type.
class Offline {
public:
    Offline() { model.setServerProtocolVersion(677); }

    static std::shared_ptr<CMessage> make(const char* typeName, const char* fields = "{}")
    {
        const CMessageFactory& factory = CMessageFactory::instance();
        auto message = factory.createInstance(factory.messageType(vex::base::CStringUtf8(typeName))->id());
        velmora::testserver::setFields(*message, QJsonDocument::fromJson(fields).object());
        return message;
    }
    void receive(const char* typeName, const char* fields = "{}") { receive(make(typeName, fields)); }
    void receive(const std::shared_ptr<CMessage>& message) { model.dispatcher().dispatch(&model.lobby(), message); }
    // The answer to the oldest pending request of a type.
    void answer(int requestType, const char* typeName, const char* fields = "{}")
    {
        auto message = make(typeName, fields);
        message->fieldHolder<CIdHolder>("srcMsgId")->set(pending(requestType).front()->id());
        receive(message);
    }
    std::vector<std::shared_ptr<CMessage>> pending(int type) const
    {
        std::vector<std::shared_ptr<CMessage>> list;
        model.getPendingRequests(type, list);
        return list;
    }
    // Notifications of one type posted since the last call.
    std::vector<std::unique_ptr<CNotification>> posted(int type)
    {
        for (auto& n : model.notifications().takeAll())
            seen.push_back(std::move(n));
        std::vector<std::unique_ptr<CNotification>> found;
        for (auto& n : seen)
            if (n && n->type() == type)
                found.push_back(std::move(n));
        return found;
    }
    void logIn(const char* playerId = "77")
    {
        model.session().setLogin("alice");
        model.session().setPassword("alice-pass");
        receive("LoginResult", (std::string(R"({"resultCode": 2, "text": ")") + playerId + "\"}").c_str());
    }

    CClientDataModel model{CMessageFactory::instance(), CClientDataModel::Options{false}};
    std::vector<std::unique_ptr<CNotification>> seen;
};

} // namespace Poker::cdm::test
