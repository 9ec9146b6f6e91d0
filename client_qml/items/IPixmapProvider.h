#pragma once

#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QSizeF>

namespace Poker::ui {

// A native object that composes a pixmap in code for an image viewer whose source is empty. The
// viewer asks, in this order: hasContent, pixmapSize, isReady, pixmap; pixmapReady makes it ask again.
class IPixmapProvider : public QObject {
    Q_OBJECT
    Q_PROPERTY(QSizeF itemSize READ itemSize NOTIFY pixmapReady)
public:
    explicit IPixmapProvider(QObject* parent = nullptr) : QObject(parent) {}

    virtual QPixmap pixmap() const = 0;
    virtual bool isReady() const = 0;
    virtual bool hasContent() const = 0;
    virtual QSize pixmapSize() const = 0;

    // The pixmap's size in device-independent pixels, (0, 0) while there is nothing to take.
    QSizeF itemSize() const;

signals:
    void pixmapReady();
};

} // namespace Poker::ui
