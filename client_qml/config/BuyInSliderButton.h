#pragma once

#include <QList>
#include <QObject>

namespace Poker::common {

// One button of a buy-in slider: a fixed end, a fraction of the range or a number of big blinds.
class BuyInSliderButton {
    Q_GADGET

public:
    enum Type { Min = 0, Max = 1, Percent = 2, BigBlind = 3 };
    Q_ENUM(Type)

    Type type = Min;
    double value = 0.0;

    bool operator==(const BuyInSliderButton&) const = default;
};

using BuyInSliderList = QList<BuyInSliderButton>;

} // namespace Poker::common
