#include "clientcore/handhistory/CDataModelHandHistoryContext.h"

#include "cdm/engine/CClientDataModel.h"

namespace Poker::cc {

cdm::CGamesStore& CDataModelHandHistoryContext::games()
{
    return m_model.games();
}

CCurrencyInfo CDataModelHandHistoryContext::currencyInfo(std::int32_t moneyType) const
{
    return m_model.currencies().currencyInfoByMoneyType(moneyType);
}

std::vector<CPlayerInTournamentInfo> CDataModelHandHistoryContext::tournamentPlayers(std::uint64_t tournamentId) const
{
    return m_model.tournaments().getTournamentPlayers(tournamentId);
}

std::vector<std::uint64_t> CDataModelHandHistoryContext::playerTableIds(std::uint64_t tournamentId) const
{
    return m_model.tournaments().getPlayerTableIds(tournamentId);
}

bool CDataModelHandHistoryContext::isAuthorized() const
{
    return m_model.session().isLoggedIn();
}

std::uint64_t CDataModelHandHistoryContext::loggedInPlayerId() const
{
    return m_model.account().playerId();
}

bool CDataModelHandHistoryContext::hideRake() const
{
    return m_model.games().hideRakeInPots();
}

} // namespace Poker::cc
