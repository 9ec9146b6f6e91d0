#pragma once

#include "base/CFile.h"
#include "base/logging/CLogBatch.h"
#include "base/logging/IAppender.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace vex::base::logging {

// Writes lines to one file. The folder is made absolute when configured, so that every later
// use (rolling, clean-up) means the same place whatever the working folder becomes.
//
// Logged lines (writeLine) are collected and written in batches: when the batch is nearly
// full, at most kFlushDelay after a line was taken, at once for error and fatal lines, when the
// file changes or the appender ends (the manager's final flush at exit), and by the crash
// handler when the process dies of a signal. `write` itself writes at once. The attribute
// buffered="false" turns batching off (every line is one write).
class CFileAppender : public IAppender {
public:
    CFileAppender(const CStringUtf8& name, std::int32_t level);
    ~CFileAppender() override;

    void configure(const xml::CXmlElem& element) override;
    void setDefault() override;
    void save(xml::CXmlWriter& writer) override;
    void write(const char* text, std::size_t length) override;
    void writeLine(std::int32_t level, const char* text, std::size_t length) override;

    static constexpr std::chrono::milliseconds kFlushDelay{100};
    static constexpr std::size_t kFlushAt = CLogBatch::kCapacity * 3 / 4;

    // Writes the lines collected so far.
    void flush() override;
    bool isBuffered() const noexcept { return m_buffered; }
    void setBuffered(bool buffered);

    // Opens `path` (an empty path closes the file); the previous file is replaced only once the new one is open.
    void openFile(const CStringUtf8& path);

    const CStringUtf8& fileName() const noexcept { return m_fileName; }
    const CStringUtf8& folder() const noexcept { return m_folder; }
    bool isOpen();

protected:
    void readCommonAttributes(const xml::CXmlElem& element);
    // The folder's absolute form: relative to the working folder, which an empty folder means.
    static CStringUtf8 absoluteFolder(const CStringUtf8& folder);
    CStringUtf8 inFolder(const CStringUtf8& name) const;
    // Writes at once, after whatever the batch holds.
    void writeToFile(const char* text, std::size_t length);
    // Takes a logged line into the batch (or writes it, unbuffered or too long for the batch).
    void takeLine(std::int32_t level, const char* text, std::size_t length);

    CStringUtf8 m_fileName;
    CStringUtf8 m_folder;
    CStringUtf8 m_owner;
    CStringUtf8 m_group;
    std::mutex m_lock;
    std::unique_ptr<CFile> m_file;
    bool m_truncate = false;

private:
    void writeLocked(const char* text, std::size_t length);
    void flushLocked();
    void startFlusher();

    bool m_buffered = true;
    CLogBatch m_batch;
    std::condition_variable_any m_flushWake;
    std::jthread m_flusher; // last: stopped and joined before the rest goes
};

using CFileAppenderFactory = CAppenderFactory<CFileAppender>; // type "file"

} // namespace vex::base::logging
