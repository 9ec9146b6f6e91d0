#include "crash/CCrashReporter.h"

#include "base/system/CCrashReportMessage.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QUuid>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

namespace Poker::common {

namespace {

constexpr std::array<const char*, 5> kLevelNames = {"debug", "info", "warning", "error", "fatal"};

QString fromUtf8(const vex::base::CStringUtf8& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Messages of every layer arrive here through the base library's sink.
void forwardToReporter(const vex::base::system::CrashReportEvent& event)
{
    CCrashReporter& reporter = CCrashReporter::instance();
    if (!reporter.isInitialised())
        return;
    QJsonObject extra;
    for (const auto& [key, value] : event.extras)
        extra.insert(fromUtf8(key), fromUtf8(value));
    reporter.captureMessage(event.level, fromUtf8(event.text), extra);
}

void removeIfExists(const QString& path)
{
    if (!path.isEmpty() && QFileInfo::exists(path))
        QFile::remove(path);
}

} // namespace

CCrashReporter& CCrashReporter::instance()
{
    static CCrashReporter reporter;
    return reporter;
}

QString CCrashReporter::levelName(int level)
{
    if (level < kLevelDebug || level > kLevelFatal)
        return QStringLiteral("info");
    return QString::fromLatin1(kLevelNames[static_cast<std::size_t>(level + 1)]);
}

void CCrashReporter::init(std::unique_ptr<CCrashReportOptions>& options)
{
    if (!options || m_initialised.load())
        return;
    std::lock_guard<std::mutex> guard(m_lock);
    m_options = std::move(options);
    if (!m_options->beforeSend)
        m_options->beforeSend = [this](QJsonObject event) { return beforeSend(std::move(event)); };
    if (!m_options->spoolFolder.isEmpty()) {
        QDir().mkpath(m_options->spoolFolder);
        ::chmod(QFile::encodeName(m_options->spoolFolder).constData(), 0700);
    }
    vex::base::system::CCrashReportSink::setForwarder(&forwardToReporter);
    m_initialised.store(true);
}

bool CCrashReporter::close()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_options.reset();
    return m_initialised.exchange(false);
}

QString CCrashReporter::dsn() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_options ? m_options->dsn : QString();
}

void CCrashReporter::setAttachmentPath(const QString& path)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_attachmentPath = path;
}

QString CCrashReporter::attachmentPath() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_attachmentPath;
}

void CCrashReporter::setTag(const QString& key, const QString& value)
{
    if (!m_initialised.load())
        return;
    std::lock_guard<std::mutex> guard(m_lock);
    m_tags.insert(key, value);
}

void CCrashReporter::addBreadcrumb(const QJsonObject& breadcrumb)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_breadcrumbs.size() == kMaxBreadcrumbs)
        m_breadcrumbs.pop_front();
    m_breadcrumbs.push_back(breadcrumb);
}

void CCrashReporter::captureMessage(int level, const QString& text, const QJsonObject& extra, const QString& logger)
{
    if (!m_initialised.load())
        return;
    QJsonObject event{{"level", levelName(level)}, {"message", QJsonObject{{"formatted", text}}}};
    if (!extra.isEmpty())
        event.insert("extra", extra);
    if (!logger.isEmpty())
        event.insert("logger", logger);
    capture(std::move(event));
}

void CCrashReporter::reportBug(const QString& name, const QString& email, const QString& message,
                               const QString& comments, const QString& screenshotPath)
{
    if (!m_initialised.load())
        return;
    QJsonObject event{{"level", levelName(kLevelWarning)},
                      {"logger", "feedback"},
                      {"message", QJsonObject{{"formatted", message}}},
                      {"is_feedback", true},
                      {"path", screenshotPath}};
    const QString id = capture(std::move(event));
    if (id.isEmpty())
        return;
    const QJsonObject feedback{{"event_id", id}, {"name", name}, {"email", email}, {"comments", comments}};
    writeSpoolFile(id + ".feedback.json", QJsonDocument(feedback).toJson(QJsonDocument::Compact));
}

QJsonObject CCrashReporter::beforeSend(QJsonObject event)
{
    event.remove("debug_meta");
    const QString attachment = attachmentPath();
    if (event.value("is_feedback").toBool()) {
        const QString path = event.value("path").toString();
        event.remove("is_feedback");
        event.remove("path");
        m_feedbackPending.store(true);
        if (!path.isEmpty() && QFileInfo::exists(path)) {
            removeIfExists(attachment);
            if (attachment.isEmpty() || !QFile::rename(path, attachment))
                QFile::remove(path);
        }
    } else if (m_feedbackPending.exchange(false)) {
        removeIfExists(attachment);
    }
    return event;
}

QString CCrashReporter::capture(QJsonObject event)
{
    std::function<QJsonObject(QJsonObject)> hook;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (!m_options || (m_options->sampleRate < 1.0 && QRandomGenerator::global()->generateDouble() >= m_options->sampleRate))
            return {};
        hook = m_options->beforeSend;
        const QString id = QUuid::createUuid().toString(QUuid::Id128);
        event.insert("event_id", id);
        event.insert("timestamp", QDateTime::currentMSecsSinceEpoch() / 1000.0);
        event.insert("release", m_options->release);
        event.insert("environment", m_options->environment);
        if (!m_tags.isEmpty())
            event.insert("tags", m_tags);
        QJsonArray crumbs;
        for (const QJsonObject& crumb : m_breadcrumbs)
            crumbs.append(crumb);
        event.insert("breadcrumbs", QJsonObject{{"values", crumbs}});
    }
    event = hook(std::move(event));
    const QString id = event.value("event_id").toString();
    const QString attachment = attachmentPath();
    if (!attachment.isEmpty() && QFileInfo::exists(attachment)) {
        QFile file(attachment);
        if (file.open(QIODevice::ReadOnly) && writeSpoolFile(id + ".attachment", file.readAll()))
            event.insert("attachments", QJsonArray{id + ".attachment"});
    }
    return writeSpoolFile(id + ".json", QJsonDocument(event).toJson(QJsonDocument::Compact)) ? id : QString();
}

// Owner-only, never over an existing file or link.
bool CCrashReporter::writeSpoolFile(const QString& name, const QByteArray& bytes) const
{
    QString folder;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_options)
            folder = m_options->spoolFolder;
    }
    if (folder.isEmpty())
        return false;
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(name));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (n <= 0)
            break;
        written += n;
    }
    ::close(fd);
    return written == bytes.size();
}

} // namespace Poker::common
