// The loader model's decisions after a failure, on the GUI thread: another update URL, more URLs,
// the HTTP proxies (each tested with a probe request), and at last the user's retry.
#include "clientcore/network/CNetworkClient.h"
#include "clientcore/network/CNetworkRequest.h"
#include "loader/CApplicationLoaderFormModel.h"
#include "loader/LoaderLog.h"

#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QPointer>
#include <QTimer>

namespace Poker::models {

using vex::base::CStringUtf8;
using Texts = LoaderEnvironment::Texts;

namespace {

constexpr const char* kProbeAnswerMark = "Example Domain";
constexpr qsizetype kLoggedAnswerLength = 128;

} // namespace

void CApplicationLoaderFormModel::reportWarning(const char* text, bool withProxy)
{
    reportUpdateIssue(1, text, m_lists.updateUrl(), withProxy ? m_lists.proxyText() : CStringUtf8());
}

void CApplicationLoaderFormModel::reportSuccess(const char* phase)
{
    CStringUtf8 line = CStringUtf8("Successfully ") + phase + " with update URL: " + m_lists.updateUrl();
    if (m_proxyInUse) {
        loaderLog(line + ", proxy" + m_lists.proxyText());
        reportUpdateIssue(0, CStringUtf8("Successfully ") + phase + " with proxy", m_lists.updateUrl(),
                          m_lists.proxyText());
    } else {
        loaderLog(line);
        reportUpdateIssue(0, CStringUtf8("Successfully ") + phase + " with direct connection", m_lists.updateUrl());
    }
}

void CApplicationLoaderFormModel::onUpdateStarted()
{
    m_lists.saveWorking(m_proxyInUse);
    reportSuccess("started");
}

// ---- update URLs ----

bool CApplicationLoaderFormModel::tryNextUpdateUrl(const char* logPrefix, const char* warning)
{
    if (!m_lists.updateServers().selectNextAddress(false))
        return false;
    loaderLog(CStringUtf8(logPrefix) + m_lists.updateUrl());
    reportWarning(warning);
    giveUrlsToUpdater();
    m_loadThread.retry();
    return true;
}

bool CApplicationLoaderFormModel::requestMoreUpdateUrls(const char* sentWarning, const char* notSentWarning)
{
    if (m_lists.updateServers().m_additionalObtained)
        return false;
    QPointer<CApplicationLoaderFormModel> self(this);
    const bool sent = m_environment.requestAdditionalAddresses([self](const Texts& hosts) {
        if (self)
            self->onAdditionalUpdateUrls(hosts);
    });
    if (!sent) {
        reportWarning(notSentWarning);
        return false;
    }
    loaderLog("Get additional update URLs");
    reportWarning(sentWarning);
    return true; // the updater stays paused until the answer
}

void CApplicationLoaderFormModel::askUser()
{
    showFinishedStageIfPinging();
    emit loadingStageConfirmRetry();
}

void CApplicationLoaderFormModel::showFinishedStageIfPinging()
{
    if (entry(0).previousStage == PingingServer)
        emitStageSignal(0, 0);
}

void CApplicationLoaderFormModel::onErrorRetryDecision()
{
    loaderLog(CStringUtf8("An error occurred, need retry. Current update URL: ") + m_lists.updateUrl());
    m_lists.updateServers().setCurrentWorking(false);
    if (tryNextUpdateUrl("Retry with update URL: ", "Switch to another update URL") ||
        requestMoreUpdateUrls("Get additional update URLs", "Cannot request additional update URLs") || tryNextProxy())
        return;
    reportUpdateIssue(2, "Updation process failed. All retries done, need manual retry", m_lists.updateUrl());
    emit loadingStageConfirmRetry();
}

void CApplicationLoaderFormModel::onPingResult(bool pingSucceeded)
{
    if (pingSucceeded) {
        m_lists.updateServers().setCurrentWorking(true);
        return;
    }
    loaderLog(CStringUtf8("Ping failed, need retry. Current update URL: ") + m_lists.updateUrl());
    m_lists.updateServers().setCurrentWorking(false);
    if (tryNextUpdateUrl("Retry ping with update URL: ", "Ping failed, switch to another update URL and ping") ||
        requestMoreUpdateUrls("Ping failed, get additional update URLs",
                              "Ping failed, cannot request additional update URLs") ||
        tryNextProxy())
        return;
    emitStageSignal(0, 0);
    reportUpdateIssue(2, "Ping failed. All retries done, need manual retry", m_lists.updateUrl());
    emit loadingStageConfirmRetry();
}

void CApplicationLoaderFormModel::onAdditionalUpdateUrls(const Texts& hosts)
{
    if (m_proxyProbePending)
        return;
    const std::size_t added = m_lists.addUpdateHosts(hosts);
    loaderLog(CStringUtf8("Additional update servers gotten, cnt: ") + CStringUtf8::fromUInt64(added));
    if (tryNextUpdateUrl("Retry with additional update URL: ", "Retry with additional update URL"))
        return;
    loaderLog("No additional URLs, need manual retry confirmation.");
    reportUpdateIssue(2, "No additional update URLs gotten, need manual retry", m_lists.updateUrl());
    askUser();
}

// ---- proxies ----

bool CApplicationLoaderFormModel::requestMoreProxies(void (CApplicationLoaderFormModel::*callback)(const Texts&),
                                                     const char* logLine, const char* sentWarning,
                                                     const char* notSentWarning)
{
    if (m_lists.proxyServers().m_additionalObtained)
        return false;
    QPointer<CApplicationLoaderFormModel> self(this);
    const bool sent = m_environment.requestAdditionalAddresses([self, callback](const Texts& proxies) {
        if (self)
            (self.data()->*callback)(proxies);
    });
    if (!sent) {
        reportWarning(notSentWarning);
        return false;
    }
    loaderLog(logLine);
    reportWarning(sentWarning);
    return true;
}

bool CApplicationLoaderFormModel::tryNextProxy()
{
    cc::CCoreAppServerAddressesManager& proxies = m_lists.proxyServers();
    if (!m_proxyInUse) {
        if (proxies.addresses().empty() && proxies.m_additionalObtained)
            return false;
        if (!proxies.addresses().empty()) {
            proxies.setAllWorking(true);
            if (proxies.selectNextAddress(true)) {
                loaderLog(CStringUtf8("Start pinging of proxy server: ") + m_lists.proxyText());
                applyProxyAndProbe();
                reportWarning("Start proxy server usage", true);
                m_proxyInUse = true;
                return true;
            }
        }
        if (requestMoreProxies(&CApplicationLoaderFormModel::onAdditionalProxies, "Get additional proxy servers",
                               "Get additional proxy servers", "Cannot request additional proxy servers")) {
            m_proxyInUse = true;
            return true;
        }
        return false;
    }
    proxies.setCurrentWorking(false);
    if (proxies.selectNextAddress(false)) {
        loaderLog(CStringUtf8("Start pinging of proxy server: ") + m_lists.proxyText());
        applyProxyAndProbe();
        reportWarning("Start another proxy server usage", true);
        return true;
    }
    if (requestMoreProxies(&CApplicationLoaderFormModel::onAdditionalProxies, "Get additional proxy servers",
                           "Get additional proxy servers", "Cannot request additional proxy servers"))
        return true;
    m_proxyInUse = false;
    loaderLog("All updation retries failed, disable proxy servers");
    disableProxy();
    reportUpdateIssue(2, "Disable proxy servers", m_lists.updateUrl());
    return false;
}

void CApplicationLoaderFormModel::applyProxyAndProbe()
{
    // Host and port only: a user name or password in a proxy text is never used nor shown.
    const CHttpEndpoint& proxy = m_lists.proxyServers().current();
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy,
                                                     QString::fromUtf8(proxy.m_host.data(), qsizetype(proxy.m_host.size())),
                                                     quint16(proxy.proxyPort())));
    loaderLog(CStringUtf8("Apply proxy server: ") + m_lists.proxyText());
    m_proxyProbePending = true;
    QTimer::singleShot(0, this, &CApplicationLoaderFormModel::sendProxyProbe);
}

