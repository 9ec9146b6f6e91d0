#include "startup/CStartupTableOpener.h"

#include "appmanager/CQmlAppManager.h"
#include "cdm/engine/CClientDataModel.h"
#include "formsmanager/CPokerFormsManager.h"

#include <QDebug>

namespace Poker::startup {

namespace {

constexpr int kPollMs = 200;
// Two minutes of polls: enough for a slow server, not a process that waits for ever.
constexpr int kMaxPolls = 600;
constexpr int kAskAgainPolls = 15;
constexpr int kPollsBeforeTiling = 3;

} // namespace

CStartupTableOpener::CStartupTableOpener(cc::CQmlAppManager& manager, int count, QObject* parent)
    : QObject(parent)
    , m_manager(manager)
    , m_count(count)
{
    connect(&m_timer, &QTimer::timeout, this, &CStartupTableOpener::poll);
    m_timer.start(kPollMs);
}

void CStartupTableOpener::poll()
{
    if (++m_polls > kMaxPolls) {
        qWarning("--open-tables: no tables opened in time, giving up");
        m_timer.stop();
        return;
    }
    cdm::CClientDataModel* model = m_manager.dataModel();
    if (!model || !model->session().isLoggedIn())
        return;
    // Asked again every few seconds until the tables are known: a request made in the first moments
    // of a session may go unanswered.
    if (!m_opened && m_polls % kAskAgainPolls == 1) {
        m_listRequested = model->requestTablesList({0}, true, m_manager.requester()) || m_listRequested;
        return;
    }
    if (!m_listRequested)
        return;
    if (!m_opened)
        m_opened = openTables();
    else
        tileWhenOpen();
}

bool CStartupTableOpener::openTables()
{
    const std::vector<CTableInfo> tables = m_manager.dataModel()->tables().getCashTables(0);
    if (tables.empty())
        return false;
    int asked = 0;
    for (const CTableInfo& table : tables) {
        if (asked == m_count)
            break;
        if (m_manager.requestTableDlgShow(table.tableId, 0, true, -1, QString()))
            ++asked;
    }
    qInfo("--open-tables: %d table window(s) asked for", asked);
    return true;
}

void CStartupTableOpener::tileWhenOpen()
{
    models::CPokerFormsManager* forms = models::CPokerFormsManager::instance();
    const int open = forms->openedTablesList().size();
    if (open < m_count) {
        m_pollsAllOpen = 0;
        return;
    }
    // The forms manager aligns each new table window 100 ms after it opens (as the player's
    // settings ask; a cascade by default). Tiling waits two more polls once all windows are open,
    // well after that alignment, so that the tiling is what stays.
    if (++m_pollsAllOpen < kPollsBeforeTiling)
        return;
    m_timer.stop();
    forms->tileTableForms(false);
    // Tiled over the main window: each table comes above it, as after the player's own click.
    for (QObject* form : forms->openedTablesList())
        forms->makeFormForeground(form, false);
    qInfo("--open-tables: %d table window(s) open and tiled", open);
}

} // namespace Poker::startup
