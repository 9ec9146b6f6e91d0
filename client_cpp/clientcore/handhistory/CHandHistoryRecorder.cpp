#include "clientcore/handhistory/CHandHistoryRecorder.h"

#include "clientcore/handhistory/CHandHistoryTextWriter.h"
#include "clientcore/handhistory/HandHistoryFiles.h"
#include "clientcore/handhistory/IHandHistoryContext.h"

namespace Poker::cc {

void CHandHistoryRecorder::setOptions(bool save, const vex::base::CStringUtf8& folder, std::int32_t days)
{
    m_save = save;
    m_folder = folder;
    m_days = days;
    updatePlayerFolder();
}

void CHandHistoryRecorder::setPlayer(const vex::base::CStringUtf8& login, const vex::base::CStringUtf8& nick,
                                     std::uint64_t playerId)
{
    m_login = login;
    m_nick = nick;
    m_playerId = playerId;
    m_playerKnown = true;
    updatePlayerFolder();
    removeOldFiles();
}

void CHandHistoryRecorder::updatePlayerFolder()
{
    m_playerFolder = m_save && m_playerKnown ? hh::handsHistoryPlayerFolder(m_folder, m_login, m_nick, m_playerId)
                                             : vex::base::CStringUtf8();
}

void CHandHistoryRecorder::removeOldFiles() const
{
    if (!m_playerFolder.empty())
        hh::removeOldHandHistoryFiles(m_playerFolder, m_days, m_context.utcNow());
}

bool CHandHistoryRecorder::onGameStateApplied(const CTableInfoPermanent& table, const CTournamentInfoEx& tournament,
                                              std::uint64_t gameId)
{
    if (m_playerFolder.empty())
        return false;
    CHandHistoryTextWriter writer(m_context, table, tournament, gameId);
    if (!writer.writeHand(m_playerFolder))
        return false;
    removeOldFiles();
    return true;
}

} // namespace Poker::cc
