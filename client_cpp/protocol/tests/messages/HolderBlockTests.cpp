// Messages build their holders into one block per message. A holder built there must be the
// holder its field makes on its own, in every catalogue type; and whatever happens to the
// block's holders (replacement, a failing maker half-way) nothing leaks or is freed twice
// (checked under the address sanitizer).
#include "base/Exceptions.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/messages/SampleMessageTypes.h"
#include "protocol/serialization/CHolder.h"
#include "protocol/serialization/CIdDescriptor.h"
#include "protocol/serialization/CIdHolder.h"
#include "protocol/serialization/CValueFieldDescriptor.h"
#include "protocol/serialization/CVHolder.h"
#include "protocol/serialization/CVecHolder.h"
#include "protocol/serialization/CInStream.h"
#include "protocol/serialization/COutStream.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Poker {
namespace {

using vex::base::CStringUtf8;

constexpr int kLargestTypeId = 4000;

// Every observable fact of a fresh holder: its class, flags, and wire size and text at a few
// versions (the presence marks decide the sizes).
void expectSameHolder(const CHolder& placed, const CHolder& alone, const char* where)
{
    SCOPED_TRACE(where);
    EXPECT_EQ(std::string(typeid(placed).name()), std::string(typeid(alone).name()));
    EXPECT_EQ(placed.isSet(), alone.isSet());
    EXPECT_EQ(placed.isRemoved(), alone.isRemoved());
    EXPECT_EQ(placed.m_version, alone.m_version);
    EXPECT_EQ(placed.isDefault(), alone.isDefault());
    for (const std::uint32_t version : {458u, 600u, 677u}) {
        bool placedFails = false;
        bool aloneFails = false;
        std::uint64_t placedSize = 0;
        std::uint64_t aloneSize = 0;
        try { placedSize = placed.size(version); } catch (const std::exception&) { placedFails = true; }
        try { aloneSize = alone.size(version); } catch (const std::exception&) { aloneFails = true; }
        EXPECT_EQ(placedFails, aloneFails) << version;
        EXPECT_EQ(placedSize, aloneSize) << version;
    }
    EXPECT_EQ(placed.toString(677), alone.toString(677));
}

void expectEveryHolderAsMadeAlone(const CMessageFactory& factory, int typeId)
{
    const CMessageTypeInfo* type = factory.messageType(typeId);
    // Twice: the first message of a type measures the room of the holders made by their maker.
    for (int round = 0; round < 2; ++round) {
        std::shared_ptr<CMessage> message;
        try {
            message = factory.createInstance(typeId);
        } catch (const vex::base::ELogicError&) {
            // A field whose kind is not carried yet: making it alone fails the same way.
            bool someFieldFails = false;
            for (std::size_t i = 0; i < type->fieldCount() && !someFieldFails; ++i) {
                try { type->createHolder(i); } catch (const vex::base::ELogicError&) { someFieldFails = true; }
            }
            EXPECT_TRUE(someFieldFails) << type->name();
            return;
        }
        ASSERT_EQ(message->fieldCount(), type->fieldCount());
        for (std::size_t i = 0; i < type->fieldCount(); ++i) {
            const std::string where = type->name().toStdString() + "." + type->fieldName(i);
            expectSameHolder(message->holder(i), *type->createHolder(i), where.c_str());
        }
    }
}

void expectFresh(const CMessage& message)
{
    for (std::size_t i = 0; i < message.fieldCount(); ++i)
        expectSameHolder(message.holder(i), *message.type().createHolder(i), message.type().fieldName(i));
}

// Gives a holder of the wide type a value away from its start: texts short (in the inline
// buffer) or long (on the heap), lists with elements on the heap.
void change(CHolder& holder, std::size_t index)
{
    const auto n = static_cast<int>(index);
    if (auto* id = dynamic_cast<CIdHolder*>(&holder)) id->set(77 + index);
    else if (auto* number = dynamic_cast<CVHolder<int>*>(&holder)) number->set(n + 1);
    else if (auto* funds = dynamic_cast<CVHolder<int64>*>(&holder)) funds->set(n + 1000);
    else if (auto* flag = dynamic_cast<CVHolder<bool>*>(&holder)) flag->set(true);
    else if (auto* count = dynamic_cast<CVHolder<unsigned>*>(&holder)) count->set(5u);
    else if (auto* text = dynamic_cast<CVHolder<CStringUtf8>*>(&holder))
        text->set(CStringUtf8(std::string(index % 2 ? 4 : 90, 'x').c_str()));
    else if (auto* records = dynamic_cast<CVecHolder<CSampleRecord>*>(&holder)) records->add(CSampleRecord(n));
    else if (auto* list = dynamic_cast<CVecHolder<int64>*>(&holder)) list->add(n);
    else ADD_FAILURE() << "no change for field " << index;
}

// Runs `work` on a thread of its own: the memory of messages freed there is reused there.
template <class Work>
void onFreshThread(Work work)
{
    std::thread thread(work);
    thread.join();
}

TEST(HolderBlock, EveryCatalogueFieldHolderIsTheOneItsRowMakes)
{
    const CMessageFactory& factory = CMessageFactory::instance();
    std::size_t checked = 0;
    for (int id = 0; id <= kLargestTypeId; ++id) {
        if (factory.messageType(id)) {
            expectEveryHolderAsMadeAlone(factory, id);
            ++checked;
        }
    }
    EXPECT_EQ(checked, factory.typeCount());
}

TEST(HolderBlock, EveryDescriptorHolderIsTheOneItsDescriptorMakes)
{
    CMessageFactory factory(0);
    registerSampleMessageTypes(factory);
    for (const int id : {kSampleAllKinds, kSampleEmpty, kSampleWide, kSampleHandshake})
        expectEveryHolderAsMadeAlone(factory, id);
}

TEST(HolderBlock, ReplacedHoldersOfEitherKindAreReleasedOnce)
{
    CMessageFactory factory(0);
    registerSampleMessageTypes(factory);
    const CMessageTypeInfo* type = factory.messageType(kSampleAllKinds);
    for (int round = 0; round < 3; ++round) {
        auto message = factory.createInstance(kSampleAllKinds);
        const auto text = static_cast<std::size_t>(type->fieldIndex("textField"));
        const auto record = static_cast<std::size_t>(type->fieldIndex("record")); // made by its own maker
        // A text long enough to live on the heap: a holder released twice or never shows.
        message->fieldHolder<CVHolder<CStringUtf8>>("textField")->set(CStringUtf8(std::string(200, 't').c_str()));
        message->replaceHolder(text, type->createHolder(text));
        message->replaceHolder(text, type->createHolder(text)); // the replacement replaced again
        message->replaceHolder(record, type->createHolder(record));
        message->fieldHolder<CVHolder<CStringUtf8>>("textField")->set(CStringUtf8(std::string(300, 'u').c_str()));
        EXPECT_EQ(message->fieldHolder<CVHolder<CStringUtf8>>("textField")->value().size(), 300u);
    }
}

// A field whose holder cannot be made.
class CFailingDescriptor : public CFieldDescriptor {
public:
    using CFieldDescriptor::CFieldDescriptor;
    const char* typeName() const override { return "failing"; }
    std::unique_ptr<CHolder> createHolder() const override { throw std::runtime_error("no holder"); }
};

TEST(HolderBlock, AFailingHolderReleasesTheOnesBuiltBeforeIt)
{
    static const CStringUtf8 longDefault(std::string(100, 'd').c_str()); // owns heap memory
    CMessageFactory factory(0);
    factory.registerMessageType(9001, "HalfBuilt",
                                {new CValueFieldDescriptor<CStringUtf8>("text", "", longDefault, 0),
                                 new CFailingDescriptor("broken", "", 0),
                                 new CValueFieldDescriptor<CStringUtf8>("more", "", longDefault, 0)},
                                "");
    for (int round = 0; round < 2; ++round)
        EXPECT_THROW(factory.createInstance(9001), std::runtime_error);
}

// Fresh messages start as copies of one image per type: each copy's texts must use their own
// inline buffer and its lists their own storage, also once another copy is gone.
TEST(HolderBlock, MessagesCopiedFromOneImageShareNothing)
{
    CMessageFactory factory(0);
    registerSampleMessageTypes(factory);
    // Every field of the wide type is a value, text or list holder: all 48 come from the image.
    EXPECT_EQ(factory.messageType(kSampleWide)->holderLayout().copiedFieldCount(), 48u);

    auto first = factory.createInstance(kSampleWide);
    auto second = factory.createInstance(kSampleWide);
    first->fieldHolder<CVHolder<CStringUtf8>>("w03")->set(CStringUtf8("short"));     // inline
    first->fieldHolder<CVHolder<CStringUtf8>>("w11")->set(CStringUtf8(std::string(64, 'x').c_str()));
    first->fieldHolder<CVecHolder<int64>>("w07")->add(5);
    EXPECT_TRUE(second->fieldHolder<CVHolder<CStringUtf8>>("w03")->value().empty());
    EXPECT_TRUE(second->fieldHolder<CVHolder<CStringUtf8>>("w11")->value().empty());
    EXPECT_TRUE(second->fieldHolder<CVecHolder<int64>>("w07")->elements().empty());
    first.reset();
    second->fieldHolder<CVHolder<CStringUtf8>>("w03")->set(CStringUtf8("other"));
    EXPECT_EQ(second->fieldHolder<CVHolder<CStringUtf8>>("w03")->value(), CStringUtf8("other"));
}

// A holder that owns memory from its start (a long initial text) cannot be copied byte for
// byte: it is built in every message, and each message has its own text.
TEST(HolderBlock, AHolderThatStartsWithHeapMemoryIsBuiltInEveryMessage)
{
    static const CStringUtf8 longDefault(std::string(100, 'd').c_str());
    CMessageFactory factory(0);
    factory.registerMessageType(9002, "LongDefault",
                                {new CValueFieldDescriptor<int>("number", "", 7, 0),
                                 new CValueFieldDescriptor<CStringUtf8>("text", "", longDefault, 0)},
                                "");
    EXPECT_EQ(factory.messageType(9002)->holderLayout().copiedFieldCount(), 1u);
    auto first = factory.createInstance(9002);
    auto second = factory.createInstance(9002);
    first->fieldHolder<CVHolder<CStringUtf8>>("text")->set(CStringUtf8("changed"));
    EXPECT_EQ(second->fieldHolder<CVHolder<CStringUtf8>>("text")->value(), longDefault);
    EXPECT_EQ(second->fieldHolder<CVHolder<int>>("number")->value(), 7);
}

// Message memory freed on a thread is reused there: a message made in reused memory is as
// fresh as the first one, on every thread, also when the messages die on another thread.
TEST(HolderBlock, MessagesInReusedMemoryStartFresh)
{
    CMessageFactory factory(0);
    registerSampleMessageTypes(factory);
    const auto fillAndDrop = [&](std::shared_ptr<CMessage> message) {
        message->fieldHolder<CVHolder<CStringUtf8>>("w03")->set(CStringUtf8("filled in"));
        message->fieldHolder<CVHolder<int>>("w01")->set(99);
        message->fieldHolder<CVecHolder<int64>>("w07")->add(1);
    };
    std::vector<std::shared_ptr<CMessage>> madeElsewhere;
    std::thread maker([&] {
        for (int i = 0; i < 6; ++i)
            madeElsewhere.push_back(factory.createInstance(kSampleWide));
    });
    maker.join();
    for (auto& message : madeElsewhere)
        fillAndDrop(std::move(message)); // their memory is kept on this thread
    for (int round = 0; round < 6; ++round) {
        auto message = factory.createInstance(kSampleWide);
        expectFresh(*message);
        fillAndDrop(std::move(message));
    }
}

// The metadata is made only when a message has some; reading an empty set into a message that
// had one empties it, and either way the message writes back the bytes it read.
TEST(HolderBlock, MetadataIsMadeOnlyWhenThereIsSome)
{
    CMessageFactory factory(0);
    registerSampleMessageTypes(factory);
    const auto encoded = [&](bool withMetadata) {
        auto message = factory.createInstance(kSampleEmpty, nullptr, 5);
        if (withMetadata)
            message->metadata().setAttribute(CStringUtf8("route"), CStringUtf8("eu"));
        COutStream out(677);
        message->write(out);
        return std::string(out.bytes());
    };
    const std::string with = encoded(true);
    const std::string without = encoded(false);
    // Type 2 bytes, id 1 byte, empty deadline, then the metadata count 0.
    EXPECT_EQ(without.back(), '\0');

    auto target = factory.createInstance(kSampleEmpty);
    for (const std::string* wire : {&with, &without, &with}) {
        CInStream in(wire->data() + 2, static_cast<int>(wire->size() - 2), 677);
        target->read(in);
        EXPECT_FALSE(in.isFailed());
        EXPECT_EQ(target->metadata().hasAttribute(CStringUtf8("route")), wire == &with);
        COutStream out(677);
        target->write(out);
        EXPECT_EQ(std::string(out.bytes()), *wire);
    }
}

// A message leaves its memory with only the holders it handed out for change ended; the next
// message of the type in that memory takes just those from the image. Every way of handing out
// a holder must be noted, or its change (and its heap memory) outlives the message.
TEST(HolderBlock, EveryWayOfChangingAHolderIsUndoneForTheNextMessage)
{
    CMessageFactory factory(0);
    registerSampleMessageTypes(factory);
    using Access = CHolder& (*)(CMessage&, std::size_t);
    const struct {
        const char* name;
        Access access;
    } ways[] = {
        {"holder", [](CMessage& m, std::size_t i) -> CHolder& { return m.holder(i); }},
        {"fieldHolder", [](CMessage& m, std::size_t i) -> CHolder& { return *m.fieldHolder<CHolder>(m.type().fieldName(i)); }},
        {"at", [](CMessage& m, std::size_t i) -> CHolder& { return m.at(FieldRef<CHolder>{kSampleWide, i}); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // Every third field (each kind, some texts short and some long), then every field.
        for (const std::size_t step : {3u, 1u}) {
            onFreshThread([&] {
                auto message = factory.createInstance(kSampleWide);
                const CHolder* place = &std::as_const(*message).holder(0);
                for (std::size_t i = 0; i < message->fieldCount(); i += step)
                    change(way.access(*message, i), i);
                message.reset();
                auto next = factory.createInstance(kSampleWide);
                ASSERT_EQ(&std::as_const(*next).holder(0), place); // the same memory
                expectFresh(*next);
            });
        }
    }
}

TEST(HolderBlock, AMessageReadIntoReusedMemoryLeavesNothingBehind)
{
    CMessageFactory factory(0);
    registerSampleMessageTypes(factory);
    auto source = factory.createInstance(kSampleWide);
    for (std::size_t i = 0; i < source->fieldCount(); ++i)
        change(source->holder(i), i);
    COutStream out(677);
    source->write(out);
    const std::string wire(out.bytes());
    onFreshThread([&] {
        for (int round = 0; round < 2; ++round) {
            auto message = factory.createInstance(kSampleWide);
            expectFresh(*message);
            CInStream in(wire.data() + 2, static_cast<int>(wire.size() - 2), 677);
            message->read(in);
            COutStream again(677);
            message->write(again);
            EXPECT_EQ(std::string(again.bytes()), wire);
        }
    });
}

// Memory left by a message of one type is taken by another type of the same size: the holders
// it kept are not the other type's, so the other type copies its whole image.
TEST(HolderBlock, AnotherTypeInTheSameMemoryStartsFromItsOwnImage)
{
    CMessageFactory factory(0);
    factory.registerMessageType(9003, "Number", {new CValueFieldDescriptor<int>("value", "", 7, 0)}, "");
    factory.registerMessageType(9004, "Id", {new CIdDescriptor("value", "", 9, 0)}, "");
    ASSERT_EQ(factory.messageType(9003)->holderLayout().blockSize(), factory.messageType(9004)->holderLayout().blockSize());
    onFreshThread([&] {
        auto number = factory.createInstance(9003);
        const CHolder* place = &std::as_const(*number).holder(0);
        number.reset(); // unchanged: the block still holds a fresh number holder
        auto id = factory.createInstance(9004);
        ASSERT_EQ(&std::as_const(*id).holder(0), place);
        expectFresh(*id);
        EXPECT_EQ(id->fieldHolder<CIdHolder>("value")->value(), 9u);
    });
}

// Holders handed out on several threads at once are all noted: none of their heap memory is
// left behind (the leak checker) and the next message starts fresh.
TEST(HolderBlock, HoldersChangedOnSeveralThreadsAreAllUndone)
{
    CMessageFactory factory(0);
    registerSampleMessageTypes(factory);
    onFreshThread([&] {
        auto message = factory.createInstance(kSampleWide);
        const CHolder* place = &std::as_const(*message).holder(0);
        std::vector<std::thread> changers;
        for (std::size_t first = 0; first < 4; ++first) {
            changers.emplace_back([&message, first] {
                for (std::size_t i = first; i < message->fieldCount(); i += 4)
                    change(message->holder(i), i);
            });
        }
        for (std::thread& changer : changers)
            changer.join();
        message.reset();
        auto next = factory.createInstance(kSampleWide);
        ASSERT_EQ(&std::as_const(*next).holder(0), place);
        expectFresh(*next);
    });
}

} // namespace
} // namespace Poker
