#pragma once

#include <QString>

#include <cstdint>

class QObject;

namespace Poker {
class CTableInfo;
}

namespace Poker::models {

// Switches of the configuration object that the forms manager reads.
struct FormsConfiguration {
    bool alwaysConfirmClosingApp = false;
    bool disableAccountCreation = false;
    bool useGeoLocationReporting = false;
    bool useGeoLocationStartAtTableOpen = false;
    std::uint32_t bringTableToFrontAfterMilliseconds = 0;
};

enum class UiIdiom { Desktop, Tablet, Phone };

// What the forms manager asks of the rest of the application: the main form (the factory of
// every form), alerts, texts, the session, permissions and limits, and the table and buy-in
// models of the record layer. Start-up installs the implementation over the application
// manager; without one the manager behaves as before the main form exists. GUI thread only.
class IFormsManagerHost {
public:
    virtual ~IFormsManagerHost() = default;

    // The live main form (it defines the create<Name>Form functions) and main window, or null.
    virtual QObject* mainForm() const = 0;
    virtual QObject* mainWindow() const = 0;
    virtual UiIdiom idiom() const = 0;
    virtual FormsConfiguration configuration() const = 0;

    // The localised text of the key with "%1" replaced by the value.
    virtual QString translate(const QString& key, const QString& value = QString()) const = 0;
    // An error message box; `fromMainForm` as the application manager's alerts take it.
    virtual void showErrorAlert(const QString& text, const QString& caption, bool fromMainForm) = 0;
    virtual void trackScreenView(const QString& screenName) = 0;
    virtual bool performLogout(bool checkSeats) = 0;
    virtual bool requestShowCasinoForm(const QString& gameId, const QString& title, bool isDemo,
                                       const QString& currencyIsoCode) = 0;
    virtual bool hasPermission(std::int32_t permissionId, std::uint32_t itemType, std::uint64_t itemId) const = 0;
    // The player's limits for all money types ('_') hold a cooling-off limit (type 1).
    virtual bool isCoolingOffActive() const = 0;
    // The two-factor text kept from the last login reply.
    virtual QString tfaInfoMessage() const = 0;

    // The table record behind a table info model, or null when the object is not one.
    virtual const Poker::CTableInfo* tableRecordOf(QObject* tableInfoModel) const = 0;
    // A new table info model of a stored table (owned by the caller), or null.
    virtual QObject* createTableInfoModel(std::uint64_t tableId) = 0;
    // A new buy-in model for the table and entry with no table window behind it (owned by the caller).
    virtual QObject* createBuyInFormModel(QObject* tableInfoModel, unsigned playerEntryIdx) = 0;

    // Geo-location: whether detection has a position source, and starting one.
    virtual bool hasLocationSource() const = 0;
    virtual void requestLocationDetection() = 0;
};

} // namespace Poker::models
