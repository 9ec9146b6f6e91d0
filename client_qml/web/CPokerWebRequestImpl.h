#pragma once

#include "clientcore/webapi/IWebServicesRequestorEvents.h"

#include <QJsonObject>
#include <QString>

namespace Poker::cc {
class CWebServicesDataItem;
}

namespace Poker::ui {

class CPokerWebRequest;

// The state of a web request; without a requestor the operations do nothing.
class CPokerWebRequestBaseImpl {
public:
    virtual ~CPokerWebRequestBaseImpl() = default;
    virtual void performRequest() {}
    virtual void performGetRequest(const QJsonObject& /*queryData*/) {}
    virtual void performPostRequest(const QJsonObject& /*queryData*/, const QJsonObject& /*formData*/) {}

    QString endpoint;
    QJsonObject queryData;
    QJsonObject formData;
    int method = 0;
    bool running = false;
};

// Sends through the web-services requestor and hands the reply of the latest send to its owner.
class CPokerWebRequestRealImpl : public CPokerWebRequestBaseImpl, public cc::IWebServicesRequestorEvents {
public:
    CPokerWebRequestRealImpl(CPokerWebRequest& owner, cc::CWebServicesRequestor* requestor);
    ~CPokerWebRequestRealImpl() override;

    void performRequest() override;
    void performGetRequest(const QJsonObject& queryData) override;
    void performPostRequest(const QJsonObject& queryData, const QJsonObject& formData) override;

    bool needsRawJsonResponse() override { return true; }
    void webServiceRequestDidFinishWithJson(cc::CWebServicesRequestor& requestor, int type, int id, bool succeeded,
                                            const QJsonObject& response) override;

    // The parameter tree of a custom-endpoint request.
    static cc::CWebServicesDataItem parameters(const QString& endpoint, const QJsonObject& queryData,
                                               const QJsonObject& formData);

private:
    bool sendRequest(int method, const QJsonObject& queryData, const QJsonObject& formData);

    CPokerWebRequest& m_owner;
    cc::CWebServicesRequestor* m_requestor;
    int m_pendingRequestId = 0;
};

} // namespace Poker::ui
