#include "clientcore/services/fraud/CFraudDetector.h"

#include "clientcore/services/fraud/CSystemProbe.h"
#include "clientcore/services/fraud/IFraudReports.h"

#include <QThreadPool>
#include <QtDebug>

#include <chrono>
#include <string_view>

namespace Poker::cc {

using vex::base::CStringUtf8;

namespace {

// ASCII letters only, like the server's list.
bool containsNoCase(const CStringUtf8& name, const CStringUtf8& entry)
{
    const CStringUtf8 lowerName = name.toLower();
    const CStringUtf8 lowerEntry = entry.toLower();
    return lowerName.view().find(lowerEntry.view()) != std::string_view::npos;
}

} // namespace

CFraudDetector::CWorker::CWorker(std::shared_ptr<const CSystemProbe> probe, std::promise<ProcessNames> promise)
    : m_probe(std::move(probe)), m_promise(std::move(promise))
{
}

void CFraudDetector::CWorker::run()
{
    try {
        m_promise.set_value(m_probe->processNames());
    } catch (const std::exception& error) {
        // Leaves the promise unset: the detector drops the scan.
        qWarning() << "CFraudDetector: process scan failed:" << error.what();
    }
}

CFraudDetector::CFraudDetector(IFraudReports& reports, std::shared_ptr<const CSystemProbe> probe, Switches switches)
    : m_reports(reports), m_probe(std::move(probe)), m_switches(switches)
{
}

CFraudDetector::~CFraudDetector()
{
    stopAllTimers();
}

void CFraudDetector::start()
{
    if (findTimer(kScanTimer))
        return;
    if (m_probe->isVirtualMachine())
        m_reports.sendProhibitedProcessDetected(kVirtualMachine, {});
    if (m_probe->isRemoteDesktopSession())
        m_reports.sendProhibitedProcessDetected(kRemoteDesktop, {});
    startScan();
    startTimer(kScanTimer, kScanPeriodMs, true);
}

void CFraudDetector::stop()
{
    stopTimer(kScanTimer);
    stopTimer(kResultTimer);
    // A running scan finishes on its pool thread; its result is never read.
    m_pendingScan = {};
    m_sentNames.clear();
    m_reportedNames.clear();
}

void CFraudDetector::onTimer(Poker::scl::CTimerRecord* record)
{
    if (record->m_id == kScanTimer) {
        startScan();
    } else if (record->m_id == kResultTimer) {
        checkScanResult();
        if (!findTimer(kResultTimer))
            return; // stopped: the record is gone
    }
    CTimersHolder::onTimer(record);
}

void CFraudDetector::startScan()
{
    if (!m_switches.sendForbiddenUserProcesses && !m_switches.sendAllUserProcesses)
        return;
    std::promise<ProcessNames> promise;
    m_pendingScan = promise.get_future();
    auto* worker = new CWorker(m_probe, std::move(promise));
    worker->setAutoDelete(true);
    QThreadPool::globalInstance()->start(worker, 0);
    startTimer(kResultTimer, kResultPollMs, true);
}

void CFraudDetector::checkScanResult()
{
    if (!m_pendingScan.valid())
        return;
    if (m_pendingScan.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    stopTimer(kResultTimer);
    ProcessNames names;
    try {
        names = m_pendingScan.get();
    } catch (const std::future_error& error) {
        // A scan that failed on the pool reports nothing; the next period scans again.
        qWarning() << "CFraudDetector: process scan dropped:" << error.what();
        return;
    }
    if (names.empty())
        return;
    if (m_switches.sendForbiddenUserProcesses)
        reportProhibited(names);
    if (m_switches.sendAllUserProcesses)
        sendNewProcesses(names);
}

void CFraudDetector::reportProhibited(const ProcessNames& names)
{
    const std::vector<CStringUtf8> forbidden = m_reports.forbiddenProcesses();
    for (const CStringUtf8& name : names) {
        for (const CStringUtf8& entry : forbidden) {
            // An empty entry would be found inside every name.
            if (entry.empty() || !containsNoCase(name, entry))
                continue;
            if (m_reportedNames.insert(name).second)
                m_reports.sendProhibitedProcessDetected(kProhibitedProcess, name);
            break;
        }
    }
}

void CFraudDetector::sendNewProcesses(const ProcessNames& names)
{
    std::vector<CStringUtf8> fresh;
    for (const CStringUtf8& name : names) {
        if (m_sentNames.insert(name).second)
            fresh.push_back(name);
    }
    if (!fresh.empty())
        m_reports.sendPlayerProcesses(fresh);
}

} // namespace Poker::cc
