#pragma once

#include "base/logging/IAppender.h"

namespace vex::base::logging {

// Writes lines to the standard output.
class CConsoleAppender : public IAppender {
public:
    using IAppender::IAppender;

    void configure(const xml::CXmlElem&) override {}
    void setDefault() override {}
    void save(xml::CXmlWriter&) override {}
    void write(const char* text, std::size_t length) override;
};

using CConsoleAppenderFactory = CAppenderFactory<CConsoleAppender>; // type "console"

} // namespace vex::base::logging
