#pragma once

#include "protocol/records/CPlayerInTournamentInfo.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class QObject;

namespace Poker {
class CTableInfo;
}

namespace Poker::models {

// Switches and limits of the configuration that the table windows read.
struct TableFormsConfiguration {
    int maxTableDialogsNumber = 2147483647;
    int maxTableDialogsNumberToEnableLowGraphicsMode = 2147483647;
    bool useAutoAlignmentForNewTables = true;
    bool useCascadeAlignmentAsDefault = true;
    bool quickSeatingEnabled = false;
    std::int64_t quickSeatingAmountInBb = 0;
    bool enableTournaments = true;
    bool enableSitAndGo = true;
};

// A seat record of a table's player list: whose entry sits where.
struct SeatedEntry {
    unsigned playerEntryIdx = 0;
    int seatIdx = 0;
};

// The entries of players in a tournament, as the tournaments store keeps them.
struct TournamentEntries {
    std::vector<Poker::CPlayerInTournamentInfo> entries;
};

// What the table windows and tournament forms need of the data model, the application manager and
// the models QML sees. Models are returned as plain objects owned by the caller; the forms manager
// hands them to forms and decides who keeps them. Start-up installs the implementation; tests fake it.
// GUI thread only.
class ITableFormsHost {
public:
    virtual ~ITableFormsHost() = default;

    virtual TableFormsConfiguration tableFormsConfiguration() const = 0;
    // The logged-in player, for the saved table layouts.
    virtual bool isAuthorized() const = 0;
    virtual std::uint64_t playerId() const = 0;

    // ---- tables store
    virtual std::optional<Poker::CTableInfo> storedTable(std::uint64_t tableId) const = 0;
    virtual std::vector<SeatedEntry> seatedEntries(std::uint64_t tableId) const = 0;
    virtual QString rememberedTablePassword(std::uint64_t tableId) const = 0;
    // The big blind of the table's game rules and the smallest buy-in of its buy-in range.
    virtual std::int64_t bigBlind(const Poker::CTableInfo& table) const = 0;
    virtual std::int64_t minimumBuyIn(std::uint64_t tableId) const = 0;
    // The table's game type is switched on in this client.
    virtual bool isGameTypeEnabled(int gameType) const = 0;
    // True the first time the player opens a game type (it is then remembered).
    virtual bool noteGameTypeOpened(int gameType) = 0;
    virtual QString gameTypeTranslationKey(int gameType) const = 0;

    // ---- games store
    // The player entry a stored hand was played by; empty when the games store does not hold the hand.
    virtual std::optional<unsigned> storedGameEntryIndex(std::uint64_t gameId) const = 0;
    virtual void requestGameReplay(std::uint64_t gameId) = 0;

    // ---- table form models
    virtual QObject* createTableFormModel(std::uint64_t tableId, unsigned playerEntryIdx, bool isReplay) = 0;
    // The player's seat at the model's table; 255 when none, -1 when the object is no table form model.
    virtual int clientSeatIndex(QObject* tableFormModel) const = 0;
    virtual bool requestSitDown(QObject* tableFormModel, int seatIdx, bool isSeatReserved) = 0;
    // The hand a replay model plays; empty when the model has no replaying part.
    virtual std::optional<std::uint64_t> replayingHandId(QObject* tableFormModel) const = 0;
    virtual void replayHand(QObject* tableFormModel, std::uint64_t gameId, bool stopCurrent) = 0;
    virtual void announceGameFirstTimeOpened(QObject* tableFormModel, const QString& gameTypeKey) = 0;
    // Sit-out choices of the model's playing part; false when it has none.
    virtual bool isSitOutAllowed(QObject* tableFormModel, bool nextBigBlind) const = 0;
    virtual void requestSitOut(QObject* tableFormModel, bool nextBigBlind) = 0;

    // ---- low graphics
    virtual bool isLowGraphicsModeEnabled() const = 0;
    virtual bool lowGraphicsModeOption() const = 0;
    virtual void setLowGraphicsModeEnabled(bool enabled) = 0;

    // ---- application manager
    virtual bool requestTableDlgShow(const Poker::CTableInfo& table, unsigned playerEntryIdx, int seatIdx,
                                     const QString& password, QObject* parentForm) = 0;
    virtual bool checkSitDownLimits(const Poker::CTableInfo& table) = 0;
    virtual void requestJoinTable(const Poker::CTableInfo& table, unsigned playerEntryIdx, const QString& password,
                                  std::int64_t cashAmount) = 0;
    virtual void emitNeedTablePassword(std::uint64_t tableId, unsigned playerEntryIdx) = 0;
    // The prize and the possible prizes of a spin-and-go; empty for another tournament.
    virtual std::optional<std::pair<std::int64_t, std::vector<std::int64_t>>> spinPrize(std::uint64_t tournamentId) const = 0;

    // ---- tournaments
    // The tournament's type code ('G' for a sit-and-go); empty when the data model does not hold it.
    virtual std::optional<int> tournamentType(std::uint64_t tournamentId) const = 0;
    virtual bool mayViewTournamentLobby(std::uint64_t tournamentId) = 0;
    virtual QObject* createTournamentRegistrationModel(std::uint64_t tournamentId, QObject* preferredTicket,
                                                       QObject* parent) = 0;
    virtual QObject* createTournamentInfoModel(std::uint64_t tournamentId, QObject* parent) = 0;
    // The logged-in player's entry; empty when the tournaments store has no such entry.
    virtual std::optional<Poker::CPlayerInTournamentInfo> ownTournamentEntry(std::uint64_t tournamentId,
                                                                             unsigned playerEntryIdx) const = 0;
    virtual QObject* createPlayerInTournamentModel(const Poker::CPlayerInTournamentInfo& entry, QObject* parent) = 0;
};

} // namespace Poker::models
