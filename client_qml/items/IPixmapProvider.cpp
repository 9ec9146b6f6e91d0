#include "items/IPixmapProvider.h"

#include <cmath>

namespace Poker::ui {

QSizeF IPixmapProvider::itemSize() const
{
    if (!isReady())
        return QSizeF(0, 0);
    const QPixmap current = pixmap();
    if (current.isNull())
        return QSizeF(0, 0);
    const double ratio = current.devicePixelRatio();
    return QSizeF(std::round(current.width() / ratio), std::round(current.height() / ratio));
}

} // namespace Poker::ui
