#include "WebTestClasses.h"

#include "../../../client_cpp/clientcore/tests/network/TestHttpServer.h"

#include "clientcore/network/CNetworkClient.h"
#include "clientcore/webapi/CWebServicesRequestor.h"
#include "clientcore/webapi/IWebApiEnvironment.h"
#include "web/CPokerWebModel.h"
#include "web/CPokerWebRequest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using Poker::cc::test::TestHttpServer;
using Poker::ui::CPokerWebModel;
using Poker::ui::CPokerWebRequest;

namespace {

class Environment : public Poker::cc::IWebApiEnvironment {
public:
    vex::base::CStringUtf8 configuredUrl(const vex::base::CStringUtf8&) override { return url; }
    std::vector<Poker::cc::CWebApiEndpoint> endpointGroup(const vex::base::CStringUtf8&) override { return {}; }
    vex::base::CStringUtf8 clientId() override { return "C"; }
    vex::base::CStringUtf8 url;
};

QByteArray json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QJsonObject page(int current, int count, QJsonArray data)
{
    return QJsonObject{{"meta", QJsonObject{{"current-page", current}, {"page-count", count}, {"per-page", 2},
                                            {"total-count", 5}}},
                       {"data", data}};
}

// A loopback service and the requestor that new web requests send through while it lives.
struct LoopbackService {
    TestHttpServer server;
    Poker::cc::CNetworkClient client;
    Environment environment;
    std::unique_ptr<Poker::cc::CWebServicesRequestor> requestor;

    explicit LoopbackService(bool configured = true)
    {
        client.setReachabilitySource([] { return int(Poker::cc::CNetworkClient::Online); });
        if (configured)
            environment.url = server.url("/api/").constData();
        requestor = std::make_unique<Poker::cc::CWebServicesRequestor>(client, environment, "servicesUrl", "servicesUrl",
                                                                        Poker::cc::CWebServicesRequestor::ServicesUrl);
        CPokerWebRequest::setDefaultRequestor(requestor.get());
    }
    ~LoopbackService() { CPokerWebRequest::setDefaultRequestor(nullptr); }
};

} // namespace

void WebRequestTest::emptyEndpointSendsNothing()
{
    LoopbackService service;
    CPokerWebRequest request;
    QSignalSpy running(&request, &CPokerWebRequest::runningChanged);
    QSignalSpy errors(&request, &CPokerWebRequest::performError);
    request.performRequest();
    QVERIFY(!request.running());
    QCOMPARE(running.count(), 0);
    QCOMPARE(errors.count(), 0);
    QTest::qWait(50);
    QCOMPARE(service.server.seen().size(), std::size_t(0));
}

void WebRequestTest::onlyTheLatestReplyIsDelivered()
{
    LoopbackService service;
    service.server.route("/api/items?n=1", TestHttpServer::Answer(200, json({{"n", 1}}), {}, 0));
    service.server.route("/api/items?n=2", TestHttpServer::Answer(200, json({{"n", 2}}), {}, 100));
    CPokerWebRequest request;
    QSignalSpy replies(&request, &CPokerWebRequest::responceReceived);
    request.setEndpoint(QStringLiteral("items"));
    request.setQueryData(QJsonObject{{"n", 1}});
    request.performRequest();
    request.setQueryData(QJsonObject{{"n", 2}});
    request.performRequest();
    QVERIFY(request.running());
    QTRY_COMPARE(replies.count(), 1);
    QCOMPARE(replies.at(0).at(0).toJsonObject().value("n").toInt(), 2);
    QTRY_COMPARE(service.server.seen().size(), std::size_t(2));
    QTest::qWait(150);
    QCOMPARE(replies.count(), 1);
    QVERIFY(!request.running());
}

void WebRequestTest::handlerThatSendsAgainEndsNotRunning()
{
    LoopbackService service;
    service.server.route("/api/items", TestHttpServer::Answer(200, json({{"ok", true}}), {}, 300));
    CPokerWebRequest request;
    request.setEndpoint(QStringLiteral("items"));
    int replies = 0;
    connect(&request, &CPokerWebRequest::responceReceived, &request, [&] {
        if (++replies == 1)
            request.performRequest();
    });
    request.performRequest();
    QTRY_COMPARE(replies, 1);
    // The second request is pending, yet running was cleared after the handler returned.
    QVERIFY(!request.running());
    QTRY_COMPARE(replies, 2);
}

