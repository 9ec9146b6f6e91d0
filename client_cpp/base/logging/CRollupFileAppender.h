#pragma once

#include "base/logging/CFileAppender.h"

#include <atomic>
#include <cstdint>
#include <mutex>

namespace vex::base::logging {

// A file appender that starts a new, time-stamped file at every period boundary (boundaries are
// multiples of the period counted from 1970-01-01 00:00:00 UTC) and can delete its old files.
// "Now" comes from the library's wall clock (utcNowMillis), which tests can replace.
class CRollupFileAppender : public CFileAppender {
public:
    CRollupFileAppender(const CStringUtf8& name, std::int32_t level);

    void configure(const xml::CXmlElem& element) override;
    void setDefault() override;
    void save(xml::CXmlWriter& writer) override;
    void write(const char* text, std::size_t length) override;
    void writeLine(std::int32_t level, const char* text, std::size_t length) override;

    // An interval text ("90m", "6h", "1d") in milliseconds; ELoggingException naming `what` when invalid.
    static std::int64_t parseInterval(const CStringUtf8& text, const char* what);
    // The template with "%1" replaced by the stamp of `seconds` (YYYY-MM-DD_HH-MM-SS).
    static CStringUtf8 expandTemplate(const CStringUtf8& pattern, std::int64_t seconds);
    // The time of a file name that matches the template, or -1.
    static std::int64_t matchTemplate(const CStringUtf8& pattern, const CStringUtf8& name);

    std::int64_t period() const noexcept { return m_period; }
    std::int64_t cleanupPeriod() const noexcept { return m_cleanupPeriod; }
    // Seconds since 1970 of the next boundary.
    std::int64_t nextRoll() const noexcept { return m_nextRoll.load(std::memory_order_relaxed); }

private:
    void setEvery(const CStringUtf8& every);
    // False when a due file could not be opened.
    bool rollOverIfDue();
    void cleanupOldFiles(std::int64_t nowSeconds);

    CStringUtf8 m_every;
    CStringUtf8 m_cleanupText;
    // Lines arrive from many threads at once: the boundary is checked without a lock, and the
    // roll itself runs once, under m_rollLock.
    std::atomic<std::int64_t> m_nextRoll{0}; // seconds since 1970; 0 until configured
    std::mutex m_rollLock;
    std::int64_t m_period = 0;   // milliseconds
    std::int64_t m_cleanupPeriod = 0;
    bool m_cleanup = false;
};

using CRollupFileAppenderFactory = CAppenderFactory<CRollupFileAppender>; // type "rollup-file"

} // namespace vex::base::logging
