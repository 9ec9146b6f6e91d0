#pragma once

#include <QMetaType>
#include <QSize>

namespace Poker::ui {

// The last size of a kind of window: maximized (then no size), or its client size. QML holds it as an
// opaque value.
struct CWindowSizeInfo {
    bool isMaximized = false;
    QSize size;

    bool operator==(const CWindowSizeInfo&) const = default;
};

} // namespace Poker::ui

Q_DECLARE_METATYPE(Poker::ui::CWindowSizeInfo)
