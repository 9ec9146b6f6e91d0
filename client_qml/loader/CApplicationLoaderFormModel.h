#pragma once

// moc cannot read the C++20 standard headers below these; it needs the class names only.
#ifndef Q_MOC_RUN
#include "clientcore/network/INetworkClientEvents.h"
#include "clientcore/network/updater/CLoadThread.h"
#include "loader/CProgressStateHolder.h"
#include "loader/CUpdateServerLists.h"
#include "loader/LoaderEnvironment.h"
#endif
#include "clientcore/services/marshaller/IGuiCallMarshaller.h"
#include "loader/CUpdaterThread.h"

#include <QObject>

#include <memory>

namespace Poker::cc {
class CGuiCallMarshaller;
}

namespace Poker::models {

// The model of the loader window: runs the update check on its own thread, turns the updater's
// reports into the stage signals on the GUI thread and, when the updater fails, decides there
// how to go on (another update URL, more URLs, a proxy, or the user's retry).
class CApplicationLoaderFormModel : public QObject,
                                    public cc::CProgressStateHolder,
                                    public cc::INetworkClientEvents,
                                    public cc::IUpdateProgressNotifier,
                                    public cc::IGuiCallMarshaller {
    Q_OBJECT
    Q_PROPERTY(bool succeeded READ succeeded CONSTANT)

public:
    // The updater's stage codes.
    enum LoadingStage : std::int32_t { Initializing = 0, GettingMaintenanceStatus = 1, PingingServer = 2,
                                       Checking = 3, Downloading = 4, Installing = 5, Done = 6, Error = 7,
                                       Canceled = 8, Maintenance = 9 };
    // Calls carried from the updater thread to the GUI thread.
    enum LoaderCall : unsigned { UpdateStarted = 0, Finished = 1, StageProgress = 2, ErrorNeedRetry = 3,
                                 DownloadStarted = 4, FileDownloaded = 5, PingResult = 6 };

    CApplicationLoaderFormModel();
    explicit CApplicationLoaderFormModel(LoaderEnvironment environment);
    ~CApplicationLoaderFormModel() override;

    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();
    Q_INVOKABLE void retry();
    bool succeeded() const { return m_succeeded; }

    // Read by tests.
    bool proxyInUse() const { return m_proxyInUse; }
    bool proxyProbePending() const { return m_proxyProbePending; }
    bool updaterRunning() const { return m_thread.isActive(); }
    CUpdateServerLists& serverLists() { return m_lists; }

    // IUpdateProgressNotifier (updater thread)
    void onUpdateProgress(std::int32_t stage, const vex::base::CStringUtf8& text, std::uint64_t index,
                          std::uint64_t count, std::int32_t step, std::int32_t steps) override;
    void onUpdateResult(std::int32_t stage, const vex::base::CStringUtf8& message) override;
    void confirmRetry() override;
    void onDownloadsStarted(std::uint64_t files) override;
    void onFileDownloaded(const vex::base::CStringUtf8& name, std::uint64_t done, std::uint64_t total) override;

    // IGuiCallMarshaller (GUI thread)
    int handleMarshalledCall(unsigned methodId, const QList<std::uint64_t>& arguments) override;

    // INetworkClientEvents: the proxy probe's answer.
    void onRequestFinished(cc::CNetworkClient& client, const cc::CNetworkRequest& request, bool succeeded,
                           const vex::base::CStringUtf8& text) override;

signals:
    void loadingStageInitializing();
    void loadingStageGettingMaintenanceStatus(uint step, uint totalSteps);
    void loadingStageMaintenanceStatusDetected(const QString& message);
    void loadingStagePingingServer(uint step, uint totalSteps);
    void loadingStageChecking(uint step, uint totalSteps);
    void loadingStageDownloadStarted(uint totalItems);
    void loadingStageDownloadProgressChanged(uint items, uint totalItems, uint numberOfParallelDownloads,
                                             const QString& fileName, qulonglong bytesReceived,
                                             const QString& kiloBytesReceivedString);
    void loadingStageSingleFileDownloadFinished(uint items, uint totalItems);
    void loadingStageInstalling(uint step, uint totalSteps, const QString& fileName);
    void loadingStageError(const QString& message);
    void loadingStageCanceled();
    void loadingStageNeedReinstall(const QString& message);
    void loadingStageConfirmRetry();
    void loadingStageDone(uint step, uint totalSteps);

private:
    // Marks the probe among this model's requests (the HTTP client has no priorities to mark it by).
    static constexpr std::uint64_t kProxyProbeTag = 0x50524f4245ull;

    void emitStageSignal(std::size_t index, std::size_t count);
    void reportFinish();
    void giveUrlsToUpdater();
    void continueUpdater();

    // The retry chain, on the GUI thread.
    void onUpdateStarted();
    void onErrorRetryDecision();
    void onPingResult(bool pingSucceeded);
    bool tryNextUpdateUrl(const char* logPrefix, const char* warning);
    bool requestMoreUpdateUrls(const char* sentWarning, const char* notSentWarning);
    void askUser();
    bool tryNextProxy();
    bool requestMoreProxies(void (CApplicationLoaderFormModel::*callback)(const LoaderEnvironment::Texts&),
                            const char* logLine, const char* sentWarning, const char* notSentWarning);
    void applyProxyAndProbe();
    void sendProxyProbe();
    void disableProxy();
    void onAllProxiesFailed();
    void onAdditionalUpdateUrls(const LoaderEnvironment::Texts& hosts);
    void onAdditionalProxies(const LoaderEnvironment::Texts& proxies);
    void onAdditionalProxiesAfterProbe(const LoaderEnvironment::Texts& proxies);
    // Adds the proxies and probes one of them; false when none could be picked.
    bool probeAdditionalProxy(const LoaderEnvironment::Texts& proxies);
    void showFinishedStageIfPinging();
    void reportWarning(const char* text, bool withProxy = false);
    void reportSuccess(const char* phase);
    bool updaterBusy() const { return m_thread.isActive() || m_proxyProbePending; }

    LoaderEnvironment m_environment;
    std::unique_ptr<cc::CNetworkClient> m_ownNetworkClient;
    cc::CNetworkClient& m_networkClient;
    cc::CLoadThread m_loadThread;
    CUpdaterThread m_thread;
    std::unique_ptr<cc::CGuiCallMarshaller> m_marshaller;
    CUpdateServerLists m_lists;
    bool m_proxyInUse = false;
    bool m_proxyProbePending = false;
    bool m_succeeded = false;
    bool m_destroying = false;
};

} // namespace Poker::models
