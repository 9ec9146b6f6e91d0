#pragma once

#include "base/CCriticalSection.h"
#include "base/CStringUtf8.h"
#include "base/system/IRunnable.h"
#include "cdm/connection/CServerCB.h"
#include "cdm/connection/CServerStatusStore.h"
#include "cdm/connection/IConnectionOwner.h"
#include "cdm/notifications/CNotificationQueue.h"
#include "cdm/engine/IStoreLinks.h"
#include "cdm/games/CGamesStore.h"
#include "cdm/stores/CAccountStore.h"
#include "cdm/stores/CConnectionQualityMeter.h"
#include "cdm/stores/CCountriesStore.h"
#include "cdm/stores/CPlayerTablesStore.h"
#include "cdm/stores/CSelectedTables.h"
#include "cdm/stores/CSessionStore.h"
#include "cdm/stores/CTablesStore.h"
#include "cdm/tournaments/CTournamentsStore.h"
#include "protocol/money/CCurrenciesStore.h"
#include "protocol/records/CCurrencyAcceptedExchangeRateInfo.h"
#include "protocol/records/CFastMessageInfo.h"
#include "protocol/stores/CChatStore.h"
#include "protocol/stores/CClubsStore.h"
#include "protocol/stores/CExchangeRatesStore.h"
#include "protocol/records/CPlayerLevelInfo.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace vex::base::system {
class CThread;
}

namespace Poker {
class CAnimationEvent;
class CChatMessageInfo;
class CClientGameStateBase;
class CHttpEndpoint;
class CMessage;
class CMessageFactory;
class CMiniConfig;
class CPlayerOptionInfo;
class CStringBundle;
class CTableInfo;
}

namespace Poker::cdm {

class CCClientDataModelCurrencySource;
class CDispatcher;
class CGamesStore;
class IExternalWorker;
struct CTournamentStatistic;

// The one object between the game servers and everything above them. It owns the lobby
// server handle and a worker thread that drives it: each pass keeps the connection for the
// current endpoint, sends the keep-alive ping when due, steps the connection, hands every
// received message to the dispatcher (which runs the handler of its type), fails overdue
// requests, steps the external worker (the notification pump) and sleeps. Request senders
// run on the caller's thread and go out through the lobby handle. While the connection is
// open and quiet the worker sleeps until the socket has input, something is queued from
// another thread, or the next ping or request time-out is due.
class CClientDataModel : public vex::base::system::IRunnable, public IConnectionOwner {
public:
    struct Options {
        // Without a worker thread the owner calls runPass itself (tools that step the model
        // on their own thread, and tests that need exact control).
        bool startWorker = true;
        // The pause between two passes while the connection is being made or has work
        // pending; every failed pass ends with it too.
        std::chrono::milliseconds passSleep{20};
        // The longest sleep of a quiet connection: a safety net for anything not woken
        // explicitly, not a polling rate.
        std::chrono::milliseconds maxIdleWait{1000};
    };

    explicit CClientDataModel(const CMessageFactory& factory, const vex::base::CStringUtf8& clientCertificate = {},
                              const vex::base::CStringUtf8& caCertificate = {});
    CClientDataModel(const CMessageFactory& factory, const Options& options,
                     const vex::base::CStringUtf8& clientCertificate = {},
                     const vex::base::CStringUtf8& caCertificate = {});
    // Stops the worker after its current pass and waits for it.
    ~CClientDataModel() override;

    CClientDataModel(const CClientDataModel&) = delete;
    CClientDataModel& operator=(const CClientDataModel&) = delete;

    // The worker loop; returns when the model is being destroyed.
    void run() override;
    // One pass of the loop. An exception is logged and ends the pass; the sleep that follows a
    // pass is the loop's, so a failing pass never turns the loop into a busy one.
    // True when the pass ended normally.
    bool runPass();
    // Passes run so far (also the failed ones).
    std::uint64_t passCount() const noexcept { return m_passCount; }
    // The text of the exception the last failed pass ended with; empty when none failed yet.
    vex::base::CStringUtf8 lastPassError() const;
    // Ends the worker's sleep at once, for work queued from another thread (a notification
    // source of the external worker, for instance). Free when called from the worker itself.
    void wakeWorker();

    // ---- the lobby connection
    void connectToLobby(const CHttpEndpoint& endpoint);
    void dropLobbyConnection();
    void resetLobbyEndpoint();
    CHttpEndpoint lobbyEndpoint() const;
    bool hasLobbyEndpoint() const;
    void onConnectionClosed();
    void resetSession(bool full);

    // ---- keep-alive
    void setKeepAliveEnabled(bool on)
    {
        m_keepAliveEnabled = on;
        wakeWorker();
    }
    void setPingInterval(int seconds);
    int pingInterval() const noexcept { return m_pingTimeout; }
    void sendPingIfDue(bool force);

    // ---- small accessors
    int displayMoneyType() const noexcept { return m_displayMoneyType; }
    void setDisplayMoneyType(int type);
    void setGpsCoordinates(double latitude, double longitude);
    void setSavedLoginToken(const vex::base::CStringUtf8& token, bool keepLoggedIn);
    int serverProtocolVersion() const noexcept { return m_serverProtocolVersion; }
    void setServerProtocolVersion(int version) { m_serverProtocolVersion = version; }
    // The texts ClientVersion carries: the client version (major.minor.patch.build), the
    // language of the string bundle, and the configured skin key.
    void setClientIdentity(const vex::base::CStringUtf8& version, const vex::base::CStringUtf8& locale,
                           const vex::base::CStringUtf8& skinKey);
    // The stores beside the engine; null restores the "nothing known" answers. Set before the
    // first connection; the links must outlive the model.
    void setStoreLinks(IStoreLinks* links);
    // Returns once the worker is not inside the previous worker's step, so its owner may
    // destroy it right after setting null.
    void setExternalWorker(IExternalWorker* worker);

