#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <memory>

namespace Poker::cc {
class CWebServicesRequestor;
}

namespace Poker::ui {

class CPokerWebRequestBaseImpl;

// Lets QML call any endpoint of the web API: an endpoint path, a method, JSON objects for the query
// and the form; the reply comes back as a JSON object. Requests go through the application's
// web-services requestor as custom-endpoint requests. Only the latest send is awaited.
class CPokerWebRequest : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString endpoint READ endpoint WRITE setEndpoint NOTIFY endpointChanged)
    // A PokerWebRequestTypes.MethodType value.
    Q_PROPERTY(int method READ method WRITE setMethod NOTIFY methodChanged)
    Q_PROPERTY(QJsonObject queryData READ queryData WRITE setQueryData NOTIFY queryDataChanged)
    Q_PROPERTY(QJsonObject formData READ formData WRITE setFormData NOTIFY formDataChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    // The methods of PokerWebRequestTypes that the model and the plain sends use.
    enum : int { RequestGet = 0, RequestPost = 1 };

    explicit CPokerWebRequest(QObject* parent = nullptr);
    ~CPokerWebRequest() override;

    // The requestor that new requests send through; set by the application core at start-up.
    static void setDefaultRequestor(cc::CWebServicesRequestor* requestor);
    static cc::CWebServicesRequestor* defaultRequestor();

    QString endpoint() const;
    int method() const;
    QJsonObject queryData() const;
    QJsonObject formData() const;
    bool running() const;
    void setEndpoint(const QString& endpoint);
    void setMethod(int method);
    void setQueryData(const QJsonObject& data);
    void setFormData(const QJsonObject& data);

public slots:
    void performRequest();
    void performGetRequest(const QJsonObject& queryData);
    void performGetRequest() { performGetRequest(QJsonObject()); }
    void performPostRequest(const QJsonObject& queryData, const QJsonObject& formData);
    void performPostRequest(const QJsonObject& queryData) { performPostRequest(queryData, QJsonObject()); }
    void performPostRequest() { performPostRequest(QJsonObject(), QJsonObject()); }

signals:
    void endpointChanged();
    void methodChanged();
    void runningChanged();
    void queryDataChanged();
    void formDataChanged();
    void responceReceived(const QJsonObject& response);
    void performError(const QString& error);

private:
    std::unique_ptr<CPokerWebRequestBaseImpl> m_backend;
};

} // namespace Poker::ui
