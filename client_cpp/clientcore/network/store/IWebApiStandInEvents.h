#pragma once

// Part of the web-API requestor stand-in (see WebServicesStandIn.h); kept free of the base
// headers so that QObject classes can implement it.

namespace Poker::cc {

class CJsonNode;
class CWebApiStandIn;

class IWebApiStandInEvents {
public:
    virtual void webServiceRequestDidFinish(CWebApiStandIn& requestor, int requestType, int requestId,
                                            bool succeeded, const CJsonNode& response) = 0;

protected:
    ~IWebApiStandInEvents() = default;
};

enum WebRequestType : int {
    wrCheckLatLongLocation = 12,
    wrStoreProducts = 13,
    wrVerifyStoreTransaction = 14,
    wrClubStoreProducts = 15,
    wrPurchaseStoreInternal = 18,
    wrVerifyClubStoreTransaction = 19,
    wrProducts = 25,
    wrClubProducts = 27,
};

} // namespace Poker::cc
