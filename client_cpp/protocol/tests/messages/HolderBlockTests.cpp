// Messages build their holders into one block per message. A holder built there must be the
// holder its field makes on its own, in every catalogue type; and whatever happens to the
// block's holders (replacement, a failing maker half-way) nothing leaks or is freed twice
// (checked under the address sanitizer).
#include "base/Exceptions.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/messages/SampleMessageTypes.h"
#include "protocol/serialization/CHolder.h"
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
    const auto expectFresh = [&](const CMessage& message) {
        for (std::size_t i = 0; i < message.fieldCount(); ++i)
            expectSameHolder(message.holder(i), *message.type().createHolder(i), message.type().fieldName(i));
    };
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

} // namespace
} // namespace Poker
