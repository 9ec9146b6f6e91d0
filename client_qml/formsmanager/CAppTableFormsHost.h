#pragma once

#include "formsmanager/CNoTableFormsHost.h"

namespace Poker::cc {
class CQmlAppManager;
}

namespace Poker::models {

// The table windows' view of the running application: the configuration, the data model's tables
// and account, and the application manager's table requests. Table models, replays, sitting down
// and tournaments answer as without an application until their models exist.
class CAppTableFormsHost : public CNoTableFormsHost {
public:
    explicit CAppTableFormsHost(Poker::cc::CQmlAppManager& manager) : m_manager(manager) {}

    TableFormsConfiguration tableFormsConfiguration() const override;
    bool isAuthorized() const override;
    std::uint64_t playerId() const override;
    std::optional<Poker::CTableInfo> storedTable(std::uint64_t tableId) const override;
    std::int64_t bigBlind(const Poker::CTableInfo& table) const override;
    bool isGameTypeEnabled(int gameType) const override;
    QObject* createTableFormModel(std::uint64_t tableId, unsigned playerEntryIdx, bool isReplay) override;
    bool requestTableDlgShow(const Poker::CTableInfo& table, unsigned playerEntryIdx, int seatIdx,
                             const QString& password, QObject* parentForm) override;

private:
    Poker::cc::CQmlAppManager& m_manager;
};

} // namespace Poker::models
