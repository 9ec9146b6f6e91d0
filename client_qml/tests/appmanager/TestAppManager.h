#pragma once

#include "FlowFakes.h"

#include "appmanager/CQmlAppManager.h"
#include "cdm/engine/CClientDataModel.h"

#include <QUrl>

#include <vector>

namespace Poker::cc::test {

// The QML manager with the system browser recorded and the client version chosen by the test.
class TestAppManager : public CQmlAppManager {
public:
    TestAppManager() { setApplicationManagerInstance(this); }
    ~TestAppManager() override { setApplicationManagerInstance(nullptr); }

    std::vector<QUrl> opened;
    vex::base::CStringUtf8 version;

protected:
    void launchBrowser(const QUrl& url) override { opened.push_back(url); }
    vex::base::CStringUtf8 clientVersion() const override { return version; }
};

// The manager over a data model of its own, opening its windows through the recording forms
// manager, which writes to `log`.
struct ManagerWithForms {
    CallLog log;
    TestAppManager manager;
    RecordingFormsManager forms{log};

    ManagerWithForms()
    {
        manager.createDataModel();
        manager.setFormsManager(&forms);
    }
    ~ManagerWithForms() { manager.setFormsManager(nullptr); }
    cdm::CClientDataModel& model() { return *manager.dataModel(); }
};

} // namespace Poker::cc::test
