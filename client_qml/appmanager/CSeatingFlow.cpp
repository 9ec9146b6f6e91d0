#include "appmanager/CSeatingFlow.h"

#include "appmanager/CTableOpeningFlow.h"
#include "appmanager/IAppFlowHost.h"
#include "appmanager/IFormsManager.h"
#include "cdm/notifications/CNotification.h"

#include <QStringList>

#include <cstring>
#include <exception>
#include <stdexcept>

namespace Poker::cc {

namespace {

// Player command codes of the standing choices.
enum PlayerCommand {
    pcStopWaitBb = 1,
    pcStartWaitBb = 2,
    pcHideWinEnable = 3,
    pcHideWinDisable = 4,
    pcBlindsEnable = 10,
    pcBlindsDisable = 11,
    pcMuckEnable = 12,
    pcMuckDisable = 13,
    pcRunItTwiceEnable = 17,
    pcRunItTwiceDisable = 18,
    pcAcceptStraddle = 26,
    pcDeclineStraddle = 27,
    pcStraddleDisable = 28,
    pcAnteEnable = 29,
    pcAnteDisable = 30,
};

// Games where running the board twice and straddles are offered.
constexpr const char* kRunItTwiceGames = "6GHJOPXYZ[]_a";
constexpr const char* kStraddleGames = "6BCDEGHJKOPQXYZ[]^";

bool inSet(const char* set, int gameType)
{
    return gameType > 0 && gameType < 128 && std::strchr(set, gameType) != nullptr;
}

// No limit and pot limit; fixed-limit games do not run it twice.
bool isBigBetLimit(int potType)
{
    return potType == 'U' || potType == 'P';
}

} // namespace

QString CSeatingFlow::strategyPart(const QString& strategy, const QString& prefix, bool* found)
{
    if (found)
        *found = false;
    for (const QString& part : strategy.split(QLatin1Char(';'))) {
        const QString trimmed = part.trimmed();
        if (trimmed.startsWith(prefix)) {
            if (found)
                *found = true;
            return trimmed.mid(prefix.size()).trimmed();
        }
    }
    return {};
}

void CSeatingFlow::onPlayNowAnswer(const PlayNowAnswer& answer)
{
    if (!answer.success) {
        explainRefusal(answer);
        return;
    }
    try {
        handleAcceptedSeats(answer);
    } catch (const std::exception& e) {
        // The seats not handled yet are dropped; the player learns why.
        m_host.showErrorAlert(m_host.text("error-message.play-now.unknown-error")
                                  .replace(QStringLiteral("%1"), QString::fromUtf8(e.what())),
                              m_host.text("common-string.server"), true);
    }
}

void CSeatingFlow::explainRefusal(const PlayNowAnswer& answer)
{
    if (m_host.settings().useWebengage)
        m_host.trackApplicationFailure(answer.text);
    if (answer.isLowCash && m_host.hasCashierPermissions()) {
        IFormsManager* forms = &m_forms;
        m_host.askYesNo(answer.text, m_host.text("common-string.server"), m_host.text("dlg.play-now.add-cash"),
                        m_host.text("common-string.close"), [forms](bool yes) {
                            if (yes)
                                forms->showCashierForm(nullptr, QStringLiteral("deposit"));
                        });
        return;
    }
    m_host.showWarningAlert(answer.text, m_host.text("common-string.server"), true);
}

void CSeatingFlow::handleAcceptedSeats(const PlayNowAnswer& answer)
{
    const QString password = strategyPart(answer.strategy, QStringLiteral("Password="));
    bool hasTemplate = false;
    const QString templateText = strategyPart(answer.strategy, QStringLiteral("TemplateTableId="), &hasTemplate);
    std::uint64_t templateId = 0;
    if (hasTemplate) {
        bool ok = false;
        templateId = templateText.toULongLong(&ok);
        if (!ok)
            throw std::invalid_argument("TemplateTableId is not a decimal number: " + templateText.toStdString());
    }
    if (templateId != 0 && !password.isEmpty() && m_host.tablePassword(templateId).isEmpty()) {
        const std::optional<FlowTable> templ = m_host.table(templateId);
        if (templ && templ->has(FlowTable::kPasswordProtected))
            m_host.setTablePassword(templateId, password);
    }
    auto& pending = m_opening.pendingSeats();
    for (const FlowTableSeat& record : answer.tableSeats) {
        // With the server seating the player itself, the window only opens.
        const int pendingSeat = answer.withSitdown ? CTableOpeningFlow::kNoSeat : record.seatIdx;
        const std::optional<FlowTable> table = m_host.table(record.tableId);
        if (!table) {
            pending[record.tableId] = pendingSeat;
            requestListsForGameTypes(answer.strategy);
            continue;
        }
        if (!m_forms.findTableFormOfEntries(record.tableId, 0, true)) {
            pending[record.tableId] = pendingSeat;
            m_opening.requestTableDlgShow(*table, 0, true, CTableOpeningFlow::kNoSeat, {});
            continue;
        }
        const std::optional<FlowTable> templ = table->templateTableId ? m_host.table(table->templateTableId)
                                                                      : std::nullopt;
        if (templ && templ->isPlayNow()) {
            pending[record.tableId] = pendingSeat;
            m_host.requestSelectTable(record.tableId, 0, {});
            return;
        }
        m_forms.requestSitDownOnTableForm(record.tableId, 0, record.seatIdx, false);
    }
}

// The tables of an unknown seat come with the lists of the strategy's game types (all games
// when it names none the client knows).
void CSeatingFlow::requestListsForGameTypes(const QString& strategy)
{
    bool requested = false;
    const QString keys = strategyPart(strategy, QStringLiteral("GameTypes="));
    for (const QString& key : keys.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int gameType = m_host.gameTypeByKey(key.trimmed());
        if (gameType != 0) {
            m_host.requestTablesListForGameType(gameType);
            requested = true;
        }
    }
    if (!requested)
        m_host.requestTablesListForGameType(0);
}

void CSeatingFlow::onSatDown(const cdm::CNotification& notification)
{
    const std::uint64_t tableId = notification.objectId();
    const unsigned entryIdx = notification.uintParam();
    const FlowGameOptions options = m_host.gameOptions();
    const std::optional<FlowTable> table = m_host.table(tableId);
    const bool cashTable = !table || table->tournamentId == 0;
    const auto send = [&](int command) { m_host.requestTableCommand(tableId, entryIdx, command); };

    // The server holds no choices for this seat yet: the ones that it keeps per seat first.
    if (notification.getIntParam("isRealSitdown") == 0 || notification.getIntParam("numPlayerCommands") == 0) {
        send(options.autoPostBlinds ? pcBlindsEnable : pcBlindsDisable);
        send(options.autoPostAnte ? pcAnteEnable : pcAnteDisable);
        if (cashTable)
            send(m_host.serverSwitch("WaitBBActionEnabled") && m_host.serverSwitch("WaitBBCheckedByDefault")
                     ? pcStartWaitBb
                     : pcStopWaitBb);
    }
    send(options.autoMuck ? pcMuckEnable : pcMuckDisable);
    send(options.autoMuck ? pcHideWinEnable : pcHideWinDisable);
    if (table) {
        if (inSet(kRunItTwiceGames, table->gameType) && isBigBetLimit(table->potType) && table->runItTwiceMode != '_'
            && !m_forms.findTableFormOfEntries(tableId, entryIdx, false))
            send(options.runItTwice ? pcRunItTwiceEnable : pcRunItTwiceDisable);
        if (cashTable && inSet(kStraddleGames, table->gameType) && table->has(FlowTable::kStraddleAllowed))
            send(options.autoStraddle ? pcAcceptStraddle : options.noStraddle ? pcDeclineStraddle : pcStraddleDisable);
    }
    m_host.emitPlayerDidSitDown(tableId, notification.intParam(), entryIdx);
}

} // namespace Poker::cc
