// Log lines per second through the process-wide manager into a file: batched (the default)
// against one write per line (buffered="false"), from 1, 2 and 4 threads.
#include "base/CStringUtf8.h"
#include "base/logging/CLogger.h"
#include "base/logging/CLoggingManager.h"
#include "base/xml/CXmlElem.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <mutex>
#include <string>
#include <unistd.h>

namespace {

VEX_LOG_CATEGORY(benchLogger, "Bench.Logging")
VEX_LOG_CATEGORY(plainLogger, "Bench.Plain")

void configureFileLogging()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const std::string path = "/tmp/vexbase_logging_bench_" + std::to_string(::getpid());
        const std::string text = "<logging appenders=\"file\" level=\"info\"><appender name=\"file\" type=\"file\" "
                                 "file-name=\"" + path + ".log\" truncate=\"true\"/><appender name=\"plain\" "
                                 "type=\"file\" file-name=\"" + path + "-plain.log\" truncate=\"true\" "
                                 "buffered=\"false\"/><logger prefix=\"Bench.Plain\" appenders=\"plain\" "
                                 "level=\"info\"/></logging>";
        const vex::base::xml::CXmlDocument document{vex::base::CStringUtf8(text.c_str())};
        vex::base::logging::CLoggingManager::instance().configure(vex::base::xml::rootElement(document));
        std::atexit([] {
            vex::base::logging::CLoggingManager::instance().setDefault();
            const std::string path = "/tmp/vexbase_logging_bench_" + std::to_string(::getpid());
            std::remove((path + ".log").c_str());
            std::remove((path + "-plain.log").c_str());
        });
    });
}

void logLines(benchmark::State& state, const vex::base::logging::CLogger& logger)
{
    configureFileLogging();
    std::int64_t n = 0;
    for (auto _ : state) {
        VEX_LOG_INFO(logger, "table " << n << " seat 3 raised to " << 1250 << " in hand #" << 987654321);
        ++n;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_LogLineToFile(benchmark::State& state) { logLines(state, benchLogger()); }
void BM_LogLineToFile_Unbuffered(benchmark::State& state) { logLines(state, plainLogger()); }

void BM_SuppressedLine(benchmark::State& state)
{
    configureFileLogging();
    for (auto _ : state)
        VEX_LOG_DEBUG(benchLogger(), "never built " << 42);
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_LogLineToFile)->Threads(1)->Threads(2)->Threads(4)->UseRealTime();
BENCHMARK(BM_LogLineToFile_Unbuffered)->Threads(1)->Threads(2)->Threads(4)->UseRealTime();
BENCHMARK(BM_SuppressedLine);

BENCHMARK_MAIN();