void CApplicationLoaderFormModel::sendProxyProbe()
{
    loaderLog(CStringUtf8("Send ping request to proxy server: ") + m_lists.proxyText());
    auto request = std::make_unique<cc::CNetworkRequest>(cc::CNetworkRequest::Get, m_environment.proxyProbeUrl);
    request->tag = kProxyProbeTag;
    m_networkClient.executeRequest(std::move(request), this, false, false, true, false);
}

void CApplicationLoaderFormModel::onRequestFinished(cc::CNetworkClient&, const cc::CNetworkRequest& request,
                                                    bool succeeded, const CStringUtf8& text)
{
    if (!m_proxyProbePending || request.tag != kProxyProbeTag || request.url != m_environment.proxyProbeUrl)
        return;
    const QString answer = QString::fromUtf8(text.data(), qsizetype(text.size()));
    loaderLog(CStringUtf8("Ping request completed for proxy server: ") + m_lists.proxyText() + ", response: " +
              CStringUtf8(answer.left(kLoggedAnswerLength).toUtf8().constData()));
    if (succeeded && answer.contains(QLatin1String(kProbeAnswerMark))) {
        m_proxyProbePending = false;
        if (m_thread.isActive()) {
            m_lists.updateServers().setAllWorking(true);
            m_loadThread.retry();
        } else {
            m_thread.resume();
        }
        return;
    }
    cc::CCoreAppServerAddressesManager& proxies = m_lists.proxyServers();
    proxies.setCurrentWorking(false);
    reportUpdateIssue(2, "Proxy ping request failed", m_lists.updateUrl(), m_lists.proxyText());
    if (proxies.selectNextAddress(false)) {
        loaderLog(CStringUtf8("Proxy ping request failed, switch to another endpoint: ") + m_lists.proxyText());
        applyProxyAndProbe();
        reportWarning("Switch to another proxy and ping", true);
        return;
    }
    if (proxies.m_additionalObtained) {
        onAllProxiesFailed();
        return;
    }
    disableProxy();
    if (!requestMoreProxies(&CApplicationLoaderFormModel::onAdditionalProxiesAfterProbe,
                            "Proxy ping request failed, try to get additional proxy servers",
                            "Proxy ping request failed, get additional proxy servers",
                            "Proxy ping request failed, cannot request additional proxy servers"))
        onAllProxiesFailed();
}