    CServerCB& lobby() noexcept { return m_lobby; }
    CDispatcher& dispatcher() noexcept { return *m_dispatcher; }
    CNotificationQueue& notifications() noexcept { return m_notifications; }
    CSessionStore& session() noexcept { return m_session; }
    const CSessionStore& session() const noexcept { return m_session; }
    CAccountStore& account() noexcept { return m_account; }
    const CAccountStore& account() const noexcept { return m_account; }
    CCountriesStore& countries() noexcept { return m_countries; }
    CConnectionQualityMeter& connectionQuality() noexcept { return m_connectionQuality; }
    // The client configuration the lobby sent (ConfigureClient), under its own lock.
    CMiniConfig& miniConfig() noexcept { return *m_miniConfig; }
    const CMiniConfig& miniConfig() const noexcept { return *m_miniConfig; }
    CServerStatusStore& serverStatus() noexcept { return m_servers; }
    // A copy of the last session's authentication text (sent as "oldAuth" by the next login).
    vex::base::CStringUtf8 oldAuth() const;
    // The authentication text of the current session: the "auth" of the last AuthState.
    vex::base::CStringUtf8 sessionAuth() const;
    void setSessionAuth(const vex::base::CStringUtf8& auth);
    // The player levels by id, renumbered by their order (PlayerLevels).
    std::map<std::uint64_t, CPlayerLevelInfo> playerLevels() const;
    void replacePlayerLevels(std::vector<CPlayerLevelInfo> levels);
    // The application's setting: after a login, hand the session's authentication text to the
    // address resolver (when the configuration names one).
    void setPostIpResolverRequest(bool on) { m_postIpResolverRequest = on; }
    bool postIpResolverRequest() const noexcept { return m_postIpResolverRequest; }
    void notifyAddressResolver(bool isLobby, const vex::base::CStringUtf8& auth);
    // The texts shown to the player come from this bundle (in the client's language); without
    // one a text is its key. The bundle must outlive the model.
    void setStringBundle(const CStringBundle* strings) { m_strings = strings; }
    vex::base::CStringUtf8 localizedText(const vex::base::CStringUtf8& key) const;

    // The automatic login with the stored credentials: a saved token takes the password's place
    // with an empty login name. Nothing is sent without a password or token, or while a Login is
    // on its way or registered and waiting, so there is never a second one. True when sent.
    bool sendAutomaticLogin(CServerCB& server, const vex::base::CStringUtf8& oldAuth, bool sendDirectly);

    // ---- message intake and pending-request questions
    void processReceivedMessages();
    bool isRequestPending(int type) const;
    bool isRequestPendingForId(int type, std::uint64_t id, const char* field) const;
    bool isTableRequestPending(int type, std::uint64_t tableId) const;
    bool isTableRequestPendingForEntry(int type, std::uint64_t tableId, unsigned entryIdx) const;
    bool isTableRequestPendingForEntryAndField(int type, std::uint64_t tableId, unsigned entryIdx, unsigned value,
                                               const char* field) const;
    bool isTournamentRequestPending(int type, std::uint64_t tournamentId) const;
    bool hasPendingRequests() const;
    void getPendingRequests(int messageType, std::vector<std::shared_ptr<CMessage>>& list) const;
    std::shared_ptr<CMessage> makeLocalResult(std::uint64_t srcMsgId, int resultCode, int resultCodeExt,
                                              const vex::base::CStringUtf8& text) const;

    // ---- session and account requests
    void login(const vex::base::CStringUtf8& login, const vex::base::CStringUtf8& password,
               const vex::base::CStringUtf8& tfaAuth, int tfaType, bool remember, const void* requester);
    void logout(const void* requester);
    void sendClientVersion(CServerCB* server);
    void reloadLocalizedData();
    void requestClientPing(CServerCB* server, CDispatcher& dispatcher, bool withRequester);
    void requestAppWillBeClosed(const void* requester);
    void requestResendActivationCode(const vex::base::CStringUtf8& nick, const vex::base::CStringUtf8& password,
                                     const void* requester);
    void requestChangePassword(const vex::base::CStringUtf8& oldPassword, const vex::base::CStringUtf8& newPassword,
                               const void* requester);
    void requestAcceptTermsOfUse(std::uint64_t termsId, const void* requester);
    void requestDeleteUser(const void* requester);
    void requestUserDetails(const void* requester);
    void requestChangeMailingAddress(const vex::base::CStringUtf8& firstName, const vex::base::CStringUtf8& lastName,
                                     const vex::base::CStringUtf8& address, const vex::base::CStringUtf8& city,
                                     const vex::base::CStringUtf8& zipCode, std::uint64_t countryId,
                                     const vex::base::CStringUtf8& state, const vex::base::CStringUtf8& phoneNumber,
                                     const void* requester);
    void requestChangeNotificationDetails(const vex::base::CStringUtf8& language, bool sendInfo, bool sendSystem,
                                          const void* requester);
    void requestChangePreferredCurrency(std::uint64_t preferredCurrencyId, const void* requester);
    void requestBalance(const void* requester);
    void requestPlayerBalanceWithTableStacks(int moneyType, const void* requester);
    void requestAddPlayMoney(const void* requester);
    void requestRefreshExternalPlayerBalances(const void* requester);
    void sendDeviceGpsCoordinates(CServerCB* server);
    void sendGpsCoordinates();
    void sendGpsCoordinatesForTournament(std::uint64_t tournamentId);
    void sendGpsCoordinatesForTable(std::uint64_t tableId);
    void sendDisplayMoneyType(CServerCB* server);
    void sendDisplayMoneyTypeToLobby();
    void requestProhibitedProcessesDetected(int detectionType, const vex::base::CStringUtf8& processName,
                                            const void* requester);
    void requestUpdatePlayerProcess(const std::vector<vex::base::CStringUtf8>& processNames, const void* requester);
    void requestRegister(const RegisterInfo& info, const vex::base::CStringUtf8& password, std::uint64_t referrerPlayerId,
                         const void* requester);
    // The bonus code that registration sends in place of the record's (empty: the record's).
    void setRegistrationBonusCode(const vex::base::CStringUtf8& bonusCode);

