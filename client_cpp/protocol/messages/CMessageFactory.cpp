#include "protocol/messages/CMessageFactory.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageSerializer.h"
#include "protocol/serialization/CFieldDescriptor.h"
#include "protocol/serialization/CInStream.h"

#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
#define VEX_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEX_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef VEX_ADDRESS_SANITIZER
#define VEX_ADDRESS_SANITIZER 0
#endif
#if VEX_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif
#include <cstdlib>
#include <utility>

namespace Poker {

namespace {

constexpr int kLargestClientTypeId = 2000;
constexpr int kLargestWireTypeId = 0xFFFF; // the type travels in 16 bits
constexpr std::size_t kBlockAlign = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

// Under the address sanitizer the kept memory is marked unusable until it is handed out again,
// so a use after free is still reported.
void markKept(void* memory, std::size_t bytes) noexcept
{
#if VEX_ADDRESS_SANITIZER
    __asan_poison_memory_region(memory, bytes);
#else
    (void)memory;
    (void)bytes;
#endif
}

void markReused(void* memory, std::size_t bytes) noexcept
{
#if VEX_ADDRESS_SANITIZER
    __asan_unpoison_memory_region(memory, bytes);
#else
    (void)memory;
    (void)bytes;
#endif
}

// The memory of the last few messages freed on this thread, by size: a thread that makes and
// drops messages in a loop (a reader) reuses it instead of going through the general allocator,
// which is slow for blocks of a few kilobytes. A block last used by a message of the same type
// is preferred: its unchanged holders need no copy (see CHolderLayout). Constant-initialised
// and trivially destructible, so it is usable at any time of the thread's life; the closer
// returns the memory at the thread's end, after which nothing more is kept.
struct FreedMessages {
    static constexpr int kKept = 4;
    std::size_t bytes[kKept];
    void* memory[kKept];
    const void* lastType[kKept]; // only a hint: the block's own header decides
    bool closed;
};
constinit thread_local FreedMessages t_freed{};

struct FreedMessagesCloser {
    ~FreedMessagesCloser()
    {
        for (int i = 0; i < FreedMessages::kKept; ++i) {
            if (t_freed.memory[i]) {
                markReused(t_freed.memory[i], t_freed.bytes[i]);
                // Unsized: clang leaves sized deallocation off unless asked.
                ::operator delete(t_freed.memory[i]);
            }
            t_freed.memory[i] = nullptr;
        }
        t_freed.closed = true;
    }
};
thread_local FreedMessagesCloser t_freedCloser;

void* allocateMessage(std::size_t bytes, const void* type, bool& reused)
{
    int found = -1;
    for (int i = 0; i < FreedMessages::kKept; ++i) {
        if (t_freed.memory[i] && t_freed.bytes[i] == bytes) {
            found = i;
            if (t_freed.lastType[i] == type)
                break;
        }
    }
    reused = found >= 0;
    if (!reused)
        return ::operator new(bytes);
    markReused(t_freed.memory[found], bytes);
    return std::exchange(t_freed.memory[found], nullptr);
}

void freeMessage(void* memory, std::size_t bytes, const void* type) noexcept
{
    if (!t_freed.closed) {
        for (int i = 0; i < FreedMessages::kKept; ++i) {
            if (!t_freed.memory[i]) {
                [[maybe_unused]] const FreedMessagesCloser& closer = t_freedCloser; // registers the closer
                markKept(memory, bytes);
                t_freed.bytes[i] = bytes;
                t_freed.memory[i] = memory;
                t_freed.lastType[i] = type;
                return;
            }
        }
    }
    ::operator delete(memory);
}

// Gives the shared pointer's record of a message `extra` more bytes, aligned for new[], and
// tells where they start and whether the memory held a message before: the message's holder
// block shares the message's one allocation.
template <class T>
struct WithHolderBlock {
    using value_type = T;

    std::size_t extra;
    const void* type;
    std::byte** blockOut;
    bool* reusedOut;

    WithHolderBlock(std::size_t extraBytes, const void* messageType, std::byte** out, bool* reused) noexcept
        : extra(extraBytes)
        , type(messageType)
        , blockOut(out)
        , reusedOut(reused)
    {
    }
    template <class U>
    WithHolderBlock(const WithHolderBlock<U>& other) noexcept
        : extra(other.extra)
        , type(other.type)
        , blockOut(other.blockOut)
        , reusedOut(other.reusedOut)
    {
    }

    static std::size_t head(std::size_t count) noexcept
    {
        return (count * sizeof(T) + kBlockAlign - 1) & ~(kBlockAlign - 1);
    }
    T* allocate(std::size_t count)
    {
        static_assert(alignof(T) <= kBlockAlign);
        auto* memory = static_cast<std::byte*>(allocateMessage(head(count) + extra, type, *reusedOut));
        *blockOut = memory + head(count);
        return reinterpret_cast<T*>(memory);
    }
    void deallocate(T* memory, std::size_t count) noexcept { freeMessage(memory, head(count) + extra, type); }

    template <class U>
    bool operator==(const WithHolderBlock<U>& other) const noexcept
    {
        return extra == other.extra && type == other.type && blockOut == other.blockOut;
    }
};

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
    const int id = record->id();
    if (id >= 0 && id <= kLargestWireTypeId && static_cast<std::size_t>(id) >= m_typesByWireId.size())
        m_typesByWireId.resize(static_cast<std::size_t>(id) + 1);
    m_messageTypesByName.emplace(record->name(), record);
    try {
        m_messageTypesById.emplace(id, std::move(type));
    } catch (...) {
        m_messageTypesByName.erase(record->name()); // no half entry
        throw;
    }
    if (id >= 0 && id <= kLargestWireTypeId)
        m_typesByWireId[static_cast<std::size_t>(id)] = record;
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
    // One allocation for the message and its holders; the block's address is known once the
    // shared pointer has allocated, before it constructs the message.
    std::byte* block = nullptr;
    bool reused = false;
    const std::size_t bytes = type->holderLayout().blockSize();
    return std::allocate_shared<CMessage>(WithHolderBlock<CMessage>(bytes, type, &block, &reused),
                                          CMessage::HolderBlock{&block, bytes, &reused}, type, std::move(origin), id,
                                          parent.get());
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
    if (id >= 0 && static_cast<std::size_t>(id) < m_typesByWireId.size())
        return m_typesByWireId[static_cast<std::size_t>(id)];
    if (id >= 0 && id <= kLargestWireTypeId)
        return nullptr;
    const auto found = m_messageTypesById.find(id);
    return found == m_messageTypesById.end() ? nullptr : found->second.get();
}

const CMessageTypeInfo* CMessageFactory::messageType(const vex::base::CStringUtf8& name) const noexcept
{
    const auto found = m_messageTypesByName.find(name);
    return found == m_messageTypesByName.end() ? nullptr : found->second;
}

} // namespace Poker
