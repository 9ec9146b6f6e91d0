#include "base/logging/CFileAppender.h"

#include "base/CDirectoryIterator.h"
#include "base/Exceptions.h"
#include "base/xml/CXmlElem.h"
#include "base/xml/CXmlWriter.h"

#include <climits>
#include <cstdio>
#include <unistd.h>

namespace vex::base::logging {

namespace {

CStringUtf8 optionalAttribute(const xml::CXmlElem& element, const char* name)
{
    return element.hasAttribute(name) ? element.attribute(name).value() : CStringUtf8();
}

CStringUtf8 workingFolder()
{
    char buffer[PATH_MAX + 1];
    if (!::getcwd(buffer, sizeof buffer))
        return CStringUtf8();
    try {
        return CStringUtf8(buffer);
    } catch (const std::exception&) {
        return CStringUtf8();
    }
}

} // namespace

CFileAppender::CFileAppender(const CStringUtf8& name, std::int32_t level) : IAppender(name, level) {}

CFileAppender::~CFileAppender()
{
    m_flusher = std::jthread(); // stops and joins the flushing thread
    flush();
}

void CFileAppender::readCommonAttributes(const xml::CXmlElem& element)
{
    m_owner = optionalAttribute(element, "owner");
    m_group = optionalAttribute(element, "group");
    m_truncate = optionalAttribute(element, "truncate") == "true";
    setBuffered(optionalAttribute(element, "buffered") != "false");
}

CStringUtf8 CFileAppender::absoluteFolder(const CStringUtf8& folder)
{
    if (folder.startsWith(pathSeparator()))
        return folder;
    CStringUtf8 base = workingFolder();
    if (folder.empty())
        return base;
    return base.append(pathSeparator()).append(folder);
}

CStringUtf8 CFileAppender::inFolder(const CStringUtf8& name) const
{
    return m_folder.empty() ? name : m_folder + pathSeparator() + name;
}

void CFileAppender::configure(const xml::CXmlElem& element)
{
    readCommonAttributes(element);
    const CStringUtf8 path = element.attribute("file-name").value();
    CStringUtf8 fileName;
    const CStringUtf8 folder = splitPath(path, fileName);
    m_folder = absoluteFolder(folder);
    m_fileName = fileName;
    openFile(path.startsWith(pathSeparator()) ? path : absoluteFolder(CStringUtf8()) + pathSeparator() + path);
}

void CFileAppender::setDefault()
{
    m_fileName.clear();
    openFile(CStringUtf8());
}

void CFileAppender::save(xml::CXmlWriter& writer)
{
    writer.writeAttribute("file-name", inFolder(m_fileName));
    if (!m_owner.empty())
        writer.writeAttribute("owner", m_owner);
    if (!m_group.empty())
        writer.writeAttribute("group", m_group);
    if (m_truncate)
        writer.writeAttribute("truncate", "true");
    if (!isBuffered())
        writer.writeAttribute("buffered", "false");
}

void CFileAppender::openFile(const CStringUtf8& path)
{
    std::unique_ptr<CFile> opened;
    if (!path.empty()) {
        const std::int32_t flags = CFile::kWriteOnly | CFile::kCreate | CFile::kBinary |
                                   (m_truncate ? CFile::kTruncate : CFile::kAppend);
        opened = std::make_unique<CFile>(path, flags, CFile::kDefaultPermission);
    }
    std::lock_guard<std::mutex> writing(m_writeLock);
    std::lock_guard<std::mutex> guard(m_lock);
    flushLocked(); // the lines taken so far belong to the file they were written for
    // Threads writing their slots use the descriptor without the locks above: they finish first.
    std::lock_guard<std::shared_mutex> fileChange(m_fileLock);
    m_file.swap(opened);
    m_batch.setDescriptor(m_file ? m_file->descriptor() : -1);
}

bool CFileAppender::isOpen()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_file != nullptr;
}

void CFileAppender::setBuffered(bool buffered)
{
    std::lock_guard<std::mutex> writing(m_writeLock);
    std::lock_guard<std::mutex> guard(m_lock);
    flushLocked();
    m_buffered.store(buffered, std::memory_order_relaxed);
}

void CFileAppender::write(const char* text, std::size_t length)
{
    writeToFile(text, length);
}

void CFileAppender::writeLine(std::int32_t level, const char* text, std::size_t length)
{
    takeLine(level, text, length);
}

void CFileAppender::writeToFile(const char* text, std::size_t length)
{
    std::lock_guard<std::mutex> writing(m_writeLock);
    std::lock_guard<std::mutex> guard(m_lock);
    flushLocked();
    writeLocked(text, length);
}

