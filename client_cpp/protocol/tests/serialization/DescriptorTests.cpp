#include "protocol/serialization/CAttributesInfo.h"
#include "protocol/messages/CMessageWrapperDescriptor.h"
#include "protocol/records/CPlayerLimitsInfo.h"
#include "protocol/records/CTableInfo.h"
#include "protocol/records/CTableSpectatorInfo.h"
#include "protocol/messages/CMessageHolder.h"
#include "protocol/messages/SampleMessageTypes.h"
#include "protocol/cards/CCardsSetDescriptor.h"
#include "protocol/serialization/CIdDescriptor.h"
#include "protocol/serialization/CIdHolder.h"
#include "protocol/serialization/CIdListDescriptor.h"
#include "protocol/serialization/CIdListHolder.h"
#include "protocol/serialization/CPasswordStringDescriptor.h"
#include "protocol/serialization/CPasswordStringHolder.h"
#include "protocol/serialization/CSelfFieldDescriptor.h"
#include "protocol/serialization/CSimpleVectorFieldDescriptor.h"
#include "protocol/serialization/CValueAsFieldDescriptor.h"
#include "protocol/serialization/CValueFieldDescriptor.h"
#include "protocol/serialization/CVectorFieldDescriptor.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string_view>

using vex::base::CStringUtf8;

