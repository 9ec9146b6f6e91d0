#include "protocol/converters/PermissionTable.h"

#include "base/Format.h"
#include "protocol/converters/GameTypeTables.h"

#include <array>
#include <vector>

namespace Poker {

namespace {

// The named permissions, in the order the server's vocabulary lists them.
constexpr CValueTextConverter::TableRow kPermissionRows[] = {
    {34, "system.tournament.cancel", "Cancel tournament"},
    {35, "system.tournament.update", "Update tournament info"},
    {61, "system.player.kick", "Kick player from server"},
    {62, "system.player.ban", "Ban player"},
    {63, "system.player.unban", "Unban player"},
    {91, "system.lobbychat.send", "Send message to lobby chat"},
    {94, "system.lobbychat.show", "Show lobby chat"},
    {92, "system.server.stop", "Stop server"},
    {93, "system.maintenance.start", "Start maintenance mode"},
    {95, "system.player-country.show", "Allow show players country and flags"},
    {96, "system.cashier.status.show", "Allow to show the cashier status"},
    {101, "system.casino.show", "Show Casino tab button"},
    {103, "system.promo.show", "Show Promo tab button"},
    {102, "system.sports.show", "Show Sports book tab button"},
    {104, "system.mini-games.show", "Show Mini Games panel"},
    {105, "system.cash-tables.show", "Show Cash tables tab button"},
    {106, "system.fastfold-tables.show", "Show Rapid tables tab button"},
    {107, "system.sheduled-tournaments.show", "Show MTT tournaments tab button"},
    {108, "system.manual-tournaments.show", "Show manual tournaments"},
    {109, "system.sitandgo-tournaments.show", "Show SnG tournaments tab button"},
    {110, "system.spin-tournaments.show", "Show Spin tournaments tab button"},
    {111, "system.jackpot.show", "Show jackpot banner on lobby and tables"},
    {112, "system.tickets-list.show", "Show tournament tickets list"},
    {100, "system.cashier.show", "Show cashier dialog"},
    {114, "system.cashier.exchange.show", "Show Exchange tab in Cashier"},
    {115, "system.cashier.deposit.show", "Show Deposit tab in Cashier"},
    {116, "system.cashier.cashout.show", "Show Cashout tab in Cashier"},
    {117, "system.cashier.transfer.show", "Show Transfer tab in Cashier"},
    {118, "system.cashier.history.show", "Show History tab in Cashier"},
    {119, "system.cashier.redeem.show", "Show Redeem tab in Cashier"},
    {129, "system.cashier.cashout.cancel", "Enable cashout cancel in Cashier"},
    {120, "system.table-settings.show", "Show Table settings panel"},
    {121, "system.tournament-settings.show", "Show Tournament settings panel"},
    {122, "system.chat-settings.show", "Show Chat settings panel"},
    {123, "system.table-themes-settings.show", "Show Table themes settings panel"},
    {124, "system.hot-keys-settings.show", "Show Hot keys settings panel"},
    {125, "system.rates-slider-settings.show", "Show Rates slider settings panel"},
    {126, "system.quick-seating-settings.show", "Show Buy-in/rebuy settings panel"},
    {127, "system.sound-settings.show", "Show Sound settings panel"},
    {128, "system.client-system-settings.show", "Show System settings panel"},
    {130, "system.account.info.show", "Show Account Info panel"},
    {131, "system.account.change-password.show", "Show Change password panel"},
    {132, "system.account.change-address.show", "Show Change address panel"},
    {133, "system.account.verification.show", "Show Verification panel"},
    {134, "system.account.2fa.show", "Show 2FA settings panel"},
    {135, "system.account.responsible-gaming.show", "Show Responsible Gaming panel"},
    {136, "system.account.predefined-avatar.show", "Show Predefined tab on Change avatar panel"},
    {137, "system.account.custom-avatar.show", "Show Custom tab on Change avatar panel"},
    {138, "system.account.referral-program.show", "Show Referral Program panel"},
    {139, "system.main-lobby.show", "Show main lobby"},
    {140, "system.account.change-email.show", "Show Change email panel"},
    {141, "system.account.change-phone.show", "Show Change phone number panel"},
    {142, "system.my-games.hand-history.show", "Allows to show hand history (including Results, Tournaments, Cash Hands)"},
    {143, "system.my-games.statistics.show", "Allows to show statistics of player's games"},
    {144, "system.my-games.casino.show", "Allows to show casino games history"},
    {499, "system.player-transaction-permission.same-skin", "Allows to make transactions to players with same skin"},
    {500, "system.player-transaction-permission.another-skin", "Allows to make transactions to players with another skin"},
    {145, "system.video-chat-settings.show", "Allows to show video chat settings"},
    {150, "system.internal-store.show", "Allows to show store"},
    {151, "system.aof.show", "Show AoF tab button"},
    {152, "system.clubs.show", "Allows to show clubs tab"},
    {97, "system.leaderboards.show", "Allows to show leaderboards"},
    {98, "system.system.sports.bet", "Allows placing bets on sporting events"},
    {153, "system.get-rubies.show", "Allows to show get rubies subsection"},
    {99, "system.player.register", "System player register"},
    {1001, "table.show.inlist", "Make table visible in tables list"},
    {1002, "table.select", "Allow subscribe to table as observer"},
    {1003, "table.sitdown", "Allow sit down to table"},
    {1004, "table.start", "Allow start table"},
    {1005, "table.stop", "Allow stop table"},
    {1006, "table.pause", "Allow pause table"},
    {1007, "table.chat.send-message", "Allow send message to table chat"},
    {1008, "table.chat.send-fast-message", "Allow send fast message to table chat"},
    {1009, "table.chat.send-emoji-message", "Allow send emoji message to table chat"},
    {1010, "table.replay.show-all-cards", "Allow show all players cards in replay of cash table game"},
    {1011, "table.throw.emoji", "Allow throw emoji to other seat on table"},
    {1012, "table.player-session-statistic", "Allow get player session statistic"},
    {1013, "table.emoji-offer-show", "Allow emoji offers at a table"},
    {2001, "tournament.show.inlist", "Make tournament visible in tournaments list"},
    {2002, "tournament.register", "Allow register in tournament"},
    {2003, "tournament.unregister", "Allow unregister from tournament"},
    {2004, "tournament.pause", "Allow pause tournament"},
    {2005, "tournament.view.lobby", "Allow view tournament lobby info"},
    {2006, "tournament.select.tables", "Allow select and open tournament tables"},
    {2007, "tournament.replay.show-all-cards", "Allow show all players cards in replay of tournament game"},
    {2008, "tournament.throw.emoji", "Allow throw emoji to other seat on tournament table"},
    {2009, "tournament.chat.send-message", "Allow send message to tournament table chat"},
    {2010, "tournament.chat.send-fast-message", "Allow send fast message to tournament table chat"},
    {2011, "tournament.chat.send-emoji-message", "Allow send emoji message to tournament table chat"},
    {2012, "tournament.player-session-statistic", "Allow get player session statistic"},
    {3001, "casino-game-group.hide-games", "Allows to show tables which are in specified game group"},
    {3002, "casino-game-group.free-play", "Allows free play for specified game group"},
    {3003, "casino-game-group.real-play", "Allows real play for specified game group"},
    {146, "system.clubs.create-club", "Create club"},
    {147, "system.clubs.create-table", "Create club table"},
    {148, "system.clubs.create-tournament", "Create club tournament"},
    {149, "system.clubs.create-union", "Create clubs union"},
};

// A game's lobby tab is shown when the player holds this offset plus the game type value.
constexpr std::uint32_t kGameTabPermissionOffset = 200;
// The composed tab permissions stay inside their own range; no game type can push one into
// the table or tournament permissions.
constexpr std::uint32_t kLastGameTabPermission = 399;

constexpr std::array<std::int32_t, 50> makeGameTabGameTypes()
{
    std::array<std::int32_t, 50> types{34, 35, 54, 55};
    for (std::int32_t i = 0; i < 46; ++i)
        types[static_cast<std::size_t>(4 + i)] = 63 + i;
    return types;
}

const std::vector<CValueTextConverter::Item>& permissionItems()
{
    static const std::vector<CValueTextConverter::Item> items = CValueTextConverter::itemsOf(kPermissionRows);
    return items;
}

} // namespace

const std::array<std::int32_t, 50> kGameTabGameTypes = makeGameTabGameTypes();

std::optional<std::int32_t> gameTabPermission(std::int32_t gameType) noexcept
{
    const std::uint32_t permission = static_cast<std::uint32_t>(gameType) + kGameTabPermissionOffset;
    if (permission > kLastGameTabPermission)
        return std::nullopt;
    return static_cast<std::int32_t>(permission);
}

CValueTextConverter& permissionConverter()
{
    static CValueTextConverter converter("unknown permission", "CPermissionConverter", false);
    return converter;
}

void registerPermissionTable()
{
    std::vector<CValueTextConverter::Item> items = permissionItems();
    items.reserve(items.size() + kGameTabGameTypes.size());
    for (const std::int32_t gameType : kGameTabGameTypes) {
        const auto permission = gameTabPermission(gameType);
        if (!permission)
            break; // the set is ascending: no later game type fits either
        const CValueTextConverter::Item game = gameTypeConverter().findByValue(gameType);
        items.emplace_back(*permission, vex::base::format("system.%1.show", game.key),
                           vex::base::format("Show tab with game '%1'", game.text));
    }
    permissionConverter().addItems(items);
}

} // namespace Poker
