#pragma once

#include "base/logging/IAppender.h"

namespace vex::base::logging {

// Reports text as one error record of the system log (syslog). Used by the manager's final flush
// for lines that never reached a configured appender.
class CSystemAppender : public IAppender {
public:
    // Where records go; tests replace it to see them. nullptr restores syslog.
    using Output = void (*)(const char* text, std::size_t length);
    static void setOutput(Output output) noexcept;

    CSystemAppender(const CStringUtf8& name, std::int32_t level);

    void configure(const xml::CXmlElem&) override {}
    void setDefault() override {}
    void save(xml::CXmlWriter&) override {}
    void write(const char* text, std::size_t length) override;
};

} // namespace vex::base::logging
