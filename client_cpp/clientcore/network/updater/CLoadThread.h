#pragma once

#include "base/CStringUtf8.h"
#include "base/system/IRunnable.h"
#include "clientcore/app/UpdateCommands.h"
#include "clientcore/network/updater/CFileDownload.h"
#include "clientcore/network/updater/LoaderFiles.h"
#include "clientcore/network/updater/UpdateNotifiers.h"

#include <QByteArray>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Poker::cc {

class CNetworkClient;
class CUpdateManifest;

// What every updater shares; no operations of its own.
class CUpdater {
};

// The start-up update check, run on a thread of its own: maintenance status, server ping, the
// server's file list against the local one, parallel downloads into ".tmp" files, and placing
// them. Nothing is placed unless the server's list comes with a manifest of SHA-256 digests whose
// detached signature verifies with the public key from the settings, and every downloaded file
// matches its digest. The local "Loader.ini" changes only at the very end of a good pass.
class CLoadThread : public CUpdater, public vex::base::system::IRunnable, public IDownloadNotifier {
public:
    enum Stage : std::int32_t { None = 0, MaintenanceStatus = 1, ServerPing = 2, Checking = 3, Downloading = 4,
                                Installing = 5 };
    enum Result : std::int32_t { PingSucceeded = 2, Done = 6, Failed = 7, CancelledOrReinstall = 8, Maintenance = 9 };
    static constexpr std::int32_t kSteps = 9;
    // The files beside "content/Loader.ini" that authenticate it and the files it lists.
    static constexpr const char* kManifestName = "Loader.ini.sha256";
    static constexpr const char* kSignatureName = "Loader.ini.sha256.sig";

    CLoadThread(IUpdateProgressNotifier* notifier, CNetworkClient& client);
    ~CLoadThread() override;

    void setUpdateUrls(const vex::base::CStringUtf8& updateUrl, const vex::base::CStringUtf8& pingUri);
    void cancel();
    void retry() { m_waiting = false; }
    void run() override;
    bool isRunning() const { return m_running; }
    bool relaunchScheduled() const { return m_relaunch; }

    // Settings of the build and of the installation (defaults: the installed values).
    void setFolders(LoaderFolders folders) { m_folders = std::move(folders); }
    void setStatusHost(std::string host) { m_statusHost = std::move(host); }
    void setDefaultLobbyHost(std::string host) { m_defaultLobbyHost = std::move(host); }
    void setPublicKey(QByteArray pem) { m_publicKey = std::move(pem); }
    void setMaxParallelDownloads(int count) { m_maxParallel = count < 1 ? 1 : count; }
    // Opens a maintenance page in the system browser (http and https only).
    void setOpenUrl(std::function<void(const vex::base::CStringUtf8&)> open) { m_openUrl = std::move(open); }
    // Hands the commands for files that could not be placed to the relaunch script.
    void setRunInstallScript(std::function<bool(const std::vector<CMoveCommand>&)> run)
    {
        m_runInstallScript = std::move(run);
    }

    // IDownloadNotifier (network client's thread)
    void onDownloadProgress(CFileDownload& download, const vex::base::CStringUtf8& fileName, std::int32_t received,
                            std::int32_t total) override;
    void onDownloadFinished(CFileDownload& download, const vex::base::CStringUtf8& text) override;

    // "ok", a last line "ok", "ok:0:success" or a JSON object with "code":0.
    static bool isAcceptedPingAnswer(const vex::base::CStringUtf8& answer);

private:
    void checkCancel() const;
    void progress(std::int32_t stage, const vex::base::CStringUtf8& text, std::int32_t step);
    void runPass(LoaderFileMap& toDownload);
    void checkMaintenance();
    void pingServer();
    void check(LoaderFileMap& toDownload, LoaderFileMap& serverList, CUpdateManifest& manifest);
    void downloadAll(const LoaderFileMap& toDownload);
    void install(LoaderFileMap& toDownload, const LoaderFileMap& serverList, const CUpdateManifest& manifest);
    void schedule(const LoaderFileMap& left);
    // Downloads `url` into memory (empty file name) and waits; throws on failure when asked.
    std::unique_ptr<CFileDownload> fetch(const vex::base::CStringUtf8& url, const vex::base::CStringUtf8& fileName);
    void deleteTemporaryFiles(const LoaderFileMap& files) const;
    vex::base::CStringUtf8 displayName(const vex::base::CStringUtf8& path) const;
    vex::base::CStringUtf8 firstLobbyAddress() const;

    IUpdateProgressNotifier* m_notifier;
    CNetworkClient& m_client;
    std::mutex m_lock;
    std::vector<std::unique_ptr<CFileDownload>> m_active;
    std::atomic<bool> m_cancel{false};
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_waiting{false};
    std::atomic<bool> m_relaunch{false};
    std::atomic<std::int32_t> m_stage{None};
    vex::base::CStringUtf8 m_updateUrl;
    vex::base::CStringUtf8 m_pingUri;
    vex::base::CStringUtf8 m_statusResponse;
    std::string m_manifestText;
    std::string m_signatureText;
    LoaderFolders m_folders;
    std::string m_statusHost = "status.velmora.net";
    std::string m_defaultLobbyHost = "lobby.velmora.net";
    QByteArray m_publicKey;
    int m_maxParallel = 5;
    std::function<void(const vex::base::CStringUtf8&)> m_openUrl;
    std::function<bool(const std::vector<CMoveCommand>&)> m_runInstallScript;
};

} // namespace Poker::cc
