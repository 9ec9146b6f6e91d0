#include "TextTestClasses.h"

#include "clientcore/app/CSkinLSBase.h"
#include "clientcore/app/CStringsSource.h"
#include "protocol/money/MoneyFormat.h"
#include "protocol/tests/money/FakeCurrencySource.h"
#include "protocol/records/CTableInfoPermanent.h"
#include "protocol/records/CTournamentInfo.h"
#include "common/MoneyText.h"
#include "text/TextFormatting.h"

#include <QTest>

#include <map>
#include <string>

using vex::base::CStringUtf8;

namespace {

// Localised strings from a plain table; a missing key translates to itself.
class TableStrings : public Poker::gui::CSkinLSBase {
public:
    explicit TableStrings(std::map<std::string, std::string> texts) : m_texts(std::move(texts)) {}
    Poker::cc::CStringsSource& baseStrings() override { return m_unused; }
    CStringUtf8 translate(const CStringUtf8& key) override
    {
        const auto it = m_texts.find(key.toStdString());
        return it == m_texts.end() ? key : CStringUtf8(it->second.c_str());
    }
    bool hasKey(const CStringUtf8& key) override { return m_texts.count(key.toStdString()) != 0; }

private:
    std::map<std::string, std::string> m_texts;
    Poker::cc::CStringsSource m_unused;
};

const std::map<std::string, std::string> kUnconditionalPeriods = {
    {"common-format.date-time-period", "%1d %2h %3m %4s"},
    {"common-format.date-time-period-no-days", "%1h %2m %3s"},
    {"common-format.date-time-period-no-hours", "%1m %2s"},
    {"common-format.date-time-period-no-mins", "%1s"},
};

std::map<std::string, std::string> allPeriods()
{
    auto texts = kUnconditionalPeriods;
    texts.insert({
        {"common-format.date-time-period-only-days", "%1d"},
        {"common-format.date-time-period-days-no-mins", "%1d %2h"},
        {"common-format.date-time-period-days-no-secs", "%1d %2h %3m"},
        {"common-format.date-time-period-no-days-only-hours", "%1h"},
        {"common-format.date-time-period-no-days-no-secs", "%1h %2m"},
        {"common-format.date-time-period-no-hours-only-mins", "%1m"},
        {"common-format.date-time-period-now", "now"},
    });
    return texts;
}

QString qs(const CStringUtf8& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void TextFormattingTest::timePeriod_data()
{
    QTest::addColumn<bool>("allKeys");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("one day is 24 hours") << true << 86400 << "24h";
    QTest::newRow("a day and a minute drops the minute") << true << 86460 << "1d";
    QTest::newRow("a day and an hour") << true << 90000 << "1d 1h";
    QTest::newRow("two days and change") << true << 2 * 86400 + 3661 << "2d";
    QTest::newRow("zero is now") << true << 0 << "now";
    QTest::newRow("negative is its absolute value") << true << -3600 << "1h";
    QTest::newRow("hours and minutes") << true << 3660 << "1h 1m";
    QTest::newRow("hours with seconds") << true << 3601 << "1h 0m 1s";
    QTest::newRow("only minutes") << true << 120 << "2m";
    QTest::newRow("minutes and seconds") << true << 61 << "1m 1s";
    QTest::newRow("seconds") << true << 59 << "59s";
    QTest::newRow("four keys: day hour minute second") << false << 93784 << "1d 2h 3m 4s";
    QTest::newRow("four keys: one day as hours") << false << 86400 << "24h 0m 0s";
    QTest::newRow("four keys: zero") << false << 0 << "0s";
}

void TextFormattingTest::timePeriod()
{
    QFETCH(bool, allKeys);
    QFETCH(int, seconds);
    QFETCH(QString, text);
    TableStrings strings(allKeys ? allPeriods() : kUnconditionalPeriods);
    QCOMPARE(qs(Poker::utils::formatTimePeriod(strings, seconds)), text);
}

void TextFormattingTest::printfTemplateNeverReadsPastItsValues()
{
    auto texts = allPeriods();
    texts["common-format.date-time-period-days-no-mins"] = "%d days, %02d hours (100%%)";
    texts["common-format.date-time-period-no-days-only-hours"] = "%d:%d:%s %n";
    TableStrings strings(texts);
    QCOMPARE(qs(Poker::utils::formatTimePeriod(strings, 90000)), QStringLiteral("1 days, 01 hours (100%)"));
    // One value for three conversions: the rest, and every non-integer conversion, stay as written.
    QCOMPARE(qs(Poker::utils::formatTimePeriod(strings, 7200)), QStringLiteral("2:%d:%s %n"));

    // A missing unconditional key shows the key itself.
    TableStrings none(std::map<std::string, std::string>{});
    QCOMPARE(qs(Poker::utils::formatTimePeriod(none, 93784)), QStringLiteral("common-format.date-time-period"));
}

void TextFormattingTest::combinationKey_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("razz");
    QTest::addColumn<QString>("key");
    QTest::newRow("royal flush in razz") << 9 << true << "card.comb.royal-flush";
    QTest::newRow("four of a kind") << 7 << false << "card.comb.four-of-kind";
    QTest::newRow("four of a kind in razz") << 7 << true << "";
    QTest::newRow("pair in razz") << 1 << true << "";
    QTest::newRow("nothing in razz") << 0 << true << "card.comb.none";
    QTest::newRow("wheel") << -79 << false << "card.comb.razz.wheel";
    QTest::newRow("badugi") << -89 << false << "card.comb.badugi.badugi";
    QTest::newRow("gap before triple draw") << -92 << false << "card.comb.unknown";
    QTest::newRow("triple draw first") << -111 << false << "card.comb.27td.seven-perfect";
    QTest::newRow("triple draw unnamed") << -110 << false << "card.comb.27td.noname2";
    QTest::newRow("triple draw unnamed last") << -95 << false << "card.comb.27td.noname17";
    QTest::newRow("triple draw last") << -93 << false << "card.comb.27td.nine-perfect";
    QTest::newRow("below triple draw") << -112 << false << "card.comb.unknown";
    QTest::newRow("above royal flush") << 10 << false << "card.comb.unknown";
}

void TextFormattingTest::combinationKey()
{
    QFETCH(int, kind);
    QFETCH(bool, razz);
    QFETCH(QString, key);
    QCOMPARE(qs(Poker::utils::combinationKey(kind, razz)), key);
}

void TextFormattingTest::tournamentNames()
{
    TableStrings strings({{"common-string.private", " [P]"},
                          {"common-string.guaranteed", " [GTD %1]"},
                          {"common-string.freeroll", " [FREE %1]"},
                          {"common-string.play-money-shortcut", " [PM]"}});
    Poker::CTournamentInfo t;
    t.name = "Sunday";
    t.moneyType = 'R';
    t.mphTemplateTournamentId = 7;
    t.mphSubphaseNumber = 0;
    t.mphNumSubphases = 3;
    QCOMPARE(qs(Poker::utils::multiFlightTournamentName(strings, t)), QStringLiteral("Sunday - Phase 1 of 3"));

    t.flags = (1u << 30) | (1u << 1); // final flight, private
    QCOMPARE(qs(Poker::utils::multiFlightTournamentName(strings, t)), QStringLiteral("Sunday - Final"));
    TableStrings finalNames(std::map<std::string, std::string>{{"common-string.tournament.multi-flight-final", "%1 (final)"}});
    QCOMPARE(qs(Poker::utils::multiFlightTournamentName(finalNames, t)), QStringLiteral("Sunday (final)"));

    t.guaranteedPrize = 500000;
    t.buyIn = 0;
    t.entryFee = 0;
    Poker::MoneyFormatOptions money;
    money.displayMoneyType = '_';
    const QString prize = qs(Poker::formatMoney(500000, 'R', money));
    QCOMPARE(qs(Poker::utils::tournamentNameSuffixes(strings, t, {})),
             QStringLiteral("Sunday - Final [P] [FREE %1]").arg(prize));
    t.bnty_bountyValue = 100;
    t.moneyType = 'P';
    const QString playPrize = qs(Poker::formatMoney(500000, 'P', money));
    QCOMPARE(qs(Poker::utils::tournamentNameSuffixes(strings, t, {})),
             QStringLiteral("Sunday - Final [P] [GTD %1] [PM]").arg(playPrize));
    QCOMPARE(qs(Poker::utils::tournamentNameSuffixes(strings, t, {true, '_'})), QStringLiteral("Sunday - Final"));
}

void TextFormattingTest::tableNameTags()
{
    TableStrings strings({{"common-string.private", "[P]"},
                          {"common-string.jackpot", "[J]"},
                          {"common-string.play-money-shortcut", "[PM]"}});
    Poker::CTableInfoPermanentData table;
    table.name = "Oak";
    table.moneyType = 'R';
    QCOMPARE(qs(Poker::utils::tableNameSuffixes(strings, table, {})), QStringLiteral("Oak"));
    table.flags = Poker::CTableFlagsMixin::kProtected | Poker::CTableFlagsMixin::kMonteCarloJackpot;
    table.moneyType = 'P';
    QCOMPARE(qs(Poker::utils::tableNameSuffixes(strings, table, {})), QStringLiteral("Oak[P][J][PM]"));
    // Flags outside the jackpot set add no jackpot tag.
    table.flags = Poker::CTableFlagsMixin::kRakeFree;
    QCOMPARE(qs(Poker::utils::tableNameSuffixes(strings, table, {})), QStringLiteral("Oak[PM]"));
    QCOMPARE(qs(Poker::utils::tableNameSuffixes(strings, table, {true, '_'})), QStringLiteral("Oak"));
}

// Dollars ('R', "$%1", "," and ".") and euros ('E', "%1 EUR", following the interface language);
// a dollar is 0.9 euro, a euro 1.25 dollars. Expected texts worked out by hand from those rules.
void TextFormattingTest::moneyTexts_data()
{
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<bool>("unit");
    QTest::addColumn<bool>("leadingZero");
    QTest::addColumn<bool>("trailingZeros");
    QTest::addColumn<QString>("shortTemplate");
    QTest::addColumn<bool>("toDisplay");
    QTest::addColumn<bool>("reverseRate");
    QTest::addColumn<int>("displayType");
    QTest::addColumn<QString>("text");
    QTest::newRow("own type") << qint64(123456) << true << true << false << "" << false << false << int('E') << "$1,234.56";
    QTest::newRow("no unit") << qint64(123456) << false << true << false << "" << false << false << int('_') << "1,234.56";
    QTest::newRow("no leading zero") << qint64(50) << true << false << false << "" << false << false << int('_') << "$.50";
    QTest::newRow("whole, trailing zeros") << qint64(123400) << false << true << true << "" << false << false << int('_') << "1,234.00";
    QTest::newRow("whole, no zeros") << qint64(123400) << false << true << false << "" << false << false << int('_') << "1,234";
    QTest::newRow("thousands") << qint64(250000) << false << true << false << "%1K" << false << false << int('_') << "2.5K";
    // 123456 x 0.9 = 111110.4 -> 1111.10 euro, with the English separators of an empty language.
    QTest::newRow("to display type") << qint64(123456) << true << true << false << "" << true << false << int('E') << "1,111.10 EUR";
    // Inverted euro rate: 123456 / 1.25 = 98764.8 -> 987.65.
    QTest::newRow("reverse rate") << qint64(123456) << true << true << false << "" << true << true << int('E') << "987.65 EUR";
    QTest::newRow("no display type") << qint64(123456) << true << true << false << "" << true << false << int('_') << "$1,234.56";
    QTest::newRow("unknown display type") << qint64(123456) << true << true << false << "" << true << false << int('X') << "$1,234.56";
}

void TextFormattingTest::moneyTexts()
{
    QFETCH(qint64, amount);
    QFETCH(bool, unit);
    QFETCH(bool, leadingZero);
    QFETCH(bool, trailingZeros);
    QFETCH(QString, shortTemplate);
    QFETCH(bool, toDisplay);
    QFETCH(bool, reverseRate);
    QFETCH(int, displayType);
    QFETCH(QString, text);

    Poker::test::FakeCurrencySource source;
    Poker::CCurrencyInfo dollars = Poker::test::dollars('R', 1);
    dollars.decimalSeparator = ".";
    source.add(dollars);
    Poker::CCurrencyInfo euros = Poker::test::dollars('E', 2);
    euros.format = "%1 EUR";
    euros.digitGroupSeparator = "?";
    euros.decimalSeparator = "?";
    euros.setFlag(Poker::CCurrencyInfo::fUseSystemLocale, true);
    source.add(euros);
    source.addRate('R', 'E', 90000, 5);
    source.addRate('E', 'R', 125000, 5);

    const CStringUtf8 pattern(shortTemplate.toUtf8().constData());
    QCOMPARE(qs(Poker::utils::formatMoney(amount, 'R', unit, leadingZero, trailingZeros, pattern, toDisplay, reverseRate,
                                          displayType)),
             text);
}

// The locale's separators for a flagged currency, by the interface language.
void TextFormattingTest::moneyTextFollowsTheLanguage()
{
    Poker::test::FakeCurrencySource source;
    Poker::CCurrencyInfo euros = Poker::test::dollars('E', 2);
    euros.format = "%1 EUR";
    euros.decimalSeparator = ".";
    source.add(euros);
    QCOMPARE(qs(Poker::common::formatMoneyText(123456, 'E', 'E', true, true, false, {}, false, QStringLiteral("de"))),
             QStringLiteral("1,234.56 EUR"));
    source.currencies['E'].setFlag(Poker::CCurrencyInfo::fUseSystemLocale, true);
    QCOMPARE(qs(Poker::common::formatMoneyText(123456, 'E', 'E', true, true, false, {}, false, QStringLiteral("de"))),
             QStringLiteral("1.234,56 EUR"));
    QCOMPARE(qs(Poker::common::formatMoneyText(123456, 'E', 'E', true, true, false, {}, false, QString())),
             QStringLiteral("1,234.56 EUR"));
}
