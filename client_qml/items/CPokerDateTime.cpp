#include "items/CPokerDateTime.h"

#include <QCalendar>
#include <QDebug>
#include <QLocale>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>

namespace Poker::ui {

namespace {

std::atomic<double> g_serverClockOffset{0.0};

struct Language {
    std::mutex mutex;
    QString code;
};

Language& language()
{
    static Language value;
    return value;
}

// Captured once per process, as the formats the user chose for the system.
const QLocale& systemLocale()
{
    static const QLocale locale = QLocale::system();
    return locale;
}

struct Slot {
    const char* text;
    qsizetype position = -1;
};

} // namespace

QString CPokerDateTime::nativeDatePattern(const QString& longDateFormat, bool withYear)
{
    Slot day{"dd"};
    Slot month{"MMM"};
    Slot year{"yyyy"};
    for (qsizetype i = 0; i < longDateFormat.size(); ++i) {
        const QChar c = longDateFormat[i];
        if (c == QLatin1Char('d') && day.position < 0) {
            qsizetype run = 1;
            while (i + run < longDateFormat.size() && longDateFormat[i + run] == QLatin1Char('d'))
                ++run;
            if (run <= 2)   // 3 or 4 is the weekday's name
                day.position = i;
            i += run - 1;
        } else if (c == QLatin1Char('M') && month.position < 0) {
            month.position = i;
        } else if (withYear && c == QLatin1Char('y') && year.position < 0) {
            year.position = i;
        }
    }
    if (day.position < 0 || month.position < 0) {
        qWarning().noquote() << "Wrong native date format: " + longDateFormat;
        day.position = 0;
        month.position = 1;
        year.position = withYear ? 2 : -1;
    } else if (withYear && year.position < 0) {
        year.position = longDateFormat.size();
    }
    Slot slots_[] = {day, month, year};
    std::stable_sort(std::begin(slots_), std::end(slots_), [](const Slot& a, const Slot& b) { return a.position < b.position; });
    QStringList parts;
    for (const Slot& slot : slots_) {
        if (slot.position >= 0)
            parts.append(QLatin1String(slot.text));
    }
    return parts.join(QLatin1Char(' '));
}

QString CPokerDateTime::timePattern(QString format)
{
    const qsizetype zone = format.indexOf(QLatin1Char('t'));
    if (zone == 0)
        format.remove(0, 1);
    else if (zone > 0)
        format.remove(zone - 1, 2);
    if (format.count(QLatin1Char('h')) == 1)
        format.replace(QLatin1Char('h'), QLatin1String("hh"));
    if (format.count(QLatin1Char('H')) == 1)
        format.replace(QLatin1Char('H'), QLatin1String("HH"));
    return format;
}

QString CPokerDateTime::toString(const QDateTime& dateTime, int type)
{
    if (!dateTime.isValid())
        return {};
    const QLocale locale;
    QString text;
    if (type & (DATE_SHORT | DATE_LONG)) {
        QString code;
        {
            std::lock_guard lock(language().mutex);
            code = language().code;
        }
        const QCalendar calendar = code == QLatin1String("fa") ? QCalendar(QCalendar::System::Jalali) : QCalendar();
        const QString pattern = nativeDatePattern(systemLocale().dateFormat(QLocale::LongFormat), (type & DATE_LONG) != 0);
        text += locale.toString(dateTime, pattern, calendar);
    }
    if (type & (TIME_SHORT | TIME_LONG)) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        const auto form = (type & TIME_LONG) ? QLocale::LongFormat : QLocale::ShortFormat;
        text += locale.toString(dateTime, timePattern(systemLocale().timeFormat(form)));
    }
    return text;
}

QDateTime CPokerDateTime::serverUtcNow()
{
    using namespace std::chrono;
    const double seconds = duration<double>(system_clock::now().time_since_epoch()).count() - g_serverClockOffset.load();
    return QDateTime::fromSecsSinceEpoch(qint64(std::floor(seconds)), Qt::UTC);
}

QDateTime CPokerDateTime::now() const
{
    return serverUtcNow().toLocalTime();
}

QDateTime CPokerDateTime::shiftedDate(const QDateTime& date, qlonglong seconds) const
{
    if (!date.isValid() || date.isNull())
        return date;
    return date.addSecs(seconds);
}

void CPokerDateTime::setServerClockOffset(double seconds)
{
    g_serverClockOffset.store(seconds);
}

void CPokerDateTime::setLanguageIsoCode(const QString& code)
{
    std::lock_guard lock(language().mutex);
    language().code = code;
}

} // namespace Poker::ui
