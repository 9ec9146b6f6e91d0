#include "clientcore/services/options/CFavorites.h"
#include "clientcore/services/options/IPlayerOptionRequests.h"
#include "clientcore/services/options/PlayerOptionKeys.h"
#include "clientcore/services/settings/CSettingsStore.h"

#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <set>
#include <utility>

namespace {

using Poker::cc::CFavorites;
using Poker::cc::CFavoriteSeats;
using vex::base::CStringUtf8;
using Sent = std::vector<std::pair<CStringUtf8, CStringUtf8>>;

using Requests = Poker::cc::test::RecordingHost;

class FavoritesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QCoreApplication::setOrganizationName("VelmoraTest");
        QCoreApplication::setApplicationName("FavoritesTest");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
    }
    QTemporaryDir m_dir;
    Requests m_requests;
    std::vector<std::uint64_t> m_changed;
    CFavorites m_favorites{m_requests, [this](std::uint64_t id) { m_changed.push_back(id); }};
};

TEST_F(FavoritesTest, TableChangesSendTheWholeSetAndNotify)
{
    m_favorites.addFavoriteTable(12);
    m_favorites.addFavoriteTable(3);
    m_favorites.addFavoriteTable(3);
    m_favorites.removeFavoriteTable(99);
    m_favorites.removeFavoriteTable(12);
    m_favorites.removeFavoriteTable(3);
    EXPECT_EQ(m_requests.sent, (Sent{{"FavoriteTable", "12"}, {"FavoriteTable", "3;12"}, {"FavoriteTable", "3"},
                                     {"FavoriteTable", ""}}));
    EXPECT_EQ(m_changed, (std::vector<std::uint64_t>{12, 3, 12, 3}));
    EXPECT_FALSE(m_favorites.isFavoriteTable(3));
}

TEST_F(FavoritesTest, SeatsLoadSkipsMalformedEntriesAndSendsOnEveryChange)
{
    m_favorites.seats().load("6:2 9:255 x:1 4  -7:3 6:5");
    EXPECT_EQ(m_favorites.seats().seats(), (std::map<std::int32_t, std::uint64_t>{{-7, 3}, {6, 5}, {9, 255}}));
    EXPECT_EQ(m_favorites.favoriteSeat(9), 255u);
    EXPECT_EQ(m_favorites.favoriteSeat(1), 255u);
    EXPECT_TRUE(m_requests.sent.empty());

    m_favorites.setFavoriteSeat(2, CFavoriteSeats::kNoSeat); // no entry: still sent
    m_favorites.setFavoriteSeat(9, CFavoriteSeats::kNoSeat);
    m_favorites.setFavoriteSeat(1, 4);
    EXPECT_EQ(m_requests.sent, (Sent{{"FavoriteSeat", "-7:3 6:5 9:255"}, {"FavoriteSeat", "-7:3 6:5"},
                                     {"FavoriteSeat", "-7:3 1:4 6:5"}}));
}

TEST_F(FavoritesTest, EmptyServerValuesFallBackToOlderLocalSettings)
{
    Poker::cc::CSettingsStore().setString("FavoriteSeat", "6:1");
    Poker::cc::CSettingsStore().setString("FavoriteTable", "5;2;x;9");
    m_favorites.seats().load("");
    m_favorites.tables().load("");
    EXPECT_EQ(m_favorites.favoriteSeat(6), 1u);
    EXPECT_EQ(m_favorites.tables().ids(), (std::set<std::uint64_t>{2, 5})); // "x" ends the reading
    m_favorites.tables().load("8");
    EXPECT_EQ(m_favorites.tables().toText(), CStringUtf8("8"));
    EXPECT_TRUE(m_requests.sent.empty());
}

TEST(PlayerOptionKeysTest, LoginReadsTheSeventyFourNamedOptionsInOrder)
{
    const auto& keys = Poker::cc::playerOptionKeys();
    ASSERT_EQ(keys.size(), 74u);
    EXPECT_EQ(std::set<CStringUtf8>(keys.begin(), keys.end()).size(), 74u);
    // Positions counted by hand along the documented list.
    const std::pair<std::size_t, const char*> probes[] = {
        {0, "ConsiderReRegisterInSpin"},        {10, "ShowRatesSliderButtons"},
        {11, "ChangeCashBtn1PreKey"},           {22, "ChangeCashBtn6PostKey"},
        {23, "ChangeCashPercent1"},             {34, "ChangeCashBBValue6"},
        {37, "TableHotKeys_UseMoveCursorOnActiveTable"}, {49, "TableHotKeys_ExtraEntryHotKeySequence"},
        {52, "TableHotKeys_InsistentFrameColor"}, {53, "FavoriteSeat"},
        {59, "FavoriteTable"},                  {73, "AddPlayMoneyUnlockDelay"}};
    for (const auto& [index, key] : probes)
        EXPECT_EQ(keys[index], CStringUtf8(key)) << index;
}

TEST(PlayerOptionValuesTest, ValuesAreWrittenAsTheServerKeepsThem)
{
    const Poker::gui::CRgbaColor colour{255, 16, 1, 128};
    EXPECT_EQ(Poker::cc::optionColourText(colour), CStringUtf8("#FF1001"));
    EXPECT_EQ(Poker::cc::optionColourTextWithAlpha(colour), CStringUtf8("#80FF1001"));
    EXPECT_EQ(Poker::cc::optionBoolText(true), CStringUtf8("1"));
    EXPECT_EQ(Poker::cc::optionDoubleText(2.5), CStringUtf8("2.5"));
    EXPECT_EQ(Poker::cc::optionDoubleText(0.1), CStringUtf8("0.1"));
    EXPECT_EQ(Poker::cc::optionDoubleText(1.0 / 3.0), CStringUtf8("0.3333333333333"));
}

} // namespace

namespace {

TEST(PlayerOptionValuesTest, ReceivedFlagsAndColoursAreReadStrictly)
{
    using Poker::gui::CRgbaColor;
    EXPECT_TRUE(Poker::cc::parseOptionFlag(" 1\n"));
    EXPECT_FALSE(Poker::cc::parseOptionFlag("true"));
    EXPECT_FALSE(Poker::cc::parseOptionFlag("11"));

    struct Row {
        const char* text;
        bool packed;
        CRgbaColor expected;
    };
    const CRgbaColor before{1, 2, 3, 4};
    const Row rows[] = {
        {"#FF1001", false, {255, 16, 1, 255}},
        {" #80 FF1001", false, {255, 16, 1, 128}},
        {"#FF10", false, {}},                // wrong length
        {"#FF10GG", false, {}},              // not hexadecimal
        {"#0x1234", false, {}},
        {"80FF1001", true, {0x01, 0x10, 0xFF, 0x80}}, // packed: red in the low byte
        {"zz", true, before},                // unparsable packed text keeps the colour
        {"80FF1001", false, before},         // backlight colours take only "#" forms
    };
    for (const Row& row : rows) {
        CRgbaColor colour = before;
        Poker::cc::parseOptionColour(row.text, colour, row.packed);
        EXPECT_EQ(colour, row.expected) << row.text;
    }
}

} // namespace
