#include "formsmanager/FormLastSizes.h"

#include <QStringList>

#include <algorithm>

namespace Poker::models {

WindowLastSizes parseFormLastSizes(const QString& text)
{
    WindowLastSizes sizes;
    const QStringList pieces = text.split(QLatin1Char(';'));
    sizes.reserve(pieces.size());
    for (const QString& piece : pieces) {
        const QStringList nameAndValue = piece.split(QLatin1Char('='));
        if (nameAndValue.size() != 2)
            continue;
        const QStringList dimensions = nameAndValue[1].split(QLatin1Char('x'));
        if (dimensions.size() == 2) {
            bool widthOk = false, heightOk = false;
            const int width = dimensions[0].toInt(&widthOk, 10);
            const int height = dimensions[1].toInt(&heightOk, 10);
            if (widthOk && heightOk)
                sizes.insert(nameAndValue[0], {false, QSize(width, height)});
        } else if (dimensions.size() == 1 && dimensions[0] == QLatin1String("M")) {
            sizes.insert(nameAndValue[0], {true, QSize()});
        }
    }
    return sizes;
}

QString formatFormLastSizes(const WindowLastSizes& sizes)
{
    QStringList names = sizes.keys();
    std::sort(names.begin(), names.end());
    QStringList pieces;
    pieces.reserve(names.size());
    for (const QString& name : names) {
        const Poker::ui::CWindowSizeInfo& info = sizes[name];
        pieces.append(info.isMaximized ? QStringLiteral("%1=M").arg(name)
                                       : QStringLiteral("%1=%2x%3").arg(name).arg(info.size.width()).arg(
                                             info.size.height()));
    }
    return pieces.join(QLatin1Char(';'));
}

} // namespace Poker::models
