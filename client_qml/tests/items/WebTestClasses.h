#pragma once

#include <QObject>

class WebRequestTest : public QObject {
    Q_OBJECT
private slots:
    void emptyEndpointSendsNothing();
    void onlyTheLatestReplyIsDelivered();
    void handlerThatSendsAgainEndsNotRunning();
    void plainGetSendsNoQuery();
    void refusedSendIsReportedAtOnce();
};

class WebModelTest : public QObject {
    Q_OBJECT
private slots:
    void pagesAreFetchedUntilTheLast();
    void repliesThatChangeNothing();
    void logoutEmptiesTheModel();
};
