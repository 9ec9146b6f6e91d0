#include "../logging/CaptureAppender.h"
#include "base/config/CLegacyInit.h"
#include "base/config/CLibraryRegistry.h"
#include "base/config/Configurables.h"
#include "base/config/EConfigException.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/logging/CLogger.h"
#include "base/logging/CLoggingManager.h"
#include "base/system/CCrashReportMessage.h"
#include "base/xml/CXmlElem.h"
#include "base/xml/EXmlException.h"
#include "base/tests/TempFolder.h"
#include "base/tests/TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace vex::base;
using namespace vex::base::config;
using vex::base::system::CCrashReportMessage;
using vex::base::system::CCrashReportSink;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

using vex::base::test::messageOf;

namespace {

using LogWatch = logging::test::GlobalLogCapture;

struct RecordingItem : IConfigurable {
    std::vector<std::string> calls;
    bool fail = false;
    void configure(const xml::CXmlElem& element) override
    {
        calls.push_back("configure " + element.name().toStdString());
        if (fail)
            throw ELogicError("bad value 'x'");
    }
    void setDefault() override { calls.push_back("setDefault"); }
    void save(xml::CXmlWriter&) override {}
};

struct ConfigureAllTest : ::testing::Test {
    xml::CXmlDocument document{CStringUtf8("<config><logging level=\"info\"/><net/></config>")};
    xml::CXmlElem root = xml::rootElement(document);
    LogWatch log;
    ConfigureAllTest()
    {
        clearConfigurables();
        CCrashReportSink::clear();
    }
    ~ConfigureAllTest() override { clearConfigurables(); }
};

} // namespace

TEST_F(ConfigureAllTest, ConfiguresFoundItemsAndKeepsDefaultsOfMissingOnes)
{
    RecordingItem logging, absent;
    registerConfigurable("Logging subsystem", "/logging", &logging, false);
    registerConfigurable("Sound", "/sound", &absent, false);
    configureAll(root);
    EXPECT_THAT(logging.calls, ElementsAre("configure logging"));
    EXPECT_TRUE(absent.calls.empty());
    const std::string text = log.text();
    EXPECT_THAT(text, HasSubstr("[Vex.Config] Configuring started\n\n"));
    EXPECT_THAT(text, HasSubstr("] Configuring item 'Logging subsystem' from /logging\n\n"));
    EXPECT_THAT(text, HasSubstr("] Configured item 'Logging subsystem'\n\n"));
    EXPECT_THAT(text, HasSubstr("-WARN :<*"));
    EXPECT_THAT(text, HasSubstr("] Configuring item 'Sound' from /sound not found, use defaults\n\n"));
    EXPECT_THAT(text, HasSubstr("] Configuring finished\n\n"));
    EXPECT_TRUE(CCrashReportSink::events().empty());
}

TEST_F(ConfigureAllTest, AFailingItemIsLoggedReportedAndRethrown)
{
    RecordingItem required, failing, after;
    failing.fail = true;
    registerConfigurable("Sound", "/sound", &required, true);
    EXPECT_THROW(configureAll(root), xml::EElementNotFound);
    EXPECT_THAT(log.text(), HasSubstr("-ERROR:<*"));
    EXPECT_THAT(log.text(), HasSubstr("] Can't configure item 'Sound' from /sound [CXmlElem: Child node /sound not "
                                      "found in /config]\n\n"));

    clearConfigurables();
    CCrashReportSink::clear();
    registerConfigurable("Net", "/net", &failing, false);
    registerConfigurable("After", "/logging", &after, false);
    EXPECT_THROW(configureAll(root), ELogicError);
    EXPECT_TRUE(after.calls.empty());
    const auto events = CCrashReportSink::events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].level, 2);
    EXPECT_EQ(events[0].text, "Can't configure item");
    ASSERT_EQ(events[0].extras.size(), 3u);
    EXPECT_EQ(events[0].extras[0], std::make_pair(CStringUtf8("itemName"), CStringUtf8("Net")));
    EXPECT_EQ(events[0].extras[1], std::make_pair(CStringUtf8("itemPath"), CStringUtf8("/net")));
    EXPECT_EQ(events[0].extras[2], std::make_pair(CStringUtf8("error"), CStringUtf8("bad value 'x'")));
}

namespace {

std::vector<std::string> g_calls;

struct Library : IInitializable {
    bool failInit = false;
    bool failShutdown = false;
    explicit Library(const char* name) : IInitializable(name) {}
    ~Library() override { g_calls.push_back("delete " + name().toStdString()); }
    void init() override
    {
        g_calls.push_back("init " + name().toStdString());
        if (failInit)
            throw EInitException("Cannot init sockets Win32 library");
    }
    void shutdown() override
    {
        g_calls.push_back("shutdown " + name().toStdString());
        if (failShutdown)
            throw 42;
    }
};

struct LibraryRegistryTest : ::testing::Test {
    LogWatch log;
    LibraryRegistryTest() { g_calls.clear(); }
};

} // namespace

