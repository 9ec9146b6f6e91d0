#include "appmanager/CTournamentNoticesFlow.h"

#include "appmanager/IAppFlowHost.h"
#include "appmanager/IFormsManager.h"
#include "appmanager/QtText.h"
#include "base/Format.h"

#include <QDebug>

#include <algorithm>

namespace Poker::cc {

namespace {

// Fills %1.. in one pass, so a placeholder inside an argument (a tournament name) stays as it is.
QString formatText(const QString& pattern, const std::vector<QString>& args)
{
    std::vector<vex::base::CStringUtf8> texts;
    texts.reserve(args.size());
    for (const QString& arg : args)
        texts.push_back(utf8(arg));
    const std::vector<vex::base::CFormatArg> list(texts.begin(), texts.end());
    return qs(vex::base::formatArgs(utf8(pattern), list.data(), list.size()));
}

// "3" for a place of its own, "3-5" for a shared one (places arrive 0-based).
QString placeText(const FlowTournamentEntry& entry)
{
    if (entry.place == entry.placeTo)
        return QString::number(entry.place + 1);
    return QStringLiteral("%1-%2").arg(entry.place + 1).arg(entry.placeTo + 1);
}

const FlowTournamentEntry* findEntry(const std::vector<FlowTournamentEntry>& entries, std::uint64_t playerId,
                                     std::optional<unsigned> entryIdx = std::nullopt)
{
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const FlowTournamentEntry& entry) {
        return entry.playerId == playerId && (!entryIdx || entry.entryIdx == *entryIdx);
    });
    return found == entries.end() ? nullptr : &*found;
}

} // namespace

bool CTournamentNoticesFlow::kindEnabled(std::uint64_t tournamentId)
{
    const std::optional<FlowTournament> tournament = m_host.tournament(tournamentId);
    return tournamentKindEnabled(m_host.settings(), tournament ? tournament->type : 0);
}

QObject* CTournamentNoticesFlow::finishOwnerForm(std::uint64_t tournamentId, unsigned entryIdx, std::uint64_t tableId)
{
    if (QObject* table = m_forms.tournamentTableForm(tournamentId, entryIdx, tableId))
        return table;
    if (QObject* lobby = m_forms.tournamentLobbyForm(tournamentId))
        return lobby;
    return m_host.mainForm();
}

bool CTournamentNoticesFlow::onPlayerEndTournament(const FinishData& data, QObject* ownerForm)
{
    storeFinishData(data);
    const FlowReEntryStatus status = m_host.reEntryStatus(data.tournamentId, data.entryIdx);
    if (!status.periodActive || !status.allowedPersonal)
        return true;
    const std::vector<FlowTournamentEntry> own = m_host.ownTournamentEntries(data.tournamentId);
    const FlowTournamentEntry* entry = findEntry(own, m_host.ownPlayerId(), data.entryIdx);
    const FlowTournamentEntry unknown;
    const std::optional<FlowTournament> tournament = m_host.tournament(data.tournamentId);
    const QString message = formatText(m_host.text("common-string.finished-tournament"),
                                       {placeText(entry ? *entry : unknown),
                                        QString::number(tournament ? tournament->numPlayers : 0)});
    m_forms.showTournamentReEntryInvitation(data.tournamentId, data.entryIdx, message, ownerForm);
    return false;
}

void CTournamentNoticesFlow::onTournamentInvite(std::uint64_t tournamentId, unsigned entryIdx)
{
    const std::optional<FlowTournament> tournament = m_host.tournament(tournamentId);
    if (!tournament)
        return;
    m_host.runWithTournamentPermissions(tournamentId, [this, record = *tournament, entryIdx] {
        onTournamentInvitePermissions(record, entryIdx);
    });
}

void CTournamentNoticesFlow::onTournamentInvitePermissions(const FlowTournament& tournament, unsigned entryIdx)
{
    const FlowSettings& settings = m_host.settings();
    const bool mayRegister = m_host.hasTournamentPermission(tournament.id, kPermissionTournamentViewLobby)
                             && m_host.hasTournamentPermission(tournament.id, kPermissionTournamentRegister);
    if (!tournamentKindEnabled(settings, tournament.type) && !mayRegister)
        return;
    if (settings.useDontConfirmTournamentStart) {
        // The lobby, when it opens, asks the server itself: the answer is the lobby's.
        QObject* lobby = nullptr;
        if (settings.isDesktop && !m_host.dontOpenTournamentLobbyOnStart() && tournament.prizeDistribution != 'P'
            && entryIdx == 0)
            lobby = m_forms.showTournamentLobby(tournament.id);
        m_host.requestTournamentConfirm(tournament.id, entryIdx, lobby);
        return;
    }
    // One question per tournament: later entries are confirmed with the first.
    if (entryIdx != 0)
        return;
    m_pendingStartConfirmations.push_back(tournament);
    m_host.requestTournamentPlayers(tournament.id);
}

