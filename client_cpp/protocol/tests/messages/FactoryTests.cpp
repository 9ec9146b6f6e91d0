#include "base/Exceptions.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/messages/SampleMessageTypes.h"
#include "protocol/serialization/CAsHolder.h"
#include "protocol/serialization/CIdHolder.h"
#include "protocol/serialization/CPasswordStringHolder.h"
#include "protocol/serialization/CValueFieldDescriptor.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using vex::base::CStringUtf8;

namespace Poker {
namespace {

class Factory : public ::testing::Test {
protected:
    Factory() { registerSampleMessageTypes(factory); }
    CMessageFactory factory{0};
};

TEST_F(Factory, IdsComeFromTheCounterUnlessGiven)
{
    EXPECT_EQ(factory.createInstance(kSampleEmpty)->id(), 1u);
    EXPECT_EQ(factory.createInstance(kSampleEmpty)->id(), 2u);
    EXPECT_EQ(factory.createInstance(kSampleEmpty, nullptr, 77)->id(), 77u);
    EXPECT_EQ(factory.lastMessageId(), 2);
}

TEST_F(Factory, CounterIsSharedSafelyBetweenThreads)
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([this] {
            for (int i = 0; i < 500; ++i)
                factory.createInstance(kSampleEmpty);
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(factory.lastMessageId(), 2000);
}

TEST_F(Factory, UnknownTypesNameTheId)
{
    CMessageFactory empty(0);
    try {
        empty.createInstance(1500);
        FAIL();
    } catch (const vex::base::EInvalidMessageType& e) {
        EXPECT_STREQ(e.what(), "CMessageFactory::createInstance. Trying create message of unknown type 1500");
    }
    try {
        empty.createInstance(2001);
        FAIL();
    } catch (const vex::base::EInvalidMessageType&) {
        FAIL() << "above 2000 is a plain logic error";
    } catch (const vex::base::ELogicError& e) {
        EXPECT_STREQ(e.what(), "CMessageFactory::createInstance. Trying create message of unknown type 2001");
    }
    EXPECT_THROW(empty.createInstance(-1), vex::base::EInvalidMessageType);
}

TEST_F(Factory, DuplicatesAreRefusedAndLeaveTheCatalogue)
{
    const std::size_t before = factory.typeCount();
    try {
        factory.registerMessageType(kSampleEmpty, "Other", {new CValueFieldDescriptor<int>("x", "", 0, 0)}, "");
        FAIL();
    } catch (const vex::base::ELogicError& e) {
        EXPECT_STREQ(e.what(), "ERROR: Message type 1501 already exists!!!");
    }
    try {
        factory.registerMessageType(1600, "SampleEmpty", {}, "");
        FAIL();
    } catch (const vex::base::ELogicError& e) {
        EXPECT_STREQ(e.what(), "ERROR: Message type 'SampleEmpty' already exists!!!");
    }
    EXPECT_EQ(factory.typeCount(), before);
    EXPECT_EQ(factory.messageType(1600), nullptr);
    EXPECT_EQ(factory.messageType(kSampleEmpty)->name(), CStringUtf8("SampleEmpty"));
}

TEST_F(Factory, FieldLookupIsExactAndFirstMatch)
{
    const CMessageTypeInfo& type = *factory.messageType(kSampleAllKinds);
    EXPECT_EQ(type.fieldIndex("intField"), 0);
    EXPECT_EQ(type.fieldIndex("idField"), 7);
    EXPECT_TRUE(type.hasField("password"));
    EXPECT_FALSE(type.hasField("Password"));
    try {
        type.fieldIndex("IntField");
        FAIL();
    } catch (const vex::base::ELogicError& e) {
        EXPECT_STREQ(e.what(), "ERROR: unknown field: SampleAllKinds.IntField");
    }
    EXPECT_THROW(type.fieldIndex(""), vex::base::ELogicError);
    EXPECT_EQ(factory.createInstance(kSampleEmpty)->fieldCount(), 0u);
}

TEST_F(Factory, TypedFieldAccess)
{
    auto message = factory.createInstance(kSampleAllKinds);
    auto* value = message->fieldHolder<CVHolder<int>>("intField");
    value->set(9);
    EXPECT_EQ(message->fieldHolder<CVHolder<int>>("intField")->m_value, 9);
    // Derived kinds pass as their base kind.
    EXPECT_NE(message->fieldHolder<CVHolder<int>>("byteField"), nullptr);
    EXPECT_NE(message->fieldHolder<CVHolder<CStringUtf8>>("password"), nullptr);
    using Flag = CAsHolder<bool, char>;
    EXPECT_NE(message->fieldHolder<Flag>("flagField"), nullptr);
    EXPECT_EQ(message->fieldHolder<CIdHolder>("idField")->m_value, 501u);
    try {
        message->fieldHolder<CIdHolder>("intField");
        FAIL();
    } catch (const vex::base::ELogicError& e) {
        EXPECT_STREQ(e.what(), "Wrong holder type 'intField' in message 'SampleAllKinds' "
                               "('Poker::CVHolder<int>' instead 'Poker::CIdHolder')");
    }
    EXPECT_THROW(message->fieldHolder<CVHolder<int64>>("idField"), vex::base::ELogicError);
}

TEST_F(Factory, ParentGivesDeadlineAndMetadataButNotItsId)
{
    auto parent = factory.createInstance(kSampleEmpty, nullptr, 40);
    parent->setDeadlineDate(CStringUtf8("2030-01-01 00:00:00"));
    parent->metadata().setAttribute(CStringUtf8("trace"), CStringUtf8("abc"));
    auto child = factory.createInstance(kSampleAllKinds, nullptr, 0, parent);
    EXPECT_EQ(child->deadlineDate(), parent->deadlineDate());
    EXPECT_EQ(child->metadata().attributeValue(CStringUtf8("TRACE"), CStringUtf8()), CStringUtf8("abc"));
    EXPECT_EQ(child->id(), 1u);
    parent->metadata().setAttribute(CStringUtf8("trace"), CStringUtf8("changed"));
    EXPECT_EQ(child->metadata().attributeValue(CStringUtf8("trace"), CStringUtf8()), CStringUtf8("abc"));
}

TEST(ProcessWideFactory, IsOneInstance)
{
    EXPECT_EQ(&CMessageFactory::instance(), &CMessageFactory::instance());
}

} // namespace
} // namespace Poker
