// Start of the application core up to the point where the data model is created, with the content
// already installed: folders, the content check, logging from its XML text, strings, language,
// the version check and fonts.
//
// The program first measures one cold start in a fresh process of its own (from main() through the
// GUI application object and the manager's start) and prints it, then lets Google Benchmark repeat
// the manager's start in this process.
#include "clientcore/app/CCoreSimpleAppManager.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QSettings>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using Poker::cc::AppFolders;
using Poker::cc::CCoreSimpleAppManager;

const auto g_mainEntry = std::chrono::steady_clock::now();

// A client tree like a shipped one: 300 content files in 10 folders, a strings file of 3000
// entries in two languages, the settings and loader files, and four font files.
std::string makeClientTree()
{
    char pattern[] = "/tmp/velmora-benchXXXXXX";
    const std::string root = ::mkdtemp(pattern);
    const std::string content = root + "/app/content/";
    for (int folder = 0; folder < 10; ++folder) {
        fs::create_directories(content + "web" + std::to_string(folder));
        for (int file = 0; file < 30; ++file)
            std::ofstream(content + "web" + std::to_string(folder) + "/page" + std::to_string(file) + ".html")
                << std::string(2000, 'x');
    }
    std::ofstream strings(content + "strings.txt");
    for (int i = 0; i < 3000; ++i)
        strings << "section.key" << i << ":=Text number " << i << "\nsection.key" << i << ".fr:=Texte " << i << "\n";
    std::ofstream(content + "Client.ini") << "[Settings]\nlocale=fr-FR\n";
    std::ofstream(content + "Loader.ini") << "[Version]\n";
    fs::create_directories(root + "/fonts");
    for (const char* font : {"Roboto-Regular", "Roboto-Bold", "Roboto-Italic", "Roboto-Medium"})
        fs::copy_file(std::string("/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/") + font + ".ttf",
                      root + "/fonts/" + font + ".ttf");
    return root;
}

void startOnce(const std::string& root)
{
    CCoreSimpleAppManager manager;
    manager.setFontsFolder(QString::fromStdString(root + "/fonts"));
    if (!manager.startApp(true, false, ""))
        std::abort();
    manager.stopApp();
}

void BM_CoreStart(benchmark::State& state)
{
    const std::string root = makeClientTree();
    CCoreSimpleAppManager::setFolders({(root + "/app/").c_str(), (root + "/data/Velmora/").c_str(), (root + "/app/").c_str()});
    startOnce(root); // installs the content
    for (auto _ : state)
        startOnce(root);
    fs::remove_all(root);
}
BENCHMARK(BM_CoreStart)->Unit(benchmark::kMillisecond);

// The cold start, in a process of its own: `app_start_bench --cold ROOT`.
int coldStart(int argc, char** argv, const std::string& root)
{
    QGuiApplication application(argc, argv);
    CCoreSimpleAppManager::setApplicationNames();
    CCoreSimpleAppManager::setFolders({(root + "/app/").c_str(), (root + "/data/Velmora/").c_str(), (root + "/app/").c_str()});
    startOnce(root);
    using Ms = std::chrono::duration<double, std::milli>;
    std::printf("cold start: %.1f ms from main() to the end of the core's start\n",
                Ms(std::chrono::steady_clock::now() - g_mainEntry).count());
    std::ifstream log(root + "/app/logs/log.txt");
    for (std::string line; std::getline(log, line);)
        if (line.find("Start-up trace") != std::string::npos)
            std::printf("log: %s\n", line.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc == 3 && std::string(argv[1]) == "--cold")
        return coldStart(argc, argv, argv[2]);

    const std::string root = makeClientTree();
    {
        // The content is installed as a first start would have done it.
        QCoreApplication installer(argc, argv);
        CCoreSimpleAppManager::setApplicationNames();
        CCoreSimpleAppManager::setFolders({(root + "/app/").c_str(), (root + "/data/Velmora/").c_str(), (root + "/app/").c_str()});
        CCoreSimpleAppManager().installContent();
        QProcess cold;
        cold.setProcessChannelMode(QProcess::ForwardedChannels);
        cold.start(QCoreApplication::applicationFilePath(), {"--cold", QString::fromStdString(root)});
        cold.waitForFinished(60000);
    }
    QGuiApplication application(argc, argv);
    CCoreSimpleAppManager::setApplicationNames();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QSettings().clear();
    fs::remove_all(root);
    return 0;
}
