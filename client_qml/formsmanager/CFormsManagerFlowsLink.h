#pragma once

#include "appmanager/IFormsManager.h"

namespace Poker::models {

class CPokerFormsManager;

// The forms manager as the application manager's flows see it: tables and tournaments named by id,
// table facts as the flows hold them. Start-up hands it to the application manager. GUI thread only.
class CFormsManagerFlowsLink final : public Poker::cc::IFormsManager {
public:
    explicit CFormsManagerFlowsLink(CPokerFormsManager& manager) : m_manager(manager) {}

    bool findTableFormOfEntries(std::uint64_t tableId, unsigned entryIdx, bool makeForeground) override;
    bool createTableForm(const Poker::cc::FlowTable& table, unsigned entryIdx, bool isPreOpen, int seatIdx,
                         bool showSlotMachine) override;
    bool requestSitDownOnTableForm(std::uint64_t tableId, unsigned entryIdx, int seatIdx, bool isSeatReserved) override;
    void showTableBuyInForm(std::uint64_t tableId, unsigned entryIdx, QObject* parentForm) override;
    void requestShowPlayNowTableForm(std::uint64_t tableId, unsigned entryIdx, std::int64_t amount) override;
    int openTableFormsCount() override;
    Poker::cc::SeatCounts seatedCashTables() override;
    bool hasSeatAtAnyTable() override;
    void closeAllTableForms(bool force) override;
    std::vector<TableWindowRef> openTableWindows() override;
    bool closeForm(const QString& formId, bool force) override;
    bool hasForm(const QString& formId) override;
    bool reassignTableForm(const QString& formId, const Poker::cc::FlowTable& table, unsigned entryIdx) override;
    void showSpinAndGoSlotMachine(const QString& formId, std::int64_t amount,
                                  const std::vector<std::int64_t>& pools) override;
    void makeFormForeground(QObject* form, bool activateApplication) override;

    int tournamentLobbyFormsCount(std::uint64_t tournamentId) override;
    QObject* tournamentLobbyForm(std::uint64_t tournamentId) override;
    QObject* tournamentTableForm(std::uint64_t tournamentId, unsigned entryIdx, std::uint64_t tableId) override;
    QObject* showTournamentLobby(std::uint64_t tournamentId) override;
    void showTournamentPlayingResultForm(std::uint64_t tournamentId, unsigned entryIdx, bool withPrize,
                                         const QString& text, bool proposeRematch, QObject* ownerForm) override;
    void showTournamentReEntryInvitation(std::uint64_t tournamentId, unsigned entryIdx, const QString& message,
                                         QObject* ownerForm) override;
    void showPlayersShareTournamentPrizeNotification(std::uint64_t tournamentId,
                                                     const std::vector<Poker::cc::FlowTournamentEntry>& players,
                                                     QObject* ownerForm) override;

    void showLoginForm(QObject* parentForm) override;
    void showTfaLoginVerificationForm(QObject* parentForm) override;
    void showTermsOfUseAcceptanceForm(QObject* parentForm, const QString& contentRef, const QString& version,
                                      bool majorChanges, std::uint64_t termsId) override;
    void showCashierForm(QObject* parentForm, const QString& page) override;
    void showAccountRegistrationCompletionForm(QObject* parentForm) override;
    void showChangeDisplayNameForm(QObject* parentForm, bool logoutOnCancel) override;

private:
    CPokerFormsManager& m_manager;
};

} // namespace Poker::models
