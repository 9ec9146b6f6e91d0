#pragma once

#include <QObject>

namespace Poker::cc::test {

// Stands in for the GUI application object: the same state signal, by the same name.
class FakeStateSource : public QObject {
    Q_OBJECT
signals:
    void applicationStateChanged(Qt::ApplicationState state);
};

} // namespace Poker::cc::test
