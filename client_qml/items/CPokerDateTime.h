#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

namespace Poker::ui {

// The current time as the game server sees it, and dates and times for display in the user's
// locale (QML singleton "PokerDateTime").
class CPokerDateTime : public QObject {
    Q_OBJECT
public:
    enum Type {
        DATE_SHORT = 1,
        DATE_LONG = 2,
        TIME_SHORT = 4,
        TIME_LONG = 8,
        DATE_TIME_SHORT = DATE_SHORT | TIME_SHORT,
        DATE_TIME_LONG = DATE_LONG | TIME_LONG,
        DATE_SHORT_TIME_LONG = DATE_SHORT | TIME_LONG,
        DATE_LONG_TIME_SHORT = DATE_LONG | TIME_SHORT,
    };
    Q_ENUM(Type)

    explicit CPokerDateTime(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE static QString toString(const QDateTime& dateTime, int type);
    Q_INVOKABLE QDateTime now() const;
    Q_INVOKABLE QDateTime utcNow() const { return serverUtcNow(); }
    Q_INVOKABLE bool isEmptyDate(const QDateTime& date) const { return !date.isValid() || date.isNull(); }
    Q_INVOKABLE QDateTime shiftedDate(const QDateTime& date, qlonglong seconds) const;

    // The server's current time in UTC, whole seconds.
    static QDateTime serverUtcNow();
    // The local clock minus the server clock, in seconds; 0 until the server's configuration came.
    static void setServerClockOffset(double seconds);
    // The user-interface language; "fa" shows dates in the Persian calendar.
    static void setLanguageIsoCode(const QString& code);

    // "dd MMM yyyy", "MMM dd yyyy", ... in the order of a long date format such as "dddd, MMMM d, yyyy".
    static QString nativeDatePattern(const QString& longDateFormat, bool withYear);
    // A locale time format without its time zone and with two-digit hours.
    static QString timePattern(QString format);
};

} // namespace Poker::ui
