// The shared helpers: game lists from the games switches, the hand-card rule, paths, digests,
// date-time texts, URL schemes, initials, rounding and the version texts.
#include "common/CommonHelpers.h"
#include "config/CPokerConfiguration.h"

#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QTimeZone>

namespace Poker::common::test {
namespace {

using vex::base::CStringUtf8;

std::vector<std::int32_t> codes(const char* text)
{
    std::vector<std::int32_t> result;
    for (const char* c = text; *c; ++c)
        result.push_back(static_cast<unsigned char>(*c));
    return result;
}

// The lists are cached for the process, and an empty one is computed again: so this one test
// walks from "everything off" to a chosen set, in that order.
TEST(GameListsTest, FollowTheSwitchesInTheLobbysOrder)
{
    CPokerGamesConfiguration& games = *CPokerConfiguration::instance()->m_gamesConfiguration;
    const QMetaObject* meta = games.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        if (meta->property(i).isWritable())
            meta->property(i).write(&games, false);
    EXPECT_TRUE(enabledGameTypes().empty());
    EXPECT_FALSE(isGameTypeEnabled('H'));
    EXPECT_TRUE(enabledGameGroups().empty());

    for (const char* name : {"enableHoldem", "enableCourchevel", "enableChineseOpenFace27Pineapple",
                             "enableChineseOpenFaceProgrPineapple", "enableRummyOkeyPool", "enableTelesina",
                             "enableBig2", "enableOmaha6Hl", "enablePineappleHoldem"})
        ASSERT_TRUE(games.setProperty(name, true)) << name;
    EXPECT_EQ(enabledGameTypes(), codes("H]YLMJ@\\c"));
    EXPECT_TRUE(isGameTypeEnabled('@'));
    EXPECT_EQ(holdemGameTypes(), codes("HJ"));
    EXPECT_EQ(omahaGameTypes(), codes("]Y"));
    EXPECT_EQ(studGameTypes(), codes("\\"));
    EXPECT_TRUE(drawGameTypes().empty());
    EXPECT_EQ(chineseGameTypes(), codes("ML"));
    EXPECT_EQ(rummyGameTypes(), codes("@"));
    EXPECT_EQ(enabledGameGroups(), (std::vector<std::int32_t>{1, 2, 3, 5, 6, 7}));
}

TEST(HandCardRuleTest, OmahaAndHoldemKindsByFlag)
{
    struct Case {
        char game;
        bool omaha, holdem, expected;
    };
    for (const Case& c : {Case{'O', true, false, true}, Case{'O', false, true, false}, Case{']', true, false, true},
                          Case{'Y', true, false, false}, Case{'Y', false, true, true}, Case{'6', false, true, true},
                          Case{'D', true, true, false}, Case{'S', true, true, false}})
        EXPECT_EQ(isGameTypeInGroups(c.game, c.omaha, c.holdem), c.expected) << c.game << c.omaha << c.holdem;
}

TEST(CardSortTest, DescendingUnlessACardIsUnknown)
{
    std::vector<std::int32_t> cards{12, 40, 3};
    sortUnlessMinusOne(cards);
    EXPECT_EQ(cards, (std::vector<std::int32_t>{40, 12, 3}));
    std::vector<std::int32_t> unknown{12, -1, 40};
    sortUnlessMinusOne(unknown);
    EXPECT_EQ(unknown, (std::vector<std::int32_t>{12, -1, 40}));
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs{{5, 100}, {9, 200}};
    sortUnlessMinusOne(pairs);
    EXPECT_EQ(pairs, (std::vector<std::pair<std::int32_t, std::int32_t>>{{9, 200}, {5, 100}}));
}

TEST(PathAndTextTest, AvatarsDigestsInitialsRoundingAndVersions)
{
    EXPECT_EQ(avatarSubPath(123456), "456/123456.png");
    EXPECT_EQ(avatarSubPath(7), "7/7.png");
    EXPECT_EQ(avatarPath("/data/avatars/", 7), "/data/avatars/7/7.png");
    EXPECT_EQ(avatarPath("/data", 1001), "/data/avatars/1/1001.png");
    EXPECT_FALSE(hasAvatar(0));

    // FIPS 180-4 examples.
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");

    const std::vector<std::pair<QString, QString>> initials = {{"_bob", "B"}, {"___", "_"}, {"", ""}, {"7up", "7"},
                                                               {"élan", "É"}};
    for (const auto& [name, initial] : initials)
        EXPECT_EQ(nameInitial(name), initial) << name.toStdString();

    const std::vector<std::pair<double, std::uint32_t>> rounded = {
        {2.5, 3u}, {2.49, 2u}, {-2.5, 4294967293u}, {0.0, 0u}, {2147483647.4, 2147483647u}};
    for (const auto& [value, expected] : rounded)
        EXPECT_EQ(roundToUInt(value), expected) << value;

    EXPECT_EQ(clientVersion(), "25.12.2.1771925314");
    EXPECT_EQ(clientShortVersion(), "25.12.2");
}

TEST(UrlSchemeTest, LettersOnly)
{
    const std::vector<std::pair<QString, QString>> cases = {{"https://x.invalid/a", "https"},
                                                            {"mailto:a@b.invalid", "mailto"},
                                                            {"h2://x", ""},
                                                            {"svn+ssh://x", ""},
                                                            {"no scheme here", ""},
                                                            {"", ""}};
    for (const auto& [url, scheme] : cases)
        EXPECT_EQ(urlScheme(url), scheme) << url.toStdString();
}

TEST(DateTimeTextTest, UtcTextsBothWays)
{
    EXPECT_TRUE(parseUtcDateTime("0000-00-00 00:00:00", false).isNull());
    EXPECT_TRUE(parseUtcDateTime("", false).isNull());
    const QDateTime parsed = parseUtcDateTime("2024-02-29 13:05:09", false);
    EXPECT_EQ(parsed, QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9), Qt::UTC));
    EXPECT_EQ(parseUtcDateTime("2024-02-29 13:05:09", true).toUTC(), parsed);

    EXPECT_EQ(formatUtcDateTime(QDateTime(), true), "0000-00-00 00:00:00");
    const QDateTime plusTwo(QDate(2024, 1, 1), QTime(1, 30, 0), QTimeZone(7200));
    EXPECT_EQ(formatUtcDateTime(plusTwo, true), "2023-12-31 23:30:00");
    EXPECT_EQ(formatUtcDateTime(plusTwo, false), "2024-01-01 01:30:00");
}

} // namespace
} // namespace Poker::common::test
