#pragma once

#include "formsmanager/IFormsManagerHost.h"

namespace Poker::cc {
class CQmlAppManager;
}

namespace Poker::models {

// The forms manager's view of the running application: the QML application manager, the
// configuration object and the strings. Start-up creates it next to the application manager and
// hands it to the forms manager. Tables are not recognised while the application has no table
// record model (the table look-ups and table dialogs then find and open nothing).
class CAppFormsManagerHost final : public IFormsManagerHost {
public:
    explicit CAppFormsManagerHost(Poker::cc::CQmlAppManager& manager) : m_manager(manager) {}

    QObject* mainForm() const override;
    QObject* mainWindow() const override;
    UiIdiom idiom() const override;
    FormsConfiguration configuration() const override;
    QString translate(const QString& key, const QString& value) const override;
    void showErrorAlert(const QString& text, const QString& caption, bool fromMainForm) override;
    void trackScreenView(const QString& screenName) override;
    bool performLogout(bool checkSeats) override;
    bool requestShowCasinoForm(const QString& gameId, const QString& title, bool isDemo,
                               const QString& currencyIsoCode) override;
    bool hasPermission(std::int32_t permissionId, std::uint32_t itemType, std::uint64_t itemId) const override;
    bool isCoolingOffActive() const override;
    QString tfaInfoMessage() const override;
    const Poker::CTableInfo* tableRecordOf(QObject*) const override { return nullptr; }
    QObject* createTableInfoModel(std::uint64_t) override { return nullptr; }
    QObject* createBuyInFormModel(QObject*, unsigned) override { return nullptr; }
    // The application manager's table-opening flow starts detection when it selects a restricted
    // table; no location processor is reachable from here, so none is started twice.
    bool hasLocationSource() const override { return true; }
    void requestLocationDetection() override {}

private:
    Poker::cc::CQmlAppManager& m_manager;
};

} // namespace Poker::models
