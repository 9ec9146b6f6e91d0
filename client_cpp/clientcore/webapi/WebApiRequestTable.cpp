#include "clientcore/webapi/WebApiRequestTable.h"

namespace Poker::cc::webapi {

namespace {

using B = Body;
using E = Extraction;
using M = Method;
using Q = Query;

constexpr const char* kInternalPurchase = "in-app-purchase/internal/product/purchase";

constexpr RequestRow kRows[] = {
    {1, "clientapi/users/can-change-nick", nullptr, nullptr, nullptr, M::Get, Q::None, nullptr, B::None, nullptr, E::CanChange},
    {2, "clientapi/users/nickname-availability-check", nullptr, nullptr, nullptr, M::Post, Q::None, nullptr, B::FormRoot, "nick", E::Nickname},
    {3, "clientapi/users/change-nick", nullptr, nullptr, nullptr, M::Post, Q::None, nullptr, B::FormRoot, "nick", E::CanChange},
    {4, "clientapi/friends/count", nullptr, nullptr, nullptr, M::Get, Q::None, nullptr, B::None, nullptr, E::DataNotObject},
    {5, "treasure-chests/info/open-chests", nullptr, nullptr, nullptr, M::Get, Q::None, nullptr, B::None, nullptr, E::Count},
    {6, "regulars/game-environment/settings", nullptr, nullptr, nullptr, M::Post, Q::None, nullptr, B::FormAll, nullptr, E::Nothing},
    {7, "clientapi/player/account-data", nullptr, nullptr, nullptr, M::Get, Q::None, nullptr, B::None, nullptr, E::Data},
    {8, "clientapi/player/set-data", nullptr, nullptr, nullptr, M::Post, Q::None, nullptr, B::FormAll, nullptr, E::Nothing},
    {9, "clientapi/player/resend-phone-number-confirmation-code", nullptr, nullptr, nullptr, M::Get, Q::None, nullptr, B::None, nullptr, E::Messages},
    {10, "clientapi/player/confirm-phone-number", nullptr, nullptr, nullptr, M::Post, Q::None, nullptr, B::FormAll, nullptr, E::Messages},
    {11, "calculate/chance", nullptr, nullptr, nullptr, M::Post, Q::None, nullptr, B::FormAll, nullptr, E::Chance},
    {12, "users/check-lat-long-location", nullptr, nullptr, nullptr, M::Get, Q::All, nullptr, B::None, nullptr, E::LatLong},
    {13, "in-app-purchase/{store}/products", nullptr, nullptr, nullptr, M::Get, Q::None, nullptr, B::None, nullptr, E::Products},
    {14, "in-app-purchase/{store}/transaction/verify", nullptr, nullptr, nullptr, M::Post, Q::None, nullptr, B::FormAll, nullptr, E::ErrorsOnly},
    {15, "clubs/in-app-purchase/{store}/products", nullptr, nullptr, nullptr, M::Get, Q::None, nullptr, B::None, nullptr, E::Products},
    {16, "in-app-purchase/internal/products", "clubs/in-app-purchase/internal/products", "unions/in-app-purchase/internal/products", nullptr, M::Get, Q::PathAll, nullptr, B::None, nullptr, E::Products},
    {17, kInternalPurchase, "clubs/{x1}/in-app-purchase/internal/product/purchase", "unions/{x2}/in-app-purchase/internal/product/purchase", nullptr, M::Post, Q::None, nullptr, B::Multipart, nullptr, E::Purchase},
    {18, "v3/in-app-purchases/store/internal/purchase", nullptr, nullptr, nullptr, M::Post, Q::None, nullptr, B::JsonApi, nullptr, E::Purchase},
    {19, "clubs/{clubId}/in-app-purchase/{store}/transaction/verify", nullptr, nullptr, nullptr, M::Post, Q::None, nullptr, B::FormAll, nullptr, E::ErrorsOnly},
    {20, "users/get-user-balance", nullptr, nullptr, nullptr, M::Get, Q::None, nullptr, B::None, nullptr, E::Balances},
    {21, "users/me/in-app-purchase/purchases", nullptr, nullptr, nullptr, M::Get, Q::None, nullptr, B::None, nullptr, E::Products},
    {22, "notifications/onesignal/device", "notifications/onesignal/device/bind-user", nullptr, nullptr, M::Post, Q::None, nullptr, B::FormAll, nullptr, E::ErrorsOnly},
    {23, "clubs/{clubId}/export/results", nullptr, nullptr, nullptr, M::Post, Q::None, nullptr, B::FormAll, nullptr, E::ErrorsOnly},
    {24, "users/me/features", nullptr, nullptr, nullptr, M::Get, Q::None, nullptr, B::None, nullptr, E::Products},
    {25, "in-app-purchase/internal/products", nullptr, nullptr, "v3/in-app-purchases/products?store=internal&isForClubs=false", M::Get, Q::PathAll, nullptr, B::None, nullptr, E::Products},
    {26, kInternalPurchase, nullptr, nullptr, nullptr, M::Post, Q::None, nullptr, B::Multipart, nullptr, E::Purchase},
    {27, "clubs/in-app-purchase/internal/products", nullptr, nullptr, "v3/in-app-purchases/products?store=internal&isForClubs=true", M::Get, Q::PathAll, nullptr, B::None, nullptr, E::Products},
    {28, "clubs/{x1}/in-app-purchase/internal/product/purchase", nullptr, nullptr, nullptr, M::Post, Q::None, nullptr, B::Multipart, nullptr, E::Purchase},
    {29, "v2/login", nullptr, nullptr, nullptr, M::Post, Q::Named, "identityProvider", B::FormNamed, "accessToken", E::LoginData},
    {30, "devices/{deviceId}/appsflyer/bind", nullptr, nullptr, nullptr, M::Post, Q::None, nullptr, B::FormAll, nullptr, E::Nothing},
    {31, "money/history", nullptr, nullptr, nullptr, M::Get, Q::All, nullptr, B::None, nullptr, E::Items},
    {32, "tfa/type", nullptr, nullptr, nullptr, M::Post, Q::None, nullptr, B::FormAll, nullptr, E::ErrorsOnly},
    {33, "tfa/operations", nullptr, nullptr, nullptr, M::Post, Q::None, nullptr, B::FormAll, nullptr, E::ErrorsOnly},
    {34, "tfa/code/send", nullptr, nullptr, nullptr, M::Post, Q::None, nullptr, B::FormAll, nullptr, E::Tfa},
    {35, "tfa/code/check", nullptr, nullptr, nullptr, M::Post, Q::None, nullptr, B::FormAll, nullptr, E::Tfa},
    {36, "banners/places?include=banner-images", nullptr, nullptr, nullptr, M::Get, Q::None, nullptr, B::None, nullptr, E::Banners},
    {37, "unions/{unionId}/export/results", nullptr, nullptr, nullptr, M::Post, Q::None, nullptr, B::FormAll, nullptr, E::ErrorsOnly},
    {38, "users/me", nullptr, nullptr, nullptr, M::Get, Q::None, nullptr, B::None, nullptr, E::DataOrArray},
    {39, "users/{playerId}/profile", nullptr, nullptr, nullptr, M::Get, Q::None, nullptr, B::None, nullptr, E::DataOrArray},
    {40, "notifications/onesignal/push-notification/opened", nullptr, nullptr, nullptr, M::Post, Q::None, nullptr, B::FormAll, nullptr, E::Nothing},
    {41, "tournaments/{tournamentId}/trophies", nullptr, nullptr, nullptr, M::Get, Q::None, nullptr, B::None, nullptr, E::DataOrArray},
    {42, "casino/category-list", nullptr, nullptr, nullptr, M::Get, Q::None, nullptr, B::None, nullptr, E::DataOrArray},
    {43, "auth/oauth2/logout", nullptr, nullptr, nullptr, M::Post, Q::None, nullptr, B::FormNamed, "accessToken identityProvider", E::ErrorsOrData},
    {44, "users/me/password-restore", nullptr, nullptr, nullptr, M::Post, Q::None, nullptr, B::FormAll, nullptr, E::ErrorsOrData},
    {45, "/tournaments/{x1}/invite", nullptr, nullptr, nullptr, M::Post, Q::None, nullptr, B::FormNamed, "skinKey playerId comment", E::ErrorsOrData},
    {46, "avatars/0", nullptr, nullptr, nullptr, M::Get, Q::None, nullptr, B::None, nullptr, E::DataOrArray},
    {47, "v2/users/me/balance", nullptr, nullptr, nullptr, M::Get, Q::None, nullptr, B::None, nullptr, E::DataOrArray},
    {48, "{endpoint}", nullptr, nullptr, nullptr, M::ByExtra1, Q::GetChildren, nullptr, B::PostChildren, nullptr, E::Raw},
};

static_assert(sizeof(kRows) / sizeof(kRows[0]) == 48);

constexpr bool rowsInTypeOrder()
{
    for (int i = 0; i < 48; ++i)
        if (kRows[i].type != i + 1)
            return false;
    return true;
}
static_assert(rowsInTypeOrder(), "row i holds type i + 1");

} // namespace

const RequestRow* requestRow(int type) { return type >= 1 && type <= 48 ? &kRows[type - 1] : nullptr; }

} // namespace Poker::cc::webapi