void CApplicationLoaderFormModel::disableProxy()
{
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    loaderLog("Disable proxy server");
}

void CApplicationLoaderFormModel::onAllProxiesFailed()
{
    m_proxyProbePending = false;
    m_proxyInUse = false;
    disableProxy();
    loaderLog(CStringUtf8("All proxy ping requests failed, disable proxy usage. Start connection to default server: ") +
              m_lists.updateUrl());
    reportUpdateIssue(2, "All proxy ping requests failed, disable proxy usage. Start update with default server",
                      m_lists.updateUrl());
    if (m_thread.isActive())
        askUser();
    else
        m_thread.resume();
}

void CApplicationLoaderFormModel::onAdditionalProxies(const Texts& proxies)
{
    if (m_proxyProbePending)
        return;
    if (probeAdditionalProxy(proxies)) {
        reportWarning("Additional proxies gotten, start proxy server usage", true);
    } else if (!tryNextProxy()) {
        reportUpdateIssue(2, "No additional proxies. Need manual retry", m_lists.updateUrl());
        askUser();
    }
}

void CApplicationLoaderFormModel::onAdditionalProxiesAfterProbe(const Texts& proxies)
{
    if (!m_proxyProbePending)
        return;
    if (!probeAdditionalProxy(proxies))
        onAllProxiesFailed();
}

bool CApplicationLoaderFormModel::probeAdditionalProxy(const Texts& proxies)
{
    const std::size_t added = m_lists.addProxies(proxies);
    loaderLog(CStringUtf8("Additional proxy servers gotten, cnt: ") + CStringUtf8::fromUInt64(added));
    if (added == 0 || !m_lists.proxyServers().selectNextAddress(false))
        return false;
    loaderLog(CStringUtf8("Start pinging of additional proxy servers, curr: ") + m_lists.proxyText());
    applyProxyAndProbe();
    return true;
}

} // namespace Poker::models
