#pragma once

#include "base/logging/IAppender.h"

#include <mutex>

namespace vex::base::logging {

// Holds lines in memory (about one mebibyte at most, the newest kept) until they can be handed on.
class CBufferAppender : public IAppender {
public:
    static constexpr std::size_t kLimitBytes = 0x100000;
    static constexpr std::size_t kKeepChars = 0x80000;

    CBufferAppender(const CStringUtf8& name, std::int32_t level);

    void configure(const xml::CXmlElem&) override {}
    void setDefault() override {}
    void save(xml::CXmlWriter&) override {}
    void write(const char* text, std::size_t length) override;

    void clear();
    CStringUtf8 text();
    bool empty();

private:
    std::mutex m_lock;
    CStringUtf8 m_buffer;
};

} // namespace vex::base::logging
