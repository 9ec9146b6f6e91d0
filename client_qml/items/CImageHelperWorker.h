#pragma once

#include <QObject>
#include <QRunnable>
#include <QSizeF>
#include <QUrl>

namespace Poker::ui {

// Reads one picture size on a pool thread, without the cache (the cache is the GUI thread's).
class CImageHelperWorker : public QObject, public QRunnable {
    Q_OBJECT
public:
    explicit CImageHelperWorker(const QUrl& url) : m_url(url) {}
    void run() override;

signals:
    void resultReady(const QUrl& url, const QSizeF& size);

private:
    QUrl m_url;
};

} // namespace Poker::ui
