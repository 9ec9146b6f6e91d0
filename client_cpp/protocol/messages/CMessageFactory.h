#pragma once

#include "base/CStringUtf8.h"
#include "base/CStringUtf8Hash.h"
#include "protocol/messages/CMessageTypeInfo.h"
#include "protocol/messages/MessageRow.h"
#include "protocol/serialization/SerializationTypes.h"

#include <atomic>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Poker {

class CFieldDescriptor;
class CInStream;
class CMessage;
class IMessageOrigin;

// The catalogue of message types and the maker of messages. Types are registered once and
// only read afterwards, so messages are made on any thread without a lock; the message id
// counter is the one value that changes, and it is atomic.
class CMessageFactory {
public:
    explicit CMessageFactory(int64 initialMessageId = 0);
    ~CMessageFactory();

    CMessageFactory(const CMessageFactory&) = delete;
    CMessageFactory& operator=(const CMessageFactory&) = delete;

    // The process-wide factory, made on first use with counter 0 and filled with the
    // protocol's catalogue (registerCatalogue).
    static CMessageFactory& instance();
    // Runs the registration; when it throws, reports the error (type and field) on standard
    // error and ends the process with a failure status.
    static void fillOrExit(CMessageFactory& factory, void (*registration)(CMessageFactory&)) noexcept;

    // Takes ownership of the descriptors (also when the registration is refused or fails).
    void registerMessageType(int id, const char* name, const std::vector<CFieldDescriptor*>& descriptors,
                             const char* description = "");
    // A type from a constant row; the row and its fields must outlive the factory.
    void registerMessageType(const MessageRow& row);
    // Refuses a second type of the same id or name with ELogicError; a refused type is freed
    // and neither map holds any part of it.
    void addMessageType(std::unique_ptr<CMessageTypeInfo> type);

    // An empty message of the type. An unknown type throws EInvalidMessageType (ids up to
    // 2000) or ELogicError (above). Message id 0 takes the next value of the counter; with a
    // parent the message copies its deadline and metadata.
    std::shared_ptr<CMessage> createInstance(int typeId, std::shared_ptr<IMessageOrigin> origin = {},
                                             int64 messageId = 0,
                                             const std::shared_ptr<CMessage>& parent = {}) const;
    // A message read from the stream (16-bit type, then its body), with the given origin.
    std::shared_ptr<CMessage> createFromStream(std::shared_ptr<IMessageOrigin> origin, CInStream& in) const;

    const CMessageTypeInfo* messageType(int id) const noexcept;
    const CMessageTypeInfo* messageType(const vex::base::CStringUtf8& name) const noexcept;
    std::size_t typeCount() const noexcept { return m_messageTypesById.size(); }
    int64 lastMessageId() const noexcept { return m_lastMessageId.load(std::memory_order_relaxed); }

private:
    std::unordered_map<int, std::unique_ptr<CMessageTypeInfo>> m_messageTypesById;
    std::unordered_map<vex::base::CStringUtf8, const CMessageTypeInfo*, vex::base::CStringUtf8Hash> m_messageTypesByName;
    // The types whose ids fit the wire's 16 bits, by id (null: none), for the look-up per message.
    std::vector<const CMessageTypeInfo*> m_typesByWireId;
    mutable std::atomic<int64> m_lastMessageId;
};

// Points the messages nested in what is read from a stream at one factory for a scope, and
// restores the stream's previous choice on every way out.
class CMessageFactoryScope {
public:
    CMessageFactoryScope(CInStream& in, const CMessageFactory* factory) noexcept;
    ~CMessageFactoryScope();

    CMessageFactoryScope(const CMessageFactoryScope&) = delete;
    CMessageFactoryScope& operator=(const CMessageFactoryScope&) = delete;

private:
    CInStream& m_in;
    const CMessageFactory* m_saved;
};

// Registers every message type of the protocol; provided by the message catalogue.
void registerCatalogue(CMessageFactory& factory);

} // namespace Poker