    // ---- lobby-wide data the session starts with
    void requestLobbyState(const void* requester);
    // GetClientConfig and RulesConfigRequest with the versions already known, direct on the handle.
    void requestClientConfig(CServerCB* server);
    void requestCountries(const void* requester);
    void requestPlayerLevels(const void* requester);
    void requestFastMessages(const void* requester);
    void requestPlayerPermissions(std::uint32_t itemType, std::uint64_t itemId, const void* requester);
    void requestLobbyChatHistory(const void* requester);
    void requestSubscribeToLobbyChat(const void* requester);
    void requestUnsubscribeFromLobbyChat(const void* requester);
    void requestSubscribeToGameTypesList(const void* requester);
    // Sent unless the currencies were updated less than a minute ago or the request is pending.
    bool requestCurrencyList(const void* requester);
    // As requestCurrencyList for the exchange rates; `force` sends in any case.
    bool requestCurrencyExchangeRateList(const void* requester, bool force);
    // Refused silently without the chat permission or while the anti-flood guard holds.
    void requestPostLobbyChat(const vex::base::CStringUtf8& text, const vex::base::CStringUtf8& color,
                              const void* requester);
    void requestPostChatMessage(std::uint64_t tableId, unsigned playerEntryIdx, const CChatMessageInfo& message,
                                const void* requester);
    void requestLobbyCustomTextConfirmation(std::uint64_t confirmationId, const void* requester);
    void requestClubMembersList(std::uint64_t clubId, const void* requester);
    // Whether SubscribeToLobbyChat went out on the current connection (the server forgets it
    // with the connection).
    bool isLobbyChatSubscribed() const noexcept { return m_lobbyChatSubscribed; }

    // ---- lobby-wide reference data and the tables
    // Switches of the client configuration the lobby data and services follow.
    struct LobbySettings {
        bool useDefaultMoneyTypeAsDisplay = false;
        bool useSeparateBalancesForPlayNow = false;
        // Other players' names keep this many characters, the rest is masked (0: shown whole).
        unsigned anonymizePlayerNameChars = 0;
        bool useTournamentDigitGroupSeparator = false;
        vex::base::CStringUtf8 tournamentDigitGroupSeparator;
        char tournamentDigitGroupingType = '_';
        unsigned replayRequestFlags = 0; // "flags" of GetGameReplay
    };
    void setLobbySettings(const LobbySettings& settings);
    LobbySettings lobbySettings() const;
    CTablesStore& tables() noexcept { return m_tables; }
    const CTablesStore& tables() const noexcept { return m_tables; }
    CCurrenciesStore& currencies() noexcept { return m_currencies; }
    const CCurrenciesStore& currencies() const noexcept { return m_currencies; }
    CExchangeRatesStore& exchangeRates() noexcept { return m_exchangeRates; }
    const CExchangeRatesStore& exchangeRates() const noexcept { return m_exchangeRates; }
    CChatStore& chat() noexcept { return m_chat; }
    // The games store that replay answers fill: the model's own unless another is set (before the
    // first connection; it must outlive the model).
    void setGamesStore(CGamesStore* games) noexcept { m_replayGames = games; }
    CGamesStore* gamesStore() noexcept
    {
        CGamesStore* other = m_replayGames;
        return other ? other : &m_games;
    }
    std::map<std::uint64_t, CFastMessageInfo> fastMessages() const;
    // A later duplicate id overwrites the earlier entry.
    void replaceFastMessages(const std::vector<CFastMessageInfo>& messages);
    CPlayerLevelInfo playerLevelInfo(std::uint64_t levelId) const;
    CPlayerLevelInfo ownPlayerLevelInfo() const;
    // The name shown for another player under the configured masking; the player's own as it is.
    vex::base::CStringUtf8 anonymizedName(std::uint64_t playerId, const vex::base::CStringUtf8& name) const;
    void setHandsHistoryFolder(const vex::base::CStringUtf8& folder);
    vex::base::CStringUtf8 handsHistoryFolder() const;
    // The player's own folder below it, ending with a separator; empty without a folder.
    vex::base::CStringUtf8 handsHistoryPath() const;
    struct RematchOffer {
        std::uint64_t tournamentId = 0;
        bool started = false;
        int timeoutSeconds = 0;
        vex::base::CStringUtf8 arrival; // UTC date-time text
    };
    // A second offer for a tournament while one is stored is ignored.
    void storeRematchOffer(const RematchOffer& offer);
    bool hasRematchOffer(std::uint64_t tournamentId) const;
    RematchOffer takeRematchOffer(std::uint64_t tournamentId);

