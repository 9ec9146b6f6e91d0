#pragma once

#include "base/logging/CLoggingManager.h"
#include "base/xml/CXmlElem.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <csignal>

namespace Poker::cdm::bench {

// The main of every benchmark program of the data model: no SIGPIPE, Qt's application object
// (connections need one), the log at errors only (per-message lines would measure the logger),
// then the benchmarks the command line picks.
inline int runQuietBenchmarks(int argc, char** argv)
{
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication app(argc, argv);
    const vex::base::xml::CXmlDocument document{
        "<logging level=\"error\" appenders=\"console\"><appender name=\"console\" type=\"console\" level=\"error\"/></logging>"};
    vex::base::logging::CLoggingManager::instance().configure(vex::base::xml::rootElement(document));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace Poker::cdm::bench
