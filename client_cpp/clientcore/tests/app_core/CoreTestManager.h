#pragma once

#include "clientcore/app/AppServices.h"
#include "clientcore/manager/CCoreAppManager.h"
#include "protocol/config/CLocalConnectionSettings.h"

#include "../services_events/EventLoop.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <string>
#include <vector>

namespace Poker::cc::test {

// One alert the manager raised.
struct Alert {
    std::string kind;
    std::string text;
    std::string caption;
    bool fromMainForm = false;
};

// The core manager with recorded alerts; questions are answered with `answer`.
class CoreTestManager : public CCoreAppManager {
public:
    CoreTestManager() { setApplicationManagerInstance(this); }
    ~CoreTestManager() override { setApplicationManagerInstance(nullptr); }

    void showInfoAlertMessage(const vex::base::CStringUtf8& t, const vex::base::CStringUtf8& c, AlertCallback cb,
                              bool main, const vex::base::CStringUtf8&) override
    {
        record("info", t, c, main, cb);
    }
    void showWarningAlertMessage(const vex::base::CStringUtf8& t, const vex::base::CStringUtf8& c, AlertCallback cb,
                                 bool main, const vex::base::CStringUtf8&) override
    {
        record("warning", t, c, main, cb);
    }
    void showErrorAlertMessage(const vex::base::CStringUtf8& t, const vex::base::CStringUtf8& c, AlertCallback cb,
                               bool main, const vex::base::CStringUtf8&) override
    {
        record("error", t, c, main, cb);
    }
    void showYesNoQuestionDialog(const vex::base::CStringUtf8& t, const vex::base::CStringUtf8& c, AlertCallback cb,
                                 const vex::base::CStringUtf8&, const vex::base::CStringUtf8&, bool main) override
    {
        record("question", t, c, main, cb);
    }
    void quitApplication() override { ++quits; }
    void openUrlInSystemBrowser(const vex::base::CStringUtf8& url) override { opened.push_back(url.toStdString()); }

    void reportCrashDetected() override { ++crashReports; }
    void reportException(const vex::base::CStringUtf8& text, bool fatal) override
    {
        tracked.push_back(std::string(fatal ? "exception fatal: " : "exception: ") + text.toStdString());
    }
    void reportApplicationFailure(const vex::base::CStringUtf8& text) override
    {
        tracked.push_back("failure: " + text.toStdString());
    }
    void reportGpsCoordinates() override { ++gpsReports; }

    std::vector<Alert> alerts;
    std::vector<std::string> tracked;
    int crashReports = 0;
    int gpsReports = 0;
    bool answer = false;
    int quits = 0;
    std::vector<std::string> opened;

private:
    void record(const char* kind, const vex::base::CStringUtf8& t, const vex::base::CStringUtf8& c, bool main,
                const AlertCallback& cb)
    {
        alerts.push_back({kind, t.toStdString(), c.toStdString(), main});
        if (cb)
            cb(answer);
    }
};

// The manager's start and stop steps (or any list of texts) as standard strings.
inline std::vector<std::string> texts(const std::vector<vex::base::CStringUtf8>& steps)
{
    std::vector<std::string> result;
    for (const vex::base::CStringUtf8& step : steps)
        result.push_back(step.toStdString());
    return result;
}

// The application's folders below `root` (with an empty "Loader.ini" as installed content), no
// other instance, and plain sockets for the loopback test server.
void prepareManagerFolders(CoreTestManager& manager, const QString& root);

// Nobody else runs: the tests start the manager in their own folders.
class NoOtherInstance : public IInstanceGuard {
public:
    void open() override {}
    void close() override {}
    bool isAnotherInstanceRunning() const override { return false; }
    void activateRunningInstance(const vex::base::CStringUtf8&) override {}
    void setMainWindow(quintptr) override {}
};

inline void prepareManagerFolders(CoreTestManager& manager, const QString& root)
{
    const vex::base::CStringUtf8 folder(root.toUtf8().constData());
    CCoreSimpleAppManager::setFolders({folder + "/app/", folder + "/data/", folder + "/logs/"});
    QDir().mkpath(root + "/data/content");
    QFile(root + "/data/content/Loader.ini").open(QIODevice::WriteOnly);
    manager.setInstanceGuard(std::make_unique<NoOtherInstance>());
    manager.setArguments({});
    CLocalConnectionSettings::instance().enableSimpleSocket = true;
}

} // namespace Poker::cc::test