    // The device description answering the server's version, direct on the handle.
    void sendDeviceLabel(CServerCB& server, const CMessage& serverVersion);

    // ---- tables: selection, information, seats and the waiting list (TableRequests.cpp)
    using ExchangeRates = std::vector<CCurrencyAcceptedExchangeRateInfo>;
    void requestSelectTable(std::uint64_t tableId, unsigned entryIdx, const vex::base::CStringUtf8& password,
                            const void* requester);
    void requestSubscribeTable(std::uint64_t tableId, unsigned entryIdx, const vex::base::CStringUtf8& password,
                               const void* requester);
    void requestUnsubscribeTable(std::uint64_t tableId, unsigned entryIdx, int leaveMethod, const void* requester);
    void requestTableState(std::uint64_t tableId, const void* requester = nullptr);
    // The lobby's tables of the given game types (0 or an empty list: all). False before the
    // server's version is known or after a failure; true when sent or when an equal list is still
    // on its way and younger than the update interval (unless forced).
    bool requestTablesList(const std::vector<int>& gameTypes, bool force, const void* requester);
    bool requestTablesListForGameType(int gameType, bool force, const void* requester);
    void requestTableSpectators(std::uint64_t tableId, const void* requester);
    void requestTableSitDownBuyInRange(std::uint64_t tableId, unsigned entryIdx, const void* requester);
    std::uint64_t requestPlayerTablesByPlayerId(const void* requester);
    std::uint64_t requestPlayerTablesByNick(const vex::base::CStringUtf8& nick, const void* requester);
    void requestPlayNow(const vex::base::CStringUtf8& strategy, bool withSitDown, const void* requester);
    void requestReserveSeat(std::uint64_t tableId, int seatIdx, const void* requester);
    void requestUnreserve(std::uint64_t tableId, const void* requester);
    void requestSitDown(std::uint64_t tableId, unsigned entryCount, int seatIdx, std::int64_t cash,
                        const vex::base::CStringUtf8& password, const ExchangeRates& rates,
                        bool returnWithoutCalculation, std::uint64_t paymentClubId,
                        const std::vector<unsigned>& playerCommands, const void* requester);
    void requestSitDownWithRate(std::uint64_t tableId, unsigned entryCount, int seatIdx, std::int64_t cash,
                                const vex::base::CStringUtf8& password, bool useRate, std::uint64_t srcCurrencyId,
                                std::int64_t rate, std::uint32_t precision, bool returnWithoutCalculation,
                                std::uint64_t paymentClubId, const std::vector<unsigned>& playerCommands,
                                const void* requester);
    void requestAddSeatCash(std::uint64_t tableId, unsigned entryIdx, int seatIdx, std::int64_t cash,
                            const ExchangeRates& rates, const void* requester);
    void requestAddSeatCashWithRate(std::uint64_t tableId, unsigned entryIdx, int seatIdx, std::int64_t cash,
                                    bool useRate, std::uint64_t srcCurrencyId, std::int64_t rate,
                                    std::uint32_t precision, const void* requester);
    // Back to a seat kept for the player: with the table's remembered exchange rate, or with
    // player commands and no rate.
    void requestSeatReconnect(std::uint64_t tableId, unsigned entryIdx, int seatIdx,
                              const vex::base::CStringUtf8& password, const void* requester);
    void requestSeatReconnect(std::uint64_t tableId, unsigned entryIdx, int seatIdx,
                              const vex::base::CStringUtf8& password, const std::vector<unsigned>& playerCommands,
                              const void* requester);
    void requestStandUpFromTable(std::uint64_t tableId, unsigned entryIdx, int leaveMethod, const void* requester);
    void requestReturnFromAway(std::uint64_t tableId, unsigned entryIdx, const void* requester);
    void requestTableMoneyReturn(std::uint64_t playerId, std::uint64_t tableId, std::int64_t amount,
                                 const void* requester);
    void requestJoinWaitList(std::uint64_t tableId, const vex::base::CStringUtf8& password, const void* requester);
    void requestLeaveWaitList(std::uint64_t tableId, const void* requester);

    // ---- acting in a game (GameActionRequests.cpp)
    void requestPlayAction(std::uint64_t tableId, unsigned entryIdx, int action, std::int64_t funds,
                           const std::vector<int>& cardIndexes, const void* requester);
    void requestPlayerGameCommand(std::uint64_t tableId, unsigned entryIdx, int command,
                                  const std::vector<int>& cardIndexes, const void* requester);
    void requestPlayerGameCommand(std::uint64_t tableId, unsigned entryIdx, int command, const void* requester);
    void requestPlayerGameCommand(std::uint64_t tableId, unsigned entryIdx, int command, std::uint32_t amount,
                                  const void* requester);
    void requestTableAutoTopUpEnable(std::uint64_t tableId, unsigned entryIdx, std::int64_t amount1,
                                     std::int64_t amount2, const void* requester);
    void requestTableAutoTopUpDisable(std::uint64_t tableId, unsigned entryIdx, const void* requester);
    void requestActivePlayerCommands(std::uint64_t tableId, unsigned entryIdx, const void* requester);
    void requestInsuranceDecision(std::uint64_t tableId, std::uint32_t potIdx, std::int64_t insuranceAmount,
                                  std::int64_t subAmount, const std::vector<unsigned>& outs, const void* requester);
    void requestSetCutDeckPositionForSeat(std::uint64_t tableId, unsigned cutPosition, const void* requester);
    void requestActivateInsuranceTimeBank(std::uint64_t tableId, std::uint64_t productId, int time,
                                          const void* requester);
    void requestActivateRabbitHunting(std::uint64_t tableId, unsigned entryIdx, std::uint64_t productId,
                                      const void* requester);
    void requestActivateTableTimeBank(std::uint64_t tableId, unsigned entryIdx, std::uint64_t fastPurchaseProductId,
                                      bool usePackage, unsigned additionalSeconds, const void* requester);
    void requestThrowEmoji(std::uint64_t tableId, unsigned entryIdx, std::uint64_t targetPlayerId,
                           std::uint64_t productId, const vex::base::CStringUtf8& emojiCode, const void* requester);
    void requestGetStoredOnTablePlayerCards(std::uint64_t tournamentId, std::uint64_t tableId, unsigned entryIdx,
                                            const void* requester);
    void requestJackpotRules(std::uint64_t tableId, int jackpotType, int jackpotMoneyType, const void* requester);
    // False without sending while any hands list is on its way, or after a failure.
    bool requestHandsListForReplay(std::uint64_t tableId, int recordsLimit, int recordsOffset, const void* requester);
    // The replay of one hand, with the lobby settings' replay flags; the answer fills the games
    // store (ntGameReplayReceived). A failure reaches the caller.
    void requestGameReplay(std::uint64_t gameId, const void* requester);

