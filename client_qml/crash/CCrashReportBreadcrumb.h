#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace Poker::common {

// A breadcrumb of type "default": build, fill, add(). Breadcrumbs are kept whether or not crash
// reporting is initialised, so a later report shows what led to it.
class CCrashReportBreadcrumb {
public:
    explicit CCrashReportBreadcrumb(int level) : m_level(level) {}

    CCrashReportBreadcrumb& operator<<(const QString& text)
    {
        m_message += text;
        return *this;
    }
    // "category" with a text becomes the category; any other pair goes into "data".
    void set(const QString& key, const QJsonValue& value);
    void add();

private:
    int m_level;
    QString m_message;
    QJsonObject m_data;
    QString m_category;
};

} // namespace Poker::common
