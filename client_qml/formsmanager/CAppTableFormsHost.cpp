#include "formsmanager/CAppTableFormsHost.h"

#include "appmanager/CQmlAppManager.h"
#include "cdm/engine/CClientDataModel.h"
#include "common/CommonHelpers.h"
#include "config/CPokerConfiguration.h"
#include "formsmanager/CTableFormModelStandIn.h"

namespace Poker::models {

TableFormsConfiguration CAppTableFormsHost::tableFormsConfiguration() const
{
    const Poker::common::CPokerConfiguration& config = *Poker::common::CPokerConfiguration::instance();
    TableFormsConfiguration result;
    result.maxTableDialogsNumber = config.m_maxTableDialogsNumber;
    result.maxTableDialogsNumberToEnableLowGraphicsMode = config.m_maxTableDialogsNumberToEnableLowGraphicsMode;
    result.useAutoAlignmentForNewTables = config.m_useAutoAlignmentForNewTables;
    result.useCascadeAlignmentAsDefault = config.m_useCascadeAlignmentAsDefault;
    return result;
}

bool CAppTableFormsHost::isAuthorized() const
{
    const auto* model = m_manager.dataModel();
    return model && model->session().isLoggedIn();
}

std::uint64_t CAppTableFormsHost::playerId() const
{
    const auto* model = m_manager.dataModel();
    return model ? model->account().playerId() : 0;
}

std::optional<Poker::CTableInfo> CAppTableFormsHost::storedTable(std::uint64_t tableId) const
{
    const auto* model = m_manager.dataModel();
    if (!model || !model->tables().isKnown(tableId))
        return std::nullopt;
    return model->tables().getTableInfo(tableId);
}

std::int64_t CAppTableFormsHost::bigBlind(const Poker::CTableInfo& table) const
{
    return table.bigBlind;
}

bool CAppTableFormsHost::isGameTypeEnabled(int gameType) const
{
    return Poker::common::isGameTypeEnabled(gameType);
}

QObject* CAppTableFormsHost::createTableFormModel(std::uint64_t tableId, unsigned playerEntryIdx, bool isReplay)
{
    CTableFormModelStandIn::Facts facts;
    facts.tableId = tableId;
    facts.playerEntryIdx = playerEntryIdx;
    facts.isReplay = isReplay;
    if (const std::optional<Poker::CTableInfo> table = storedTable(tableId)) {
        facts.tableName = QString::fromUtf8(table->name.c_str());
        facts.description = QStringLiteral("%1/%2").arg(table->smallBlind).arg(table->bigBlind);
        facts.maxPlayers = table->maxPlayers;
    }
    return new CTableFormModelStandIn(std::move(facts));
}

bool CAppTableFormsHost::requestTableDlgShow(const Poker::CTableInfo& table, unsigned playerEntryIdx, int seatIdx,
                                             const QString& password, QObject* parentForm)
{
    return m_manager.requestTableDlgShow(table.tableId, playerEntryIdx, true, seatIdx, password, parentForm);
}

} // namespace Poker::models