    // ---- the player's history pages (HistoryRequests.cpp). Filter sets go out in ascending order.
    // True when handed to send-or-hold; false when a page of the same kind is still on its way
    // (one outstanding page per kind of list, except tournaments) or after a failure.
    using FilterSet = std::set<int>;
    using IdSet = std::set<std::uint64_t>;
    bool requestGetMyGamesCashHands(const vex::base::CStringUtf8& dateFrom, const vex::base::CStringUtf8& dateTo,
                                    std::uint64_t playerId, const FilterSet& gameTypes, const FilterSet& numSeats,
                                    const FilterSet& moneyTypes, const FilterSet& potTypes, int resultType,
                                    const FilterSet& stakesTypes, int recordsLimit, int recordsOffset,
                                    const void* requester);
    bool requestGetMyGamesMyBets(const std::vector<vex::base::CStringUtf8>& providers, const FilterSet& moneyTypes,
                                 const vex::base::CStringUtf8& dateFrom, const vex::base::CStringUtf8& dateTo,
                                 std::uint64_t playerId, int resultType, int recordsLimit, int recordsOffset,
                                 const vex::base::CStringUtf8& sortBy, const void* requester);
    bool requestGetMyGamesMyResults(const vex::base::CStringUtf8& dateFrom, const vex::base::CStringUtf8& dateTo,
                                    std::uint64_t playerId, const FilterSet& gameTypes, const FilterSet& numSeats,
                                    const FilterSet& moneyTypes, const FilterSet& potTypes, int resultType,
                                    const FilterSet& stakesTypes, int recordsLimit, int recordsOffset,
                                    const void* requester);
    bool requestGetMyGamesMyResultsDetails(const IdSet& playerOnTableIds, int recordsLimit, int recordsOffset,
                                           const void* requester);
    bool requestGetMyGamesMyStatistics(const vex::base::CStringUtf8& dateFrom, const vex::base::CStringUtf8& dateTo,
                                       std::uint64_t playerId, const FilterSet& gameTypes, int statisticsType,
                                       const void* requester);
    bool requestGetMyGamesTournaments(const vex::base::CStringUtf8& dateFrom, const vex::base::CStringUtf8& dateTo,
                                      std::uint64_t playerId, const FilterSet& scheduledTypes,
                                      const FilterSet& gameTypes, const FilterSet& moneyTypes, int resultType,
                                      const FilterSet& entryFeeTypes, int recordsLimit, int recordsOffset,
                                      const void* requester);
    bool requestGetMyGamesTournamentsDetails(const IdSet& playerInTournamentsIds, int recordsLimit, int recordsOffset,
                                             const void* requester);
    // Neither skipped nor caught: a failure reaches the caller.
    void requestHistoryTournamentPlayers(std::uint64_t tournamentId, int offset, int amount,
                                         const vex::base::CStringUtf8& sortBy, const void* requester);

    // ---- the player's server-side options, limits and statistics (PlayerOptionsRequests.cpp).
    // Options travel as CustomOptionsQuery for the logged-in player; typed values as decimal texts.
    void requestPlayerOptions(const std::vector<vex::base::CStringUtf8>& keys, const void* requester);
    void requestSetPlayerOption(const vex::base::CStringUtf8& key, const vex::base::CStringUtf8& value,
                                const void* requester);
    void requestSetPlayerOptionInt(const vex::base::CStringUtf8& key, std::int32_t value, const void* requester);
    void requestSetPlayerOptionUInt(const vex::base::CStringUtf8& key, std::uint32_t value, const void* requester);
    void requestSetPlayerOptionInt64(const vex::base::CStringUtf8& key, std::int64_t value, const void* requester);
    void requestSetPlayerOptionDouble(const vex::base::CStringUtf8& key, double value, const void* requester);
    void requestSetPlayerOptionBool(const vex::base::CStringUtf8& key, bool value, const void* requester);
    // The request's message id.
    std::uint64_t requestSavePlayerOptions(const std::vector<CPlayerOptionInfo>& options, const void* requester);
    void requestDeletePlayerOption(const vex::base::CStringUtf8& key, const void* requester);
    void requestDeletePlayerOptions(const std::vector<vex::base::CStringUtf8>& keys, const void* requester);
    // Both return the request's message id.
    std::uint64_t requestPlayerLimits(int moneyType, const void* requester);
    std::uint64_t requestChangePlayerLimits(int operation, bool active, int moneyType, std::int64_t value,
                                            const void* requester, const vex::base::CStringUtf8& startDate,
                                            const vex::base::CStringUtf8& endDate);
    // About a table (tableId not 0) the request is sent unregistered: its answer is no response.
    void requestPlayerStatistic(std::uint64_t playerId, std::uint64_t tableId, std::uint8_t statisticType,
                                const void* requester);
    void requestPlayersSessionStatistics(std::uint64_t tableId, const std::vector<std::uint64_t>& playerIds,
                                         const void* requester);

