#pragma once

#include "base/tests/TempFolder.h"
#include "clientcore/app/CCoreSimpleAppManager.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace Poker::cc::test {

// Writes `text` to `path` (making its folders) and, when `secondsSinceEpoch` is not 0, gives it
// that modification time.
void writeFile(const std::string& path, const std::string& text, std::int64_t secondsSinceEpoch = 0);
std::int64_t modificationSeconds(const std::string& path);

// A client laid out in a temporary folder: "app/" holds the executable's folder with the shipped
// "content/", "data/Velmora/" the user's data; the static folder paths point there and the
// per-user settings start empty.
class AppFolderTest : public ::testing::Test {
protected:
    AppFolderTest();
    ~AppFolderTest() override;

    std::string appFolder() const { return m_root / "app/"; }
    std::string shippedContent() const { return m_root / "app/content/"; }
    std::string dataFolder() const { return m_root / "data/Velmora/"; }
    std::string installedContent() const { return m_root / "data/Velmora/content/"; }

    vex::base::test::TempFolder m_root{"velmora-app"};
};

// An instance guard that reports another instance for its first `busyOpens` opens.
class FakeInstanceGuard : public IInstanceGuard {
public:
    explicit FakeInstanceGuard(int busyOpens) : m_busyOpens(busyOpens) {}
    void open() override { m_running = m_opens++ < m_busyOpens; }
    void close() override { ++m_closes; }
    bool isAnotherInstanceRunning() const override { return m_running; }
    void activateRunningInstance(const vex::base::CStringUtf8& message) override { m_activated = message.toStdString(); ++m_activations; }
    void setMainWindow(quintptr) override {}

    int m_busyOpens;
    int m_opens = 0;
    int m_closes = 0;
    int m_activations = 0;
    bool m_running = false;
    std::string m_activated;
};

} // namespace Poker::cc::test
