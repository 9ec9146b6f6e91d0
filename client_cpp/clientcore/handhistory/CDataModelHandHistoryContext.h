#pragma once

#include "clientcore/handhistory/IHandHistoryContext.h"

namespace Poker::cdm {
class CClientDataModel;
}

namespace Poker::cc {

// The hand-history writer's view of a live data model: its games store, currencies, the logged-in
// player and the rake option of the client configuration. Tournament records are not wired yet
// (tournament hands name no finishers and table number 0).
class CDataModelHandHistoryContext : public IHandHistoryContext {
public:
    explicit CDataModelHandHistoryContext(cdm::CClientDataModel& model) : m_model(model) {}

    cdm::CGamesStore& games() override;
    CCurrencyInfo currencyInfo(std::int32_t moneyType) const override;
    bool isAuthorized() const override;
    std::uint64_t loggedInPlayerId() const override;
    bool hideRake() const override;

private:
    cdm::CClientDataModel& m_model;
};

} // namespace Poker::cc
