#pragma once

#include <QObject>

#include <functional>

class QNetworkReply;

namespace Poker::cc {

// Turns a network access manager's finished(QNetworkReply*) into a callback.
class CNetworkEventWatcher : public QObject {
    Q_OBJECT

public:
    CNetworkEventWatcher() = default;

    void setCallback(std::function<void(QNetworkReply*)> callback) { m_callback = std::move(callback); }

public slots:
    void onReplyFinished(QNetworkReply* reply);

private:
    std::function<void(QNetworkReply*)> m_callback;
};

} // namespace Poker::cc
