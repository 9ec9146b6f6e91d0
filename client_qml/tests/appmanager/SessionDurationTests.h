#pragma once

#include <QObject>

// The session-duration manager as the QML manager makes it, the host it works through, and the
// session time kept before a logout.
class SessionDurationTest : public QObject {
    Q_OBJECT
private slots:
    void managerWorksThroughTheApplication();
    void hostReachesModelAndForms();
    void autoLogoutMessageGoesToTheMainForm();
    void logoutRecordsTheSessionTimeFirst();
};
