#include "items/DevicePixelRatio.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <cmath>

namespace Poker::utils {

namespace {

QQuickWindow* windowOfItemChain(const QQuickItem* item)
{
    for (; item; item = item->parentItem()) {
        if (item->window())
            return item->window();
    }
    return nullptr;
}

} // namespace

double objectDevicePixelRatio(const QObject* object)
{
    QQuickWindow* window = nullptr;
    if (object) {
        window = windowOfItemChain(qobject_cast<const QQuickItem*>(object));
        for (const QObject* parent = object->parent(); !window && parent; parent = parent->parent()) {
            if (const auto* item = qobject_cast<const QQuickItem*>(parent))
                window = item->window();
        }
        if (window && window->screen())
            return window->screen()->devicePixelRatio();
    }
    if (const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return app->devicePixelRatio();
    return 1.0;
}

QRectF scaleRect(const QRectF& rect, double horizontal, double vertical, bool inner)
{
    if (!rect.isValid())
        return rect;
    const double x = rect.x() * horizontal;
    const double y = rect.y() * vertical;
    const double w = rect.width() * horizontal;
    const double h = rect.height() * vertical;
    if (inner)
        return QRectF(std::ceil(x), std::ceil(y), std::floor(w), std::floor(h));
    return QRectF(std::round(x), std::round(y), std::round(w), std::round(h));
}

QRectF scaleRect(const QRectF& rect, double factor, bool inner)
{
    return scaleRect(rect, factor, factor, inner);
}

QSizeF scaleSize(const QSizeF& size, double factor, bool inner)
{
    if (!size.isValid())
        return size;
    const double w = size.width() * factor;
    const double h = size.height() * factor;
    return inner ? QSizeF(std::floor(w), std::floor(h)) : QSizeF(std::round(w), std::round(h));
}

bool isLocalOrResourceUrl(const QUrl& url)
{
    return url.isLocalFile() || url.scheme().compare(QLatin1String("qrc"), Qt::CaseInsensitive) == 0;
}

QString localPathOfUrl(const QUrl& url)
{
    if (url.scheme().compare(QLatin1String("qrc"), Qt::CaseInsensitive) == 0)
        return QLatin1Char(':') + url.path();
    return url.toLocalFile();
}

} // namespace Poker::utils
