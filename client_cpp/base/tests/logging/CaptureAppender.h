#pragma once

#include "base/logging/CLoggingManager.h"
#include "base/logging/IAppender.h"
#include "base/xml/CXmlElem.h"

#include <mutex>
#include <string>
#include <vector>

namespace vex::base::logging::test {

// Keeps every text it receives; registered once as the appender type "capture".
class CaptureAppender : public IAppender {
public:
    using IAppender::IAppender;
    static std::vector<std::pair<std::string, std::string>>& received() // (appender name, text)
    {
        static std::vector<std::pair<std::string, std::string>> texts;
        return texts;
    }
    void configure(const xml::CXmlElem&) override {}
    void setDefault() override {}
    void save(xml::CXmlWriter&) override {}
    static std::mutex& lock()
    {
        static std::mutex mutex;
        return mutex;
    }
    void write(const char* text, std::size_t length) override
    {
        std::lock_guard<std::mutex> guard(lock());
        received().emplace_back(name().toStdString(), std::string(text, length));
    }
};

inline void registerCaptureType(CLoggingManager& manager)
{
    manager.registerAppenderType("capture", new CAppenderFactory<CaptureAppender>());
}

// Applies a `logging` element given as text.
inline void configureFrom(CLoggingManager& manager, const char* text)
{
    const xml::CXmlDocument document{CStringUtf8(text)};
    manager.configure(xml::rootElement(document));
}

} // namespace vex::base::logging::test

namespace vex::base::logging::test {

// Sends every line of the process-wide manager to one capture appender for the test's lifetime.
struct GlobalLogCapture {
    GlobalLogCapture()
    {
        static const bool registered = (registerCaptureType(CLoggingManager::instance()), true);
        (void)registered;
        configureFrom(CLoggingManager::instance(),
                      R"(<logging appenders="cap" level="debug"><appender name="cap" type="capture"/></logging>)");
        CaptureAppender::received().clear();
    }
    std::string text() const
    {
        std::lock_guard<std::mutex> guard(CaptureAppender::lock());
        std::string all;
        for (const auto& entry : CaptureAppender::received())
            all += entry.second;
        return all;
    }
};

} // namespace vex::base::logging::test
