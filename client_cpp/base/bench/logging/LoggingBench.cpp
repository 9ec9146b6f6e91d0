// Log lines per second through the process-wide manager into one file appender.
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

void configureFileLogging()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const std::string path = "/tmp/vexbase_logging_bench_" + std::to_string(::getpid()) + ".log";
        const std::string text = "<logging appenders=\"file\" level=\"info\"><appender name=\"file\" type=\"file\" "
                                 "file-name=\"" + path + "\" truncate=\"true\"/></logging>";
        const vex::base::xml::CXmlDocument document{vex::base::CStringUtf8(text.c_str())};
        vex::base::logging::CLoggingManager::instance().configure(vex::base::xml::rootElement(document));
        std::atexit([] {
            vex::base::logging::CLoggingManager::instance().setDefault();
            std::remove(("/tmp/vexbase_logging_bench_" + std::to_string(::getpid()) + ".log").c_str());
        });
    });
}

void BM_LogLineToFile(benchmark::State& state)
{
    configureFileLogging();
    std::int64_t n = 0;
    for (auto _ : state) {
        VEX_LOG_INFO(benchLogger(), "table " << n << " seat 3 raised to " << 1250 << " in hand #" << 987654321);
        ++n;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_SuppressedLine(benchmark::State& state)
{
    configureFileLogging();
    for (auto _ : state)
        VEX_LOG_DEBUG(benchLogger(), "never built " << 42);
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_LogLineToFile)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK(BM_SuppressedLine);

BENCHMARK_MAIN();
