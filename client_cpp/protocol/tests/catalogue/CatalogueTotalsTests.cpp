// The catalogue against the totals the protocol tables state, counted independently of the
// rows' own code: types, fields, kinds, presences, ids and the process-wide factory.
#include "protocol/catalogue/CatalogueFamilies.h"
#include "protocol/catalogue/FieldRefs.h"
#include "protocol/catalogue/SessionAndTableRows.h"
#include "protocol/catalogue/RecordKinds.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/serialization/CAsHolder.h"
#include "protocol/serialization/CIdHolder.h"
#include "base/Exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Poker {
namespace {

using catalogue::kFamilies;

std::vector<const MessageRow*> allTypes()
{
    std::vector<const MessageRow*> types;
    for (const auto& family : kFamilies)
        for (const MessageRow& type : family.types())
            types.push_back(&type);
    return types;
}

TEST(Catalogue, TotalsOfTypesFieldsAndIds)
{
    const auto types = allTypes();
    EXPECT_EQ(kFamilies[0].types().front().id, 1); // Result opens the first family
    EXPECT_EQ(std::size(kFamilies), 26u);
    EXPECT_EQ(types.size(), 946u);

    std::size_t fields = 0, withoutFields = 0, removalMarks = 0, srcMsgIdFirst = 0, srcMsgIdAnywhere = 0;
    std::size_t describedFields = 0, describedTypes = 0;
    ProtocolVersion highestSince = 0, highestRemoval = 0;
    std::set<int> ids;
    std::set<std::string> names;
    for (const MessageRow* type : types) {
        EXPECT_TRUE(ids.insert(type->id).second) << type->id;
        EXPECT_TRUE(names.insert(type->name).second) << type->name;
        fields += type->fields.size();
        withoutFields += type->fields.empty();
        describedTypes += *type->description != 0;
        if (!type->fields.empty() && std::strcmp(type->fields[0].name, "srcMsgId") == 0)
            ++srcMsgIdFirst;
        for (const FieldRow& field : type->fields) {
            srcMsgIdAnywhere += std::strcmp(field.name, "srcMsgId") == 0;
            describedFields += *field.description != 0;
            if (field.presence.removed) {
                ++removalMarks;
                highestRemoval = std::max(highestRemoval, field.presence.version);
            } else {
                highestSince = std::max(highestSince, field.presence.version);
            }
        }
    }
    EXPECT_EQ(fields, 3777u);
    EXPECT_EQ(withoutFields, 43u);
    EXPECT_EQ(removalMarks, 107u);
    EXPECT_EQ(highestSince, 674u);
    EXPECT_EQ(highestRemoval, 663u);
    EXPECT_EQ(srcMsgIdFirst, 175u);
    EXPECT_EQ(srcMsgIdAnywhere, 179u);
    EXPECT_EQ(describedFields, 65u);
    EXPECT_EQ(describedTypes, 1u); // UserLoggedInCallback

    // The 73 ids of 0..1018 that no type takes.
    std::vector<int> unused;
    for (int id = 0; id <= 1018; ++id)
        if (!ids.count(id))
            unused.push_back(id);
    const std::vector<int> expectedUnused = {
        29,  35,  47,  55,  56,  70,  74,  77,  147, 148, 149, 150, 164, 165, 166, 167, 208, 209, 220,
        221, 222, 223, 226, 229, 233, 236, 238, 239, 240, 241, 242, 243, 272, 273, 294, 301, 302, 303,
        305, 306, 328, 329, 330, 331, 372, 373, 374, 375, 376, 377, 378, 379, 380, 392, 393, 394, 396,
        404, 405, 406, 407, 408, 409, 650, 651, 652, 712, 713, 778, 830, 831, 860, 861};
    EXPECT_EQ(unused, expectedUnused);
    EXPECT_EQ(*ids.rbegin(), 1018);
}

TEST(Catalogue, FieldsPerKind)
{
    std::map<std::string, std::size_t> perKind;
    std::set<std::string> listRecords, oneRecords;
    for (const MessageRow* type : allTypes())
        for (const FieldRow& field : type->fields) {
            ++perKind[kindWord(field.kind)];
            if (field.kind == FieldKind::List)
                listRecords.insert(field.record->kindName);
            if (field.kind == FieldKind::Rec)
                oneRecords.insert(field.record->kindName);
        }
    const std::map<std::string, std::size_t> expected = {
        {"id", 1304},     {"str", 653},     {"pwd", 51},       {"i32", 241},      {"u32", 246},
        {"i64", 251},     {"f64", 54},      {"bool8", 332},    {"int8", 160},     {"ids", 49},
        {"list i32", 32}, {"list u32", 26}, {"list i64", 9},   {"list f64", 3},   {"list str", 15},
        {"seats", 1},     {"list", 229},    {"rec", 115},      {"cards", 4},      {"msg", 2},
    };
    EXPECT_EQ(perKind, expected);
    EXPECT_EQ(listRecords.size(), 108u);
    EXPECT_EQ(oneRecords.size(), 57u);
}

TEST(Catalogue, ProcessWideFactoryHoldsEveryType)
{
    const CMessageFactory& factory = CMessageFactory::instance();
    EXPECT_EQ(factory.typeCount(), 946u);
    ASSERT_NE(factory.messageType(1018), nullptr);
    EXPECT_EQ(factory.messageType(1018)->name(), "HoldemGuessemGameState");
    for (const char* spaced : {"Server Result", "Start Table"})
        EXPECT_NE(factory.messageType(vex::base::CStringUtf8(spaced)), nullptr) << spaced;
    EXPECT_THROW(factory.createInstance(29), vex::base::EInvalidMessageType);
    EXPECT_THROW(factory.createInstance(2001), vex::base::ELogicError);
    const auto logout = factory.createInstance(5);
    EXPECT_EQ(logout->typeName(), "Logout");
    EXPECT_EQ(logout->fieldCount(), 0u);
}

TEST(Catalogue, RemovalMarkReplacesTheSinceVersion)
{
    // Login's `secondary` is on the wire below 450 (also below the version it came with),
    // `timeZone` from 450 on.
    const auto login = CMessageFactory::instance().createInstance(4);
    const CHolder& secondary = login->holder(static_cast<std::size_t>(login->type().fieldIndex("secondary")));
    const CHolder& timeZone = login->holder(static_cast<std::size_t>(login->type().fieldIndex("timeZone")));
    EXPECT_TRUE(secondary.isPresent(0));
    EXPECT_TRUE(secondary.isPresent(449));
    EXPECT_FALSE(secondary.isPresent(450));
    EXPECT_FALSE(timeZone.isPresent(449));
    EXPECT_TRUE(timeZone.isPresent(450));
}

// The words of the catalogue listing, for fields of every shape of kind, default and presence.
TEST(Catalogue, ListingWords)
{
    struct Case {
        int type;
        const char* field;
        const char* line; // kind, default, presence
    };
    const Case cases[] = {
        {1, "resultCodeExt", "i32\t-1\tfrom 233"},
        {1, "text", "str\tempty\tall"},
        {4, "password", "pwd\tempty\tall"},
        {4, "secondary", "bool8\tfalse\tbelow 450"},
        {10, "tbtLeaveMethod", "int8\t95\tall"},
        {0, "chatMessage", "list CChatMessageInfo\tempty\tall"},
        {22, "gameState", "rec CClientGameState\tdefault\tall"},
        {307, "cardIndexes", "list i32\tempty\tall"},
        {307, "subAction", "u32\t0\tfrom 508"},
    };
    for (const Case& c : cases) {
        const CMessageTypeInfo* type = CMessageFactory::instance().messageType(c.type);
        ASSERT_NE(type, nullptr) << c.type;
        const FieldRow& row = type->fieldRows()[static_cast<std::size_t>(type->fieldIndex(c.field))];
        vex::base::CStringUtf8 line = kindText(row);
        line.append("\t").append(defaultText(row)).append("\t").append(presenceText(row));
        EXPECT_EQ(line, c.line) << c.type << "." << c.field;
    }
    std::printf("[ info ] object kinds still pending: %zu of %zu\n", catalogue::pendingRecordKindCount(),
                catalogue::kRecordKindCount);
}

TEST(Catalogue, FieldsByCompileTimeIndex)
{
    constexpr auto kSource = catalogue::fieldRef<CIdHolder>(1, catalogue::session::kResult, "srcMsgId");
    constexpr auto kCode = catalogue::fieldRef<CAsHolder<int, char>>(1, catalogue::session::kResult, "resultCode");
    static_assert(kSource.index == 0 && kCode.index == 1);

    auto result = CMessageFactory::instance().createInstance(1);
    result->at(kSource).set(41);
    result->at(kCode).set(3);
    EXPECT_EQ(result->fieldHolder<CIdHolder>("srcMsgId")->value(), 41u);
    EXPECT_EQ(result->fieldHolder<CVHolder<int>>("resultCode")->value(), 3);
    // A reference of another type, or with another holder kind, is refused.
    auto chat = CMessageFactory::instance().createInstance(0);
    EXPECT_THROW(chat->at(kSource), vex::base::ELogicError);
    constexpr FieldRef<CIdHolder> kWrongKind{1, 1};
    EXPECT_THROW(result->at(kWrongKind), vex::base::ELogicError);
}

} // namespace
} // namespace Poker
