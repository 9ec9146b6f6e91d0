#pragma once

#include "clientcore/network/INetworkClientEvents.h"

namespace Poker::cc {

// The receiver of the address-resolver report: the answer is only logged, nothing is retried.
class CAddressResolverReport final : public INetworkClientEvents {
public:
    ~CAddressResolverReport() = default;
    void onRequestFinished(CNetworkClient& client, const CNetworkRequest& request, bool succeeded,
                           const vex::base::CStringUtf8& text) override;
    bool isSuccessfulResponse(const vex::base::CStringUtf8&) override { return true; }
};

} // namespace Poker::cc
