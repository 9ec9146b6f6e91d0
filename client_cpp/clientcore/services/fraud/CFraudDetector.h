#pragma once

#include "base/CStringUtf8.h"

#include "clientcore/services/timers/CTimersHolder.h"

#include <QRunnable>

#include <future>
#include <memory>
#include <set>

namespace Poker::cc {

class CSystemProbe;
class IFraudReports;

// Tells the server, while a player is logged in, when the client runs in a virtual machine or a
// remote session, when a prohibited program runs, and (when configured) the names of all running
// programs. The process list is taken on the global thread pool; a 20 ms timer polls the result
// without blocking the GUI thread. Reports are deduplicated from `start` to `stop`.
class CFraudDetector : public Poker::scl::CTimersHolder {
public:
    enum DetectionType { kProhibitedProcess = 1, kRemoteDesktop = 2, kVirtualMachine = 3 };
    enum TimerId { kScanTimer = 1000, kResultTimer = 1001 };
    static constexpr int kScanPeriodMs = 60000;
    static constexpr int kResultPollMs = 20;

    struct Switches {
        bool sendForbiddenUserProcesses = true;
        bool sendAllUserProcesses = false;
    };

    using ProcessNames = std::set<vex::base::CStringUtf8>;

    // One process scan on the pool. Should the scan fail, the promise is dropped unset and the
    // detector sees a broken promise.
    class CWorker : public QRunnable {
    public:
        CWorker(std::shared_ptr<const CSystemProbe> probe, std::promise<ProcessNames> promise);
        void run() override;

    private:
        std::shared_ptr<const CSystemProbe> m_probe;
        std::promise<ProcessNames> m_promise;
    };

    CFraudDetector(IFraudReports& reports, std::shared_ptr<const CSystemProbe> probe, Switches switches);
    ~CFraudDetector() override;

    void start();
    void stop();
    void onTimer(Poker::scl::CTimerRecord* record) override;

private:
    void startScan();
    void checkScanResult();
    void reportProhibited(const ProcessNames& names);
    void sendNewProcesses(const ProcessNames& names);

    IFraudReports& m_reports;
    std::shared_ptr<const CSystemProbe> m_probe;
    Switches m_switches;
    std::future<ProcessNames> m_pendingScan;
    ProcessNames m_sentNames;
    ProcessNames m_reportedNames;
};

} // namespace Poker::cc
