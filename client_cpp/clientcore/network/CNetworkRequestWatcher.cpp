#include "CNetworkRequestWatcher.h"

#include "CNetworkClient.h"
#include "CNetworkRequest.h"
#include "INetworkClientEvents.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QNetworkReply>

namespace Poker::cc {
namespace {

int g_timeoutMs = CNetworkRequestWatcher::kTimeoutMs;

vex::base::CStringUtf8 toUtf8(const QByteArray& bytes)
{
    return vex::base::CStringUtf8(bytes.constData(), std::size_t(bytes.size()));
}

vex::base::CStringUtf8 toUtf8(const QString& text)
{
    return toUtf8(text.toUtf8());
}

// The same check the project's UTF-8 strings make, so a body that passes can be handed on.
bool isValidUtf8(const QByteArray& bytes)
{
    try {
        toUtf8(bytes);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool isJson(const QByteArray& body)
{
    if (body.isEmpty())
        return false;
    QJsonParseError error{};
    QJsonDocument::fromJson(body, &error);
    return error.error == QJsonParseError::NoError;
}

// Neither side being 0 keeps the receiver from dividing by zero; an unknown total (-1) becomes
// the count received so far.
void raiseTotal(qint64 done, qint64& total)
{
    total = std::max(total, done);
    if (done == 0 && total == 0)
        total = 2147483647;
}

} // namespace

void CNetworkRequestWatcher::setTimeoutMsForTests(int ms)
{
    g_timeoutMs = ms;
}

CNetworkRequestWatcher::CNetworkRequestWatcher(CNetworkClient& client, std::unique_ptr<CNetworkRequest> request,
                                               QNetworkReply* reply, INetworkClientEvents* receiver)
    : m_client(client), m_request(std::move(request)), m_reply(reply), m_receiver(receiver)
{
    reply->setParent(nullptr);
    if (isDownload()) {
        auto file = std::make_unique<QFile>(targetPath() + QStringLiteral(".downloading"));
        if (file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            m_file = std::move(file);
            m_buffer.reserve(kBufferSize);
        }
    }
    QMetaObject::invokeMethod(this, &CNetworkRequestWatcher::onStarted, Qt::QueuedConnection);
    connect(reply, &QNetworkReply::downloadProgress, this, &CNetworkRequestWatcher::onDownloadProgress);
    connect(reply, &QNetworkReply::uploadProgress, this, &CNetworkRequestWatcher::onUploadProgress);
    connect(reply, &QNetworkReply::readyRead, this, &CNetworkRequestWatcher::onReadyRead);
    connect(reply, &QNetworkReply::finished, this, &CNetworkRequestWatcher::onFinished);
    if (!isDownload() || m_file) {
        connect(reply, &QNetworkReply::requestSent, this, &CNetworkRequestWatcher::onBeginProcessing);
        connect(reply, &QNetworkReply::socketStartedConnecting, this, &CNetworkRequestWatcher::onBeginProcessing);
    } else {
        QMetaObject::invokeMethod(this, &CNetworkRequestWatcher::abortRequest, Qt::QueuedConnection);
    }
}

CNetworkRequestWatcher::~CNetworkRequestWatcher()
{
    stopTimeout();
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->setParent(nullptr);
        m_reply->deleteLater();
    }
}

bool CNetworkRequestWatcher::isDownload() const
{
    return m_request->kind == CNetworkRequest::Get && !m_request->fileName.empty();
}

QString CNetworkRequestWatcher::targetPath() const
{
    return QString::fromUtf8(m_request->fileName.data(), qsizetype(m_request->fileName.size()));
}

void CNetworkRequestWatcher::onStarted()
{
    if (m_receiver)
        m_receiver->onRequestStarted(m_client, *m_request);
}

void CNetworkRequestWatcher::onBeginProcessing()
{
    if (m_timeout)
        return;
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(g_timeoutMs);
    connect(timer, &QTimer::timeout, this, &CNetworkRequestWatcher::abortRequest);
    m_timeout = timer;
    timer->start();
}

void CNetworkRequestWatcher::rearmTimeout()
{
    if (!m_timeout)
        return;
    m_timeout->stop();
    if (m_timeout->interval() < 1)
        m_timeout->setInterval(kTimeoutMs);
    m_timeout->start();
}

void CNetworkRequestWatcher::stopTimeout()
{
    if (QTimer* timer = m_timeout) {
        timer->disconnect(this);
        timer->stop();
        timer->deleteLater();
    }
    m_timeout = nullptr;
}

void CNetworkRequestWatcher::onDownloadProgress(qint64 received, qint64 total)
{
    if (m_request->kind != CNetworkRequest::Get)
        return;
    raiseTotal(received, total);
    if (m_file) {
        m_received = received;
        m_total = total;
    } else if (m_receiver) {
        m_receiver->onRequestProgress(m_client, *m_request, received, total);
    }
}

void CNetworkRequestWatcher::onUploadProgress(qint64 sent, qint64 total)
{
    if (m_request->kind != CNetworkRequest::Post)
        return;
    raiseTotal(sent, total);
    if (m_receiver)
        m_receiver->onRequestProgress(m_client, *m_request, sent, total);
}

void CNetworkRequestWatcher::onReadyRead()
{
    if (!m_file || !m_reply)
        return;
    const QByteArray chunk = m_reply->readAll();
    if (m_buffer.capacity() < m_buffer.size() + chunk.size()) {
        if (m_file->write(m_buffer) != m_buffer.size()) {
            // A full disk or a removed folder: stop here rather than report a truncated file.
            m_file.reset();
            m_buffer = QByteArray();
            stopTimeout();
            QMetaObject::invokeMethod(this, &CNetworkRequestWatcher::abortRequest, Qt::QueuedConnection);
            return;
        }
        m_buffer.resize(0);
        m_buffer.append(chunk);
        rearmTimeout();
        if (m_receiver)
            m_receiver->onRequestProgress(m_client, *m_request, m_received, m_total);
        return;
    }
    m_buffer.append(chunk);
    rearmTimeout();
}

void CNetworkRequestWatcher::abortRequest()
{
    stopTimeout();
    if (!m_reply)
        return;
    m_reply->disconnect(this);
    m_reply->abort();
    onFinished();
}

void CNetworkRequestWatcher::closeDownloadFile(bool replyAccepted)
{
    m_file->close();
    const QString target = targetPath();
    const int status = m_reply ? m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
    if (replyAccepted && status == 304) {
        // No conditional headers are sent, so a 304 has no body: keep the file we have.
        m_file->remove();
    } else if (replyAccepted) {
        QFile::remove(target);
        if (m_file->rename(target)) {
            const QDateTime modified = m_reply->header(QNetworkRequest::LastModifiedHeader).toDateTime();
            if (modified.isValid()) {
                QFile placed(target);
                if (placed.open(QIODevice::ReadWrite)) {
                    const QDateTime utc = QDateTime::fromSecsSinceEpoch(modified.toSecsSinceEpoch(), Qt::UTC);
                    placed.setFileTime(utc, QFileDevice::FileModificationTime);
                    placed.setFileTime(utc, QFileDevice::FileAccessTime);
                }
            }
        }
    } else {
        m_file->remove();
    }
    m_file.reset();
}

void CNetworkRequestWatcher::onFinished()
{
    stopTimeout();
    if (!m_buffer.isEmpty() && m_file) {
        if (m_file->write(m_buffer) != m_buffer.size()) {
            m_file.reset();
            if (m_receiver)
                m_receiver->onRequestProgress(m_client, *m_request, m_received, m_total);
        }
    }
    m_buffer = QByteArray();
    if (m_file) {
        bool accepted = false;
        if (m_reply && m_reply->error() == QNetworkReply::NoError) {
            const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            accepted = status < 300 || status == 304;
        }
        closeDownloadFile(accepted);
    } else if (isDownload()) {
        // The download file could not be written: the old copy may be stale, drop it.
        QFile::remove(targetPath());
    }
    if (!m_client.takeRunning(this))
        return;
    if (m_request->kind == CNetworkRequest::Get)
        processGETCompletion();
    else
        processPOSTCompletion();
    delete this;
}

void CNetworkRequestWatcher::processGETCompletion()
{
    QNetworkReply* reply = m_reply;
    bool succeeded = reply && reply->error() == QNetworkReply::NoError;
    const int status = reply ? reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
    QByteArray text;
    if (succeeded && status >= 300 && status != 304) {
        succeeded = false;
        text = "HTTP " + QByteArray::number(status);
    } else if (!succeeded) {
        text = reply ? reply->errorString().toUtf8() : QByteArray();
        if (status != 0) {
            if (!text.isEmpty() && !text.endsWith(' '))
                text += ' ';
            text += "HTTP " + QByteArray::number(status);
        }
    }
    const QByteArray body = reply ? reply->readAll() : QByteArray();
    // A JSON error body is an answer of the service; a download never turns an error status into
    // success, or an older file of the same name would pass for the new one.
    if (!succeeded && (isDownload() || !isJson(body))) {
        qWarning().noquote() << "CNetworkClient::processGETCompletion: request failed, info:" << QString::fromUtf8(text);
        finish(false, toUtf8(text));
        return;
    }
    if (isDownload()) {
        succeeded = QFile::exists(targetPath());
        if (!succeeded)
            text = "Error writing " + QByteArray::fromStdString(m_request->fileName.toStdString()) + ".downloading";
        finish(succeeded, toUtf8(text));
        return;
    }
    if (m_receiver && m_receiver->onRawResponse(m_client, *m_request, true, body.constData(), body.size())) {
        finish(true, {});
        return;
    }
    if (!isValidUtf8(body)) {
        finish(false, {});
        return;
    }
    finish(true, toUtf8(body));
}

void CNetworkRequestWatcher::processPOSTCompletion()
{
    QNetworkReply* reply = m_reply;
    bool succeeded = reply && reply->error() == QNetworkReply::NoError;
    const QVariant statusAttribute = reply ? reply->attribute(QNetworkRequest::HttpStatusCodeAttribute) : QVariant();
    int status = statusAttribute.isValid() ? statusAttribute.toInt() : 200;
    qDebug().noquote() << "CNetworkClient::processPOSTCompletion. Succeeded:" << (succeeded ? "true" : "false")
                       << ", HTTP code:" << status;
    if (!succeeded && status == 422) {
        succeeded = true;
        status = 200;
    }
    const QByteArray body = reply && reply->bytesAvailable() > 0 ? reply->readAll() : QByteArray();
    if (!succeeded && !isJson(body)) {
        if (status == 404) {
            const QByteArray text = body;
            const auto utf8 = toUtf8(text);
            const bool accepted = m_receiver && m_receiver->isSuccessfulResponse(m_client, *m_request, utf8)
                                  && text.contains("User is not registered");
            finish(accepted, utf8);
            return;
        }
        finish(false, reply ? toUtf8(reply->errorString()) : vex::base::CStringUtf8());
        return;
    }
    const QByteArray contentType = reply ? reply->header(QNetworkRequest::ContentTypeHeader).toByteArray().toLower() : QByteArray();
    if (contentType.startsWith("image")) {
        finish(true, {});
        return;
    }
    if (!isValidUtf8(body)) {
        finish(false, {});
        return;
    }
    QByteArray text = body;
    if (status == 302) {
        text = QStringLiteral("{\"data\":{\"http_code\":\"%1\",\"location\":\"%2\"}}")
                   .arg(status)
                   .arg(QString::fromUtf8(reply->rawHeader("Location")))
                   .toUtf8();
    }
    const auto utf8 = toUtf8(text);
    finish(m_receiver ? m_receiver->isSuccessfulResponse(m_client, *m_request, utf8) : false, utf8);
}

void CNetworkRequestWatcher::finish(bool succeeded, const vex::base::CStringUtf8& text)
{
    if (!m_receiver)
        return;
    // A failure always says something the player can be shown.
    const vex::base::CStringUtf8 shown = !succeeded && text.empty() ? "error-message.operation-failed" : text;
    m_receiver->onRequestFinished(m_client, *m_request, succeeded, shown);
}

} // namespace Poker::cc
