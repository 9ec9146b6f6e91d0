#pragma once

#include "PracticeTypes.h"

#include <functional>

namespace Poker {
class CMessage;
class CMessageFactory;
} // namespace Poker

namespace velmora::testserver {

class CPracticeHandBook;

// Answers the requests for the logged-in player's past hands from the hand book: the hands list
// (GetHandsHistory), the hands list for replays (GetHandsListForReplay, paged) and one hand's
// replay (GetGameReplay). A player sees only the hands dealt to them, with the cards they saw;
// anything else is refused with a Result. False for any other message.
bool answerHandHistoryRequest(const CPracticeHandBook& book, const Poker::CMessageFactory& factory,
                              practice::PlayerId player, const Poker::CMessage& request,
                              const std::function<void(Poker::CMessage&)>& send);

} // namespace velmora::testserver