void WebRequestTest::plainGetSendsNoQuery()
{
    LoopbackService service;
    service.server.route("/api/items", TestHttpServer::Answer(200, json({})));
    CPokerWebRequest request;
    QSignalSpy replies(&request, &CPokerWebRequest::responceReceived);
    request.setEndpoint(QStringLiteral("items"));
    request.setQueryData(QJsonObject{{"kind", "x"}});
    request.performGetRequest();
    QTRY_COMPARE(replies.count(), 1);
    QCOMPARE(service.server.seen().at(0).path, QByteArray("/api/items"));
    QCOMPARE(service.server.seen().at(0).method, QByteArray("GET"));
    QVERIFY(!request.running());
}

void WebRequestTest::refusedSendIsReportedAtOnce()
{
    LoopbackService service(false);
    service.server.route("/api/first", TestHttpServer::Answer(200, json({})));
    CPokerWebRequest request;
    QSignalSpy errors(&request, &CPokerWebRequest::performError);
    request.setEndpoint(QStringLiteral("items"));
    request.performRequest();
    QCOMPARE(errors.count(), 1);
    QVERIFY(!errors.at(0).at(0).toString().isEmpty());
    QVERIFY(!request.running());
}

void WebModelTest::pagesAreFetchedUntilTheLast()
{
    LoopbackService service;
    service.server.route("/api/items", TestHttpServer::Answer(200, json(page(1, 3, {QJsonObject{{"id", 1}}, QJsonObject{{"id", 2}}}))));
    service.server.route("/api/items?kind=x&page=2", TestHttpServer::Answer(200, json(page(3, 3, {QJsonObject{{"id", 3}}}))));
    CPokerWebModel model;
    model.request()->setEndpoint(QStringLiteral("items"));
    model.request()->setQueryData(QJsonObject{{"kind", "x"}, {"page", 9}});

    QVERIFY(model.canFetchMore(QModelIndex()));
    model.fetchMore(QModelIndex());
    QTRY_COMPARE(model.rowCount(), 2);
    // The first page is asked for without a page number, whatever the query holds.
    QCOMPARE(service.server.seen().at(0).path, QByteArray("/api/items?kind=x"));
    QCOMPARE(model.at(1).value("id").toInt(), 2);
    QCOMPARE(model.data(model.index(0), Qt::DisplayRole).toJsonObject().value("id").toInt(), 1);
    QVERIFY(!model.data(model.index(0), Qt::UserRole).isValid());

    QVERIFY(model.canFetchMore(QModelIndex()));
    model.fetchMore(QModelIndex());
    QTRY_COMPARE(model.rowCount(), 3);
    // The server jumped to its last page: page 2 of the counting is never asked again.
    QCOMPARE(model.currentPage(), 3);
    QVERIFY(!model.canFetchMore(QModelIndex()));
    QCOMPARE(service.server.seen().size(), std::size_t(2));
    QVERIFY(model.at(-1).isEmpty());
    QVERIFY(model.at(3).isEmpty());
}

void WebModelTest::repliesThatChangeNothing()
{
    CPokerWebModel model;
    QSignalSpy inserted(&model, &CPokerWebModel::rowsInserted);
    model.onResponseReceived(QJsonObject{{"error", "bad"}});
    // The requestor's object for a reply that was no JSON has "errors" and no "meta".
    model.onResponseReceived(QJsonObject{{"errors", QJsonArray{QJsonObject{{"detail", "<html>"}}}}});
    QCOMPARE(model.currentPage(), -1);

    // A page without data still advances the counters.
    model.onResponseReceived(page(1, 4, {}));
    QCOMPARE(model.currentPage(), 1);
    QCOMPARE(model.rowCount(), 0);
    model.onResponseReceived(page(2, 4, {QJsonObject{{"id", 7}}, QJsonValue(5)}));
    QCOMPARE(model.rowCount(), 2);
    QVERIFY(model.at(1).isEmpty()); // not an object
    // The same page again is taken once.
    model.onResponseReceived(page(2, 4, {QJsonObject{{"id", 8}}}));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(inserted.count(), 1);

    // No page count: a current page of 1 ends the fetching.
    CPokerWebModel unknownCount;
    unknownCount.onResponseReceived(QJsonObject{{"meta", QJsonObject{{"current-page", 1}}}, {"data", QJsonArray{}}});
    QVERIFY(!unknownCount.canFetchMore(QModelIndex()));
}

void WebModelTest::logoutEmptiesTheModel()
{
    CPokerWebModel model;
    model.onResponseReceived(page(1, 1, {QJsonObject{{"id", 1}}}));
    QVERIFY(!model.canFetchMore(QModelIndex()));
    model.onAuthorizedStateChanged(true, false);
    QCOMPARE(model.rowCount(), 1);
    QSignalSpy reset(&model, &CPokerWebModel::modelReset);
    model.onAuthorizedStateChanged(false, true);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(reset.count(), 1);
    QVERIFY(model.canFetchMore(QModelIndex()));
}
