#include "cdm/connection/CDispatcher.h"

#include "base/Clock.h"
#include "base/Exceptions.h"
#include "base/logging/CLogger.h"
#include "cdm/connection/CConnectionBase.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/connection/ConnectionMessageTypes.h"
#include "cdm/connection/IConnectionOwner.h"
#include "protocol/messages/CMessage.h"
#include "protocol/serialization/CIdHolder.h"
#include "protocol/serialization/CVHolder.h"

#include <algorithm>
#include <limits>
#include <random>
#include <set>
#include <typeinfo>

namespace Poker::cdm {

using vex::base::CCriticalSectionLocker;
using vex::base::CStringUtf8;

namespace {

VEX_LOG_CATEGORY(s_logger, "ClientDM.Dispatcher")

// The text of the local failure answer (the translation joins when the string bundle's
// lookup by the current language exists).
const char* const kTimeoutTextKey = "error-message.request-timeout-expired";

int drawTimeoutSeconds()
{
    std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<int>(65, 74)(engine);
}

std::uint64_t sourceId(const CMessage& message)
{
    return message.fieldHolder<CIdHolder>("srcMsgId")->value();
}

// An int (or unsigned) field equal to the value, or a bool field equal to (value != 0).
bool intOrBoolEquals(const CMessage& message, const char* field, std::int64_t value)
{
    const CHolder* holder = &message.holder(static_cast<std::size_t>(message.type().fieldIndex(field)));
    if (auto* i = dynamic_cast<const CVHolder<int>*>(holder))
        return i->value() == value;
    if (auto* u = dynamic_cast<const CVHolder<unsigned>*>(holder))
        return u->value() == value;
    return message.fieldHolder<CVHolder<bool>>(field)->value() == (value != 0);
}

} // namespace

CDispatcher::CDispatcher(IConnectionOwner& model) : m_timeoutSeconds(drawTimeoutSeconds()), m_model(model) {}

void CDispatcher::registerMessageHandler(int type, MessageHandler handler)
{
    CCriticalSectionLocker lock(m_lock);
    if (!m_messageHandlers.emplace(type, std::move(handler)).second)
        throw vex::base::ELogicError(CStringUtf8("Overwrite message handler in dispatcher type=").append(type));
}

void CDispatcher::registerResponseHandler(int requestType, ResponseHandler handler)
{
    CCriticalSectionLocker lock(m_lock);
    if (!m_responseHandlers.emplace(requestType, std::move(handler)).second)
        throw vex::base::ELogicError(CStringUtf8("Overwrite response handler in dispatcher type=").append(requestType));
}

void CDispatcher::registerRequest(CServerCB* server, const std::shared_ptr<CMessage>& message, const void* requester)
{
    CCriticalSectionLocker lock(m_lock);
    const std::uint64_t id = message->id();
    if (m_pendingRequests.count(id))
        throw vex::base::ELogicError(CStringUtf8("Request already registered with id=").append(id));
    auto notification = std::make_unique<CNotification>(ntRequestStarted);
    notification->setObjectId(0);
    notification->setIntParam(message->typeId());
    if (server)
        notification->setTag(server->tag());
    notification->m_requester = requester;
    m_model.pushNotification(std::move(notification));
    PendingRequest& entry = m_pendingRequests[id];
    entry.sentAt = vex::base::getTicks();
    entry.request = message->clone();
    entry.server = CServerRef(server);
    entry.requester = requester;
}

void CDispatcher::dispatch(CServerCB* server, const std::shared_ptr<CMessage>& message)
{
    CCriticalSectionLocker lock(m_lock);
    try {
        if (const auto handler = m_messageHandlers.find(message->typeId()); handler != m_messageHandlers.end())
            handler->second(m_model, server, message);
        if (message->type().hasField("srcMsgId"))
            handleResponse(sourceId(*message), server, message);
    } catch (const std::exception& e) {
        VEX_LOG_ERROR(s_logger(), "Exception during handling message:\n"
                                    << message->toString(0xFFFFFFFFu) << " Exception " << typeid(e).name()
                                    << " caught. Message: " << e.what());
    } catch (...) {
        VEX_LOG_ERROR(s_logger(), "Exception during handling message:\n"
                                    << message->toString(0xFFFFFFFFu) << " Unknown exception caught.");
    }
}

void CDispatcher::handleResponse(std::uint64_t srcMsgId, CServerCB* server, const std::shared_ptr<CMessage>& response)
{
    const auto found = m_pendingRequests.find(srcMsgId);
    if (found == m_pendingRequests.end())
        return;
    PendingRequest& entry = found->second;
    // An answer counts only from the server the request went to.
    if (entry.server.get() != server) {
        VEX_LOG_WARN(s_logger(), "Answer from another server ignored: " << response->toShortString(677));
        return;
    }
    const std::shared_ptr<CMessage> request = entry.request;
    const bool isResult = response->typeId() == kResult;
    if (isResult && response->fieldHolder<CVHolder<int>>("resultCode")->value() == 0) {
        if (request->typeId() == kSitDown)
            m_model.onSitDownSucceeded(request);
        else if (request->typeId() == kTournamentConfirm)
            m_model.onTournamentConfirmed(request);
    }
    if (const auto handler = m_responseHandlers.find(request->typeId()); handler != m_responseHandlers.end())
        handler->second(m_model, server, request, response, entry.requester);
    auto notification = std::make_unique<CNotification>(ntResponse);
    notification->setObjectId(0);
    if (server) {
        notification->setTag(server->tag());
        notification->m_values = server->references();
    }
    notification->m_message = response->clone();
    notification->m_requestMessage = request->clone();
    notification->m_requester = entry.requester;
    m_model.pushNotification(std::move(notification));
    // A sit-down stays pending through intermediate answers until its Result.
    if (request->typeId() != kSitDown || isResult)
        removePendingRequest(found);
}

double CDispatcher::ageOf(const PendingRequest& entry) const
{
    return static_cast<double>(vex::base::getTicks() - entry.sentAt) / 1000.0;
}

double CDispatcher::limitOf(const PendingRequest& entry) const
{
    double limit = m_timeoutSeconds.load();
    if (entry.request->typeId() == kClientPing) {
        limit = std::min<double>(limit, m_model.pingTimeoutSeconds());
        if (entry.requester)
            limit = std::min(limit, 5.0);
    }
    return limit;
}

std::int64_t CDispatcher::nextTimeoutDue() const
{
    CCriticalSectionLocker lock(m_lock);
    std::int64_t due = std::numeric_limits<std::int64_t>::max();
    for (const auto& [id, entry] : m_pendingRequests) {
        // An overdue request that is kept (its server is down) waits for the connection, not
        // for the clock; counting it would wake the worker over and over.
        if (ageOf(entry) > limitOf(entry))
            continue;
        // checkTimeouts fails a request once its age is above the limit, one tick later.
        due = std::min(due, entry.sentAt + static_cast<std::int64_t>(limitOf(entry) * 1000.0) + 1);
    }
    return due;
}

void CDispatcher::checkTimeouts()
{
    CCriticalSectionLocker lock(m_lock);
    std::vector<std::pair<std::uint64_t, CServerCB*>> failed;
    std::set<CServerCB*> silent;
    const std::int64_t now = vex::base::getTicks();
    for (auto& [id, entry] : m_pendingRequests) {
        const bool ping = entry.request->typeId() == kClientPing;
        if (ageOf(entry) <= limitOf(entry))
            continue;
        if (!entry.timeoutLogged) {
            VEX_LOG_WARN(s_logger(), "Request timeout " << entry.request->toShortString(677));
            entry.timeoutLogged = true;
        }
        CServerCB* server = entry.server.get();
        if (!server || !server->isConnected())
            continue; // stays until the connection is reported closed or comes back
        failed.emplace_back(id, server);
        if (silent.count(server))
            continue;
        const std::shared_ptr<CConnectionBase> connection = server->connection();
        const std::int64_t lastReceived = connection ? connection->lastReceivedTicks() : 0;
        if (lastReceived == 0) {
            silent.insert(server);
            VEX_LOG_WARN(s_logger(), "Timeouted server: " << server->toString() << ", no messages received yet");
        } else if (ping) {
            silent.insert(server);
            VEX_LOG_WARN(s_logger(), "Timeouted server: " << server->toString() << ", because of ping timeout");
        } else if (const std::int64_t seconds = (now - lastReceived) / 1000; seconds >= m_timeoutSeconds.load()) {
            silent.insert(server);
            VEX_LOG_WARN(s_logger(), "Timeouted server: " << server->toString() << ", last msg received " << seconds
                                                        << " seconds ago");
        }
    }
    for (auto& [id, entry] : m_pendingRequests) {
        CServerCB* server = entry.server.get();
        if (!silent.count(server) ||
            std::any_of(failed.begin(), failed.end(), [&](const auto& f) { return f.first == id; }))
            continue;
        VEX_LOG_WARN(s_logger(), "Request denied because other request timeout has been occurred before\n"
                                   << entry.request->toShortString(677));
        failed.emplace_back(id, server);
    }
    for (const auto& [id, server] : failed)
        handleResponse(id, server, m_model.makeResultMessage(id, 1, -666, kTimeoutTextKey));
    for (CServerCB* server : silent) {
        if (!server->isConnected())
            continue;
        VEX_LOG_INFO(s_logger(), "Before connection->reconnect() from checkRequests. server=" << server->toString());
        if (const std::shared_ptr<CConnectionBase> connection = server->connection())
            connection->reconnect();
    }
}

void CDispatcher::removePendingRequest(Table::iterator entry)
{
    auto notification = std::make_unique<CNotification>(ntRequestFinished);
    notification->m_requester = entry->second.requester;
    if (CServerCB* server = entry->second.server.get()) {
        notification->setObjectId(0);
        notification->setTag(server->tag());
    }
    if (entry->second.request)
        notification->setIntParam(entry->second.request->typeId());
    m_pendingRequests.erase(entry);
    m_model.pushNotification(std::move(notification));
}

void CDispatcher::removePendingRequests(const std::vector<std::uint64_t>& ids)
{
    CCriticalSectionLocker lock(m_lock);
    for (std::uint64_t id : ids)
        if (const auto found = m_pendingRequests.find(id); found != m_pendingRequests.end())
            removePendingRequest(found);
}

std::shared_ptr<CMessage> CDispatcher::findPendingRequest(std::uint64_t id) const
{
    CCriticalSectionLocker lock(m_lock);
    const auto found = m_pendingRequests.find(id);
    return found == m_pendingRequests.end() ? nullptr : found->second.request->clone();
}

std::vector<std::uint64_t> CDispatcher::getPendingRequestIds(const CHttpEndpoint& endpoint) const
{
    CCriticalSectionLocker lock(m_lock);
    std::vector<std::uint64_t> ids;
    for (const auto& [id, entry] : m_pendingRequests)
        if (entry.server && entry.server.get()->getEndpoint() == endpoint)
            ids.push_back(id);
    return ids;
}

std::vector<std::pair<std::shared_ptr<CMessage>, double>> CDispatcher::getPendingRequestsWithAge(int type) const
{
    CCriticalSectionLocker lock(m_lock);
    std::vector<std::pair<std::shared_ptr<CMessage>, double>> out;
    for (const auto& [id, entry] : m_pendingRequests)
        if (entry.request->typeId() == type)
            out.emplace_back(entry.request->clone(), ageOf(entry));
    return out;
}

void CDispatcher::getPendingRequests(int type, std::vector<std::shared_ptr<CMessage>>& out) const
{
    CCriticalSectionLocker lock(m_lock);
    for (const auto& [id, entry] : m_pendingRequests)
        if (entry.request->typeId() == type)
            out.push_back(entry.request->clone());
}

bool CDispatcher::isPingPending(const CServerCB* server) const
{
    if (!server)
        return false;
    CCriticalSectionLocker lock(m_lock);
    return std::any_of(m_pendingRequests.begin(), m_pendingRequests.end(), [&](const auto& item) {
        return item.second.request->typeId() == kClientPing && item.second.server.get() == server;
    });
}

bool CDispatcher::firstAge(int type, const std::function<bool(const CMessage&)>& matches, double& age) const
{
    CCriticalSectionLocker lock(m_lock);
    for (const auto& [id, entry] : m_pendingRequests)
        if (entry.request->typeId() == type && matches(*entry.request)) {
            age = ageOf(entry);
            return true;
        }
    return false;
}

bool CDispatcher::getPendingRequestAge(int type, double& age) const
{
    return firstAge(type, [](const CMessage&) { return true; }, age);
}

bool CDispatcher::getPendingRequestAge(int type, const char* intField, int value, double& age) const
{
    return firstAge(type, [&](const CMessage& m) { return intOrBoolEquals(m, intField, value); }, age);
}

bool CDispatcher::getPendingRequestAge(int type, const char* idField, std::uint64_t id, double& age) const
{
    return firstAge(type, [&](const CMessage& m) { return m.fieldHolder<CIdHolder>(idField)->value() == id; }, age);
}

bool CDispatcher::getPendingRequestAge(int type, const char* idField, std::uint64_t id, const char* uintField,
                                       unsigned value, double& age) const
{
    return firstAge(
        type,
        [&](const CMessage& m) {
            return m.fieldHolder<CIdHolder>(idField)->value() == id && intOrBoolEquals(m, uintField, value);
        },
        age);
}

bool CDispatcher::getPendingRequestAge(int type, const char* idField, std::uint64_t id, const char* uintField,
                                       unsigned value, const char* intField, int value3, double& age) const
{
    return firstAge(
        type,
        [&](const CMessage& m) {
            if (m.fieldHolder<CIdHolder>(idField)->value() != id || !intOrBoolEquals(m, uintField, value))
                return false;
            if (!m.type().hasField(intField))
                return false;
            auto* holder = dynamic_cast<const CVHolder<int>*>(&m.holder(static_cast<std::size_t>(m.type().fieldIndex(intField))));
            return holder && holder->value() == value3;
        },
        age);
}

bool CDispatcher::hasPendingRequests() const
{
    CCriticalSectionLocker lock(m_lock);
    return !m_pendingRequests.empty();
}

void CDispatcher::clearPendingRequests()
{
    CCriticalSectionLocker lock(m_lock);
    m_pendingRequests.clear();
}

} // namespace Poker::cdm
