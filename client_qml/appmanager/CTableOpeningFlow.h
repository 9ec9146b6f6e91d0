#pragma once

#include "appmanager/AppFlowTypes.h"

#include <QString>

#include <cstdint>
#include <map>

class QObject;

namespace Poker::cdm {
class CNotification;
}

namespace Poker::cc {

class IAppFlowHost;
class IFormsManager;

// Opening cash and tournament table windows: the checks before a table is selected, the
// selection itself (with a window opened before the server answers), the go-to-table reaction
// that opens the window, and the seats waiting for their window. GUI thread only.
class CTableOpeningFlow {
public:
    static constexpr int kNoSeat = 255;

    CTableOpeningFlow(IAppFlowHost& host, IFormsManager& forms) : m_host(host), m_forms(forms) {}

    // True when the table was selected or its password is asked for; false when its window was
    // open already, when refused, and for play-now tables (confirmation or buy-in comes first).
    // A buy-in form opened on the way belongs to `parentForm` (the form that asked), if any.
    bool requestTableDlgShow(const FlowTable& table, unsigned entryIdx, bool openForm, int seatIdx,
                             const QString& password, QObject* parentForm = nullptr);
    void selectTable(const FlowTable& table, unsigned entryIdx, const QString& password, bool openForm, int seatIdx,
                     std::int64_t cashAmount);
    // True when `additional` more seats fit under the limits; otherwise an error alert was shown.
    bool checkSitDownLimits(bool isRapid, int additional);
    // Spin-and-go registrations the player holds: one per registration, in a running tournament
    // one per entry still playing.
    int activeSpinAndGoRegistrationsCount() const;
    // Whether `additional` more registrations fit; on false `text` says why (and is shown when asked).
    bool checkSpinAndGoRegistrationLimit(unsigned additional, bool showAlert, QString& text);
    bool isPointsGameTable(const FlowTable& table) const;
    // Casino tables have no window in this client: the player is told so (or that too many
    // tables are open); always false.
    bool requestShowCasinoForm(bool loggedIn);

    void onGoToTable(const cdm::CNotification& notification);
    void onSeatReserved(const cdm::CNotification& notification);
    void onTablesListChanged();
    // The answer to the manager's own SitDown request.
    void onSitDownAnswer(int resultCode, const QString& text);

    // Seats to take once the table's window exists (kNoSeat: open the window only).
    std::map<std::uint64_t, int>& pendingSeats() noexcept { return m_pendingSeatByTable; }
    void clearPendingSeats() { m_pendingSeatByTable.clear(); }

private:
    bool checkTableAllowed(const FlowTable& table);
    bool mayPreOpen(const FlowTable& table, const cdm::CNotification& notification);
    bool routePlayNowTable(const FlowTable& table, unsigned entryIdx, QObject* parentForm);
    void takePendingSeat(std::uint64_t tableId, unsigned entryIdx, int seatIdx);
    QString tooManyTablesText(const FlowTable& table) const;
    // One limit check: the limit, what is counted against it, and the text key of a refusal.
    struct SitDownLimit {
        int limit;
        int count;
        const char* key;
    };
    // The refusal's text with the count and the limit; keys without a text fall back to the
    // general sit-down refusal.
    QString limitText(const SitDownLimit& check) const;

    IAppFlowHost& m_host;
    IFormsManager& m_forms;
    std::map<std::uint64_t, int> m_pendingSeatByTable;
};

} // namespace Poker::cc
