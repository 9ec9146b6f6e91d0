#pragma once

class QJsonObject;

namespace Poker::cc {

class CWebServicesDataItem;
class CWebServicesRequestor;

// A receiver of web-API results. Every request that was started gets one start and one finish
// call with the id that executeRequest returned. Receivers remove themselves before they go.
class IWebServicesRequestorEvents {
public:
    // True: results come as the raw JSON object instead of a value tree.
    virtual bool needsRawJsonResponse() { return false; }
    virtual void webServiceRequestDidStart(CWebServicesRequestor&, int /*type*/, int /*id*/) {}
    virtual void webServiceRequestDidFinishWithJson(CWebServicesRequestor&, int /*type*/, int /*id*/, bool /*succeeded*/,
                                                    const QJsonObject& /*response*/)
    {
    }
    virtual void webServiceRequestDidFinish(CWebServicesRequestor&, int /*type*/, int /*id*/, bool /*succeeded*/,
                                            const CWebServicesDataItem& /*result*/)
    {
    }

protected:
    ~IWebServicesRequestorEvents() = default;
};

} // namespace Poker::cc
