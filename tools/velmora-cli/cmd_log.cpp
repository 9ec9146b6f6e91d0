// velmora-cli log: configures logging the way the client does and writes from several threads to
// the console, a file and a rolling file, then shows what landed in the files.
#include "base/CDirectoryIterator.h"
#include "base/CFile.h"
#include "base/Format.h"
#include "base/config/Configurables.h"
#include "base/logging/CLogger.h"
#include "base/logging/CLoggingManager.h"
#include "base/system/CThread.h"
#include "base/xml/CXmlElem.h"

#include <cstdio>
#include <cstdlib>
#include <latch>
#include <memory>
#include <string>
#include <vector>

namespace {

using vex::base::CStringUtf8;
namespace logging = vex::base::logging;

VEX_LOG_CATEGORY(appLogger, "Main.Application")
VEX_LOG_CATEGORY(workerLogger, "Demo.Worker")
VEX_LOG_CATEGORY(quietLogger, "Demo.Quiet")

// The client's own logging configuration; %1 is the log file's path.
constexpr const char* kApplicationConfig =
    "<config><logging level=\"info\" appenders=\"main\"><appender name=\"main\" type=\"file\" file-name=\"%1\" "
    "truncate=\"true\"/></logging></config>";

// Console, file and rolling file together; %1 is the output folder.
constexpr const char* kDemoConfig = R"(<config>
  <logging level="info" appenders="console, file">
    <appender name="console" type="console" level="info"/>
    <appender name="file" type="file" file-name="%1/all.log" truncate="true"/>
    <appender name="rolling" type="rollup-file" file-name="%1/roll_%%1.log" every="1m" logs-cleanup-period="1d"/>
    <logger prefix="Demo" appenders="console, file, rolling" level="debug"/>
    <logger prefix="Demo.Quiet" appenders="file" level="warn"/>
  </logging>
</config>)";

constexpr int kThreads = 3;
constexpr int kLinesPerThread = 4;

class Worker : public vex::base::system::IRunnable {
public:
    Worker(int index, std::latch& done) : m_index(index), m_done(done) {}
    void run() override
    {
        for (int line = 1; line <= kLinesPerThread; ++line) {
            VEX_LOG_DEBUG(workerLogger(), "worker " << m_index << " line " << line);
            VEX_LOG_DEBUG(quietLogger(), "suppressed " << m_index);
        }
        VEX_LOG_WARN(quietLogger(), "worker " << m_index << " done");
        m_done.count_down();
    }

private:
    int m_index;
    std::latch& m_done;
};

// A path as an attribute value: a folder name may hold '&', '<' or a quote.
CStringUtf8 xmlEscaped(const CStringUtf8& text)
{
    return CStringUtf8().appendXmlEscaped(text);
}

void configureFrom(const CStringUtf8& text)
{
    const vex::base::xml::CXmlDocument document{text};
    vex::base::config::configureAll(vex::base::xml::rootElement(document));
}

void showFile(const CStringUtf8& path)
{
    std::printf("----- %s\n", path.c_str());
    vex::base::CFile file(path, vex::base::CFile::kReadOnly);
    char block[4096];
    while (const std::int32_t count = file.read(block, sizeof block))
        std::fwrite(block, 1, static_cast<std::size_t>(count), stdout);
}

} // namespace

int cmdLog(int argc, char** argv)
{
    std::string folder;
    if (argc > 1) {
        folder = argv[1];
    } else {
        char pattern[] = "/tmp/velmora-logXXXXXX";
        if (!::mkdtemp(pattern))
            return 1;
        folder = pattern;
    }
    const CStringUtf8 out(folder.c_str());
    if (!vex::base::createDirectories(out)) {
        std::fprintf(stderr, "cannot create %s\n", folder.c_str());
        return 1;
    }

    VEX_LOG_INFO(appLogger(), "written before configuration, kept for the first appender");
    auto& manager = logging::CLoggingManager::instance();
    vex::base::config::registerConfigurable("Logging subsystem", "/logging", &manager, false);

    const CStringUtf8 appLog = out + "/log.txt";
    configureFrom(vex::base::format(kApplicationConfig, xmlEscaped(appLog)));
    VEX_LOG_INFO(appLogger(), "application configuration applied");

    configureFrom(vex::base::format(kDemoConfig, xmlEscaped(out)));
    std::fflush(stdout);
    VEX_LOG_INFO(appLogger(), "console, file and rolling file configured; starting " << kThreads << " threads");

    std::latch done(kThreads);
    std::vector<std::unique_ptr<Worker>> workers;
    std::vector<std::unique_ptr<vex::base::system::CThread>> threads;
    for (int i = 1; i <= kThreads; ++i) {
        workers.push_back(std::make_unique<Worker>(i, done));
        threads.push_back(std::make_unique<vex::base::system::CThread>(workers.back().get()));
    }
    for (auto& thread : threads)
        thread->start();
    done.wait();
    VEX_LOG_INFO(appLogger(), "all threads finished");
    manager.flush(); // file appenders write in batches
    std::fflush(stdout);

    showFile(appLog);
    showFile(out + "/all.log");
    for (auto it = vex::base::directoryBegin(out); it != vex::base::CDirectoryIterator::end(); ++it) {
        if (it->startsWith("roll_"))
            showFile(out + "/" + *it);
    }
    manager.setDefault();
    vex::base::config::clearConfigurables();
    return 0;
}
