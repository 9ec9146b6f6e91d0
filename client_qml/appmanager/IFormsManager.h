#pragma once

#include "appmanager/AppFlowTypes.h"

#include <QString>

#include <cstdint>
#include <vector>

class QObject;

namespace Poker::cc {

// What the application manager's flows ask of the forms manager: table and tournament windows,
// the buy-in and play-now forms, and the session forms. The forms manager owns the windows; the
// flows only name tables, entries and seats, and the owner of each form they open: the window
// the form belongs to (a table's or a tournament lobby's), the main form, or none. GUI thread only.
class IFormsManager {
public:
    virtual ~IFormsManager() = default;

    // ---- table windows
    // Whether a window of the table and entry is open; brings it to the front when asked.
    virtual bool findTableFormOfEntries(std::uint64_t tableId, unsigned entryIdx, bool makeForeground) = 0;
    virtual bool createTableForm(const FlowTable& table, unsigned entryIdx, bool isPreOpen, int seatIdx,
                                 bool showSlotMachine) = 0;
    // The window's table model takes the seat.
    virtual bool requestSitDownOnTableForm(std::uint64_t tableId, unsigned entryIdx, int seatIdx,
                                           bool isSeatReserved) = 0;
    virtual void showTableBuyInForm(std::uint64_t tableId, unsigned entryIdx, QObject* parentForm) = 0;
    virtual void requestShowPlayNowTableForm(std::uint64_t tableId, unsigned entryIdx, std::int64_t amount) = 0;
    // Windows of real (not replayed) cash tables, and those of them where the player holds a seat.
    virtual int openTableFormsCount() = 0;
    virtual SeatCounts seatedCashTables() = 0;
    virtual bool hasSeatAtAnyTable() = 0;
    virtual void closeAllTableForms(bool force) = 0;
    // A table window as its id names it.
    struct TableWindowRef {
        std::uint64_t tableId = 0;
        unsigned entryIdx = 0;
        QString formId;
    };
    // Every open table window (replays included), oldest first.
    virtual std::vector<TableWindowRef> openTableWindows() = 0;
    // Closes the window of the id; a forced close asks nothing. False when it is not open.
    virtual bool closeForm(const QString& formId, bool force) = 0;
    // Whether a window of that id is registered.
    virtual bool hasForm(const QString& formId) = 0;
    // Moves the window of the id to another table and entry (it gets the new id).
    virtual bool reassignTableForm(const QString& formId, const FlowTable& table, unsigned entryIdx) = 0;
    // Calls "showSpinAndGoSlotMachine" of the window with the prize and the possible pools.
    virtual void showSpinAndGoSlotMachine(const QString& formId, std::int64_t amount,
                                          const std::vector<std::int64_t>& pools) = 0;
    virtual void makeFormForeground(QObject* form, bool activateApplication) = 0;

    // ---- tournaments
    virtual int tournamentLobbyFormsCount(std::uint64_t tournamentId) = 0;
    // The oldest open lobby window of the tournament, or null.
    virtual QObject* tournamentLobbyForm(std::uint64_t tournamentId) = 0;
    // The first table window of the tournament whose entry is `entryIdx` and, unless `tableId`
    // is 0, whose table is `tableId`; null when none.
    virtual QObject* tournamentTableForm(std::uint64_t tournamentId, unsigned entryIdx, std::uint64_t tableId) = 0;
    // Opens or raises the tournament's lobby window and returns it (null when it cannot open).
    virtual QObject* showTournamentLobby(std::uint64_t tournamentId) = 0;
    virtual void showTournamentPlayingResultForm(std::uint64_t tournamentId, unsigned entryIdx, bool withPrize,
                                                 const QString& text, bool proposeRematch, QObject* ownerForm) = 0;
    virtual void showTournamentReEntryInvitation(std::uint64_t tournamentId, unsigned entryIdx, const QString& message,
                                                 QObject* ownerForm) = 0;
    virtual void showPlayersShareTournamentPrizeNotification(std::uint64_t tournamentId,
                                                             const std::vector<FlowTournamentEntry>& players,
                                                             QObject* ownerForm) = 0;

    // ---- session
    virtual void showLoginForm(QObject* parentForm) = 0;
    virtual void showTfaLoginVerificationForm(QObject* parentForm) = 0;
    virtual void showTermsOfUseAcceptanceForm(QObject* parentForm, const QString& contentRef, const QString& version,
                                              bool majorChanges, std::uint64_t termsId) = 0;
    virtual void showCashierForm(QObject* parentForm, const QString& page) = 0;
    virtual void showAccountRegistrationCompletionForm(QObject* parentForm) = 0;
    // Asks for a display name; a cancel logs out when asked to.
    virtual void showChangeDisplayNameForm(QObject* parentForm, bool logoutOnCancel) = 0;

    // "tableForm-" + table id, entry, fast-fold flag and replay flag joined by "-".
    static QString tableUniqueFormId(bool isFastFold, std::uint64_t tableId, bool isReplay, unsigned entryIdx)
    {
        return QStringLiteral("tableForm-%1-%2-%3-%4")
            .arg(tableId)
            .arg(entryIdx)
            .arg(isFastFold ? 1 : 0)
            .arg(isReplay ? 1 : 0);
    }
};

} // namespace Poker::cc
