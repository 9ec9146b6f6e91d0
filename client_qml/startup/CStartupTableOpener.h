#pragma once

#include <QObject>
#include <QTimer>

namespace Poker::cc {
class CQmlAppManager;
}

namespace Poker::startup {

// "--open-tables N": once the player is logged in and the lobby's tables are known, opens the
// first N cash tables through the application manager as the lobby would, then tiles their windows.
// For trying the table windows without a lobby screen; gives up quietly when nothing comes.
class CStartupTableOpener : public QObject {
    Q_OBJECT
public:
    CStartupTableOpener(cc::CQmlAppManager& manager, int count, QObject* parent = nullptr);

private:
    void poll();
    bool openTables();
    void tileWhenOpen();

    cc::CQmlAppManager& m_manager;
    int m_count;
    bool m_listRequested = false;
    bool m_opened = false;
    int m_pollsAllOpen = 0;
    int m_polls = 0;
    QTimer m_timer;
};

} // namespace Poker::startup
