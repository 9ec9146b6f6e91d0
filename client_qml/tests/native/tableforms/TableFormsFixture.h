#pragma once

// A forms manager over a QML form factory (a main form whose create<Name> functions make small
// forms that record what is done to them) and a scripted application behind it.
#include "../../formsmanager/FakeFormsCore.h"
// moc cannot parse the standard concepts the data model pulls in, and needs nothing of it.
#ifndef Q_MOC_RUN
#include "cdm/notifications/CNotification.h"
#endif
#include "forms/IFormModelContext.h"
#include "formsmanager/CPokerFormsManager.h"
#include "formsmanager/IFormsManagerHost.h"
#include "formsmanager/ITableFormsHost.h"
#include "protocol/records/CTableInfo.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <functional>
#include <map>
#include <memory>
#include <set>

namespace tableforms {

// Runs the event loop until the condition holds or the time is up; answers the condition.
bool waitUntil(const std::function<bool()>& condition, int ms);

// The application core with its session down: the manager sees no player.
struct FakeCore : testsupport::FakeFormsCore {
    FakeCore() : FakeFormsCore(false) {}
};

// A table form model: the seat the player holds and the hand a replay plays.
class FakeTableModel : public QObject {
public:
    std::uint64_t tableId = 0;
    unsigned entry = 0;
    bool isReplay = false;
    int clientSeat = 255;
    std::optional<std::uint64_t> replaying;
    std::vector<int> sitDownRequests;
    bool sitOutNextHand = false;
    bool sitOutNextBigBlind = false;
    QString firstTimeKey;
};

// A table info model: the record behind it.
class FakeTableInfo : public QObject {
public:
    Poker::CTableInfo record;
};

struct Alert {
    QString text;
    QString caption;
};

class FakeApplication : public Poker::models::IFormsManagerHost, public Poker::models::ITableFormsHost {
public:
    // ---- forms manager host
    QObject* mainForm() const override { return mainFormObject; }
    QObject* mainWindow() const override { return nullptr; }
    Poker::models::UiIdiom idiom() const override { return Poker::models::UiIdiom::Desktop; }
    Poker::models::FormsConfiguration configuration() const override { return forms; }
    QString translate(const QString& key, const QString& value) const override { return key + ":" + value; }
    void showErrorAlert(const QString& text, const QString& caption, bool) override { alerts.push_back({text, caption}); }
    void trackScreenView(const QString&) override {}
    bool performLogout(bool) override { return false; }
    bool requestShowCasinoForm(const QString&, const QString&, bool, const QString&) override { return false; }
    bool hasPermission(std::int32_t, std::uint32_t, std::uint64_t) const override { return true; }
    bool isCoolingOffActive() const override { return false; }
    QString tfaInfoMessage() const override { return {}; }
    const Poker::CTableInfo* tableRecordOf(QObject* model) const override
    {
        const auto* info = dynamic_cast<FakeTableInfo*>(model);
        return info ? &info->record : nullptr;
    }
    QObject* createTableInfoModel(std::uint64_t tableId) override
    {
        const auto stored = storedTable(tableId);
        if (!stored)
            return nullptr;
        auto* info = new FakeTableInfo;
        info->record = *stored;
        return track(info);
    }
    QObject* createBuyInFormModel(QObject*, unsigned entry) override
    {
        buyInEntries.push_back(entry);
        return buyInFactory ? track(buyInFactory()) : nullptr;
    }
    bool hasLocationSource() const override { return false; }
    void requestLocationDetection() override {}

