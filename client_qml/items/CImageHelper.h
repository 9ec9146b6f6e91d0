#pragma once

#include <QObject>
#include <QSizeF>
#include <QUrl>

namespace Poker::ui {

// Finds the natural size of a picture (raster or SVG) from its header, at once or on the global
// thread pool. Background reads of one URL are merged: one worker, every asking helper is answered.
// Found sizes stay in a process-wide cache until clearImageSizeCache.
class CImageHelper : public QObject {
    Q_OBJECT
public:
    explicit CImageHelper(QObject* parent = nullptr);

    Q_INVOKABLE void requestImageSize(const QUrl& url, bool async);
    Q_INVOKABLE bool isImageSizeRequesting(const QUrl& url) const;

    static QSizeF readImageSize(const QUrl& url, bool useCache);
    static void clearImageSizeCache();
    // A background read's answer: cached when not empty, and no longer pending.
    static void storeFoundSize(const QUrl& url, const QSizeF& size);

signals:
    void imageSizeGotten(const QUrl& url, const QSizeF& size);
};

} // namespace Poker::ui