    // ---- clubs, unions and referrals (ClubHandlers.cpp, ClubListHandlers.cpp)
    CClubsStore& clubs() noexcept { return m_clubs; }
    const CClubsStore& clubs() const noexcept { return m_clubs; }

    // ---- tournaments: the store, its senders (TournamentRequests.cpp), the views over several
    // stores (TournamentViews.cpp) and the updates the tournament handlers share
    // (TournamentUpdates.cpp)
    CTournamentsStore& tournaments() noexcept { return m_tournaments; }
    const CTournamentsStore& tournaments() const noexcept { return m_tournaments; }
    CSelectedTables& tournamentSubscriptions() noexcept { return m_tournamentSubscriptions; }
    void requestTournamentsList(int tournamentType, const void* requester);
    void requestLobbyTournamentInfo(std::uint64_t tournamentId, const void* requester);
    void requestSubscribeTournament(std::uint64_t tournamentId, const void* requester);
    void requestUnsubscribeTournament(std::uint64_t tournamentId, const void* requester);
    void requestTournamentTables(std::uint64_t tournamentId, const void* requester);
    // With `collect` the pages are gathered until "totalAmount" players are in (the first
    // collection of a tournament stays until it completes).
    void requestTournamentPlayers(std::uint64_t tournamentId, int offset, int amount,
                                  const vex::base::CStringUtf8& sortBy, const void* requester, bool collect,
                                  bool isAscSort);
    void requestTournamentPrizeDistribution(std::uint64_t tournamentId, const void* requester);
    void requestMysteryBountyStat(std::uint64_t tournamentId, const void* requester);
    void requestPlayerTournaments(const void* requester);
    void requestRegisterInTournament(std::uint64_t tournamentId, const vex::base::CStringUtf8& password,
                                     unsigned numEntries, const std::vector<std::uint64_t>& grantTicketIds,
                                     const void* requester, const ExchangeRates& rates, std::uint64_t paymentClubId);
    void requestUnregisterInTournament(std::uint64_t tournamentId, unsigned entryIdx, const void* requester);
    void requestTournamentConfirm(std::uint64_t tournamentId, unsigned entryIdx, const void* requester);
    void requestPlayerInTournamentStatus(std::uint64_t tournamentId, unsigned entryIdx, const void* requester);
    void requestTournamentPlayerCommand(std::uint64_t tournamentId, unsigned entryIdx, unsigned command,
                                        const void* requester);
    void requestRebuy(std::uint64_t tournamentId, unsigned entryIdx, int type, const void* requester);
    void requestSngRematch(std::uint64_t tournamentId, bool isAgreed, const void* requester);
    void requestGrantTicketList(const void* requester);
    void requestGrantTicketListForTournament(std::uint64_t tournamentId, const void* requester);
    void requestGrantTicketTournamentSatellite(std::uint64_t tournamentId, const void* requester);
    void requestTournamentsListForGrantTicket(std::uint64_t grantTicketId, const void* requester);
    void requestConvertGrantTicketToMoney(std::uint64_t grantTicketId, const void* requester);

    CTournamentStatistic tournamentStatistic(std::uint64_t tournamentId, std::uint64_t entryIdx) const;
    // The seat lists of the tournament's tables rebuilt from its player list.
    void seatTournamentPlayers(std::uint64_t tournamentId);
    // A PlayerInTournamentStatusNotification as the entry's state, stamped `now` (seconds since 1970).
    static CPlayerInTournamentState readPlayerTournamentState(const CMessage& message, std::int64_t now);
    unsigned playerEntriesInTournament(std::uint64_t tournamentId) const;
    bool isRegisteredInTournament(std::uint64_t tournamentId) const;
    bool isConfirmedInTournament(std::uint64_t tournamentId) const;
    bool hasTournamentPlayersCollection(std::uint64_t tournamentId) const;
    // One page of a TournamentPlayers message: applied at once, or gathered into the open
    // collection (asking for the next page) until it is complete.
    void onTournamentPlayersPage(const CMessage& message);

    void mergeOwnTournamentPlayers(std::uint64_t tournamentId, std::vector<CPlayerInTournamentInfo> players,
                                   const CMessage& message);
    void applyTournamentPlayers(std::uint64_t tournamentId, std::vector<CPlayerInTournamentInfo> players);
    void applyTournamentTables(std::uint64_t tournamentId, const std::vector<CTableInfo>& tables);
    void applyPrizeDistribution(CServerCB* server, std::uint64_t tournamentId, const CMessage& response);
    void addRegisteredInstance(const CMessage& request, std::uint64_t tournamentId);
    // A tournaments list (club 0: the general list) merged into the store; the stored tournaments
    // among `candidates` that the list left out and belong to the same club leave the lists.
    // Answers the listed ids, split by the union flag, for a club's own record.
    struct ListedTournaments {
        std::vector<std::uint64_t> ids;
        std::vector<std::uint64_t> unionIds;
    };
    ListedTournaments applyTournamentsList(const std::vector<CTournamentInfo>& items, std::uint64_t clubId,
                                           const std::vector<std::uint64_t>& candidates);
    ListedTournaments applyTournamentsListEx(const std::vector<CTournamentInfoEx>& items, std::uint64_t clubId,
                                             const std::vector<std::uint64_t>& candidates);

