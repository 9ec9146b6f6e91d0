// The notification reactions of the QML side and the flows they start.
#include "appmanager/CQmlAppManager.h"

#include <QDebug>

namespace Poker::cc {

void CQmlAppManager::checkToNotifyOnPlayerEndTournament(id_type tournamentId, uint playerEntryIdx, bool showInfoForm,
                                                        QObject* ownerForm)
{
    Q_UNUSED(showInfoForm);
    Q_UNUSED(ownerForm);
    qWarning().noquote() << "PlayerTournamentFinishData not found for tournamentId: " << tournamentId
                         << ", entry: " << playerEntryIdx;
}

} // namespace Poker::cc
