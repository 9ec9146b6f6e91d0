#include "ImageTestClasses.h"

#include "items/CPokerDateTime.h"

#include <QTest>

using Poker::ui::CPokerDateTime;

void DateTimeTest::datePattern_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("withYear");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("warns");
    QTest::newRow("US long") << "dddd, MMMM d, yyyy" << true << "MMM dd yyyy" << false;
    QTest::newRow("US short") << "dddd, MMMM d, yyyy" << false << "MMM dd" << false;
    QTest::newRow("German") << "dddd, d. MMMM yyyy" << true << "dd MMM yyyy" << false;
    QTest::newRow("year first") << "yyyy'年'M'月'd'日'dddd" << true << "yyyy MMM dd" << false;
    QTest::newRow("no separators") << "ddMMMyyyy" << true << "dd MMM yyyy" << false;
    QTest::newRow("no year: goes last") << "d MMMM" << true << "dd MMM yyyy" << false;
    QTest::newRow("weekday only is no day") << "dddd MMMM yyyy" << true << "dd MMM yyyy" << true;
    QTest::newRow("no day, short") << "MMMM yyyy" << false << "dd MMM" << true;
}

void DateTimeTest::datePattern()
{
    QFETCH(QString, format);
    QFETCH(bool, withYear);
    QFETCH(QString, pattern);
    QFETCH(bool, warns);
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Wrong native date format: ") + format));
    QCOMPARE(CPokerDateTime::nativeDatePattern(format, withYear), pattern);
}

void DateTimeTest::timePattern_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("US long") << "h:mm:ss AP t" << "hh:mm:ss AP";
    QTest::newRow("24 hours") << "H:mm:ss t" << "HH:mm:ss";
    QTest::newRow("two-digit already") << "HH:mm" << "HH:mm";
    QTest::newRow("zone first") << "tHH:mm" << "HH:mm";
    QTest::newRow("two t: only the first goes") << "HH:mm:ss tt" << "HH:mm:sst";
}

void DateTimeTest::timePattern()
{
    QFETCH(QString, format);
    QFETCH(QString, pattern);
    QCOMPARE(CPokerDateTime::timePattern(format), pattern);
}

void DateTimeTest::textWithoutAPartIsEmpty()
{
    const QDateTime date(QDate(2024, 3, 9), QTime(7, 5, 3), Qt::UTC);
    QCOMPARE(CPokerDateTime::toString(date, 0), QString());
    QCOMPARE(CPokerDateTime::toString(date, 16), QString());
    QCOMPARE(CPokerDateTime::toString(QDateTime(), CPokerDateTime::DATE_TIME_LONG), QString());
    QVERIFY(!CPokerDateTime::toString(date, CPokerDateTime::DATE_TIME_LONG).isEmpty());
}

void DateTimeTest::serverTimeFollowsTheOffset()
{
    CPokerDateTime helper;
    CPokerDateTime::setServerClockOffset(0);
    const QDateTime local = QDateTime::currentDateTimeUtc();
    const QDateTime server = helper.utcNow();
    QCOMPARE(server.timeSpec(), Qt::UTC);
    QCOMPARE(server.time().msec(), 0);
    QVERIFY(qAbs(server.secsTo(local)) <= 1);
    // The local clock runs an hour ahead of the server's.
    CPokerDateTime::setServerClockOffset(3600);
    QVERIFY(qAbs(helper.utcNow().secsTo(local) - 3600) <= 1);
    CPokerDateTime::setServerClockOffset(0);
}

void DateTimeTest::shiftedAndEmptyDates()
{
    CPokerDateTime helper;
    const QDateTime date(QDate(2024, 3, 9), QTime(7, 0), Qt::UTC);
    QCOMPARE(helper.shiftedDate(date, -3600), QDateTime(QDate(2024, 3, 9), QTime(6, 0), Qt::UTC));
    QVERIFY(helper.isEmptyDate(QDateTime()));
    QVERIFY(!helper.isEmptyDate(date));
    QVERIFY(!helper.shiftedDate(QDateTime(), 60).isValid());
}