    // ---- what the server says about tables and games (TableHandlers.cpp, GameStateIntake.cpp)
    // One received game state with the events that led to it: checked against the tables the
    // player has open, stored, and reflected in the tables store.
    void applyGameState(CClientGameStateBase& state, const std::vector<CAnimationEvent>& events);
    // The player's stay at a table has ended (left, refused, or its game server went down).
    void onTableLeft(std::uint64_t tableId, std::uint64_t entryIdx, bool tablesServerDown);
    CSelectedTables& selectedTables() noexcept { return m_selectedTables; }
    CPlayerTablesStore& playerTables() noexcept { return m_playerTables; }
    CGamesStore& games() noexcept { return m_games; }
    // The tables store and its neighbours as wired in (the "nothing known" answers until then).
    IStoreLinks& storeLinks() const noexcept { return *m_stores.load(); }

    // ---- the request path shared by every sender
    // A new empty request of the catalogue type (the factory assigns the next message id).
    std::shared_ptr<CMessage> newRequest(int type) const;
    // Registers the request as pending (posting ntRequestStarted) and sends or holds it on the
    // lobby handle.
    void registerAndSend(const std::shared_ptr<CMessage>& request, const void* requester);

    // ---- IConnectionOwner
    const CMessageFactory& messageFactory() const override { return m_factory; }
    void onConnectionEvent(const CHttpEndpoint& endpoint, int event) override;
    void pushNotification(std::unique_ptr<CNotification> notification) override;
    bool isLobbyConnected() const override { return m_session.isConnected(); }
    CServerStatusStore& serverStatusStore() override { return m_servers; }
    std::vector<std::uint64_t> tournamentsOnServer(std::uint64_t) const override { return {}; }
    vex::base::CStringUtf8 clientCertificatePem() const override { return m_clientCertificate; }
    vex::base::CStringUtf8 caCertificatePem() const override { return m_caCertificate; }
    void onMessageSent(const CMessage& message) override;
    void onMessageReceived(const CMessage& message) override;
    void onOutgoingQueued() override { wakeWorker(); }
    bool isLoggedIn() const override { return m_session.isLoggedIn(); }
    bool hasCredentials() const override { return m_session.hasCredentials(); }
    int pingTimeoutSeconds() const override { return m_pingTimeout; }
    std::shared_ptr<CMessage> makeResultMessage(std::uint64_t srcMsgId, int resultCode, int resultCodeExt,
                                                const vex::base::CStringUtf8& text) override
    {
        return makeLocalResult(srcMsgId, resultCode, resultCodeExt, text);
    }
    void onSitDownSucceeded(const std::shared_ptr<CMessage>&) override {}
    void onTournamentConfirmed(const std::shared_ptr<CMessage>&) override {}

    // The handler flags of the connection, configuration, AuthState and UserDetails handlers.
    std::atomic<bool> m_authStateReceived{false};
    std::atomic<bool> m_prevAuthStateReceived{false};
    std::atomic<bool> m_userDetailsReceived{false};
    std::atomic<bool> m_prevUserDetailsReceived{false};
    std::atomic<bool> m_clientConfigured{false};

private:
    void initDispatcher();
    // What the lobby chat store asks of the model: the player, the posting permission, the clock.
    CChatStore::Owner chatOwner();
    void keepAlive(bool force);
    void disconnectLobby();
    // The pause between passes: on a connected socket it ends early when input arrives, so a
    // server message reaches its handler without waiting out the pause; after a failed pass,
    // or when the socket woke the loop without anything to read, it is the full pause.
    void sleepAfterPass(bool passFailed);
    // How long a pass may wait: up to the next ping or request time-out while the connection
    // is open and quiet (or while there is no endpoint at all), else the short pause.
    std::chrono::milliseconds nextWait(const CConnectionBase* connection) const;
    void pollWakeAndSocket(std::int64_t socket, std::chrono::milliseconds wait);
    void stepExternalWorker();
    bool onWorkerThread() const noexcept { return m_workerThread.load() == std::this_thread::get_id(); }
    int jitteredPingInterval(int base) const;
    void logPassFailure(const char* prefix, const vex::base::CStringUtf8& text, bool error);
    void sendGpsUnderLock();
    // One PlayerCommand, its fields in wire order; sent only for an open table's selected entry.
    struct PlayerCommandFields {
        std::uint64_t tableId = 0;
        int command = 0;
        unsigned entryIdx = 0;
        std::vector<int> cardIndexes;
        std::int64_t amount1 = 0;
        std::int64_t amount2 = 0;
    };
    void sendPlayerCommand(const char* sender, const PlayerCommandFields& fields, const void* requester);
    // The game-state intake in steps: whether the state may be applied (logged when not), the
    // tables store's seat list and figures, and the sit-down the state shows.
    bool isGameStateForOpenTable(const CClientGameStateBase& state) const;
    // The state shown last at the state's table entry before this one (false when none), and
    // this one remembered when it was sent between hands.
    bool takePreviousState(const CClientGameStateBase& state, CClientGameStateBase& previous);
    void updateSeatedPlayers(const CClientGameStateBase& state, bool fastFold);
    void announceSitDown(const CClientGameStateBase& state, const CClientGameStateBase* previous);
    // SelectTable or SubscribeTable, once per table entry, with the table's state asked for.
    void openTable(int type, const char* sender, std::uint64_t tableId, unsigned entryIdx,
                   const vex::base::CStringUtf8& password, const void* requester);

