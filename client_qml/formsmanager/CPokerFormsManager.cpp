#include "formsmanager/CPokerFormsManager.h"

#include "formsmanager/CQtWindowOperations.h"

#include <QGuiApplication>
#include <QWindow>

#include <charconv>
#include <string>

namespace Poker::models {

namespace {

constexpr int kNtfTableFormOpened = 71;
constexpr int kNtfTableFormClosed = 72;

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

std::uint64_t uint64Param(const Poker::cc::CNotification& notification, const char* name)
{
    const std::string text = notification.param(name);
    std::uint64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

// Notification types and their handlers; every other type is ignored.
const CPokerFormsManager::NotificationRow CPokerFormsManager::kNotificationRows[] = {
    {kNtfTableFormOpened, &CPokerFormsManager::onTableFormOpened},
    {kNtfTableFormClosed, &CPokerFormsManager::onTableFormClosed},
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
}

CPokerFormsManager::~CPokerFormsManager() = default;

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

void CPokerFormsManager::onTableFormOpened(const Poker::cc::CNotification&)
{
    emit openedTablesListChanged();
}

void CPokerFormsManager::onTableFormClosed(const Poker::cc::CNotification& notification)
{
    emit openedTablesListChanged();
    emit tableDialogClosed(uint64Param(notification, "objectId"),
                           static_cast<uint>(uint64Param(notification, "uintParam")),
                           notification.getIntParam("wasSittingDown") != 0, uint64Param(notification, "tournamentId"),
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
