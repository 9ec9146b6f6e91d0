#pragma once

#include "cdm/engine/HandlerTable.h"
#include "cdm/notifications/NotificationType.h"

#include <memory>

namespace Poker::cdm::handlers {

// The club and club-union messages (ClubHandlers.cpp): members, requests, tables, tournaments,
// balances and the three table notices. Each store operation takes its store's lock for itself;
// no handler holds one store's lock while it calls another store or posts.
void onClubMembersList(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onClubMembershipRequestList(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onClubTablesList(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onUpdateTableForClubAnswer(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& request,
                                const std::shared_ptr<CMessage>& response, const void* requester);
void onClubTableParticipationRequestList(CClientDataModel& model, CServerCB* server,
                                         const std::shared_ptr<CMessage>& message);
void onClubTableParticipationRequestNotify(CClientDataModel& model, CServerCB* server,
                                           const std::shared_ptr<CMessage>& message);
void onClubTournamentRegistrationRequestList(CClientDataModel& model, CServerCB* server,
                                             const std::shared_ptr<CMessage>& message);
void onClubTournamentsList(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onClubOwnerHistory(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onClubBalance(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onClubPlayerBalance(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onClubUnionBalance(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onClubUnionJackpotBalance(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onClubUnionList(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onClubUnionMembersList(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onClubUnionMembershipDecision(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
void onClubUnionMembershipRequestList(CClientDataModel& model, CServerCB* server,
                                      const std::shared_ptr<CMessage>& message);
// ClubGameDoneNotification, ClubCashToTableNotification, ClubCashFromTableNotification: the
// notification of the given type with the club, union and table ids.
template <int Type>
void onClubTableNotice(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);

// The player's clubs and referrals (ClubListHandlers.cpp).
void onOwnedClubsAnswer(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& request,
                        const std::shared_ptr<CMessage>& response, const void* requester);
void onMemberClubsAnswer(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& request,
                         const std::shared_ptr<CMessage>& response, const void* requester);
void onClubInfoAnswer(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& request,
                      const std::shared_ptr<CMessage>& response, const void* requester);
void onReferralsList(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);

} // namespace Poker::cdm::handlers
