#pragma once

#include <QObject>

class TableFlowTest : public QObject {
    Q_OBJECT
};
class TournamentFlowTest : public QObject {
    Q_OBJECT
};
class LoginFlowTest : public QObject {
    Q_OBJECT
};
