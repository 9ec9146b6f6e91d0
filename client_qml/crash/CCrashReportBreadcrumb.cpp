#include "crash/CCrashReportBreadcrumb.h"

#include "crash/CCrashReporter.h"

#include <QDateTime>

namespace Poker::common {

void CCrashReportBreadcrumb::set(const QString& key, const QJsonValue& value)
{
    if (key == QLatin1String("category") && value.isString())
        m_category = value.toString();
    else
        m_data.insert(key, value);
}

void CCrashReportBreadcrumb::add()
{
    QJsonObject crumb{{"type", "default"},
                      {"message", m_message},
                      {"level", CCrashReporter::levelName(m_level)},
                      {"timestamp", QDateTime::currentMSecsSinceEpoch() / 1000.0}};
    if (!m_data.isEmpty())
        crumb.insert("data", m_data);
    if (!m_category.isEmpty())
        crumb.insert("category", m_category);
    CCrashReporter::instance().addBreadcrumb(crumb);
    m_message.clear();
}

} // namespace Poker::common