    // ---- table forms host
    Poker::models::TableFormsConfiguration tableFormsConfiguration() const override { return tables; }
    bool isAuthorized() const override { return true; }
    std::uint64_t playerId() const override { return 7; }
    std::optional<Poker::CTableInfo> storedTable(std::uint64_t tableId) const override
    {
        const auto found = storedTables.find(tableId);
        return found == storedTables.end() ? std::nullopt : std::optional(found->second);
    }
    std::vector<Poker::models::SeatedEntry> seatedEntries(std::uint64_t tableId) const override
    {
        const auto found = seats.find(tableId);
        return found == seats.end() ? std::vector<Poker::models::SeatedEntry>{} : found->second;
    }
    QString rememberedTablePassword(std::uint64_t) const override { return rememberedPassword; }
    std::int64_t bigBlind(const Poker::CTableInfo&) const override { return 2; }
    std::int64_t minimumBuyIn(std::uint64_t) const override { return minBuyIn; }
    bool isGameTypeEnabled(int) const override { return true; }
    bool noteGameTypeOpened(int gameType) override { return openedGameTypes.insert(gameType).second; }
    QString gameTypeTranslationKey(int gameType) const override { return QStringLiteral("gt.%1").arg(QChar(gameType)); }
    std::optional<unsigned> storedGameEntryIndex(std::uint64_t gameId) const override
    {
        const auto found = storedGames.find(gameId);
        return found == storedGames.end() ? std::nullopt : std::optional(found->second);
    }
    void requestGameReplay(std::uint64_t gameId) override { requestedReplays.push_back(gameId); }
    QObject* createTableFormModel(std::uint64_t tableId, unsigned entry, bool isReplay) override
    {
        auto* model = new FakeTableModel;
        model->tableId = tableId;
        model->entry = entry;
        model->isReplay = isReplay;
        if (isReplay)
            model->replaying = 0;
        models.emplace_back(model);
        return model;
    }
    int clientSeatIndex(QObject* model) const override
    {
        const auto* table = dynamic_cast<FakeTableModel*>(model);
        return table ? table->clientSeat : -1;
    }
    bool requestSitDown(QObject* model, int seat, bool) override
    {
        auto* table = dynamic_cast<FakeTableModel*>(model);
        if (table)
            table->sitDownRequests.push_back(seat);
        return table != nullptr;
    }
    std::optional<std::uint64_t> replayingHandId(QObject* model) const override
    {
        const auto* table = dynamic_cast<FakeTableModel*>(model);
        return table ? table->replaying : std::nullopt;
    }
    void replayHand(QObject* model, std::uint64_t gameId, bool stopCurrent) override
    {
        if (auto* table = dynamic_cast<FakeTableModel*>(model))
            table->replaying = gameId;
        replayStops += stopCurrent ? 1 : 0;
    }
    void announceGameFirstTimeOpened(QObject* model, const QString& key) override
    {
        if (auto* table = dynamic_cast<FakeTableModel*>(model))
            table->firstTimeKey = key;
    }
    bool isSitOutAllowed(QObject* model, bool) const override { return dynamic_cast<FakeTableModel*>(model); }
    void requestSitOut(QObject* model, bool nextBigBlind) override
    {
        if (auto* table = dynamic_cast<FakeTableModel*>(model))
            (nextBigBlind ? table->sitOutNextBigBlind : table->sitOutNextHand) = true;
    }
    bool isLowGraphicsModeEnabled() const override { return lowGraphics; }
    bool lowGraphicsModeOption() const override { return false; }
    void setLowGraphicsModeEnabled(bool enabled) override { lowGraphics = enabled; }
    bool requestTableDlgShow(const Poker::CTableInfo& table, unsigned entry, int seat, const QString&,
                             QObject*) override
    {
        dialogRequests.push_back({table.tableId, entry, seat});
        return true;
    }
    bool checkSitDownLimits(const Poker::CTableInfo&) override { return true; }
    void requestJoinTable(const Poker::CTableInfo& table, unsigned, const QString& password, std::int64_t) override
    {
        joins.push_back({table.tableId, password});
    }
    void emitNeedTablePassword(std::uint64_t tableId, unsigned) override { passwordRequests.push_back(tableId); }
    std::optional<std::pair<std::int64_t, std::vector<std::int64_t>>> spinPrize(std::uint64_t) const override
    {
        return spin;
    }
    std::optional<int> tournamentType(std::uint64_t tournamentId) const override
    {
        return tournamentId == kSitAndGo ? std::optional('G') : std::optional('T');
    }
    bool mayViewTournamentLobby(std::uint64_t) override
    {
        ++permissionChecks;
        return lobbyPermitted;
    }
    QObject* createTournamentRegistrationModel(std::uint64_t, QObject*, QObject* parent) override
    {
        return track(new QObject(parent));
    }
    QObject* createTournamentInfoModel(std::uint64_t, QObject* parent) override { return track(new QObject(parent)); }
    std::optional<Poker::CPlayerInTournamentInfo> ownTournamentEntry(std::uint64_t tournamentId,
                                                                     unsigned entry) const override
    {
        if (!knownEntries.count({tournamentId, entry}))
            return std::nullopt;
        Poker::CPlayerInTournamentInfo record;
        record.tournamentId = tournamentId;
        record.playerEntryIdx = entry;
        return record;
    }
    QObject* createPlayerInTournamentModel(const Poker::CPlayerInTournamentInfo&, QObject* parent) override
    {
        return track(new QObject(parent));
    }

