#pragma once

#include "base/CStringUtf8.h"
#include "clientcore/network/INetworkClientEvents.h"

#include <QByteArray>

#include <atomic>

namespace Poker::cc {

class IDownloadNotifier;

// One download of the updater over the application's network client: into a file, or into memory
// when the file name is empty (the body then comes with onDownloadFinished). Reports arrive on the
// network client's thread; `start(true)` waits for the end on the calling thread.
class CFileDownload : public INetworkClientEvents {
public:
    CFileDownload(CNetworkClient& client, vex::base::CStringUtf8 url, vex::base::CStringUtf8 fileName,
                  IDownloadNotifier* notifier);
    virtual ~CFileDownload();
    CFileDownload(const CFileDownload&) = delete;
    CFileDownload& operator=(const CFileDownload&) = delete;

    void start(bool wait);
    void requestCancel() { m_cancelRequested = true; }

    bool started() const { return m_started; }
    bool finished() const { return m_finished; }
    // Empty unless the download failed; only read once finished.
    const vex::base::CStringUtf8& errorText() const { return m_error; }
    void setErrorText(const vex::base::CStringUtf8& text) { m_error = text; }
    const vex::base::CStringUtf8& url() const { return m_url; }
    const vex::base::CStringUtf8& fileName() const { return m_fileName; }

    // The body of a download into memory, as received (a signature is not text).
    const QByteArray& body() const { return m_body; }

    bool onRawResponse(CNetworkClient& client, const CNetworkRequest& request, bool succeeded, const char* data,
                       qint64 length) override;
    void onRequestProgress(CNetworkClient& client, const CNetworkRequest& request, qint64 done, qint64 total) override;
    void onRequestFinished(CNetworkClient& client, const CNetworkRequest& request, bool succeeded,
                           const vex::base::CStringUtf8& text) override;

private:
    CNetworkClient& m_client;
    vex::base::CStringUtf8 m_url;
    vex::base::CStringUtf8 m_fileName;
    IDownloadNotifier* m_notifier;
    std::atomic<bool> m_started{false};
    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_cancelRequested{false};
    vex::base::CStringUtf8 m_error;
    QByteArray m_body;
};

} // namespace Poker::cc
