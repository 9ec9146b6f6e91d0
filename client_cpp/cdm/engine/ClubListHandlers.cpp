// The player's clubs and referral links. The owned-clubs and member-clubs lists share the clubs
// store: each answer marks removed only the clubs of its own kind that it no longer lists, so the
// two never drop each other's clubs.

#include "cdm/engine/ClubHandlers.h"

#include "cdm/engine/CClientDataModel.h"
#include "cdm/engine/HandlerFields.h"
#include "cdm/notifications/CNotification.h"

#include <unordered_set>

namespace Poker::cdm::handlers {

namespace {

using Id = CClubsStore::Id;

constexpr int kClubsList = 491;

enum class ListKind { Owned, Member };

// Stores every club of the answer; then, for a list of one kind, marks removed the stored clubs
// of that kind the answer left out. Nothing but a clubsList answer is acted on.
void applyClubsAnswer(CClientDataModel& model, const CMessage& response, const ListKind* kind)
{
    if (response.typeId() != kClubsList)
        return;
    std::unordered_set<Id> received;
    for (const CClubInfo& club : field::list<CClubInfo>(response, "clubs")) {
        model.clubs().upsertClub(club);
        received.insert(club.id);
    }
    if (kind != nullptr) {
        // Copied once, and released before the clubs store is read.
        const Id self = model.account().playerId();
        for (const CClubInfo& club : model.clubs().getClubs()) {
            const bool owned = club.ownerPlayerId == self;
            if (owned == (*kind == ListKind::Owned) && !received.contains(club.id))
                model.clubs().markClubRemoved(club.id);
        }
    }
    model.pushNotification(std::make_unique<CNotification>(ntClubsListChanged));
}

} // namespace

void onOwnedClubsAnswer(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>&,
                        const std::shared_ptr<CMessage>& response, const void*)
{
    constexpr ListKind kind = ListKind::Owned;
    applyClubsAnswer(model, *response, &kind);
}

void onMemberClubsAnswer(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>&,
                         const std::shared_ptr<CMessage>& response, const void*)
{
    constexpr ListKind kind = ListKind::Member;
    applyClubsAnswer(model, *response, &kind);
}

void onClubInfoAnswer(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>&,
                      const std::shared_ptr<CMessage>& response, const void*)
{
    applyClubsAnswer(model, *response, nullptr);
}

void onReferralsList(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    const Id playerId = field::id(*message, "playerId");
    const std::vector<CReferalInfo>& referrals = field::list<CReferalInfo>(*message, "referals");
    const std::vector<CReferalInfo>& referrers = field::list<CReferalInfo>(*message, "referrers");
    if (playerId == 0)
        return;
    CClubsStore& clubs = model.clubs();
    clubs.clearReferrals(playerId);
    for (const CReferalInfo& referral : referrals)
        clubs.addReferral(playerId, referral);
    clubs.clearReferrers(playerId);
    for (const CReferalInfo& referrer : referrers)
        clubs.addReferrer(playerId, referrer);
    model.pushNotification(std::make_unique<CNotification>(ntReferralsChanged, playerId));
}

} // namespace Poker::cdm::handlers
