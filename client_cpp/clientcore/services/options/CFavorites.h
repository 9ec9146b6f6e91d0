#pragma once

#include "base/CStringUtf8.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>

namespace Poker::cc {

class IPlayerOptionRequests;

// Favourite tables: ids kept on the server as "FavoriteTable", ascending, joined with ";".
class CFavoriteTables {
public:
    // Rebuilds the set from a server value; an empty value falls back to the local setting of
    // older versions. A piece that is not a number ends the reading.
    void load(const vex::base::CStringUtf8& text);
    vex::base::CStringUtf8 toText() const;
    const std::set<std::uint64_t>& ids() const { return m_ids; }
    std::set<std::uint64_t>& ids() { return m_ids; }

private:
    std::set<std::uint64_t> m_ids;
};

// Favourite seats: seat key -> seat index, kept on the server as "FavoriteSeat", "key:index"
// entries in ascending key order separated by one blank.
class CFavoriteSeats {
public:
    static constexpr std::uint64_t kNoSeat = 255;

    // Rebuilds the map like `CFavoriteTables::load`; malformed entries are skipped.
    void load(const vex::base::CStringUtf8& text);
    vex::base::CStringUtf8 toText() const;
    const std::map<std::int32_t, std::uint64_t>& seats() const { return m_seats; }
    std::map<std::int32_t, std::uint64_t>& seats() { return m_seats; }

private:
    std::map<std::int32_t, std::uint64_t> m_seats;
};

// The player's favourites and their upkeep: every change sends the whole option to the server.
// `onTableChanged` stands for the "favourites changed" notification of the given table. GUI thread.
class CFavorites {
public:
    CFavorites(IPlayerOptionRequests& requests, std::function<void(std::uint64_t tableId)> onTableChanged);

    void addFavoriteTable(std::uint64_t tableId);
    void removeFavoriteTable(std::uint64_t tableId);
    bool isFavoriteTable(std::uint64_t tableId) const { return m_tables.ids().count(tableId) != 0; }
    // 255 removes the key's entry; the option is sent either way.
    void setFavoriteSeat(std::int32_t seatKey, std::uint64_t seatIndex);
    std::uint64_t favoriteSeat(std::int32_t seatKey) const;

    CFavoriteTables& tables() { return m_tables; }
    CFavoriteSeats& seats() { return m_seats; }

private:
    void tablesChanged(std::uint64_t tableId);

    IPlayerOptionRequests& m_requests;
    std::function<void(std::uint64_t)> m_onTableChanged;
    CFavoriteTables m_tables;
    CFavoriteSeats m_seats;
};

} // namespace Poker::cc
