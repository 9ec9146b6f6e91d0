#include "formsmanager/CPokerFormsManager.h"

#include "cdm/notifications/CNotification.h"
#include "cdm/notifications/NotificationType.h"

#include "formsmanager/CQtWindowOperations.h"

#include <QGuiApplication>
#include <QWindow>


namespace Poker::models {

namespace {

// Without an application behind it the manager acts as before the main form exists: nothing is
// created, nothing is shown, and no table model is recognised.
class CNoHost final : public IFormsManagerHost {
public:
    QObject* mainForm() const override { return nullptr; }
    QObject* mainWindow() const override { return nullptr; }
    UiIdiom idiom() const override { return UiIdiom::Desktop; }
    FormsConfiguration configuration() const override { return {}; }
    QString translate(const QString& key, const QString& value) const override { return key.arg(value); }
    void showErrorAlert(const QString&, const QString&, bool) override {}
    void trackScreenView(const QString&) override {}
    bool performLogout(bool) override { return false; }
    bool requestShowCasinoForm(const QString&, const QString&, bool, const QString&) override { return false; }
    bool hasPermission(std::int32_t, std::uint32_t, std::uint64_t) const override { return false; }
    bool isCoolingOffActive() const override { return false; }
    QString tfaInfoMessage() const override { return {}; }
    const Poker::CTableInfo* tableRecordOf(QObject*) const override { return nullptr; }
    QObject* createTableInfoModel(std::uint64_t) override { return nullptr; }
    QObject* createBuyInFormModel(QObject*, unsigned) override { return nullptr; }
    bool hasLocationSource() const override { return false; }
    void requestLocationDetection() override {}
};


} // namespace

// Notification types and their handlers; every other type is ignored.
const CPokerFormsManager::NotificationRow CPokerFormsManager::kNotificationRows[] = {
    {Poker::cdm::ntTableFormOpened, &CPokerFormsManager::onTableFormOpened},
    {Poker::cdm::ntTableFormClosed, &CPokerFormsManager::onTableFormClosed},
    {Poker::cdm::ntGameReplayReceived, &CPokerFormsManager::onGameReplayReceived},
    {Poker::cdm::ntLoginStateChanged, &CPokerFormsManager::onLoginStateChangedForLayouts},
};

CPokerFormsManager::CPokerFormsManager()
    : m_qtWindowOperations(std::make_unique<CQtWindowOperations>())
    , m_windowOperations(m_qtWindowOperations.get())
{
    m_clock.start();
    // The idiom is asked when the focus moves: the host may be installed after construction.
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::focusWindowChanged, this, &CPokerFormsManager::onFocusWindowChanged);
    loadWindowLastSizes();
    Poker::ui::IWindowSizeStore::install(this);
}

CPokerFormsManager::~CPokerFormsManager()
{
    Poker::ui::IWindowSizeStore::uninstall(this);
}

IFormsManagerHost& CPokerFormsManager::host() const
{
    static CNoHost noHost;
    return m_host ? *m_host : noHost;
}

void CPokerFormsManager::setWindowOperations(IWindowOperations* operations)
{
    m_windowOperations = operations ? operations : m_qtWindowOperations.get();
}

void CPokerFormsManager::handleNotification(Ntf notification)
{
    if (!notification)
        return;
    for (const NotificationRow& row : kNotificationRows) {
        if (row.type == notification->type()) {
            (this->*row.handler)(*notification);
            return;
        }
    }
}

void CPokerFormsManager::onTableFormOpened(const Poker::cdm::CNotification&)
{
    emit openedTablesListChanged();
}

void CPokerFormsManager::onTableFormClosed(const Poker::cdm::CNotification& notification)
{
    emit openedTablesListChanged();
    emit tableDialogClosed(notification.objectId(),
                           notification.uintParam(),
                           notification.getIntParam("wasSittingDown") != 0, notification.getUInt64Param("tournamentId"),
                           notification.getIntParam("isReplay") != 0);
}

void CPokerFormsManager::onFocusWindowChanged(QWindow* focusWindow)
{
    if (host().idiom() != UiIdiom::Desktop || !focusWindow || focusWindow == m_lastFocusWindow)
        return;
    m_lastFocusWindow = focusWindow;
    emit lastFocusWindowChanged();
}

} // namespace Poker::models
