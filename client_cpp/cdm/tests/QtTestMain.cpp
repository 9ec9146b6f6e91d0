#include "base/logging/CLoggingManager.h"
#include "base/xml/CXmlElem.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

int main(int argc, char** argv)
{
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication app(argc, argv);
    // VEX_TEST_LOG=1 shows the log lines on the console.
    if (std::getenv("VEX_TEST_LOG")) {
        const vex::base::xml::CXmlDocument document{
            "<logging level=\"debug\" appenders=\"console\">"
            "<appender name=\"console\" type=\"console\" level=\"debug\"/></logging>"};
        vex::base::logging::CLoggingManager::instance().configure(vex::base::xml::rootElement(document));
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
