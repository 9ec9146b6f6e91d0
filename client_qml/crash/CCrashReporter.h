#pragma once

#include <QJsonObject>
#include <QString>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace Poker::common {

// What a crash-report session runs with. Events are spooled as JSON files (owner-only) in
// `spoolFolder`; they leave the machine only when an upload destination is configured.
struct CCrashReportOptions {
    QString dsn;
    double sampleRate = 1.0;
    QString environment;
    QString release;
    QString spoolFolder;
    // Runs on every event before it is spooled; the default is CCrashReporter::beforeSend.
    std::function<QJsonObject(QJsonObject)> beforeSend;
};

// The process's crash-report channel: tags, breadcrumbs (a ring of the latest ones), messages and
// user feedback, on every thread. Until init() and after close() messages, tags and bug reports
// are dropped; breadcrumbs are kept in any case.
class CCrashReporter {
public:
    static constexpr int kLevelDebug = -1, kLevelInfo = 0, kLevelWarning = 1, kLevelError = 2, kLevelFatal = 3;
    static constexpr std::size_t kMaxBreadcrumbs = 100;

    static CCrashReporter& instance();
    // "debug", "info", "warning", "error" or "fatal"; anything else is "info".
    static QString levelName(int level);

    // Takes the options when not yet initialised (`options` is then empty); otherwise leaves them
    // with the caller and changes nothing.
    void init(std::unique_ptr<CCrashReportOptions>& options);
    // Returns whether it was initialised.
    bool close();
    bool isInitialised() const { return m_initialised.load(); }
    QString dsn() const;

    void setAttachmentPath(const QString& path);
    QString attachmentPath() const;
    void setTag(const QString& key, const QString& value);
    void addBreadcrumb(const QJsonObject& breadcrumb);
    // Builds a message event of the level and spools it (with "extra" when not empty).
    void captureMessage(int level, const QString& text, const QJsonObject& extra = {}, const QString& logger = {});
    void reportBug(const QString& name, const QString& email, const QString& message, const QString& comments,
                   const QString& screenshotPath);

    // The send hook: drops "debug_meta"; moves a feedback event's screenshot to the attachment
    // path and removes that file again before the next other event.
    QJsonObject beforeSend(QJsonObject event);

private:
    // Spools the event; returns its id (empty when nothing was written).
    QString capture(QJsonObject event);
    bool writeSpoolFile(const QString& name, const QByteArray& bytes) const;

    std::atomic<bool> m_initialised{false};
    mutable std::mutex m_lock;
    std::unique_ptr<CCrashReportOptions> m_options;
    QString m_attachmentPath;
    std::atomic<bool> m_feedbackPending{false};
    QJsonObject m_tags;
    std::deque<QJsonObject> m_breadcrumbs;
};

} // namespace Poker::common
