#pragma once

// moc needs only the names of these; its parser stops at the standard library's concepts.
#ifndef Q_MOC_RUN
#include "protocol/serialization/SerializationTypes.h"
#endif
#include "config/CSingleton.h"
#include "formsmanager/IFormsManagerHost.h"
#include "formsmanager/IWindowOperations.h"
#include "forms/CPokerNotifications.h"
#include "windows/CWindowSizeInfo.h"
#include "windows/IWindowSizeStore.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QWindow>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>


namespace Poker {
class CTableInfo;
}

namespace Poker::models {

// The one object that knows every open QML form by its unique id. Forms register themselves when
// they become top-level and unregister when destroyed; the manager raises, flashes and closes
// them, and opens new ones by calling a create<Name>Form function of the main form by name. It
// also keeps the last sizes of named windows ("FormLastSizes" in the settings). GUI thread only.
class CPokerFormsManager : public QObject,
                           public CPokerNotifications,
                           public Poker::common::CSingleton<CPokerFormsManager>,
                           public Poker::ui::IWindowSizeStore {
    Q_OBJECT
    Q_PROPERTY(QWindow* lastFocusWindow READ lastFocusWindow NOTIFY lastFocusWindowChanged)
    Q_PROPERTY(QList<QObject*> openedTablesList READ openedTablesList NOTIFY openedTablesListChanged)

public:
    // One registered id. The form reads null once it is destroyed or was closed by a close-all.
    // Forms are ordered by (tick, sequence): two forms registered within one millisecond keep
    // the order in which they came.
    struct FormEntry {
        QPointer<QObject> form;
        std::int64_t registrationTick = 0; // monotonic milliseconds since the manager started
        std::uint64_t registrationSequence = 0;
    };

    // Everything the open-form procedure needs to know about one form.
    struct FormRequest {
        QString uniqueId;              // the registry id; an open form of this id is raised instead
        const char* createFunction{};  // the main form's function, e.g. "createLoginForm"
        QString title;                 // in the log line: Show "<title>" form
        QString formName;              // in the creation-error message
        QObject* parentForm = nullptr; // null: the main form
        QVariantList args;             // passed after the parent
        bool needsMainForm = true;     // false: call anyway and report the failure when it is missing
        std::function<void(QObject*)> beforeShow; // after registration, before "showForm"
        std::function<void()> onCreationFailed;   // before the creation-error message
    };

    CPokerFormsManager();
    ~CPokerFormsManager() override;

    // ---- collaborators (not owned; start-up sets the host, tests both)
    void setHost(IFormsManagerHost* host) { m_host = host; }
    IFormsManagerHost& host() const;
    // Null restores the Qt implementation.
    void setWindowOperations(IWindowOperations* operations);
    IWindowOperations& windowOperations() const { return *m_windowOperations; }

    // ---- registry
    Q_INVOKABLE void registerForm(QString uniqueFormId, QObject* form);
    Q_INVOKABLE void unregisterForm(QString uniqueFormId);
    Q_INVOKABLE bool isFormRegistered(QString uniqueFormId) const { return findForm(uniqueFormId) != nullptr; }
    Q_INVOKABLE QList<QObject*> closeAllForms(bool force);

    // The registered object when it is still alive, else null.
    QObject* findForm(const QString& uniqueFormId) const;
    // Gives a newly created form its id (through its inner dialog or form) and registers it.
    void assignUniqueFormId(const QString& uniqueFormId, QObject* form);
    // Calls the form's closeForm(-1) when forced, else closeForm(0); false when it could not be called.
    bool closeFormObject(QObject* form, bool force);
    void showFormCreationError(const QString& formName);
    // The open-form procedure: raise the open form of the id, or create, register and show a new one.
    QObject* openForm(const FormRequest& request);
    QObject* openForm(const QString& uniqueId, const char* createFunction, const QString& title,
                      const QString& formName, QObject* parentForm, const QVariantList& args);
    // Calls a function of the main form with (parent, args...); an invalid variant when the call failed.
    QVariant invokeMainFormFunction(const char* function, QObject* parentForm, const QVariantList& args,
                                    bool* invoked = nullptr);
    // The live registered forms, oldest registration first.
    QList<QObject*> registeredFormsInOrder() const;
    std::size_t registryEntryCount() const { return static_cast<std::size_t>(m_forms.size()); }

    // ---- foreground and windows
    Q_INVOKABLE bool isFormForeground(QObject* form, bool checkChildMessageBoxes = false);
    Q_INVOKABLE void makeFormForeground(QObject* form, bool activateApplication = true);
    Q_INVOKABLE void blinkForm(QObject* form, bool doBlink);
    // The window a form stands for: itself, or a Quick item's window; null for anything else.
    static QWindow* windowOfForm(QObject* form);
    // Puts a new top-level window on the screen the player last worked on, centred (desktop only).
    void moveToLastFocusScreen(QObject* form);
    // The frame position that centres a frame in an available area (halves truncated toward zero).
    static QPoint centredFramePosition(const QRect& available, const QSize& frame);
    QWindow* lastFocusWindow() const { return m_lastFocusWindow.data(); }

    // ---- window last sizes ("FormLastSizes")
    Poker::ui::CWindowSizeInfo windowLastSize(const QString& name) const;
    bool hasWindowLastSize(const QString& name) const { return m_windowLastSizes.contains(name); }
    void setWindowLastSize(const QString& name, const QSize& size, bool isMaximized);
    void removeWindowLastSize(const QString& name);
    // Reads the stored sizes again (the constructor does it once).
    void loadWindowLastSizes();
    // The windows' size restorers keep their sizes here while the manager lives.
    bool hasWindowSize(const QString& name) const override { return hasWindowLastSize(name); }
    Poker::ui::CWindowSizeInfo windowSize(const QString& name) const override { return windowLastSize(name); }
    void setWindowSize(const QString& name, const Poker::ui::CWindowSizeInfo& info) override
    {
        setWindowLastSize(name, info.size, info.isMaximized);
    }
    void removeWindowSize(const QString& name) override { removeWindowLastSize(name); }

    // ---- table form ids and look-ups
    Q_INVOKABLE QString tableUniqueFormId(bool isFastFold, Poker::id_type tableId, bool isReplay,
                                          uint playerEntryIdx) const;
    Q_INVOKABLE QObject* tableForm(QObject* tableInfoModel, uint playerEntryIdx, bool isReplay);
    Q_INVOKABLE bool isTableFormForeground(QObject* tableInfoModel, bool isReplay, uint playerEntryIdx);
    Q_INVOKABLE bool isTableFormOpened(QObject* tableInfoModel, bool makeForeground);
    Q_INVOKABLE bool isTableFormVisible(QObject* tableInfoModel, bool isReplay, uint playerEntryIdx);
    QList<QObject*> openedTablesList() const;
    // The table form id of a record and entry.
    QString tableUniqueFormId(const Poker::CTableInfo& table, unsigned playerEntryIdx, bool isReplay) const;
    QObject* findTableForm(const Poker::CTableInfo& table, unsigned playerEntryIdx, bool makeForeground,
                           bool isReplay);
    // Entry index -1: every entry the player may hold at the table.
    bool findTableFormOfEntries(const Poker::CTableInfo& table, int playerEntryIdx, bool makeForeground,
                                bool isReplay);
    QList<QObject*> collectTableForms(bool includeNonPoker, Poker::id_type tournamentId, bool includeNonReal,
                                      bool excludeTournamentTables) const;

    // ---- dialogs and lobby forms
    Q_INVOKABLE QObject* showAboutForm(QObject* parentForm);
    Q_INVOKABLE QObject* showAccountRegistrationForm(QObject* parentForm, QVariant initialData = QVariant());
    Q_INVOKABLE QObject* showAccountRegistrationCompletionForm(QObject* parentForm);
    Q_INVOKABLE QObject* showLoginForm(QObject* parentForm);
    Q_INVOKABLE QObject* showTfaLoginVerificationForm(QObject* parentForm);
    Q_INVOKABLE QObject* showRestorePasswordForm(QObject* parentForm, QVariant initialData = QVariant());
    Q_INVOKABLE QObject* showBanneredForm(QObject* parentForm, QString linkUrl);
    Q_INVOKABLE QObject* showMyTournamentsForm(QObject* parentForm);
    Q_INVOKABLE void showCashierForm(QObject* parentForm, QString cashierPage = QString());
    Q_INVOKABLE QObject* showChangeDisplayNameForm(QObject* parentForm, bool logoutIfCancel);
    Q_INVOKABLE QObject* showTermsOfUseAcceptanceForm(QObject* parentForm, QString contentRef, QString version,
                                                      QString majorChanges, Poker::id_type termsId);
    Q_INVOKABLE bool requestShowCasinoForm(QString gameId, QString title, bool isDemo, QString currencyIsoCode);

    // ---- table dialogs
    Q_INVOKABLE QObject* showTableBuyInForm(Poker::id_type tableId, uint playerEntryIdx, QString password,
                                            QObject* parentForm = nullptr);
    Q_INVOKABLE QObject* showTableBuyInFormByModel(QObject* tableModel, uint playerEntryIdx, QObject* buyInFormModel,
                                                   QString password, QObject* parentForm = nullptr);
    Q_INVOKABLE QObject* showTableReturnMoneyForm(QObject* tableModel, uint playerEntryIdx,
                                                  QObject* returnMoneyFormModel, QObject* parentForm = nullptr);
    Q_INVOKABLE QObject* showEntryTablePasswordForm(QObject* parentForm, QVariant initialData);
    Q_INVOKABLE QObject* showEntryTournamentPasswordForm(QObject* parentForm, QVariant initialData);
    // The open buy-in dialog of a table and entry (handed the newer model and raised) or null, and its id.
    std::pair<QObject*, QString> findTableBuyInForm(const Poker::CTableInfo& table, unsigned playerEntryIdx,
                                                    QObject* buyInFormModel);

    // ---- notifications
    void handleNotification(Ntf notification) override;

signals:
    void formRegistered(QString uniqueFormId, QObject* form);
    void formUnregistered(QString uniqueFormId, QObject* form);
    void lastFocusWindowChanged();
    void openedTablesListChanged();
    void tableDialogClosed(Poker::id_type tableId, uint playerEntryIdx, bool wasSittingDown,
                           Poker::id_type tournamentId, bool isReplay);

public slots:
    void onFocusWindowChanged(QWindow* focusWindow);
    void onWindowActiveChanged();

public:
    // ---- table windows and tournament forms
    Q_PROPERTY(bool hasSeatAtAnyTable READ hasSeatAtAnyTable)
    Q_PROPERTY(bool isSitOutNextHandAtAnyTableAllowed READ isSitOutNextHandAtAnyTableAllowed)
    Q_PROPERTY(bool isSitOutNextBBAtAnyTableAllowed READ isSitOutNextBBAtAnyTableAllowed)
    Q_PROPERTY(QObject* tableFormsLayoutManager READ tableFormsLayoutManager)

public:
    // The records and models behind table windows and tournament forms (not owned; null: none).
    void setTableFormsHost(class ITableFormsHost* host);
    ITableFormsHost& tableFormsHost() const;

    Q_INVOKABLE bool requestShowTableForm(QObject* tableInfoModel, uint playerEntryIdx, bool takeSeat = false);
    Q_INVOKABLE bool requestShowTableFormByTableId(Poker::id_type tableId, uint playerEntryIdx, bool takeSeat = false,
                                                   QObject* parentForm = nullptr);
    Q_INVOKABLE void requestShowPlayNowTableForm(QObject* tableInfoModel, uint playerEntryIdx, qint64 cashAmount = 0,
                                                 QString password = QString());
    Q_INVOKABLE void requestShowPrivateTableForm(QObject* tableInfoModel, uint playerEntryIdx, QString password);
    Q_INVOKABLE bool requestShowTableReplayForm(QObject* tableInfoModel, uint playerEntryIdx,
                                                Poker::id_type replayGameId);
    Q_INVOKABLE bool requestShowTableReplayFormByTableId(Poker::id_type tableId, uint playerEntryIdx,
                                                         Poker::id_type replayGameId);
    Q_INVOKABLE void closeAllTableForms(bool force);
    Q_INVOKABLE void sitOutNextHandOnAllTables();
    Q_INVOKABLE void sitOutNextBBOnAllTables();
    Q_INVOKABLE void tileTableForms(bool skipMovedOrResizedByUser = false);
    Q_INVOKABLE void cascadeTableForms(bool skipMovedOrResizedByUser = false);
    bool hasSeatAtAnyTable() const;
    bool isSitOutNextHandAtAnyTableAllowed() const;
    bool isSitOutNextBBAtAnyTableAllowed() const;
    QObject* tableFormsLayoutManager();

    // Joins the table with the amount; a protected table without a password known asks QML for one.
    void requestPlayNow(const Poker::CTableInfo& table, unsigned playerEntryIdx, qint64 cashAmount, QString password);
    // Seat 255: none. True when a window of the table and entry is open afterwards.
    bool createTableForm(const Poker::CTableInfo& table, unsigned playerEntryIdx, bool makeForeground, int seatIdx,
                         bool showSpinAndGoPrize);
    bool createTableReplayForm(const Poker::CTableInfo& table, unsigned playerEntryIdx, bool makeForeground,
                               Poker::id_type replayGameId, bool reuseOpenReplayForm);
    // Gives an open tournament table window the id and a model of the table the player was moved to.
    bool moveTournamentTableForm(QObject* form, const Poker::CTableInfo& newTable, unsigned playerEntryIdx,
                                 bool makeForeground);
    bool requestSitDownAtTableForm(const Poker::CTableInfo& table, unsigned playerEntryIdx, int seatIdx,
                                   bool isSeatReserved);
    // The lowest seat the entry may take, or 255.
    int findFreeSeatIndex(Poker::id_type tableId, unsigned playerEntryIdx) const;
    // Switches the low-graphics mode by the number of open table windows: on when a table is about
    // to open, off once one has closed.
    void updateLowGraphicsMode(bool tableOpened);
    // Notifications of a received replay (89) and of a login state change (15) for the table windows.
    void onGameReplayReceived(const Poker::cdm::CNotification& notification);
    void onLoginStateChangedForLayouts(const Poker::cdm::CNotification& notification);

    // Tournament lobby, registration wrapper and the notification forms of a tournament.
    Q_INVOKABLE QObject* showTournamentLobby(Poker::id_type tournamentId, QObject* parent = nullptr);
    Q_INVOKABLE QObject* createTournamentRegistrationModelWrapper(QObject* parentForm, Poker::id_type tournamentId,
                                                                  QObject* preferredTicket = nullptr);
    Q_INVOKABLE QString tournamentLobbyUniqueFormId(Poker::id_type tournamentId) const;
    Q_INVOKABLE QString tournamentRegistrationModelWrapperUniqueFormId(Poker::id_type tournamentId) const;
    // The open lobbies, of one tournament or (0) of all, oldest first.
    QList<QObject*> tournamentLobbyForms(Poker::id_type tournamentId) const;
    bool showTournamentReEntryInvitation(Poker::id_type tournamentId, unsigned playerEntryIdx,
                                         const QString& messageText, QObject* parentForm);
    bool showTournamentPlayingResultForm(Poker::id_type tournamentId, unsigned playerEntryIdx, bool withPrize,
                                         const QString& messageText, bool rematchEnabled, QObject* ownerForm);
    bool showPlayersShareTournamentPrizeNotification(Poker::id_type tournamentId,
                                                     const struct TournamentEntries& players,
                                                     QObject* parentForm);

private:
    QObject* createTableWindow(const char* createFunction);
    void attachTableFormModel(QObject* form, Poker::id_type tableId, unsigned playerEntryIdx, bool isReplay);
    void showSpinAndGoPrize(QObject* form, Poker::id_type tournamentId);
    bool openReplayFormTakes(const Poker::CTableInfo& table, unsigned playerEntryIdx, bool makeForeground,
                             Poker::id_type replayGameId);
    bool requestReplay(const Poker::CTableInfo& table, unsigned playerEntryIdx, Poker::id_type replayGameId);
    bool sitDownAtOpenForm(QObject* form, int seatIdx);
    void showFastFoldBuyIn(const Poker::CTableInfo& table, unsigned playerEntryIdx);
    // Fast-fold quick seating: buys in for the configured amount without asking, else shows the buy-in.
    void startQuickSeat(const Poker::CTableInfo& table, unsigned playerEntryIdx, qint64 amount);
    void applyQuickSeat(QObject* buyInModel, QObject* tableInfoModel, const Poker::CTableInfo& table,
                        unsigned playerEntryIdx, qint64 amount);
    bool anyTableModel(const std::function<bool(QObject*)>& test) const;
    void arrangeTableForms(bool tile, bool skipMovedOrResizedByUser);

    ITableFormsHost* m_tableFormsHost = nullptr;
    QPointer<QObject> m_tableFormsLayoutManager; // a Poker::ui::CTableFormsLayoutManager
    bool m_lowGraphicsFollowsClosing = false;

public:

private:
    using NotificationHandler = void (CPokerFormsManager::*)(const Poker::cdm::CNotification&);
    struct NotificationRow {
        int type;
        NotificationHandler handler;
    };
    static const NotificationRow kNotificationRows[];

    // After a close-all asked the form to close: its entries no longer give it out.
    void forgetClosedForm(QObject* form);
    // Calls a function of the main form with exactly these arguments (at most nine).
    QVariant callMainForm(const char* function, const QVariantList& args, bool* invoked);
    void hookWindowActivation(const QString& uniqueFormId);
    void cleanUpAfterUnregistration();
    void saveWindowLastSizes() const;
    std::int64_t nowTick() const { return m_clock.elapsed(); }
    const Poker::CTableInfo* tableRecordOf(QObject* tableInfoModel) const;
    // Opens a dialog of a table and entry with (parent, dialogModel, tableModel, table window, extra...);
    // the parent is the request's, else the table window, else the main form.
    QObject* openTableDialog(FormRequest request, QObject* dialogModel, QObject* tableModel,
                             const Poker::CTableInfo& table, unsigned playerEntryIdx, const QVariantList& extra);
    void onTableFormOpened(const Poker::cdm::CNotification& notification);
    void onTableFormClosed(const Poker::cdm::CNotification& notification);

    QHash<QString, FormEntry> m_forms;
    QPointer<QWindow> m_lastFocusWindow;
    QHash<QString, Poker::ui::CWindowSizeInfo> m_windowLastSizes;
    bool m_isMainWindowActivationHooked = false;
    QElapsedTimer m_clock;
    std::uint64_t m_nextRegistrationSequence = 0;
    IFormsManagerHost* m_host = nullptr;
    std::unique_ptr<IWindowOperations> m_qtWindowOperations;
    IWindowOperations* m_windowOperations = nullptr;
};

} // namespace Poker::models
