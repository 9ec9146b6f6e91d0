#pragma once

// moc cannot parse the C++20 library headers behind these; it needs only the QObject part.
#ifndef Q_MOC_RUN
#include "cdm/connection/CConnectionBase.h"
#endif

#include <QAbstractSocket>
#include <QEventLoop>
#include <QList>
#include <QObject>
#include <QSslError>

namespace Poker::cdm {

// The connection over a WebSocket (binary messages, one frame each). Its socket's signals
// are delivered while it steps, by its own event loop, on the worker thread.
class CWebSocketConnection : public QObject, public CConnectionBase {
    Q_OBJECT

public:
    CWebSocketConnection(IConnectionOwner& owner, const vex::base::CStringUtf8& name, const CHttpEndpoint& endpoint,
                         std::vector<std::int32_t> references);
    ~CWebSocketConnection() override;

    void step() override;
    // Its socket lives in Qt's event loop: nothing to wait on.
    std::int64_t readableHandle() const override { return -1; }

protected:
    void createSocket() override;
    bool oneFramePerSend() const override { return true; }

private slots:
    void onSocketDisconnected();
    void onSocketErrorOccurred(QAbstractSocket::SocketError error);
    void onSocketSslErrors(const QList<QSslError>& errors);

private:
    QEventLoop m_eventLoop;
};

} // namespace Poker::cdm
