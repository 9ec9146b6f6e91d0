#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace Poker::cc {

// The table facts the opening, seating and tournament flows decide by.
struct FlowTable {
    static constexpr std::uint32_t kPasswordProtected = 1u << 0;
    static constexpr std::uint32_t kStraddleAllowed = 1u << 5;
    static constexpr std::uint32_t kFastFold = 1u << 8;
    static constexpr std::uint32_t kAllInOrFold = 1u << 10;

    std::uint64_t id = 0;
    std::uint64_t tournamentId = 0; // 0: a cash table
    std::uint32_t flags = 0;
    int gameType = 'H';
    int potType = 'U';
    int moneyType = 'P';
    int maxPlayers = 6;
    std::uint64_t templateTableId = 0;
    int balancedMode = '_'; // 'P': a play-now pool table
    int gpsRestrictionMode = '_';
    int runItTwiceMode = '_';
    QString tag;
    bool requirePlayerTag = false;
    QString name;
    std::int64_t bigBlind = 2;

    bool has(std::uint32_t flag) const { return (flags & flag) != 0; }
    bool isFastFold() const { return has(kFastFold); }
    bool isPlayNow() const { return balancedMode == 'P'; }
};

// The tournament facts the tournament flows decide by.
struct FlowTournament {
    std::uint64_t id = 0;
    int type = 'T';              // 'G': sit-and-go
    int state = 'G';             // 'P' preseating, 'S' seating, 'R' running ...
    int prizeDistribution = '_'; // 'P': spin-and-go
    bool isReEntry = false;
    std::uint32_t reEntryTimeLimit = 0;
    std::int64_t spinTotalPrizeAmount = 0;
    int numPlayers = 0; // registered players
    std::int64_t buyIn = 0;
    int moneyType = 'P';
    QString name{};

    bool isSpinAndGo() const { return type == 'G' && prizeDistribution == 'P'; }
    // Preseating, seating or running.
    bool isUnderway() const { return state == 'P' || state == 'S' || state == 'R'; }
};

// One entry of a player in a tournament's player list (places are 0-based; -1 outLevel: still playing).
struct FlowTournamentEntry {
    std::uint64_t playerId = 0;
    unsigned entryIdx = 0;
    int outLevel = -1;
    int place = -1;
    int placeTo = -1;
    bool withTicket = false;
    QString displayName{};
};

// Whether the player may buy in again after an entry ended.
struct FlowReEntryStatus {
    bool periodActive = false;
    bool allowedPersonal = false;
};

// Permissions of a table or tournament the flows ask for.
enum TournamentPermission : int {
    kPermissionTableSelect = 1002,
    kPermissionTournamentRegister = 2002,
    kPermissionTournamentViewLobby = 2005,
    kPermissionTournamentSelectTables = 2006,
};

// The kinds of item the player holds permissions of, by their item type.
enum class PermissionItem : std::uint32_t {
    Table = 2,
    Tournament = 3,
};

// The player's balance in a table's money type and the table's buy-in range.
struct QuickSeatingFacts {
    std::int64_t balance = 0;
    std::int64_t minBuyIn = 0;
    std::int64_t maxBuyIn = 0;
};

// Windows of cash tables where the player holds a seat.
struct SeatCounts {
    int ordinary = 0;
    int rapid = 0;
    int total = 0;
};

// The switches and limits of the configuration the flows read; 2147483647 means no limit.
struct FlowSettings {
    static constexpr int kNoLimit = 2147483647;

    bool enableTournaments = true;
    bool enableSitAndGo = true;
    bool enableRapidPoker = true;
    bool enableAllInOrFold = true;
    bool showBuyInBeforeOpenPlayNowTable = false;
    bool useGeoLocationReporting = false;
    bool useGeoLocationStartAtTableOpen = false;
    bool useGeoLocationStartAtLogin = false;
    bool disableCurrencyExchangeForBuyIn = false;
    int maxSittingDownOrdinalCashTablesNumber = kNoLimit;
    int maxSittingDownRapidCashTablesNumber = kNoLimit;
    int maxSittingDownTotalCashTablesNumber = kNoLimit;
    int maxSpinAndGoRegistrationsNumber = kNoLimit;
    bool useDontConfirmTournamentStart = false;
    bool useWebengage = false;
    bool autoOpenDesktopLoginDialog = true;
    bool autoOpenMobileLoginDialog = true;
    bool isDesktop = true;
    bool requireSetDisplayNameIfEmpty = false;
};

// Whether tournaments of the type are switched on: sit-and-gos ('G') and the others each have
// their switch; an unknown tournament counts as not a sit-and-go.
inline bool tournamentKindEnabled(const FlowSettings& settings, int tournamentType)
{
    return tournamentType == 'G' ? settings.enableSitAndGo : settings.enableTournaments;
}

// The player's game options the flows read: the standing auto-action choices sent when sitting
// down and the quick seating at play-now tables.
struct FlowGameOptions {
    bool autoPostBlinds = false;
    bool autoPostAnte = false;
    bool autoMuck = false;
    bool runItTwice = false;
    bool autoStraddle = false;
    bool noStraddle = false;
    // Play-now tables: seated at once with this many big blinds when the balance allows.
    bool quickSeatingEnabled = false;
    std::int64_t quickSeatingAmountInBb = 0;
};

// A table where the player sits, with the player's entries at it (a player-tables lookup).
struct PlayerTable {
    std::uint64_t tableId = 0;
    std::vector<unsigned> entries;
};

// One table and seat of a play-now answer.
struct FlowTableSeat {
    std::uint64_t tableId = 0;
    int seatIdx = 255;
};

// A play-now answer with what its request asked for.
struct PlayNowAnswer {
    bool success = false;
    QString text;
    std::vector<FlowTableSeat> tableSeats;
    bool isLowCash = false;
    bool withSitdown = false; // of the request
    QString strategy;         // of the request: "Name=value" parts separated by ";"
};

// A failed login's answer (Result 1, LoginResult 829 or LoginResultNeedAcceptTermsOfUse 965).
struct LoginAnswer {
    int answerType = 1;
    int resultCode = 0;
    QString contentRef{};
    QString version{};
    std::uint64_t termsId = 0;
    bool majorChanges = false;
};

} // namespace Poker::cc
