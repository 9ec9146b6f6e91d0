#include "loader/CApplicationLoaderFormModel.h"

#include "appmanager/CQmlAppManager.h"
#include "clientcore/app/CCoreSimpleAppManager.h"
#include "clientcore/network/CNetworkClient.h"
#include "clientcore/services/marshaller/CGuiCallMarshaller.h"
#include "config/CPokerConfiguration.h"
#include "loader/LoaderLog.h"

#include <QLocale>

#include <cmath>

namespace Poker::models {

using cc::CProgressEntry;
using vex::base::CStringUtf8;

namespace {

QString qt(const CStringUtf8& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

CUpdateServerLists::Settings listSettings(const LoaderEnvironment& environment)
{
    return {environment.loaderIniPath, environment.earlyAccess, environment.endpointsPassPhrase,
            environment.endpointsSalt};
}

// The player's early-access option; the options model does not offer it yet, so it is off.
bool playerChoseEarlyAccess() { return false; }

} // namespace

LoaderEnvironment LoaderEnvironment::fromApplication()
{
    LoaderEnvironment environment;
    auto* manager = cc::CCoreSimpleAppManager::applicationManagerInstance();
    if (auto* qmlManager = dynamic_cast<cc::CQmlAppManager*>(manager)) {
        environment.networkClient = &qmlManager->networkClient();
        environment.languageIsoCode = [qmlManager] { return qmlManager->currentLanguageIsoCode(); };
    }
    environment.loaderIniPath = cc::CCoreSimpleAppManager::contentFolderPath() + "Loader.ini";
    if (const auto* configuration = common::CPokerConfiguration::instance()) {
        environment.earlyAccess = configuration->m_useEarlyAccessFeature && playerChoseEarlyAccess();
        environment.endpointsPassPhrase = configuration->m_endpointsEncryptionHash.toStdString();
        environment.endpointsSalt = configuration->m_endpointsEncryptionSalt.toStdString();
    }
    return environment;
}

CApplicationLoaderFormModel::CApplicationLoaderFormModel() : CApplicationLoaderFormModel(LoaderEnvironment::fromApplication())
{
}

CApplicationLoaderFormModel::CApplicationLoaderFormModel(LoaderEnvironment environment)
    : m_environment(std::move(environment)),
      m_ownNetworkClient(m_environment.networkClient ? nullptr : std::make_unique<cc::CNetworkClient>()),
      m_networkClient(m_environment.networkClient ? *m_environment.networkClient : *m_ownNetworkClient),
      m_loadThread(this, m_networkClient),
      m_thread(m_loadThread),
      m_marshaller(std::make_unique<cc::CGuiCallMarshaller>(this)),
      m_lists(listSettings(m_environment))
{
    if (m_environment.configureUpdater)
        m_environment.configureUpdater(m_loadThread);
}

CApplicationLoaderFormModel::~CApplicationLoaderFormModel()
{
    // A paused updater would wait for a decision forever: cancelling ends its run loop quietly.
    m_destroying = true;
    m_loadThread.cancel();
    m_networkClient.cancelAllOf(this);
    m_thread.waitUntilFinished();
}

// ---- the window's operations ----

void CApplicationLoaderFormModel::start()
{
    if (updaterBusy())
        return;
    m_lists.loadEndpoints(true);
    m_proxyInUse = m_lists.restoreLatest();
    giveUrlsToUpdater();
    if (m_proxyInUse)
        applyProxyAndProbe(); // the updater starts when the proxy answers
    else
        m_thread.resume();
    emitStageSignal(0, 0);
}

void CApplicationLoaderFormModel::stop()
{
    if (m_loadThread.isRunning() || m_thread.isActive()) {
        m_loadThread.cancel();
    } else if (m_proxyProbePending) {
        // The updater waits for the probe to start: a late answer must not start it after all.
        m_proxyProbePending = false;
        m_networkClient.cancelAllOf(this);
    }
}

void CApplicationLoaderFormModel::retry()
{
    emit loadingStageInitializing();
    m_lists.loadEndpoints(false);
    m_lists.selectAnyUpdateServer();
    loaderLog(CStringUtf8("Manual retry with update URL: ") + m_lists.updateUrl());
    giveUrlsToUpdater();
    if (m_proxyInUse)
        applyProxyAndProbe();
    else
        continueUpdater();
}

void CApplicationLoaderFormModel::giveUrlsToUpdater() { m_loadThread.setUpdateUrls(m_lists.updateUrl(), m_lists.pingUrl()); }

void CApplicationLoaderFormModel::continueUpdater()
{
    if (m_thread.isActive())
        m_loadThread.retry();
    else
        m_thread.resume();
}

// ---- the updater's reports (updater thread) ----

void CApplicationLoaderFormModel::onUpdateProgress(std::int32_t stage, const CStringUtf8& text, std::uint64_t index,
                                                   std::uint64_t count, std::int32_t step, std::int32_t steps)
{
    setEntry(index, {stage, 0, text, std::uint32_t(steps), std::uint32_t(step), {}});
    if (stage == Checking && step == 6 && !text.empty())
        m_marshaller->marshalCall(UpdateStarted, false);
    m_marshaller->marshalCall(StageProgress, false, {index + 1, count + 1});
}

void CApplicationLoaderFormModel::onUpdateResult(std::int32_t stage, const CStringUtf8& message)
{
    const CProgressEntry current = entry(0);
    if (current.stage == PingingServer) {
        if (stage != PingingServer) {
            clear();
            setEntry(0, {stage, PingingServer, current.itemText, current.totalSteps, current.step, message});
        }
        m_marshaller->marshalCall(PingResult, true, {stage == PingingServer ? 2u : 1u});
        return;
    }
    clear();
    setEntry(0, {stage, std::uint32_t(current.stage), {}, current.totalSteps, current.step, message});
    m_marshaller->marshalCall(Finished, false);
}

void CApplicationLoaderFormModel::confirmRetry() { m_marshaller->marshalCall(ErrorNeedRetry, true); }

void CApplicationLoaderFormModel::onDownloadsStarted(std::uint64_t files)
{
    setFilesTotal(files);
    m_marshaller->marshalCall(DownloadStarted, false);
}

void CApplicationLoaderFormModel::onFileDownloaded(const CStringUtf8&, std::uint64_t done, std::uint64_t total)
{
    setFilesDone(done, total);
    m_marshaller->marshalCall(FileDownloaded, false);
}

// ---- on the GUI thread ----

int CApplicationLoaderFormModel::handleMarshalledCall(unsigned methodId, const QList<std::uint64_t>& arguments)
{
    if (m_destroying)
        return 0; // the updater is cancelled and only has to get past its calls
    switch (methodId) {
    case UpdateStarted:
        onUpdateStarted();
        break;
    case Finished:
        emitStageSignal(0, 0);
        reportFinish();
        break;
    case StageProgress:
        emitStageSignal(arguments.value(0, 1) - 1, arguments.value(1, 1) - 1);
        break;
    case ErrorNeedRetry:
        onErrorRetryDecision();
        break;
    case DownloadStarted:
        emit loadingStageDownloadStarted(uint(counters().filesTotal));
        break;
    case FileDownloaded: {
        const Counters files = counters();
        emit loadingStageSingleFileDownloadFinished(uint(files.filesDone), uint(files.filesTotal));
        break;
    }
    case PingResult:
        onPingResult(arguments.value(0) == 2);
        break;
    default:
        break;
    }
    return 0;
}

void CApplicationLoaderFormModel::emitStageSignal(std::size_t index, std::size_t count)
{
    const CProgressEntry shown = entry(index);
    const QString message = qt(shown.message);
    switch (shown.stage) {
    case Initializing:
        emit loadingStageInitializing();
        break;
    case GettingMaintenanceStatus:
        emit loadingStageGettingMaintenanceStatus(shown.step, shown.totalSteps);
        break;
    case PingingServer:
        emit loadingStagePingingServer(shown.step, shown.totalSteps);
        break;
    case Checking:
        emit loadingStageChecking(shown.step, shown.totalSteps);
        break;
    case Downloading: {
        const Counters files = counters();
        const double kiloBytes = std::floor(double(files.bytesReceived) / 1024.0);
        const QString kiloBytesText = QLocale(m_environment.languageIsoCode()).toString(kiloBytes, 'g', 6);
        emit loadingStageDownloadProgressChanged(uint(files.filesDone), uint(files.filesTotal), uint(count),
                                                 qt(shown.itemText), files.bytesReceived, kiloBytesText);
        break;
    }
    case Installing:
        emit loadingStageInstalling(shown.step, shown.totalSteps,
                                    !shown.itemText.empty() && count <= 1 ? qt(shown.itemText) : QString());
        break;
    case Done:
        m_succeeded = !m_loadThread.relaunchScheduled();
        emit loadingStageDone(shown.step, shown.totalSteps);
        break;
    case Error:
        loaderLog(CStringUtf8("Error occurred: ") + shown.message);
        reportUpdateIssue(2, CStringUtf8("An error occurred: ") + shown.message, m_lists.updateUrl());
        emit loadingStageError(message);
        break;
    case Canceled:
        loaderLog("Cancelled.");
        reportUpdateIssue(1, CStringUtf8("Cancelled: ") + shown.message, m_lists.updateUrl());
        emit loadingStageCanceled();
        break;
    case Maintenance:
        loaderLog(CStringUtf8("Maintenance status detected: ") + shown.message);
        reportUpdateIssue(1, CStringUtf8("Maintenance status detected: ") + shown.message, m_lists.updateUrl());
        emit loadingStageMaintenanceStatusDetected(message);
        break;
    default:
        break;
    }
}

void CApplicationLoaderFormModel::reportFinish()
{
    const CProgressEntry finished = entry(0);
    if (finished.stage == Canceled && !finished.message.empty()) {
        const CStringUtf8 text = CStringUtf8("Finished with error: ") + finished.message;
        loaderLog(text);
        reportUpdateIssue(2, text);
        emit loadingStageNeedReinstall(qt(finished.message));
    } else if (finished.stage == Done) {
        reportSuccess("finished");
    }
}

} // namespace Poker::models
