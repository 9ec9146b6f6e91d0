#pragma once

#include "appmanager/CQmlAppManager.h"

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

} // namespace Poker::cc::test
