#pragma once

#include "base/system/CCrashReportMessage.h"
#include "base/tests/TempFolder.h"
#include "clientcore/tests/services_events/EventLoop.h"
#include "loader/CApplicationLoaderFormModel.h"

#include <QCoreApplication>
#include <QNetworkProxy>
#include <QSettings>
#include <QThread>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace Poker::models::test {

namespace fs = std::filesystem;

inline void writeFile(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

using cc::test::runEventsUntil;

// The stage signals of a model in the order they came, and whether each came on this thread.
class SignalLog {
public:
    void attach(CApplicationLoaderFormModel& model)
    {
        using M = CApplicationLoaderFormModel;
        auto add = [this](const char* name, QString text = {}) {
            names.push_back(name);
            texts.push_back(text.toStdString());
            onGuiThread = onGuiThread && QThread::currentThread() == QCoreApplication::instance()->thread();
        };
        QObject::connect(&model, &M::loadingStageInitializing, [add] { add("Initializing"); });
        QObject::connect(&model, &M::loadingStageGettingMaintenanceStatus, [add](uint, uint) { add("Maintenance"); });
        QObject::connect(&model, &M::loadingStageMaintenanceStatusDetected,
                         [add](const QString& m) { add("MaintenanceDetected", m); });
        QObject::connect(&model, &M::loadingStagePingingServer, [add](uint, uint) { add("Pinging"); });
        QObject::connect(&model, &M::loadingStageChecking, [add](uint, uint) { add("Checking"); });
        QObject::connect(&model, &M::loadingStageDownloadStarted, [add](uint n) { add("DownloadStarted", QString::number(n)); });
        QObject::connect(&model, &M::loadingStageDownloadProgressChanged,
                         [add](uint, uint, uint, const QString& name, qulonglong, const QString& kb) {
                             add("DownloadProgress", name + "|" + kb);
                         });
        QObject::connect(&model, &M::loadingStageSingleFileDownloadFinished,
                         [add](uint done, uint total) { add("FileDownloaded", QString("%1/%2").arg(done).arg(total)); });
        QObject::connect(&model, &M::loadingStageInstalling,
                         [add](uint, uint, const QString& name) { add("Installing", name); });
        QObject::connect(&model, &M::loadingStageError, [add](const QString& m) { add("Error", m); });
        QObject::connect(&model, &M::loadingStageCanceled, [add] { add("Canceled"); });
        QObject::connect(&model, &M::loadingStageNeedReinstall, [add](const QString& m) { add("NeedReinstall", m); });
        QObject::connect(&model, &M::loadingStageConfirmRetry, [add] { add("ConfirmRetry"); });
        QObject::connect(&model, &M::loadingStageDone, [add](uint, uint) { add("Done"); });
    }
    bool saw(const std::string& name) const { return std::find(names.begin(), names.end(), name) != names.end(); }
    // The names with repeats in a row shown once.
    std::vector<std::string> collapsed() const
    {
        std::vector<std::string> out;
        for (const std::string& name : names)
            if (out.empty() || out.back() != name)
                out.push_back(name);
        return out;
    }

    std::vector<std::string> names;
    std::vector<std::string> texts;
    bool onGuiThread = true;
};

// A content folder with its "Loader.ini", a per-user store of its own and the crash-report record.
class LoaderFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        QCoreApplication::setOrganizationName("VelmoraTest");
        QCoreApplication::setApplicationName("LoaderTest");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(folder.path() + "/user"));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(folder.path() + "/user"));
        vex::base::system::CCrashReportSink::setEnabled(true);
        vex::base::system::CCrashReportSink::clear();
        content = folder.path() + "/content";
        fs::create_directories(content);
    }
    void TearDown() override
    {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        vex::base::system::CCrashReportSink::clear();
    }

    void writeLoaderIni(const std::string& updateKeys, const std::string& rest = "[Version]\nMajor=3\n")
    {
        writeFile(content / "Loader.ini", "[Update-Win32]\n" + updateKeys + rest);
    }

    LoaderEnvironment environment()
    {
        LoaderEnvironment env;
        env.loaderIniPath = (content / "Loader.ini").string().c_str();
        env.endpointsPassPhrase = "loader test pass phrase";
        env.endpointsSalt = "loader test salt";
        return env;
    }

    // The "text" extras of the "Autoupdation issue" messages, in order, with their levels.
    static std::vector<std::pair<int, std::string>> issues()
    {
        std::vector<std::pair<int, std::string>> out;
        for (const auto& event : vex::base::system::CCrashReportSink::events()) {
            if (event.text != "Autoupdation issue")
                continue;
            for (const auto& [key, value] : event.extras)
                if (key == "text")
                    out.emplace_back(event.level, value.toStdString());
        }
        return out;
    }
    static bool reported(const std::string& text)
    {
        for (const auto& issue : issues())
            if (issue.second == text)
                return true;
        return false;
    }

    vex::base::test::TempFolder folder{"vexloader"};
    fs::path content;
};

} // namespace Poker::models::test