TEST_F(LibraryRegistryTest, InitsInOrderAndShutsDownInReverse)
{
    {
        CLibraryRegistry registry;
        Library kept("Kept");
        registry.add(new Library("A"), true);
        registry.add(nullptr, false);
        registry.add(&kept, false);
        registry.add(new CLegacyInit(), true);
        EXPECT_EQ(messageOf<EConfigException>([&] { registry.shutdown(); }),
                  "Subsystem cannot be shuted down (not initialized)");
        registry.init();
        EXPECT_EQ(messageOf<EConfigException>([&] { registry.init(); }),
                  "Subsystem cannot be initialized (already initialized or shuted down)");
        registry.shutdown();
        registry.shutdown(); // a second shut-down does nothing
        EXPECT_EQ(messageOf<EConfigException>([&] { registry.init(); }),
                  "Subsystem cannot be initialized (already initialized or shuted down)");
        EXPECT_THAT(g_calls, ElementsAre("init A", "init Kept", "shutdown Kept", "shutdown A", "delete A"));
    }
    const std::string text = log.text();
    for (const char* line : {"] Initialization of libraries started\n", "] Initializing: A\n", "] Initialized: A\n",
                             "] Initializing: CLegacyInit\n", "] All libraries have been initialized\n",
                             "] Shuting down of libraries started\n", "] Shuting down: A\n", "] Shut down: A\n",
                             "] All libraries have been shut down\n"})
        EXPECT_THAT(text, HasSubstr(line));
}

TEST_F(LibraryRegistryTest, AFailingInitStopsThePassAndCanBeRetried)
{
    CLibraryRegistry registry;
    auto* second = new Library("B");
    second->failInit = true;
    registry.add(new Library("A"), true);
    registry.add(second, true);
    registry.add(new Library("C"), true);
    EXPECT_EQ(messageOf<EInitException>([&] { registry.init(); }), "Cannot init sockets Win32 library");
    EXPECT_THAT(g_calls, ElementsAre("init A", "init B"));
    EXPECT_FALSE(registry.isInitialized());
    EXPECT_THAT(log.text(), HasSubstr("-FATAL:<*"));
    EXPECT_THAT(log.text(), HasSubstr("] Failed initialization of B Exception vex::base::config::EInitException "
                                      "caught. Message: Cannot init sockets Win32 library\n\n"));
    EXPECT_EQ(messageOf<EConfigException>([&] { registry.shutdown(); }),
              "Subsystem cannot be shuted down (not initialized)");
    second->failInit = false;
    registry.init(); // runs every entry again
    EXPECT_THAT(g_calls, ElementsAre("init A", "init B", "init A", "init B", "init C"));
}

TEST_F(LibraryRegistryTest, AFailingShutdownIsLoggedAndTheRestStillStop)
{
    CLibraryRegistry registry;
    auto* failing = new Library("B");
    failing->failShutdown = true;
    registry.add(new Library("A"), true);
    registry.add(failing, true);
    registry.init();
    g_calls.clear();
    registry.shutdown();
    EXPECT_THAT(g_calls, ElementsAre("shutdown B", "shutdown A", "delete A", "delete B"));
    EXPECT_THAT(log.text(), HasSubstr("] Failed shut down of B Unknown exception caught.\n\n"));
    EXPECT_TRUE(registry.isShutDown());
}

TEST(CrashReportMessage, IsRecordedWhenDestroyedAndDroppedWhenDisabled)
{
    CCrashReportSink::clear();
    {
        CCrashReportMessage message(3);
        message << "fatal " << std::int64_t{7};
        message.addExtra("k", "v");
    }
    CCrashReportSink::setEnabled(false);
    {
        CCrashReportMessage dropped(1);
    }
    CCrashReportSink::setEnabled(true);
    const auto events = CCrashReportSink::events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].level, 3);
    EXPECT_EQ(events[0].text, "fatal 7");
    for (std::size_t i = 0; i < CCrashReportSink::kMaxEvents + 5; ++i)
        CCrashReportMessage(0) << "many";
    EXPECT_EQ(CCrashReportSink::events().size(), CCrashReportSink::kMaxEvents);
}

TEST_F(ConfigureAllTest, TheClientsOwnLoggingDocumentConfiguresTheManager)
{
    const test::TempFolder folder("vexconfig");
    const std::string file = folder / "log.txt";
    std::ofstream(file) << "previous run\n";
    {
        logging::CLoggingManager manager;
        logging::CLogger logger("Main.Application", manager);
        logger.write(logging::LevelInfo, "before");
        registerConfigurable("Logging subsystem", "/logging", &manager, false);
        const xml::CXmlDocument document{format(
            "<config><logging level=\"info\" appenders=\"main\"><appender name=\"main\" type=\"file\" "
            "file-name=\"%1\" truncate=\"true\"/></logging></config>",
            CStringUtf8(file.c_str()))};
        configureAll(xml::rootElement(document));
        logger.write(logging::LevelDebug, "not passed by the root level"); // write does not test the logger's level
        clearConfigurables();
    }
    const std::string text = test::fileContents(file);
    EXPECT_EQ(text.find("previous run"), std::string::npos);
    EXPECT_THAT(text, HasSubstr("[Main.Application] before\n\n"));
    EXPECT_THAT(text, HasSubstr("-DEBUG:<*"));
}
