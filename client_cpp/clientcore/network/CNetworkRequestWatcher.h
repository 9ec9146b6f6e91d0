#pragma once

// Base headers stay out of this file: moc cannot parse them.
#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class QNetworkReply;

namespace vex::base {
class CStringUtf8;
}

namespace Poker::cc {

class CNetworkClient;
class CNetworkRequest;
class INetworkClientEvents;

// Accompanies one running request: reports start and progress, limits the time it may take,
// writes a download into "<file>.downloading" and puts it in place, and turns the reply into
// the receiver's onRequestFinished.
class CNetworkRequestWatcher : public QObject {
    Q_OBJECT
public:
    static constexpr int kTimeoutMs = 15000;
    static constexpr qsizetype kBufferSize = 262144;

    CNetworkRequestWatcher(CNetworkClient& client, std::unique_ptr<CNetworkRequest> request, QNetworkReply* reply,
                           INetworkClientEvents* receiver);
    ~CNetworkRequestWatcher() override;

    const CNetworkRequest& request() const { return *m_request; }
    INetworkClientEvents* receiver() const { return m_receiver; }
    void detachReceiver() { m_receiver = nullptr; }
    // The inactivity limit; the client's default is kTimeoutMs.
    static void setTimeoutMsForTests(int ms);

public slots:
    void onFinished();
    void abortRequest();
    void onStarted();
    void onBeginProcessing();
    void onDownloadProgress(qint64 received, qint64 total);
    void onUploadProgress(qint64 sent, qint64 total);
    void onReadyRead();

private:
    void rearmTimeout();
    void stopTimeout();
    void closeDownloadFile(bool replyAccepted);
    void processGETCompletion();
    void processPOSTCompletion();
    void finish(bool succeeded, const vex::base::CStringUtf8& text);
    bool isDownload() const;
    QString targetPath() const;

    CNetworkClient& m_client;
    std::unique_ptr<CNetworkRequest> m_request;
    QPointer<QNetworkReply> m_reply;
    QPointer<QTimer> m_timeout;
    std::unique_ptr<QFile> m_file;
    QByteArray m_buffer;
    qint64 m_total = 2147483647;
    qint64 m_received = 0;
    INetworkClientEvents* m_receiver;
};

} // namespace Poker::cc
