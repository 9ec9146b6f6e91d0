#pragma once

#include "base/CStringUtf8.h"
#include "protocol/records/CPlayerOptionInfo.h"

#include <vector>

namespace Poker::cc {

// The request message of the custom options ("CustomOptionsQuery") and its operations.
struct PlayerOptionQuery {
    static constexpr int kType = 385;
    static constexpr unsigned kRead = 71;
    static constexpr unsigned kSave = 73;
    static constexpr unsigned kDelete = 82;
};

// The server's custom options of the logged-in player, as the data model's senders reach them
// ("CustomOptionsQuery": read, save, delete). Requests are not awaited; the answers come back as
// notifications. Unless a form says otherwise, a request carries the manager's own notification
// receiver as requester, so that its answer reaches the option bookkeeping.
class IPlayerOptionRequests {
public:
    virtual ~IPlayerOptionRequests() = default;
    virtual void requestSetPlayerOption(const vex::base::CStringUtf8& key, const vex::base::CStringUtf8& value) = 0;
    virtual void requestDeletePlayerOption(const vex::base::CStringUtf8& key) = 0;
    // `withRequester` false sends without a requester: nobody hears the answer.
    virtual void requestSavePlayerOptions(const std::vector<CPlayerOptionInfo>& options, bool withRequester) = 0;
    virtual void requestDeletePlayerOptions(const std::vector<vex::base::CStringUtf8>& keys, bool withRequester) = 0;
    virtual void requestPlayerOptions(const std::vector<vex::base::CStringUtf8>& keys) = 0;
};

} // namespace Poker::cc
