// Message types of the catalogue: results, chat, play, table selection, connection and login messages.
// Each type lists its fields in wire order.
#include "protocol/catalogue/CatalogueFamilies.h"
#include "protocol/catalogue/RecordKinds.h"
#include "protocol/catalogue/SessionAndTableRows.h"

namespace Poker::catalogue {

namespace {
using namespace session;

constexpr MessageRow kTypes[] = {
    {1, "Result", kResult},
    {120, "Server Result", kServer_Result},
    {0, "Chat", kChat},
    {429, "InterserverChat", kInterserverChat},
    {202, "WebApiTableChat", kWebApiTableChat},
    {13, "Play", kPlay},
    {307, "PlayEx", kPlayEx},
    {9, "SelectTable", kSelectTable},
    {668, "SubscribeTable", kSubscribeTable},
    {10, "LeaveTable", kLeaveTable},
    {227, "LeaveTableWithoutUnsubsribe", kLeaveTableWithoutUnsubsribe},
    {22, "GameState", kGameState},
    {3, "ConnectionOpened", kConnectionOpened},
    {2, "ConnectionClosed", kConnectionClosed},
    {25, "ConnectionClosedConfirm", {}},
    {5, "Logout", {}},
    {638, "GameServerSoftLogout", {}},
    {4, "Login", kLogin},
    {11, "SitDown", kSitDown},
    {12, "JoinWaitList", kJoinWaitList},
    {14, "GetTableState", kGetTableState},
    {23, "TableState", kTableState},
    {15, "GetTablesList", kGetTablesList},
    {24, "TablesList", kTablesList},
    {50, "GameServer", kGameServer},
    {656, "CheckLoginNonStrict", kCheckLoginNonStrict},
    {59, "VerifyLogin", kVerifyLogin},
    {71, "LoginVerified", kLoginVerified},
    {72, "LoginFailed", kLoginFailed},
    {16, "GoToAway", kGoToAway},
    {17, "ReturnFromAway", kReturnFromAway},
};
} // namespace

std::span<const MessageRow> sessionAndTableMessages()
{
    return kTypes;
}

} // namespace Poker::catalogue