void CFileAppender::takeLine(std::int32_t level, const char* text, std::size_t length)
{
    if (!isBuffered() || length > kFlushAt) {
        // After whatever the batch holds, so that the lines stay in order.
        writeToFile(text, length);
        return;
    }
    if (level < LevelError) {
        stageLine(text, length);
        return;
    }
    {
        Lock lock(m_lock);
        if (!m_file)
            return;
        // The thread's staged lines first, so that its lines keep their order.
        if (!m_batch.fits(CLogBatch::kSlotCapacity + length))
            handOffLocked(lock);
        m_batch.moveOwnSlot();
        if (!m_batch.fits(length))
            handOffLocked(lock);
        m_batch.append(text, length);
    }
    // An error or fatal line is on disk before the call returns, with every line before it.
    flush();
}

void CFileAppender::stageLine(const char* text, std::size_t length)
{
    // Most lines: into the thread's slot, without the lock (see CLogBatch).
    bool first = false;
    if (!m_batch.stage(text, length, first)) {
        // A full slot is written by its own thread, with neither of the appender's locks: the
        // other threads go on staging meanwhile. The file stays open while this lasts.
        std::shared_lock<std::shared_mutex> file(m_fileLock);
        m_batch.writeOwnSlotThen(text, length, first);
    }
    // The first line of an empty slot makes sure the flusher comes, unless it is on its way
    // (it clears m_flushArmed before it looks at the slots again; the fences pair the two).
    if (!first)
        return;
    std::atomic_thread_fence(std::memory_order_seq_cst);
    if (!m_flushArmed.load(std::memory_order_seq_cst)) {
        Lock lock(m_lock);
        if (m_file)
            startFlusher();
    }
}

void CFileAppender::flush()
{
    std::lock_guard<std::mutex> writing(m_writeLock);
    std::lock_guard<std::mutex> guard(m_lock);
    flushLocked();
}

void CFileAppender::flushLocked()
{
    if (m_batch.hasHandedOff()) {
        const std::string_view rest = m_batch.handedOff();
        writeLocked(rest.data(), rest.size(), &m_batch);
        m_batch.releaseHandedOff();
        m_handedOffWritten.notify_all();
    }
    // The filling block, then the slots' lines (newer than any line of their thread before).
    const std::string_view pending = m_batch.pending();
    if (!pending.empty()) {
        writeLocked(pending.data(), pending.size());
        m_batch.clear();
    }
    m_batch.writeAllSlots();
}

void CFileAppender::handOffLocked(Lock& lock)
{
    // Both blocks full: the logging thread waits for the disk, as an unbatched one would.
    m_handedOffWritten.wait(lock, [this] { return !m_batch.hasHandedOff(); });
    if (m_batch.size() == 0)
        return;
    m_batch.handOff();
    startFlusher();
}

void CFileAppender::writeHandedOff()
{
    std::lock_guard<std::mutex> writing(m_writeLock);
    Lock lock(m_lock);
    if (!m_batch.hasHandedOff()) {
        // The timed round: what is filling and what the slots hold.
        flushLocked();
        return;
    }
    const std::string_view block = m_batch.handedOff();
    // The file stays: replacing it takes m_writeLock. Loggers fill the other block meanwhile.
    lock.unlock();
    writeLocked(block.data(), block.size(), &m_batch);
    lock.lock();
    m_batch.releaseHandedOff();
    m_handedOffWritten.notify_all();
}

void CFileAppender::startFlusher()
{
    // One thread per buffered appender, started with its first line: it writes a handed-off
    // block at once, and whatever is filling at most kFlushDelay after a line was taken, also
    // when no further line comes.
    m_flushArmed.store(true, std::memory_order_seq_cst);
    if (m_flusher.joinable()) {
        m_flushWake.notify_one();
        return;
    }
    m_flusher = std::jthread([this](std::stop_token stop) {
        Lock lock(m_lock);
        while (m_flushWake.wait(lock, stop, [this] {
            return m_batch.hasHandedOff() || m_batch.size() > 0 || m_batch.hasStaged();
        })) {
            if (!m_batch.hasHandedOff())
                m_flushWake.wait_for(lock, stop, kFlushDelay,
                                     [this, &stop] { return stop.stop_requested() || m_batch.hasHandedOff(); });
            lock.unlock();
            writeHandedOff();
            lock.lock();
            m_flushArmed.store(false, std::memory_order_seq_cst);
            std::atomic_thread_fence(std::memory_order_seq_cst);
        }
    });
}

void CFileAppender::writeLocked(const char* text, std::size_t length, CLogBatch* progress)
{
    if (!m_file)
        return;
    try {
        std::size_t done = 0;
        while (done < length) {
            const std::size_t chunk = length - done > 0x40000000u ? 0x40000000u : length - done;
            const std::int32_t written = m_file->write(text + done, static_cast<std::int32_t>(chunk));
            if (written <= 0)
                break;
            done += static_cast<std::size_t>(written);
            if (progress)
                progress->markWritten(static_cast<std::size_t>(written));
        }
    } catch (const EOSError& error) {
        std::fprintf(stderr, "%s\n%.*s\n", error.what(), static_cast<int>(length), text);
    }
}

} // namespace vex::base::logging
