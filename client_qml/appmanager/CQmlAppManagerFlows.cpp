// The notification reactions of the QML side and the flows they start.
#include "appmanager/CQmlAppManager.h"

#include "appmanager/CQmlAppFlows.h"
#include "appmanager/IFormsManager.h"
#include "appmanager/QtText.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/engine/HandlerFields.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/notifications/NotificationType.h"
#include "cdm/stores/RegisterInfo.h"
#include "protocol/config/CMiniConfig.h"
#include "protocol/converters/CValueTextConverter.h"
#include "protocol/converters/TournamentTables.h"
#include "protocol/messages/CMessage.h"
#include "protocol/records/CPlayerInTournamentInfo.h"
#include "protocol/records/CTableSeat.h"

#include <QDateTime>
#include <QDebug>
#include <QTimer>

#include <algorithm>
#include <exception>

namespace Poker::cc {

namespace {

namespace field = cdm::field;

// Request and message types the QML side answers to.
constexpr int kLogout = 5;
constexpr int kSitDown = 11;
constexpr int kGetPlayerLimits = 413;
constexpr int kPlayerLimits = 414;
constexpr int kSelfExclude = 7;
constexpr int kSelfExclusionLogoutMs = 5000;
constexpr int kAddPlayMoney = 38;
constexpr int kClientPlayNowRequest = 267;
constexpr int kClientPlayNowResponse = 268;
constexpr int kSngRematchInitial = 707;
constexpr int kSngRematchPlayerReactedDecision = 708;
constexpr int kSngRematchFinalStatus = 709;
constexpr int kPlayersShareTournamentPrizeNotification = 901;
constexpr int kPlayerAcceptTermsOfUse = 964;
constexpr int kResult = 1;

// The translation key of a tournament state; the converter's fallback key for an unknown code.
QString tournamentStateKey(int code)
{
    return qs(tournamentStateConverter().findByValue(code).key);
}

PlayNowAnswer playNowAnswerOf(const CMessage& response, const CMessage& request)
{
    PlayNowAnswer answer;
    answer.success = field::flag(response, "success");
    answer.text = qs(field::text(response, "text"));
    answer.isLowCash = field::flag(response, "isLowCash");
    for (const CTableSeat& seat : field::list<CTableSeat>(response, "tableSeats"))
        answer.tableSeats.push_back({seat.tableId, static_cast<int>(seat.seatIdx)});
    answer.withSitdown = field::flag(request, "withSitdown");
    answer.strategy = qs(field::text(request, "strategy"));
    return answer;
}

LoginAnswer loginAnswerOf(const CMessage& response)
{
    LoginAnswer answer;
    answer.answerType = response.typeId();
    answer.resultCode = field::int32(response, "resultCode");
    if (answer.answerType == CLoginAnswersFlow::kNeedAcceptTermsOfUse) {
        answer.contentRef = qs(field::text(response, "contentRef"));
        answer.version = qs(field::text(response, "version"));
        answer.termsId = field::id(response, "termsId");
        answer.majorChanges = field::flag(response, "majorChanges");
    }
    return answer;
}

// The rematch offer the data model kept for the tournament; taking it removes it.
std::optional<CTournamentNoticesFlow::RematchState> takeRematchState(cdm::CClientDataModel* model,
                                                                    std::uint64_t tournamentId)
{
    if (!model || !model->hasRematchOffer(tournamentId))
        return std::nullopt;
    const cdm::CClientDataModel::RematchOffer offer = model->takeRematchOffer(tournamentId);
    QDateTime stamp = QDateTime::fromString(qs(offer.arrival), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    stamp.setTimeSpec(Qt::UTC);
    return CTournamentNoticesFlow::RematchState{tournamentId, offer.started,
                                                static_cast<unsigned>(std::max(offer.timeoutSeconds, 0)), stamp};
}

// The configured wait between two play-money refills.
int refillDelaySeconds(const cdm::CClientDataModel* model)
{
    if (!model || !model->miniConfig().m_addMoneyLimits.hasItem('P'))
        return 0;
    return static_cast<int>(model->miniConfig().m_addMoneyLimits.findItem('P').addMoneyPeriod);
}

} // namespace

void CQmlAppManager::setFormsManager(IFormsManager* formsManager)
{
    m_formsManager = formsManager;
    m_flows = formsManager ? std::make_unique<CQmlAppFlows>(*this, *formsManager) : nullptr;
}

bool CQmlAppManager::requestTableDlgShow(std::uint64_t tableId, unsigned entryIdx, bool openForm, int seatIdx,
                                         const QString& password, QObject* parentForm)
{
    if (!m_flows)
        return false;
    const std::optional<FlowTable> table = m_flows->host.table(tableId);
    return table && m_flows->opening.requestTableDlgShow(*table, entryIdx, openForm, seatIdx, password, parentForm);
}

bool CQmlAppManager::requestShowCasinoForm(bool loggedIn)
{
    return m_flows && m_flows->opening.requestShowCasinoForm(loggedIn);
}

bool CQmlAppManager::checkSpinAndGoRegistrationLimit(unsigned additional, bool showAlert, QString& text)
{
    // Without the flows there is nothing to count: every registration fits.
    return !m_flows || m_flows->opening.checkSpinAndGoRegistrationLimit(additional, showAlert, text);
}

int CQmlAppManager::activeSpinAndGoRegistrationsCount() const
{
    return m_flows ? m_flows->opening.activeSpinAndGoRegistrationsCount() : 0;
}

void CQmlAppManager::handleNotification(const cdm::CNotification& notification)
{
    handleQmlSide(notification);
    CCoreAppManager::handleNotification(notification);
    // After the core's reaction: it may have asked for the player's tables itself.
    if (notification.type() == cdm::ntLoginStateChanged && notification.tag() != "fake")
        afterLoginStateChanged();
}

std::uint64_t CQmlAppManager::playerTablesLookup() const noexcept
{
    return playerTablesRequestedFor() != 0 ? playerTablesRequestedFor() : m_playerTablesLookup;
}

void CQmlAppManager::afterLoginStateChanged()
{
    cdm::CClientDataModel* model = dataModel();
    if (!model || !model->session().isLoggedIn()) {
        m_playerTablesLookup = 0;
        if (!model || !model->session().hasCredentials())
            m_loginActionsDone = false;
        return;
    }
    m_loginActionsDone = true;
    // Once per login: a later login-state notice of the same session asks nothing.
    if (playerTablesLookup() == 0)
        m_playerTablesLookup = model->requestPlayerTablesByPlayerId(requester());
}

void CQmlAppManager::handleQmlSide(const cdm::CNotification& n)
{
    switch (n.type()) {
    case cdm::ntLoginStateChanged:
        if (n.tag() != "fake")
            onLoginStateChanged(n);
        return;
    case cdm::ntAccountChanged:
        onAccountChanged(n);
        return;
    case cdm::ntTournamentStateChanged:
        emit tournamentStateChanged(n.objectId(), tournamentStateKey(n.getIntParam("state")));
        return;
    case cdm::ntDisplayFlagOnAvatarChanged:
        emit userCustomOptionsChanged();
        return;
    case cdm::ntBannerPlacesChanged:
        emit bannerPlacesReceived();
        return;
    case cdm::ntClientConfigured:
        reloadConfiguration();
        return;
    case cdm::ntResponse:
        handleAnswer(n);
        return;
    case cdm::ntMessageReceived:
        handleMessage(n);
        return;
    default:
        break;
    }
    if (!m_flows)
        return;
    switch (n.type()) {
    case cdm::ntGoToTable:
        m_flows->opening.onGoToTable(n);
        // A tournament window opened here is the one the entry's next seating moves.
        m_flows->tournamentTables.onGoToTable(n.objectId());
        break;
    case cdm::ntTablesListChanged:
        m_flows->opening.onTablesListChanged();
        break;
    case cdm::ntSeatReserved:
        m_flows->opening.onSeatReserved(n);
        break;
    case cdm::ntTournamentSitDown:
        m_flows->tournamentTables.onTournamentSitDown(n);
        break;
    case cdm::ntSatDown:
        m_flows->seating.onSatDown(n);
        break;
    case cdm::ntPlayerTables:
        m_flows->tournamentTables.onPlayerTables(playerTablesLookup(), n.objectId());
        break;
    case cdm::ntTournamentChanged:
        m_flows->tournamentTables.onTournamentChanged(n.objectId());
        break;
    case cdm::ntPlayerEndTournament:
        onPlayerEndTournament(n);
        break;
    case cdm::ntTournamentInvite:
        m_flows->notices.onTournamentInvite(n.objectId(), n.uintParam());
        break;
    case cdm::ntTournamentPlayersChanged:
        m_flows->notices.onTournamentPlayersChanged(n.objectId());
        break;
    case cdm::ntSecurityPermissionsUpdated:
        m_flows->host.onPermissionsUpdated(n.getUIntParam("itemType"), n.objectId());
        break;
    default:
        break;
    }
}

void CQmlAppManager::handleAnswer(const cdm::CNotification& n)
{
    if (!n.m_requestMessage || !n.m_message)
        return;
    const CMessage& request = *n.m_requestMessage;
    const CMessage& response = *n.m_message;
    const bool own = isOwnRequester(n.m_requester);
    switch (request.typeId()) {
    case kClientPlayNowRequest:
        if (own && m_flows && response.typeId() == kClientPlayNowResponse) {
            PlayNowAnswer answer;
            try {
                answer = playNowAnswerOf(response, request);
            } catch (const std::exception& e) {
                showErrorAlert(utf8(qs(translate("error-message.play-now.unknown-error"))
                                        .replace(QStringLiteral("%1"), QString::fromUtf8(e.what()))),
                               translate("common-string.server"), true);
                return;
            }
            m_flows->seating.onPlayNowAnswer(answer);
        }
        return;
    case kSitDown:
        if (own && m_flows && response.typeId() == kResult)
            m_flows->opening.onSitDownAnswer(field::int32(response, "resultCode"), qs(field::text(response, "text")));
        return;
    case kAddPlayMoney:
        if (own && response.typeId() == kResult)
            onAddPlayMoneyAnswer(n);
        return;
    case kGetPlayerLimits:
        if (own)
            onPlayerLimitsAnswer(n);
        return;
    case kPlayerAcceptTermsOfUse:
        if (own && m_flows && response.typeId() == kResult)
            m_flows->login.onAcceptTermsOfUseAnswer(field::int32(response, "resultCode"),
                                                     qs(field::text(response, "text")));
        return;
    default:
        break;
    }
    if (m_flows && request.typeId() == 4 /* Login */ && response.typeId() != 0)
        m_flows->login.onLoginAnswer(loginAnswerOf(response));
}

void CQmlAppManager::handleMessage(const cdm::CNotification& n)
{
    if (!n.m_message)
        return;
    const CMessage& message = *n.m_message;
    switch (message.typeId()) {
    case kSngRematchInitial: {
        const std::uint64_t tournamentId = field::id(message, "tournamentId");
        const std::optional<CTournamentNoticesFlow::RematchState> kept = takeRematchState(dataModel(), tournamentId);
        const unsigned seconds = CTournamentNoticesFlow::rematchSecondsLeft(
            kept ? &*kept : nullptr, field::flag(message, "isRematchStarted"),
            field::uint32(message, "timeoutInSeconds"), QDateTime::currentDateTimeUtc());
        if (seconds != 0)
            emit tournamentRematchAllowed(tournamentId, seconds);
        return;
    }
    case kSngRematchPlayerReactedDecision: {
        const std::uint64_t tournamentId = field::id(message, "tournamentId");
        if (m_flows && m_flows->notices.kindEnabled(tournamentId))
            emit tournamentRematchPlayerReactedDecision(tournamentId, field::list<std::int32_t>(message, "playersDecision"));
        return;
    }
    case kSngRematchFinalStatus: {
        const std::uint64_t tournamentId = field::id(message, "tournamentId");
        if (m_flows && m_flows->notices.kindEnabled(tournamentId))
            emit tournamentRematchFinalStatusReceived(tournamentId, QString(QChar(field::int32(message, "finalStatus"))));
        return;
    }
    case kPlayersShareTournamentPrizeNotification:
        if (m_flows)
            m_flows->notices.onPlayersShareTournamentPrize(
                field::id(message, "tournamentId"),
                flowTournamentEntriesOf(field::list<CPlayerInTournamentInfo>(message, "players")));
        return;
    default:
        return;
    }
}

void CQmlAppManager::onLoginStateChanged(const cdm::CNotification&)
{
    // Logged out with nothing remembered: the table windows have no session to show.
    cdm::CClientDataModel* model = dataModel();
    if (model && !model->session().isLoggedIn() && m_flows) {
        m_flows->host.dropPermissionWaits();
        m_flows->opening.clearPendingSeats();
        m_flows->tournamentTables.dropTablesToRestore();
    }
    if (model && !model->session().isLoggedIn() && !model->session().hasCredentials() && m_formsManager)
        m_formsManager->closeAllTableForms(true);
}

void CQmlAppManager::onAccountChanged(const cdm::CNotification& n)
{
    cdm::CClientDataModel* model = dataModel();
    if (!model || !model->session().isLoggedIn() || !m_formsManager)
        return;
    const cdm::RegisterInfo info = model->account().registerInfo();
    if (info.numRemainingRegistrationSteps > 0) {
        m_formsManager->showAccountRegistrationCompletionForm(mainForm());
        return;
    }
    if (m_flowSettings.requireSetDisplayNameIfEmpty && n.tag().empty() && n.intParam() == 1 && info.displayName.empty())
        m_formsManager->showChangeDisplayNameForm(mainForm(), true);
}

void CQmlAppManager::onAddPlayMoneyAnswer(const cdm::CNotification& n)
{
    const int code = field::int32(*n.m_message, "resultCode");
    int secondsLeft = -1;
    if (code == 38)
        secondsLeft = field::int32(*n.m_message, "resultCodeExt");
    else if (code == 0)
        secondsLeft = refillDelaySeconds(dataModel());
    if (secondsLeft != 0)
        setPlayMoneyRefillLock(QDateTime::currentDateTimeUtc(), secondsLeft);
    emit addPlayMoneyResposeReceived(code == 0, secondsLeft);
}

bool CQmlAppManager::isSelfExclusionActive(const CPlayerLimitsInfo& limits, int requestMoneyType)
{
    if (requestMoneyType != '_' || limits.m_moneyType != '_' || !limits.hasLimit(kSelfExclude))
        return false;
    const CPlayerLimitsInfo::CLimit limit = limits.getLimit(kSelfExclude);
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    const QDateTime start = QDateTime::fromString(qs(limit.m_start), format);
    const QDateTime end = QDateTime::fromString(qs(limit.m_end), format);
    // The null date "0000-00-00 00:00:00" does not parse: no exclusion.
    return start.isValid() && end.isValid() && start.secsTo(end) > 0;
}

void CQmlAppManager::onPlayerLimitsAnswer(const cdm::CNotification& n)
{
    cdm::CClientDataModel* model = dataModel();
    if (!model || !configuration().useResponsibleGaming || n.m_message->typeId() != kPlayerLimits
        || model->miniConfig().getCustomOptionString("EnablePlayerResponsibleGaming") != "1")
        return;
    if (!isSelfExclusionActive(field::record<CPlayerLimitsInfo>(*n.m_message, "playerLimits"),
                               field::int32(*n.m_requestMessage, "moneyType")))
        return;
    QTimer::singleShot(kSelfExclusionLogoutMs, this, [this] {
        cdm::CClientDataModel* current = dataModel();
        if (current && current->session().isLoggedIn() && !current->isRequestPending(kLogout))
            logoutNow();
    });
}

void CQmlAppManager::onPlayerEndTournament(const cdm::CNotification& n)
{
    const std::uint64_t tournamentId = n.objectId();
    if (!m_flows->notices.kindEnabled(tournamentId))
        return;
    const unsigned entryIdx = n.getUIntParam("playerEntryIdx");
    QObject* owner = m_flows->notices.finishOwnerForm(tournamentId, entryIdx, n.getUInt64Param("tableId"));
    // A player who may buy in again is invited first; the result waits for that answer.
    if (m_flows->notices.onPlayerEndTournament({tournamentId, entryIdx, n.getIntParam("withPrize") == 1,
                                                qs(n.getParam("text")), n.getIntParam("proposeRematch") == 1},
                                               owner))
        checkToNotifyOnPlayerEndTournament(tournamentId, entryIdx, true, owner);
}

void CQmlAppManager::checkToNotifyOnPlayerEndTournament(id_type tournamentId, uint playerEntryIdx, bool showInfoForm,
                                                        QObject* ownerForm)
{
    if (!m_flows) {
        qWarning().noquote() << "PlayerTournamentFinishData not found for tournamentId: " + QString::number(tournamentId)
                                    + ", entry: " + QString::number(playerEntryIdx);
        return;
    }
    const std::optional<CTournamentNoticesFlow::RematchState> kept = takeRematchState(dataModel(), tournamentId);
    m_flows->notices.checkToNotifyOnPlayerEndTournament(tournamentId, playerEntryIdx, showInfoForm, ownerForm,
                                                        kept ? &*kept : nullptr, QDateTime::currentDateTimeUtc());
}

} // namespace Poker::cc
