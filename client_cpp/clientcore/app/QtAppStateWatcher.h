#pragma once

#include <QObject>

namespace Poker::cc {

// Follows the application's state (suspended, hidden, inactive, active) as the platform reports
// it through the signal applicationStateChanged(Qt::ApplicationState) of the GUI application
// object, and logs each change. The source is taken as a plain QObject and joined by the signal's
// name, so the core needs no GUI types here; a source without that signal (a core-only
// application in tools and tests) is simply not watched. Created without a parent, owned by the
// core manager.
class QtAppStateWatcher : public QObject {
    Q_OBJECT
public:
    // The application object when no source is given.
    explicit QtAppStateWatcher(QObject* source = nullptr);
    ~QtAppStateWatcher() override;

    bool isWatching() const { return static_cast<bool>(m_connection); }
    // The last state reported; active until the first report.
    Qt::ApplicationState state() const { return m_state; }

public slots:
    void applicationStateChangedSlot(Qt::ApplicationState state);

private:
    QMetaObject::Connection m_connection;
    Qt::ApplicationState m_state = Qt::ApplicationActive;
};

} // namespace Poker::cc