    const CMessageFactory& m_factory;
    Options m_options;
    std::unique_ptr<vex::base::system::CThread> m_thread;
    std::atomic<bool> m_stopRequested{false};
    mutable vex::base::CCriticalSection m_lock;
    vex::base::CStringUtf8 m_oldAuth;
    // The stores come before the server handle: it asks the session store until it is gone.
    CSessionStore m_session;
    CAccountStore m_account;
    CCountriesStore m_countries;
    CTablesStore m_tables{m_account};
    CCurrenciesStore m_currencies;
    CExchangeRatesStore m_exchangeRates;
    CChatStore m_chat{chatOwner()};
    std::map<std::uint64_t, CFastMessageInfo> m_fastMessages;
    LobbySettings m_lobbySettings;
    vex::base::CStringUtf8 m_handsHistoryFolder;
    std::map<std::uint64_t, RematchOffer> m_rematchOffers;
    std::atomic<bool> m_lobbyChatSubscribed{false};
    std::atomic<CGamesStore*> m_replayGames{nullptr};
    // Registered as the process-wide currency source while the model lives.
    std::unique_ptr<CCClientDataModelCurrencySource> m_currencySource;
    std::unique_ptr<CMiniConfig> m_miniConfig;
    vex::base::CStringUtf8 m_sessionAuth;
    std::map<std::uint64_t, CPlayerLevelInfo> m_playerLevels;
    std::atomic<bool> m_postIpResolverRequest{false};
    std::atomic<const CStringBundle*> m_strings{nullptr};
    vex::base::CStringUtf8 m_registrationBonusCode;
    CConnectionQualityMeter m_connectionQuality;
    CServerStatusStore m_servers;
    std::shared_ptr<CDispatcher> m_dispatcher;
    CServerCB m_lobby;
    std::atomic<IExternalWorker*> m_externalWorker{nullptr};
    // Held while the external worker steps (re-entrant: a step may replace the worker).
    std::recursive_mutex m_externalWorkerLock;
    std::atomic<int> m_pingTimeout{15};
    CNotificationQueue m_notifications;
    IStoreLinks m_noStores;
    std::atomic<IStoreLinks*> m_stores{&m_noStores};
    // What the games store asks of the model: the player's id and the tables' board rows.
    class GamesLinks : public IGamesStoreLinks {
    public:
        explicit GamesLinks(const CClientDataModel& model) : m_model(model) {}
        std::uint64_t loggedInPlayerId() const override;
        std::uint32_t lowerRowsNumber(std::uint64_t tableId) const override;
        bool tableSeatCount(std::uint64_t tableId, std::uint64_t& seats) const override;
        bool hideRakeInPots() const override;

    private:
        const CClientDataModel& m_model;
    };
    // Posts what the clubs store announces itself (it does so only when cleared).
    void postClubNotification(CClubsStore::Notification what, std::uint64_t clubId);
    CClubsStore m_clubs{[this](CClubsStore::Notification what, CClubsStore::Id id) { postClubNotification(what, id); }};
    CSelectedTables m_selectedTables;
    CPlayerTablesStore m_playerTables;
    GamesLinks m_gamesLinks{*this};
    CGamesStore m_games{m_notifications, m_gamesLinks};
    // Per table entry, the newest state sent between hands (no game id; the games store keeps
    // none), until the next game's state: the state before that one when a sit-down is looked
    // for. Worker thread only.
    std::map<std::pair<std::uint64_t, std::uint64_t>, std::shared_ptr<const CClientGameStateBase>> m_betweenHands;
    CTournamentsStore m_tournaments{m_account, m_notifications};
    CSelectedTables m_tournamentSubscriptions;
    // Player lists being gathered page by page, by tournament id; under m_lock.
    struct TournamentPlayersCollection {
        const void* requester = nullptr;
        vex::base::CStringUtf8 sortBy;
        int pageSize = 0;
        std::vector<CPlayerInTournamentInfo> players;
    };
    std::map<std::uint64_t, TournamentPlayersCollection> m_tournamentPlayerRequests;
    template <class Info>
    ListedTournaments applyList(const std::vector<Info>& items, std::uint64_t clubId,
                                const std::vector<std::uint64_t>& candidates);
    std::atomic<bool> m_keepAliveEnabled{false};
    std::atomic<bool> m_dropRequested{false};
    std::atomic<int> m_displayMoneyType{'_'};
    std::atomic<int> m_serverProtocolVersion{0};
    bool m_gpsKnown = false;
    double m_latitude = 0;
    double m_longitude = 0;
    vex::base::CStringUtf8 m_clientVersionText;
    vex::base::CStringUtf8 m_locale = "en";
    vex::base::CStringUtf8 m_skinKey;
    vex::base::CStringUtf8 m_clientCertificate;
    vex::base::CStringUtf8 m_caCertificate;

    std::atomic<std::uint64_t> m_passCount{0};
    vex::base::CStringUtf8 m_lastPassError;
    std::mutex m_wakeLock;
    std::condition_variable m_wake;
    bool m_finished = false;
    int m_wakeFd = -1; // written on stop and by wakeWorker, so a wait on the socket ends at once
    std::atomic<std::thread::id> m_workerThread{};
    std::uint64_t m_receivedInPass = 0;
    bool m_lastWaitWokeEarly = false;
};

} // namespace Poker::cdm