    QObject* track(QObject* object)
    {
        created.emplace_back(object);
        return object;
    }
    int liveCreated() const
    {
        int live = 0;
        for (const QPointer<QObject>& object : created)
            live += object ? 1 : 0;
        return live;
    }

    static constexpr std::uint64_t kSitAndGo = 900;

    struct DialogRequest {
        std::uint64_t tableId;
        unsigned entry;
        int seat;
    };

    QObject* mainFormObject = nullptr;
    Poker::models::FormsConfiguration forms;
    Poker::models::TableFormsConfiguration tables;
    std::map<std::uint64_t, Poker::CTableInfo> storedTables;
    std::map<std::uint64_t, std::vector<Poker::models::SeatedEntry>> seats;
    std::map<std::uint64_t, unsigned> storedGames; // hand -> the entry that played it
    std::set<int> openedGameTypes;
    std::set<std::pair<std::uint64_t, unsigned>> knownEntries;
    QString rememberedPassword;
    std::int64_t minBuyIn = 0;
    std::function<QObject*()> buyInFactory;
    std::vector<unsigned> buyInEntries;
    std::optional<std::pair<std::int64_t, std::vector<std::int64_t>>> spin;
    bool lowGraphics = false;
    bool lobbyPermitted = true;
    int permissionChecks = 0;
    int replayStops = 0;
    std::vector<Alert> alerts;
    std::vector<std::uint64_t> requestedReplays;
    std::vector<DialogRequest> dialogRequests;
    std::vector<std::pair<std::uint64_t, QString>> joins;
    std::vector<std::uint64_t> passwordRequests;
    std::vector<QPointer<FakeTableModel>> models;
    std::vector<QPointer<QObject>> created;
};

// The table form model a form holds.
inline FakeTableModel* tableModelOf(const QObject* form)
{
    return form ? dynamic_cast<FakeTableModel*>(form->property("model").value<QObject*>()) : nullptr;
}

inline Poker::CTableInfo table(std::uint64_t id, int gameType = 'H', std::uint32_t flags = 0,
                               std::uint64_t tournamentId = 0)
{
    Poker::CTableInfo record;
    record.tableId = id;
    record.gameType = gameType;
    record.flags = flags;
    record.tournamentId = tournamentId;
    return record;
}

class TableFormsTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The function calls the factory saw, in order.
    QStringList factoryCalls() const;
    void setFactoryFlag(const char* name, bool value);
    // A poker table form registered directly, as a window of another table would be.
    QObject* openTable(std::uint64_t tableId);

    FakeCore core;
    QQmlEngine engine;
    std::unique_ptr<QObject> factory;
    FakeApplication app;
    std::unique_ptr<Poker::models::CPokerFormsManager> manager;
};

} // namespace tableforms
