#include "WebApiFixture.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include <algorithm>
#include <QJsonObject>

namespace Poker::cc::test {
namespace {

using Item = CWebServicesDataItem;

std::string keysOf(const Item& item)
{
    std::string out;
    for (const auto& [key, child] : item.children)
        out += (out.empty() ? "" : ",") + key.toStdString();
    return out;
}

Item member(const char* json, const char* key)
{
    return Item::fromJsonMember(QJsonDocument::fromJson(json).object(), QString::fromLatin1(key));
}

TEST(ValueTree, DigitKeysCompareAsNumbersOthersAsBytes)
{
    // Inserted in two orders: an order that is not one (numbers by value mixed with bytes) would
    // give the map a different shape each time.
    const std::vector<const char*> keys = {"10", "1a", "b", "9", "A", "4294967296", "4294967295", "007"};
    for (bool reversed : {false, true}) {
        Item item;
        std::vector<const char*> order = keys;
        if (reversed)
            std::reverse(order.begin(), order.end());
        for (const char* key : order)
            item[key] = Item("x");
        item["7"] = Item("y"); // the same place as "007": the map keeps one
        EXPECT_EQ(keysOf(item), "007,9,10,4294967295,4294967296,1a,A,b");
        EXPECT_EQ(item.children.size(), 8u);
    }
}

TEST(ValueTree, ReadersAreLenient)
{
    struct Row {
        const char* text;
        std::uint64_t u64;
        std::int32_t i32;
        bool flag;
    };
    const Row rows[] = {
        {"18446744073709551615", 18446744073709551615ull, 0, false},
        {"18446744073709551616", 0, 0, false},
        {"-5", 0, -5, false},
        {"12a", 0, 0, false},
        {"2147483647", 2147483647, 2147483647, false},
        {"2147483648", 2147483648ull, 0, false},
        {"TRUE", 0, 0, true},
        {"1", 1, 1, false},
        {"", 0, 0, false},
    };
    for (const Row& row : rows) {
        Item item;
        item["k"] = Item(row.text);
        EXPECT_EQ(item.getUInt64("k"), row.u64) << row.text;
        EXPECT_EQ(item.getInt("k"), row.i32) << row.text;
        EXPECT_EQ(item.getBool("k"), row.flag) << row.text;
    }
    const Item empty;
    EXPECT_FALSE(empty.getBool("absent"));
    EXPECT_TRUE(empty.child("absent").isEmpty());
    EXPECT_TRUE(empty.children.empty()); // reading never inserts
}

TEST(ValueTree, TextFormWritesObjectsAndArraysWithoutQuotingValues)
{
    Item object;
    object["a"] = Item("1");
    object["b"].isArray = true;
    object["b"]["0"] = Item("x");
    EXPECT_EQ(object.toString().toStdString(), R"({ "a": 1, "b": [ x ] })");

    Item array;
    array.isArray = true;
    array["0"] = Item();
    array["1"] = Item("p");
    array["2"] = Item("q");
    EXPECT_EQ(array.toString().toStdString(), "[ p, q ]"); // the empty first element leaves no separator

    Item text("own");
    text["ignored"] = Item("x");
    EXPECT_EQ(text.toString().toStdString(), "own");
}

TEST(ValueTree, ErrorRecords)
{
    const Translations strings;
    Item item("text");
    item["old"] = Item("x");
    item.setError(0, "ignored");
    EXPECT_EQ(item.toString().toStdString(), R"({ "code": 0 })");
    item.setError(-1, "");
    EXPECT_EQ(item.toString().toStdString(), R"({ "code": -1, "error": <error-message.operation-failed:> })");
    item.setError(12, "Bad");
    EXPECT_EQ(item.toString().toStdString(), R"({ "code": 12, "error": Bad })");
}

TEST(ValueTree, JsonConversion)
{
    const Item nested = member(R"({"m": [1, {"k": null}], "z": 0})", "m");
    EXPECT_TRUE(nested.isArray);
    EXPECT_EQ(nested.child("0").value.toStdString(), "1");
    EXPECT_FALSE(nested.child("1").isArray);
    EXPECT_TRUE(nested.child("1").has("k"));
    EXPECT_TRUE(nested.child("1").child("k").isEmpty());

    struct Row {
        const char* json;
        const char* text;
    };
    const Row rows[] = {
        {R"({"v": true})", "true"},          {R"({"v": false})", "false"},
        {R"({"v": 12345678901234})", "1.234567890123e+13"},
        {R"({"v": 0.1})", "0.1"},            {R"({"v": -2.5})", "-2.5"},
        {R"({"v": "\u00e9"})", "\xC3\xA9"}, {R"({"v": null})", ""},
        {R"({"w": 1})", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(member(row.json, "v").value.toStdString(), row.text) << row.json;
}

TEST(ValueTree, CopiesAreDeepAndMovesEmptyTheSource)
{
    Item source;
    source["a"]["b"] = Item("1");
    Item copy = source;
    copy["a"]["b"] = Item("2");
    EXPECT_EQ(source.child("a").child("b").value.toStdString(), "1");
    Item moved = std::move(source);
    EXPECT_TRUE(source.isEmpty()); // NOLINT(bugprone-use-after-move): the emptied source is the point
    EXPECT_EQ(moved.child("a").child("b").value.toStdString(), "1");
    // Moving a child into its own parent keeps the child's subtree.
    moved = std::move(moved["a"]);
    EXPECT_EQ(moved.child("b").value.toStdString(), "1");
}

} // namespace
} // namespace Poker::cc::test