namespace Poker {
namespace {

TEST(Descriptor, TypeNamesOfEveryKind)
{
    const std::unique_ptr<CFieldDescriptor> descriptors[] = {
        std::make_unique<CValueFieldDescriptor<int>>("a", "", 0, 0),
        std::make_unique<CValueFieldDescriptor<unsigned>>("a", "", 0u, 0),
        std::make_unique<CValueFieldDescriptor<int64>>("a", "", 0, 0),
        std::make_unique<CValueFieldDescriptor<double>>("a", "", 0.0, 0),
        std::make_unique<CValueFieldDescriptor<CStringUtf8>>("a", "", CStringUtf8(), 0),
        std::make_unique<CValueAsFieldDescriptor<int, char>>("a", "", 0, 0),
        std::make_unique<CValueAsFieldDescriptor<bool, char>>("a", "", false, 0),
        std::make_unique<CIdDescriptor>("a", "", 0, 0),
        std::make_unique<CIdListDescriptor>("a", "", 0),
        std::make_unique<CPasswordStringDescriptor>("a", "", 0),
        std::make_unique<CCardsSetDescriptorT<CSampleRecord>>("a", "", 0),
        std::make_unique<CMessageWrapperDescriptor>("a", "", nullptr, 0),
        std::make_unique<CSelfFieldDescriptor<CSampleRecord>>("a", "", 0),
        std::make_unique<CVectorFieldDescriptor<CSampleRecord>>("a", "", 0),
        std::make_unique<CSimpleVectorFieldDescriptor<int>>("a", "", 0),
        std::make_unique<CSimpleVectorFieldDescriptor<unsigned>>("a", "", 0),
        std::make_unique<CSimpleVectorFieldDescriptor<double>>("a", "", 0),
        std::make_unique<CSimpleVectorFieldDescriptor<int64>>("a", "", 0),
        std::make_unique<CSimpleVectorFieldDescriptor<CStringUtf8>>("a", "", 0),
    };
    const char* expected[] = {"int",       "uint",         "Funds",          "double",    "string",
                              "int",       "bool",         "id",             "idList",    "PasswordString",
                              "CCardsSet", "CMessage",     "SampleRecord",   "SampleRecordList",
                              "IntList",   "UIntList",     "DoubleList",     "FundsList", "StringList"};
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_STREQ(descriptors[i]->typeName(), expected[i]) << i;
}

TEST(Descriptor, RecordTypeNamesComeFromTheRecordsSchema)
{
    // One-record and list names differ for most records and follow no rule.
    const struct {
        std::unique_ptr<CFieldDescriptor> descriptor;
        const char* expected;
    } cases[] = {
        {std::make_unique<CSelfFieldDescriptor<CTableInfo>>("a", "", 0), "CTableInfo"},
        {std::make_unique<CVectorFieldDescriptor<CTableInfo>>("a", "", 0), "CTablesInfo"},
        {std::make_unique<CVectorFieldDescriptor<CTableSpectatorInfo>>("a", "", 0), "CTableSpectatorList"},
        {std::make_unique<CSelfFieldDescriptor<CPlayerLimitsInfo>>("a", "", 0), "PlayerLimits"},
        {std::make_unique<CSelfFieldDescriptor<CAttributesInfo>>("a", "", 0), "CAttributes"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.descriptor->typeName(), c.expected);
}

struct BuiltFromTwo : CSampleRecord {
    static constexpr int kDescriptorArgument = 2;
    explicit BuiltFromTwo(int a) : CSampleRecord(a) {}
};

TEST(Descriptor, RecordsBuiltFromAnIntegerStartThatWay)
{
    static_assert(detail::initialArgumentOf<CSampleRecord>() == -1);
    static_assert(detail::initialArgumentOf<BuiltFromTwo>() == 2);
}

TEST(Descriptor, MarkRemovedReplacesTheVersion)
{
    CValueFieldDescriptor<int> field("f", "", 0, 541);
    EXPECT_EQ(field.markRemoved(545), &field);
    EXPECT_EQ(field.m_version, 545);
    EXPECT_TRUE(field.m_removed);
    const auto holder = field.createHolder();
    EXPECT_TRUE(holder->isRemoved());
    EXPECT_TRUE(holder->isPresent(0));
    EXPECT_TRUE(holder->isPresent(544));
    EXPECT_FALSE(holder->isPresent(545));
    EXPECT_FALSE(holder->isPresent(static_cast<std::uint32_t>(-1)));
}

TEST(Descriptor, HoldersAreIndependentAndStartFromTheDefault)
{
    CValueFieldDescriptor<CStringUtf8> text("t", "", CStringUtf8("dflt"), 0);
    auto first = text.createHolder();
    auto second = text.createHolder();
    auto& a = dynamic_cast<CVHolder<CStringUtf8>&>(*first);
    a = CStringUtf8("changed");
    EXPECT_EQ(dynamic_cast<CVHolder<CStringUtf8>&>(*second).m_value, CStringUtf8("dflt"));
    EXPECT_EQ(text.m_default, CStringUtf8("dflt"));
    EXPECT_FALSE(first->isRemoved());
    EXPECT_FALSE(second->isSet());

    CIdDescriptor id("i", "", 501, 0);
    EXPECT_EQ(dynamic_cast<CIdHolder&>(*id.createHolder()).m_value, 501u);
    EXPECT_TRUE(dynamic_cast<CPasswordStringHolder&>(*CPasswordStringDescriptor("p", "", 0).createHolder())
                    .m_value.empty());
    CSelfFieldDescriptor<CSampleRecord> record("r", "", 0);
    EXPECT_FALSE(record.createHolder()->isDefault());
}

TEST(Descriptor, CardSetFieldStartsWithAnEmptySet)
{
    const CCardsSetDescriptor cards("cards", "", 0);
    EXPECT_STREQ(cards.typeName(), "CCardsSet");
    const auto holder = cards.createHolder();
    const auto* typed = dynamic_cast<const CSelfHolder<CCardsSet>*>(holder.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->m_value.size(), 0u);
    EXPECT_FALSE(holder->isSet());
    EXPECT_FALSE(holder->isDefault());
}

TEST(Descriptor, MessageWrapperHoldersShareTheDefault)
{
    CMessageWrapperDescriptor empty("m", "", nullptr, 0);
    auto holder = empty.createHolder();
    EXPECT_EQ(dynamic_cast<CMessageHolder&>(*holder).m_message, nullptr);
    EXPECT_FALSE(holder->isDefault());
}

} // namespace
} // namespace Poker
