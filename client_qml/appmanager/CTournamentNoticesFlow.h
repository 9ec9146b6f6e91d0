#pragma once

#include "appmanager/AppFlowTypes.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QObject;

namespace Poker::cc {

class IAppFlowHost;
class IFormsManager;

// How a tournament entry ended, kept until the result form (or the re-entry invitation) takes it,
// the sit-and-go rematch offer with its remaining time, a shared prize, and the start of a
// tournament the player registered for, confirmed in a question unless the configuration
// confirms it by itself. GUI thread only.
class CTournamentNoticesFlow {
public:
    struct FinishData {
        std::uint64_t tournamentId = 0;
        unsigned entryIdx = 0;
        bool withPrize = false;
        QString text;
        bool proposeRematch = false;
    };
    // A rematch offer the data model kept: started flag, time-out and the UTC time it started
    // (invalid: not stamped).
    struct RematchState {
        std::uint64_t tournamentId = 0;
        bool started = false;
        unsigned timeoutSeconds = 0;
        QDateTime stampUtc;
    };

    CTournamentNoticesFlow(IAppFlowHost& host, IFormsManager& forms) : m_host(host), m_forms(forms) {}

    // The window the notices of an ended entry belong to: the entry's table window of the
    // tournament (at `tableId` unless it is 0), else the tournament's lobby, else the main form.
    QObject* finishOwnerForm(std::uint64_t tournamentId, unsigned entryIdx, std::uint64_t tableId);
    // An entry ended (its tournament's kind switched on): keeps the record; when the player may
    // buy in again, invites to a re-entry (owned by `ownerForm`) and answers false (the result
    // waits for the invitation's answer). True: the result is due now.
    bool onPlayerEndTournament(const FinishData& data, QObject* ownerForm);
    // The server invites the entry to its starting tournament.
    void onTournamentInvite(std::uint64_t tournamentId, unsigned entryIdx);
    // The player list of a tournament arrived: a queued invitation asks for the start confirmation.
    void onTournamentPlayersChanged(std::uint64_t tournamentId);
    void onPlayersShareTournamentPrize(std::uint64_t tournamentId, const std::vector<FlowTournamentEntry>& players);
    // Whether notices of the tournament's kind are shown (an unknown tournament: not a sit-and-go).
    bool kindEnabled(std::uint64_t tournamentId);
    std::size_t pendingStartConfirmationCount() const noexcept { return m_pendingStartConfirmations.size(); }

    // Keeps the record, replacing an older one of the same entry (the newest goes to the end).
    void storeFinishData(const FinishData& data);
    // Takes the entry's record; with showInfoForm opens the result form (owned by `ownerForm`)
    // and, when a rematch was proposed and time remains, offers it with the remaining seconds.
    // `rematch` is the kept offer.
    void checkToNotifyOnPlayerEndTournament(std::uint64_t tournamentId, unsigned entryIdx, bool showInfoForm,
                                            QObject* ownerForm, const RematchState* rematch, const QDateTime& nowUtc);
    // SngRematchInitial: the seconds to offer; 0 offers nothing.
    static unsigned rematchSecondsLeft(const RematchState* kept, bool messageStarted, unsigned messageTimeout,
                                       const QDateTime& nowUtc);
    std::size_t finishRecordCount() const noexcept { return m_finishData.size(); }

private:
    void onTournamentInvitePermissions(const FlowTournament& tournament, unsigned entryIdx);
    QString startConfirmationText(const FlowTournament& tournament, const FlowTournamentEntry& own) const;
    void onTournamentStartConfirmed(std::uint64_t tournamentId);

    IAppFlowHost& m_host;
    IFormsManager& m_forms;
    std::vector<FinishData> m_finishData;
    // Invitations waiting for their tournament's player list.
    std::vector<FlowTournament> m_pendingStartConfirmations;
    // Answers arriving after the flow is gone find this expired.
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

} // namespace Poker::cc
