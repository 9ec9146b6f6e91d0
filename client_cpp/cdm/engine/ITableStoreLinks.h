#pragma once

#include "base/CStringUtf8.h"
#include "protocol/records/CTableInfo.h"
#include "protocol/records/CTableInfoPermanent.h"
#include "protocol/records/CTableInfoState.h"
#include "protocol/records/CTablePlayerInfo.h"

#include <cstdint>
#include <vector>

namespace Poker::cdm {

// What the table senders, the table handlers and the game-state intake read from and write to
// the tables store (and the two stores that hold tables of clubs and tournaments). Every default
// is the "nothing known" answer: readers give a default record, an empty list, false or 0;
// writers do nothing. The tables store overrides what it owns when it is wired in through
// CClientDataModel::setStoreLinks. An implementation takes its own lock per call and never calls
// back into the data model.
class ITableStoreLinks {
public:
    virtual ~ITableStoreLinks() = default;

    // Flag 0x100 of a table's description: a fast-fold table, whose players move between tables
    // of a pool.
    static bool isFastFold(const CTableInfoPermanent& description) noexcept
    {
        return (description.flags & 0x100u) != 0;
    }

    // The accepted exchange rate remembered for a table, sent again when the player returns.
    struct AcceptedRate {
        bool present = false;
        std::uint64_t srcCurrencyId = 0;
        std::int64_t rate = 0;
        std::uint32_t precision = 0;
    };

    // ---- description and state
    virtual CTableInfoPermanent getTableDescription(std::uint64_t /*tableId*/) const { return {}; }
    virtual void setTableDescription(std::uint64_t /*tableId*/, const CTableInfoPermanent& /*description*/) {}
    virtual CTableInfoState getTableState(std::uint64_t /*tableId*/) const { return {}; }
    virtual void setTableState(std::uint64_t /*tableId*/, const CTableInfoState& /*state*/) {}
    virtual void setCashAmounts(std::uint64_t /*tableId*/, std::int64_t /*min*/, std::int64_t /*max*/,
                                std::int64_t /*average*/)
    {
    }
    virtual void applyTableInfo(const CTableInfo& /*table*/) {}
    virtual void applyTableInfoAndMark(const CTableInfo& /*table*/, bool /*stale*/) {}
    virtual void setMixedGameDescription(std::uint64_t /*tableId*/, int /*gameType*/, int /*potType*/,
                                         std::int64_t /*smallBlind*/, std::int64_t /*bigBlind*/,
                                         std::int64_t /*maxBetThreshold*/)
    {
    }

    // ---- players
    virtual std::vector<CTablePlayerInfo> getSeatedPlayers(std::uint64_t /*tableId*/) const { return {}; }
    virtual void setSeatedPlayers(std::uint64_t /*tableId*/, const std::vector<CTablePlayerInfo>& /*players*/) {}
    // Refreshes the players already listed and appends the new ones; removes none.
    virtual void mergeSeatedPlayers(std::uint64_t /*tableId*/, const std::vector<CTablePlayerInfo>& /*players*/) {}
    virtual void setWaitingPlayers(std::uint64_t /*tableId*/, const std::vector<CTablePlayerInfo>& /*players*/) {}
    virtual void removeSelfFromWaitingList(std::uint64_t /*tableId*/) {}

    // ---- the player's stay
    virtual bool isTableClosed(std::uint64_t /*tableId*/) const { return false; }
    virtual void markStale(std::uint64_t /*tableId*/) {}
    virtual void markClosed(std::uint64_t /*tableId*/) {}
    virtual void setTablePassword(std::uint64_t /*tableId*/, const vex::base::CStringUtf8& /*password*/) {}
    virtual void setAcceptedExchangeRate(std::uint64_t /*tableId*/, const AcceptedRate& /*rate*/) {}
    virtual AcceptedRate getAcceptedExchangeRate(std::uint64_t /*tableId*/) const { return {}; }

    // ---- the table's games, oldest first, per player entry
    virtual std::uint64_t findLastGameId(std::uint64_t /*tableId*/, std::uint64_t /*entryIdx*/,
                                         bool /*completeOnly*/) const
    {
        return 0;
    }
    virtual void addGameId(std::uint64_t /*tableId*/, std::uint64_t /*entryIdx*/, std::uint64_t /*gameId*/) {}

    // ---- clubs and tournaments holding the table: the owner's id, 0 when none held it
    virtual std::uint64_t releaseClubTable(std::uint64_t /*tableId*/) { return 0; }
    virtual std::uint64_t releaseTournamentTable(std::uint64_t /*tableId*/) { return 0; }
};

} // namespace Poker::cdm
