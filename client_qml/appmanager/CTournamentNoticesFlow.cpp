#include "appmanager/CTournamentNoticesFlow.h"

#include "appmanager/IAppFlowHost.h"
#include "appmanager/IFormsManager.h"

#include <QDebug>

#include <algorithm>

namespace Poker::cc {

void CTournamentNoticesFlow::storeFinishData(const FinishData& data)
{
    std::erase_if(m_finishData, [&](const FinishData& kept) {
        return kept.tournamentId == data.tournamentId && kept.entryIdx == data.entryIdx;
    });
    m_finishData.push_back(data);
}

void CTournamentNoticesFlow::checkToNotifyOnPlayerEndTournament(std::uint64_t tournamentId, unsigned entryIdx,
                                                                bool showInfoForm, const RematchState* rematch,
                                                                const QDateTime& nowUtc)
{
    const auto found = std::find_if(m_finishData.begin(), m_finishData.end(), [&](const FinishData& kept) {
        return kept.tournamentId == tournamentId && kept.entryIdx == entryIdx;
    });
    if (found == m_finishData.end()) {
        qWarning().noquote() << "PlayerTournamentFinishData not found for tournamentId: " + QString::number(tournamentId)
                                    + ", entry: " + QString::number(entryIdx);
        return;
    }
    const FinishData data = *found;
    m_finishData.erase(found);
    if (!showInfoForm)
        return;
    m_forms.showTournamentPlayingResultForm(tournamentId, entryIdx, data.withPrize, data.text, data.proposeRematch);
    if (!data.proposeRematch || !rematch || rematch->tournamentId != tournamentId || !rematch->started
        || !rematch->stampUtc.isValid())
        return;
    const qint64 elapsed = rematch->stampUtc.secsTo(nowUtc);
    if (elapsed > 0 && elapsed < qint64(rematch->timeoutSeconds))
        m_host.emitTournamentRematchAllowed(tournamentId, unsigned(rematch->timeoutSeconds - elapsed));
}

unsigned CTournamentNoticesFlow::rematchSecondsLeft(const RematchState* kept, bool messageStarted,
                                                    unsigned messageTimeout, const QDateTime& nowUtc)
{
    if (!kept)
        return messageStarted ? messageTimeout : 0;
    if (!kept->started)
        return 0;
    if (!kept->stampUtc.isValid())
        return kept->timeoutSeconds;
    const qint64 elapsed = kept->stampUtc.secsTo(nowUtc);
    return elapsed < 0 || elapsed >= qint64(kept->timeoutSeconds) ? 0 : unsigned(kept->timeoutSeconds - elapsed);
}

} // namespace Poker::cc
