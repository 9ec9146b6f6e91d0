#include "protocol/messages/CMessageFactory.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageSerializer.h"
#include "protocol/serialization/CFieldDescriptor.h"
#include "protocol/serialization/CInStream.h"

#include <cstdio>
#include <cstdlib>

namespace Poker {

namespace {
constexpr int kLargestClientTypeId = 2000;
} // namespace

CMessageFactoryScope::CMessageFactoryScope(CInStream& in, const CMessageFactory* factory) noexcept
    : m_in(in)
    , m_saved(in.messageFactory())
{
    in.setMessageFactory(factory);
}

CMessageFactoryScope::~CMessageFactoryScope()
{
    m_in.setMessageFactory(m_saved);
}

CMessageFactory::CMessageFactory(int64 initialMessageId)
    : m_lastMessageId(initialMessageId)
{
}

CMessageFactory::~CMessageFactory() = default;

CMessageFactory& CMessageFactory::instance()
{
    // Built once, on first use, by whichever thread comes first (the others wait).
    static CMessageFactory* const shared = [] {
        auto* factory = new CMessageFactory(0); // lives until exit; messages may outlive statics
        fillOrExit(*factory, &registerCatalogue);
        return factory;
    }();
    return *shared;
}

void CMessageFactory::fillOrExit(CMessageFactory& factory, void (*registration)(CMessageFactory&)) noexcept
{
    // A partial catalogue would misread every message of a missing type: stop instead.
    try {
        registration(factory);
        return;
    } catch (const vex::base::EException& error) {
        std::fprintf(stderr, "message catalogue: %s\n", error.message().c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "message catalogue: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "message catalogue: unknown error\n");
    }
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

void CMessageFactory::registerMessageType(int id, const char* name, const std::vector<CFieldDescriptor*>& descriptors,
                                          const char* description)
{
    // Owned from here on: whatever fails below frees them.
    auto owned = CMessageTypeInfo::takeOwnership(descriptors);
    addMessageType(std::make_unique<CMessageTypeInfo>(id, name, std::move(owned), description));
}

void CMessageFactory::registerMessageType(const MessageRow& row)
{
    addMessageType(std::make_unique<CMessageTypeInfo>(row));
}

void CMessageFactory::addMessageType(std::unique_ptr<CMessageTypeInfo> type)
{
    if (m_messageTypesById.count(type->id()))
        throw vex::base::ELogicError(vex::base::format("ERROR: Message type %1 already exists!!!", type->id()));
    if (m_messageTypesByName.count(type->name()))
        throw vex::base::ELogicError(vex::base::format("ERROR: Message type '%1' already exists!!!", type->name()));
    type->setFactory(this);
    const CMessageTypeInfo* record = type.get();
    m_messageTypesByName.emplace(record->name(), record);
    try {
        m_messageTypesById.emplace(record->id(), std::move(type));
    } catch (...) {
        m_messageTypesByName.erase(record->name()); // no half entry
        throw;
    }
}

std::shared_ptr<CMessage> CMessageFactory::createInstance(int typeId, std::shared_ptr<IMessageOrigin> origin,
                                                          int64 messageId,
                                                          const std::shared_ptr<CMessage>& parent) const
{
    const CMessageTypeInfo* type = messageType(typeId);
    if (!type) {
        const auto text = vex::base::format(
            "CMessageFactory::createInstance. Trying create message of unknown type %1", typeId);
        if (typeId > kLargestClientTypeId)
            throw vex::base::ELogicError(text);
        throw vex::base::EInvalidMessageType(text);
    }
    const uint64 id = messageId != 0
                          ? static_cast<uint64>(messageId)
                          : static_cast<uint64>(m_lastMessageId.fetch_add(1, std::memory_order_relaxed) + 1);
    if (parent)
        return std::make_shared<CMessage>(type, std::move(origin), id, parent->deadlineDate(), parent->metadata());
    return std::make_shared<CMessage>(type, std::move(origin), id, vex::base::CStringUtf8(), CAttributesInfo());
}

std::shared_ptr<CMessage> CMessageFactory::createFromStream(std::shared_ptr<IMessageOrigin> origin,
                                                            CInStream& in) const
{
    CMessageFactoryScope scope(in, this);
    std::shared_ptr<CMessage> message = CMessageSerializer::instance().read(in, 0);
    if (message)
        message->setOrigin(std::move(origin));
    return message;
}

const CMessageTypeInfo* CMessageFactory::messageType(int id) const noexcept
{
    const auto found = m_messageTypesById.find(id);
    return found == m_messageTypesById.end() ? nullptr : found->second.get();
}

const CMessageTypeInfo* CMessageFactory::messageType(const vex::base::CStringUtf8& name) const noexcept
{
    const auto found = m_messageTypesByName.find(name);
    return found == m_messageTypesByName.end() ? nullptr : found->second;
}

} // namespace Poker
