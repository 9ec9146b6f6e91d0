#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <vector>

namespace Poker::cc {

class IAppFlowHost;
class IFormsManager;

// How a tournament entry ended, kept until the result form (or the re-entry invitation) takes it,
// and the sit-and-go rematch offer with its remaining time. GUI thread only.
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

    // Keeps the record, replacing an older one of the same entry (the newest goes to the end).
    void storeFinishData(const FinishData& data);
    // Takes the entry's record; with showInfoForm opens the result form and, when a rematch was
    // proposed and time remains, offers it with the remaining seconds. `rematch` is the kept offer.
    void checkToNotifyOnPlayerEndTournament(std::uint64_t tournamentId, unsigned entryIdx, bool showInfoForm,
                                            const RematchState* rematch, const QDateTime& nowUtc);
    // SngRematchInitial: the seconds to offer; 0 offers nothing.
    static unsigned rematchSecondsLeft(const RematchState* kept, bool messageStarted, unsigned messageTimeout,
                                       const QDateTime& nowUtc);
    std::size_t finishRecordCount() const noexcept { return m_finishData.size(); }

private:
    IAppFlowHost& m_host;
    IFormsManager& m_forms;
    std::vector<FinishData> m_finishData;
};

} // namespace Poker::cc
