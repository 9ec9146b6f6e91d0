#pragma once

#include "clientcore/handhistory/IHandHistoryContext.h"

namespace Poker::cdm {
class CClientDataModel;
}

namespace Poker::cc {

// The hand-history writer's view of a live data model: its games store, currencies, the
// tournaments store (finishers and the player's table numbers), the logged-in player and the rake
// option of the client configuration.
class CDataModelHandHistoryContext : public IHandHistoryContext {
public:
    explicit CDataModelHandHistoryContext(cdm::CClientDataModel& model) : m_model(model) {}

    cdm::CGamesStore& games() override;
    CCurrencyInfo currencyInfo(std::int32_t moneyType) const override;
    std::vector<CPlayerInTournamentInfo> tournamentPlayers(std::uint64_t tournamentId) const override;
    std::vector<std::uint64_t> playerTableIds(std::uint64_t tournamentId) const override;
    bool isAuthorized() const override;
    std::uint64_t loggedInPlayerId() const override;
    bool hideRake() const override;

private:
    cdm::CClientDataModel& m_model;
};

} // namespace Poker::cc
