#pragma once

#include <QObject>

namespace Poker::common {

// The four stake-level limits of one lobby filter (cash tables, sit-and-go or scheduled
// tournaments). No notify signal: the configuration's late-change guard never sees these.
class CPokerStakesConfiguration : public QObject {
    Q_OBJECT
    Q_PROPERTY(qlonglong micro MEMBER m_micro)
    Q_PROPERTY(qlonglong low MEMBER m_low)
    Q_PROPERTY(qlonglong medium MEMBER m_medium)
    Q_PROPERTY(qlonglong high MEMBER m_high)

public:
    using QObject::QObject;

    qlonglong m_micro = 0;
    qlonglong m_low = 0;
    qlonglong m_medium = 0;
    qlonglong m_high = 0;
};

} // namespace Poker::common