void CTournamentNoticesFlow::onTournamentPlayersChanged(std::uint64_t tournamentId)
{
    const auto queued = std::find_if(m_pendingStartConfirmations.begin(), m_pendingStartConfirmations.end(),
                                     [&](const FlowTournament& t) { return t.id == tournamentId; });
    if (queued == m_pendingStartConfirmations.end())
        return;
    if (!m_host.tournamentPermissionsKnown(tournamentId)) {
        m_host.runWithTournamentPermissions(tournamentId, [this, tournamentId] { onTournamentPlayersChanged(tournamentId); });
        return;
    }
    // Without the right to see the tournament the invitation stays queued.
    if (!m_host.hasTournamentPermission(tournamentId, kPermissionTournamentViewLobby))
        return;
    const FlowTournament tournament = *queued;
    m_pendingStartConfirmations.erase(queued);
    const std::vector<FlowTournamentEntry> players = m_host.tournamentPlayers(tournamentId);
    const FlowTournamentEntry* own = findEntry(players, m_host.ownPlayerId());
    if (!own)
        return;
    m_host.askYesNo(startConfirmationText(tournament, *own), m_host.text("dlg.messagebox-caption.tournament-start"), {},
                    {}, [this, alive = std::weak_ptr<int>(m_lifetime), tournamentId](bool yes) {
                        // The question may outlive the flows (a new forms manager replaces them).
                        if (yes && !alive.expired())
                            onTournamentStartConfirmed(tournamentId);
                    });
}

QString CTournamentNoticesFlow::startConfirmationText(const FlowTournament& tournament,
                                                      const FlowTournamentEntry& own) const
{
    const unsigned entries = m_host.playerEntriesInTournament(tournament.id);
    const QString name = tournament.name;
    const QString id = QString::number(tournament.id);
    const QString buyIn = m_host.moneyText(tournament.buyIn, tournament.moneyType);
    const QString money = m_host.moneyTypeName(tournament.moneyType);
    if (entries < 2) {
        if (own.withTicket)
            return formatText(m_host.text("confirmation-message.tournament.play-registered-with-ticket"), {name, id});
        return formatText(m_host.text("confirmation-message.tournament.play-registered"), {name, id, buyIn, money});
    }
    const QString count = QString::number(entries);
    if (own.withTicket)
        return formatText(m_host.text("confirmation-message.tournament.play-registered-multy-entry-with-ticket"),
                          {name, id, count});
    return formatText(m_host.text("confirmation-message.tournament.play-registered-multy-entry"),
                      {name, id, count, buyIn, money});
}

void CTournamentNoticesFlow::onTournamentStartConfirmed(std::uint64_t tournamentId)
{
    QObject* lobby = m_forms.showTournamentLobby(tournamentId);
    for (const FlowTournamentEntry& entry : m_host.ownTournamentEntries(tournamentId)) {
        if (entry.outLevel == -1)
            m_host.requestTournamentConfirm(tournamentId, entry.entryIdx, lobby);
    }
}

void CTournamentNoticesFlow::onPlayersShareTournamentPrize(std::uint64_t tournamentId,
                                                           const std::vector<FlowTournamentEntry>& players)
{
    if (!kindEnabled(tournamentId))
        return;
    const FlowTournamentEntry* own = findEntry(players, m_host.ownPlayerId());
    if (!own)
        return;
    // The notice belongs to the entry's table window; without one it stands alone.
    m_forms.showPlayersShareTournamentPrizeNotification(tournamentId, players,
                                                        m_forms.tournamentTableForm(tournamentId, own->entryIdx, 0));
}

void CTournamentNoticesFlow::storeFinishData(const FinishData& data)
{
    std::erase_if(m_finishData, [&](const FinishData& kept) {
        return kept.tournamentId == data.tournamentId && kept.entryIdx == data.entryIdx;
    });
    m_finishData.push_back(data);
}

void CTournamentNoticesFlow::checkToNotifyOnPlayerEndTournament(std::uint64_t tournamentId, unsigned entryIdx,
                                                                bool showInfoForm, QObject* ownerForm,
                                                                const RematchState* rematch, const QDateTime& nowUtc)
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
    m_forms.showTournamentPlayingResultForm(tournamentId, entryIdx, data.withPrize, data.text, data.proposeRematch,
                                            ownerForm);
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
