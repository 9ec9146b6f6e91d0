#pragma once
// Enumeration holders shared by the native models and QML. Each holder is a QObject whose only
// content is its enumeration(s); QML reads them as <QmlName>.<Key> (TableEventType.OutOfMoney)
// and never creates a holder. The names and values are the vocabulary of both sides: fixed.

#include <QObject>

namespace Poker::ui {

class CClientSeatModel : public QObject {
    Q_OBJECT
public:
    explicit CClientSeatModel(QObject* parent = nullptr) : QObject(parent) {}
    enum InsuranceStatus { None = 0, Deciding = 1, Decided = 2, Declined = 3 };
    Q_ENUM(InsuranceStatus)
};

class CTableEventType : public QObject {
    Q_OBJECT
public:
    explicit CTableEventType(QObject* parent = nullptr) : QObject(parent) {}
    enum TableEventType {
        None = 0, Warning1 = 1, Warning2 = 2, Info = 3, TournamentTimeEnded = 4,
        TournamentEndWaitingLateRegistrationEnd = 5, WaitForButton = 6,
        WarningDisconnectionTimeoutIsApplying = 7, WarningDisconnectedNoAdditionalTime = 8,
        WarningExtraTimeBankIsApplying = 9, OutOfMoney = 10, SittedOutByTimeout = 11,
        TournamentBountyKnockoutPrize = 12, MixedGameTypeChanged = 13, TournamentSyncHandsActivated = 14,
        TournamentSyncHandsDeactivated = 15, WarningExtraTimeBankIsOut = 16, ShootoutRoundEndAsWinner = 17,
        MultiphaseQualifyingTournamentEnded = 18, SquidActivated = 19
    };
    Q_ENUM(TableEventType)
};

class CTableExtendedPauseType : public QObject {
    Q_OBJECT
public:
    explicit CTableExtendedPauseType(QObject* parent = nullptr) : QObject(parent) {}
    enum TableExtendedPauseType {
        NoPause = 0, SeatingPause = 1, PreTournamentBreak = 2, TournamentBreak = 3, JackpotPause = 4,
        AdminPause = 5, ShootoutBreak = 6, PreSynchronizedBreak = 7, SynchronizedBreak = 8, AddonPause = 9,
        TournamentSyncHandBreak = 10, PreUnionStageBreak = 11, PreFastFoldFinalStageBreak = 12,
        TournamentDestroyBreak = 13, RabbitHuntingPause = 14, InsuranceOfferPause = 15, PreAddonBreak = 16,
        RunItTwicePause = 17, BombPotWaitPlayersPause = 18, TimeBasedTablePause = 19,
        ClubWaitBuyInConfirmation = 20, ClubAdminPause = 21, PassiveRabbitHuntingPause = 22,
        PreMysteryBountyActivationBreak = 23, MysteryBountyActivatedBreak = 24, RebuyPause = 25,
        RummyWaitForPlayersPause = 26, RummyWaitForStartPause = 27, RummyWaitForDealStartPause = 28,
        SquidPayoutBreak = 29, SharePrizePause = 30
    };
    Q_ENUM(TableExtendedPauseType)
};

class CTableReplaySpeedType : public QObject {
    Q_OBJECT
public:
    explicit CTableReplaySpeedType(QObject* parent = nullptr) : QObject(parent) {}
    enum TableReplaySpeedType { HalfSpeed = 0, NormalSpeed = 1, OneAndHalfSpeed = 2, TwoSpeed = 3 };
    Q_ENUM(TableReplaySpeedType)
};

class CTablesListDataModel : public QObject {
    Q_OBJECT
public:
    explicit CTablesListDataModel(QObject* parent = nullptr) : QObject(parent) {}
    enum CashTableType {
        AllTables = 0, CashTables = 1, RapidTables = 2, MyTables = 4, AllInOrFoldTables = 8,
        AdditionFilterTables = 16, HoldemCashTables = 32, OmahaCashTables = 64, NonRummyCashTables = 128,
        RummyCashTables = 256
    };
    Q_DECLARE_FLAGS(CashTableTypes, CashTableType)
    Q_FLAG(CashTableTypes)
};

class CSpinsListDataModel : public QObject {
    Q_OBJECT
public:
    explicit CSpinsListDataModel(QObject* parent = nullptr) : QObject(parent) {}
    enum SpinType { AllSpins = 0, NonRummySpins = 1, RummySpins = 4 };
    Q_DECLARE_FLAGS(SpinTypes, SpinType)
    Q_FLAG(SpinTypes)
};

class CTournamentsListFillingFilterTypes : public QObject {
    Q_OBJECT
public:
    explicit CTournamentsListFillingFilterTypes(QObject* parent = nullptr) : QObject(parent) {}
    enum FillingFilterType { AllTournaments = 0, NonRummyTournaments = 1, RummyTournaments = 2 };
    Q_DECLARE_FLAGS(FillingFilterTypes, FillingFilterType)
    Q_FLAG(FillingFilterTypes)
};

class CTournamentLobbyTypes : public QObject {
    Q_OBJECT
public:
    explicit CTournamentLobbyTypes(QObject* parent = nullptr) : QObject(parent) {}
    enum ActiveButton { None = 0, Registration = 1, Unregistration = 2, TakeSeat = 3, ReEntry = 4 };
    Q_ENUM(ActiveButton)
};

class CTournamentRegistrationModelTypes : public QObject {
    Q_OBJECT
public:
    explicit CTournamentRegistrationModelTypes(QObject* parent = nullptr) : QObject(parent) {}
    enum RegistrationError {
        AuthorizationRequired = 0, AlreadyRegistered = 1, TicketRecivingTimeout = 2, RegistrationRequired = 3,
        PasswordRequired = 4, NoPermissionsForRegistration = 5, MaxEntriesReached = 6,
        RegisterInTournamentsError = 7, RequestTimeout = 8, MaxRegistrationsReached = 9
    };
    Q_ENUM(RegistrationError)
};

// Values are character codes of letters ('_' = 95, 'A' = 65): declaration order is not value order.
class CGrantTicketInfoModelTypes : public QObject {
    Q_OBJECT
public:
    explicit CGrantTicketInfoModelTypes(QObject* parent = nullptr) : QObject(parent) {}
    enum GrantTicketStatus {
        StatusUnknown = '_', StatusTemplate = 'T', StatusActive = 'A', StatusConsumedInTournament = 'C',
        StatusConvertedToMoney = 'M', StatusExpired = 'E'
    };
    Q_ENUM(GrantTicketStatus)
    enum GrantTicketIssueReason {
        ReasonUnknown = '_', ReasonAdmin = 'A', ReasonTournamentPrize = 'T', ReasonAfterRegistration = 'R',
        ReasonUse = 'U', ReasonRevert = 'B', ReasonTournamentSecondPrize = 'S'
    };
    Q_ENUM(GrantTicketIssueReason)
};

class CGameAnteType : public QObject {
    Q_OBJECT
public:
    explicit CGameAnteType(QObject* parent = nullptr) : QObject(parent) {}
    enum GameAnteType {
        NoAnte = '_', AnteAfterBlinds = 'A', AnteBeforeBlinds = 'B', AnteWithoutBlinds = 'C',
        AnteOnlyDealerDouble = 'D', GaviAnte = 'E', AnteWithoutBlindsNOInitialBet = 'F'
    };
    Q_ENUM(GameAnteType)
};

class CBombPotMode : public QObject {
    Q_OBJECT
public:
    explicit CBombPotMode(QObject* parent = nullptr) : QObject(parent) {}
    enum BombPotMode { Off = 0, PlayerDecision = 1, AlwaysOn = 2, PlayerDecisionAnteInBB = 3, AlwaysOnAnteInBB = 4 };
    Q_ENUM(BombPotMode)
};

class CSquidModeType : public QObject {
    Q_OBJECT
public:
    explicit CSquidModeType(QObject* parent = nullptr) : QObject(parent) {}
    enum SquidMode { Unknown = 0, Normal = 1, Multiple = 2, Crazy = 3 };
    Q_ENUM(SquidMode)
};

class CRummyPoolType : public QObject {
    Q_OBJECT
public:
    explicit CRummyPoolType(QObject* parent = nullptr) : QObject(parent) {}
    enum RummyPoolType {
        Unknown = 0, Pool_101 = 1, Pool_201 = 2, Pool_51 = 3, Pool_61 = 4, StopOnLastWinner = 5,
        StopOnFirstLooser = 6
    };
    Q_ENUM(RummyPoolType)
};

class CRummyPracticePopupType : public QObject {
    Q_OBJECT
public:
    explicit CRummyPracticePopupType(QObject* parent = nullptr) : QObject(parent) {}
    enum RummyPracticePopupType {
        None = 0, Dealer = 1, DealingHands = 2, Declare = 3, Discard = 4, DrawCardsFromClosed = 5,
        DrawCardsFromOpenOrClosed = 6, ExtraTimeBank = 7, PlayerActionDrawFromClosed = 8,
        PlayerActionDrawFromOpen = 9, PlayerTurn = 10
    };
    Q_ENUM(RummyPracticePopupType)
};

class CSmartFoldTypes : public QObject {
    Q_OBJECT
public:
    explicit CSmartFoldTypes(QObject* parent = nullptr) : QObject(parent) {}
    enum TablePosition {
        UndefinedPosition = 0, AnyPosition = 1, COPosition = 2, BTNPosition = 3, SBPosition = 4, BBPosition = 5,
        UTGPosition = 6, MPPosition = 7
    };
    Q_ENUM(TablePosition)
};

// WeeklyDeposit and DepositWeekly name one value; the key name of 6 is the first, WeeklyDeposit.
class CPlayerLimitType : public QObject {
    Q_OBJECT
public:
    explicit CPlayerLimitType(QObject* parent = nullptr) : QObject(parent) {}
    enum PlayerLimitType {
        Unknown = 0, CoolingOff = 1, LowBetForFLGames = 2, LowBetForPLNLGames = 3, MTTBuyIn = 4, SNGBuyIn = 5,
        WeeklyDeposit = 6, DepositWeekly = 6, SelfExclude = 7, LossPokerDaily = 8, LossPokerWeekly = 9,
        LossPokerMonthly = 10, LossCasinoDaily = 11, LossCasinoWeekly = 12, LossCasinoMonthly = 13,
        WagerDaily = 14, WagerWeekly = 15, WagerMonthly = 16, SessionDuration = 17, DepositDaily = 18,
        DepositMonthly = 19
    };
    Q_ENUM(PlayerLimitType)
};

class CShareTargets : public QObject {
    Q_OBJECT
public:
    explicit CShareTargets(QObject* parent = nullptr) : QObject(parent) {}
    enum Target { Copy = 0, Facebook = 1, Telegram = 2, Twitter = 3 };
    Q_ENUM(Target)
};

class CPincodeType : public QObject {
    Q_OBJECT
public:
    explicit CPincodeType(QObject* parent = nullptr) : QObject(parent) {}
    enum PincodeError {
        NoError = 0, AuthWithIncorrectPincode = 1, AuthMaxAttempts = 2, AuthModelLocked = 3, TokenMalformed = 4,
        PincodeExists = 5, IsNotAuthorized = 6, SetInvalidPincode = 7, BiometryCommonError = 8,
        BiometryKeyPermanentlyInvalidated = 9, BiometryNotAllowedForAuthenticate = 10
    };
    Q_ENUM(PincodeError)
    enum class AuthState { AuthStateNoPincode = 0, AuthStateChangePincode = 1, AuthStateLocked = 2, AuthStateUnlocked = 3 };
    Q_ENUM(AuthState)
};

class CPokerWebRequestTypes : public QObject {
    Q_OBJECT
public:
    explicit CPokerWebRequestTypes(QObject* parent = nullptr) : QObject(parent) {}
    enum MethodType { RequestGet = 0, RequestPost = 1, RequestPut = 2, RequestDelete = 3, RequestMove = 4 };
    Q_ENUM(MethodType)
};

} // namespace Poker::ui

Q_DECLARE_OPERATORS_FOR_FLAGS(Poker::ui::CTablesListDataModel::CashTableTypes)
Q_DECLARE_OPERATORS_FOR_FLAGS(Poker::ui::CSpinsListDataModel::SpinTypes)
Q_DECLARE_OPERATORS_FOR_FLAGS(Poker::ui::CTournamentsListFillingFilterTypes::FillingFilterTypes)
