#pragma once

#include "base/CFile.h"
#include "base/logging/CLogBatch.h"
#include "base/logging/IAppender.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <thread>

namespace vex::base::logging {

// Writes lines to one file. The folder is made absolute when configured, so that every later
// use (rolling, clean-up) means the same place whatever the working folder becomes.
//
// Logged lines (writeLine) are collected and written in batches. Each logging thread formats
// its line in a buffer of its own and copies it into its own staging slot (see CLogBatch) with
// no lock shared with other threads; a full slot is written by that thread, while the others
// keep staging. The flusher thread writes what is staged at most kFlushDelay after a line was
// taken, also when no further line comes; error and fatal lines are on disk, with every line
// before them, when the call returns; the file change, the appender's end (the manager's final
// flush at exit) and the crash handler on a fatal signal write everything. Lines of one thread
// stay in order; lines of different threads interleave by batches, not line by line. `write`
// itself writes at once. The attribute buffered="false" turns batching off (every line is one write).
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
    bool isBuffered() const noexcept { return m_buffered.load(std::memory_order_relaxed); }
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
    // A line below error level: staged in the thread's slot, or written with the full slot.
    void stageLine(const char* text, std::size_t length);

    CStringUtf8 m_fileName;
    CStringUtf8 m_folder;
    CStringUtf8 m_owner;
    CStringUtf8 m_group;
    std::mutex m_lock;
    std::unique_ptr<CFile> m_file;
    bool m_truncate = false;

private:
    using Lock = std::unique_lock<std::mutex>;
    // The locks are taken in this order: m_writeLock, then m_lock. m_lock guards the batch's
    // filling side and the file's identity; m_writeLock is held while a file write runs.
    // With `progress`, each part written is counted off the batch's handed-off block.
    void writeLocked(const char* text, std::size_t length, CLogBatch* progress = nullptr);
    // Under both locks: everything the batch holds, the handed-off block first.
    void flushLocked();
    // Under m_lock: hands the filling block to the writing thread, waiting while the one before
    // is still being written.
    void handOffLocked(Lock& lock);
    // The writing thread's step: writes the handed-off block (or, when there is none, what is
    // filling) with m_lock released during the write.
    void writeHandedOff();
    void startFlusher();

    // Each on a cache line of its own: m_buffered is read by every line of every thread, the
    // other two are written while lines are taken; sharing a line would make the logging
    // threads take turns at it.
    alignas(64) std::atomic<bool> m_buffered{true};
    alignas(64) std::atomic<bool> m_flushArmed{false}; // the flusher was woken and has not looked at the slots since
    alignas(64) CLogBatch m_batch;
    std::mutex m_writeLock;
    // Held shared while a logging thread writes its slot, exclusively while the file changes.
    std::shared_mutex m_fileLock;
    std::condition_variable m_handedOffWritten;
    std::condition_variable_any m_flushWake;
    std::jthread m_flusher; // last: stopped and joined before the rest goes
};

using CFileAppenderFactory = CAppenderFactory<CFileAppender>; // type "file"

} // namespace vex::base::logging
