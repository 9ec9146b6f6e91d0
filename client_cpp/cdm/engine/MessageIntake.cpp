// The intake step of the worker loop, the handler table's registration, and the questions
// about pending requests.

#include "base/logging/CLogger.h"
#include "cdm/connection/CDispatcher.h"
#include "cdm/connection/ConnectionMessageTypes.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/engine/HandlerFields.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/engine/HandlerTable.h"
#include "protocol/records/CTableEvent.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/serialization/CIdHolder.h"
#include "protocol/serialization/CVHolder.h"

namespace Poker::cdm {

using vex::base::CStringUtf8;

namespace {

constexpr int kLoginResult = 829;
constexpr int kTableEvent = 26;

// Ids are 64-bit in the "tableId"-style fields; the entry index is unsigned.
bool pendingAge(const CDispatcher& dispatcher, int type, const char* idField, std::uint64_t id)
{
    double age = 0;
    return dispatcher.getPendingRequestAge(type, idField, id, age);
}

} // namespace

void CClientDataModel::initDispatcher()
{
    m_dispatcher = std::make_shared<CDispatcher>(*this);
    for (const HandlerRow& row : handlerTable()) {
        if (row.kind == HandlerKind::Message && row.onMessage) {
            m_dispatcher->registerMessageHandler(
                row.type, [this, handler = row.onMessage](IConnectionOwner&, CServerCB* server,
                                                          const std::shared_ptr<CMessage>& message) {
                    handler(*this, server, message);
                });
        } else if (row.kind == HandlerKind::Response && row.onResponse) {
            m_dispatcher->registerResponseHandler(
                row.type, [this, handler = row.onResponse](IConnectionOwner&, CServerCB* server,
                                                           const std::shared_ptr<CMessage>& request,
                                                           const std::shared_ptr<CMessage>& response,
                                                           const void* requester) {
                    handler(*this, server, request, response, requester);
                });
        }
    }
    m_pingTimeout = jitteredPingInterval(m_pingTimeout);
}

void CClientDataModel::processReceivedMessages()
{
    while (std::shared_ptr<CMessage> message = m_lobby.popReceived()) {
        ++m_receivedInPass;
        // The server's "accepted, more to come" is handled as a plain acceptance.
        if (message->typeId() == kLoginResult) {
            auto* code = message->fieldHolder<CVHolder<int>>("resultCode");
            if (code->value() == 1)
                code->set(3);
        }
        auto received = std::make_unique<CNotification>(ntMessageReceived, std::uint64_t{0});
        received->setTag(m_lobby.tag());
        received->m_values = m_lobby.references();
        received->m_message = message->clone();
        if (message->typeId() == kTableEvent)
            received->setParamInt(
                "isFastFoldTable", m_tables.isFastFoldTable(field::record<CTableEvent>(*message, "event").tableId));
        pushNotification(std::move(received));
        m_dispatcher->dispatch(&m_lobby, message);
    }
}

bool CClientDataModel::isRequestPending(int type) const
{
    double age = 0;
    return m_dispatcher->getPendingRequestAge(type, age);
}

bool CClientDataModel::isRequestPendingForId(int type, std::uint64_t id, const char* field) const
{
    return pendingAge(*m_dispatcher, type, field, id);
}

bool CClientDataModel::isTableRequestPending(int type, std::uint64_t tableId) const
{
    return pendingAge(*m_dispatcher, type, "tableId", tableId);
}

bool CClientDataModel::isTableRequestPendingForEntry(int type, std::uint64_t tableId, unsigned entryIdx) const
{
    double age = 0;
    return m_dispatcher->getPendingRequestAge(type, "tableId", tableId, "playerEntryIdx", entryIdx, age);
}

bool CClientDataModel::isTableRequestPendingForEntryAndField(int type, std::uint64_t tableId, unsigned entryIdx,
                                                             unsigned value, const char* field) const
{
    for (const auto& [request, age] : m_dispatcher->getPendingRequestsWithAge(type)) {
        const auto matches = [&](const char* name, std::uint64_t expected) {
            const std::size_t index = static_cast<std::size_t>(request->type().fieldIndex(name));
            const CHolder* holder = &request->holder(index);
            if (auto* id = dynamic_cast<const CIdHolder*>(holder))
                return id->value() == expected;
            if (auto* u = dynamic_cast<const CVHolder<unsigned>*>(holder))
                return u->value() == expected;
            if (auto* i = dynamic_cast<const CVHolder<int>*>(holder))
                return static_cast<std::uint64_t>(static_cast<unsigned>(i->value())) == expected;
            return false;
        };
        if (matches("tableId", tableId) && matches("playerEntryIdx", entryIdx) && matches(field, value))
            return true;
    }
    return false;
}

bool CClientDataModel::isTournamentRequestPending(int type, std::uint64_t tournamentId) const
{
    return pendingAge(*m_dispatcher, type, "tournamentId", tournamentId);
}

bool CClientDataModel::hasPendingRequests() const
{
    return m_dispatcher->hasPendingRequests();
}

void CClientDataModel::getPendingRequests(int messageType, std::vector<std::shared_ptr<CMessage>>& list) const
{
    m_dispatcher->getPendingRequests(messageType, list);
}

std::shared_ptr<CMessage> CClientDataModel::makeLocalResult(std::uint64_t srcMsgId, int resultCode, int resultCodeExt,
                                                            const CStringUtf8& text) const
{
    std::shared_ptr<CMessage> result = m_factory.createInstance(kResult);
    result->fieldHolder<CIdHolder>("srcMsgId")->set(srcMsgId);
    result->fieldHolder<CVHolder<int>>("resultCode")->set(resultCode);
    result->fieldHolder<CVHolder<int>>("resultCodeExt")->set(resultCodeExt);
    result->fieldHolder<CVHolder<CStringUtf8>>("text")->set(text);
    return result;
}

} // namespace Poker::cdm
