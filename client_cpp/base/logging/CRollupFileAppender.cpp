#include "base/logging/CRollupFileAppender.h"

#include "base/CDateTime.h"
#include "base/CDirectoryIterator.h"
#include "base/Clock.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/logging/ELoggingException.h"
#include "base/xml/CXmlElem.h"
#include "base/xml/CXmlWriter.h"

#include <cstdio>
#include <cstring>

namespace vex::base::logging {

namespace {

constexpr std::int64_t kMinuteMs = 60000;
constexpr std::size_t kStampLength = 19;
// Shape of a stamp: 'N' is a decimal digit, other characters stand for themselves.
constexpr char kStampShape[] = "NNNN-NN-NN_NN-NN-NN";

std::int64_t nowSeconds()
{
    const std::int64_t ms = utcNowMillis();
    return ms >= 0 ? ms / 1000 : (ms - 999) / 1000;
}

std::int64_t unitMilliseconds(char unit)
{
    switch (unit) {
    case 'd': return 86400000;
    case 'h': return 3600000;
    case 'm': return 60000;
    default: return 0;
    }
}

bool matchesStamp(const char* p)
{
    for (std::size_t i = 0; i < kStampLength; ++i) {
        const bool digit = p[i] >= '0' && p[i] <= '9';
        if (kStampShape[i] == 'N' ? !digit : p[i] != kStampShape[i])
            return false;
    }
    return true;
}

// Seconds since 1970 of a stamp YYYY-MM-DD_HH-MM-SS, or -1.
std::int64_t stampTime(const char* p)
{
    char text[kStampLength + 1];
    std::memcpy(text, p, kStampLength);
    text[kStampLength] = '\0';
    text[10] = ' ';
    text[13] = ':';
    text[16] = ':';
    try {
        return CDateTime::toTime(CStringUtf8(text));
    } catch (const std::exception&) {
        return -1;
    }
}

} // namespace

CRollupFileAppender::CRollupFileAppender(const CStringUtf8& name, std::int32_t level) : CFileAppender(name, level) {}

std::int64_t CRollupFileAppender::parseInterval(const CStringUtf8& text, const char* what)
{
    const CStringUtf8 trimmed = text.trim();
    const auto invalid = [&] {
        return ELoggingException("CRollupFileAppender: '" + trimmed + "' is invalid " + what + " param");
    };
    if (trimmed.empty() || !trimmed.isAnsi())
        throw invalid();
    const std::int64_t unit = unitMilliseconds(trimmed.end()[-1]);
    if (unit == 0)
        throw invalid();
    const CStringUtf8 digits(trimmed.begin(), trimmed.end() - 1);
    const auto count = static_cast<std::int32_t>(digits.toUInt32(10));
    const auto interval = static_cast<std::int64_t>(static_cast<double>(unit) / 1000 * count * 1000);
    if (interval < kMinuteMs)
        throw invalid();
    return interval;
}

CStringUtf8 CRollupFileAppender::expandTemplate(const CStringUtf8& pattern, std::int64_t seconds)
{
    return format(pattern, CDateTime::fromTime(seconds).replace(' ', '_').replace(':', '-'));
}

std::int64_t CRollupFileAppender::matchTemplate(const CStringUtf8& pattern, const CStringUtf8& name)
{
    const char* n = name.begin();
    std::int64_t time = -1;
    for (const char* p = pattern.begin(); p != pattern.end(); ++p) {
        if (*p == '%') {
            // Only "%1" matches something: the 19 characters of a stamp.
            if (p + 1 == pattern.end() || p[1] != '1')
                return -1;
            ++p;
            if (static_cast<std::size_t>(name.end() - n) < kStampLength || !matchesStamp(n))
                return -1;
            time = stampTime(n);
            n += kStampLength;
            continue;
        }
        if (n == name.end() || *n != *p)
            return -1;
        ++n;
    }
    return n == name.end() ? time : -1;
}

void CRollupFileAppender::setEvery(const CStringUtf8& every)
{
    m_period = parseInterval(every, "every");
    m_every = every.trim();
    const std::int64_t periodSeconds = m_period / 1000;
    m_nextRoll.store((nowSeconds() / periodSeconds + 1) * periodSeconds, std::memory_order_release);
}

void CRollupFileAppender::configure(const xml::CXmlElem& element)
{
    readCommonAttributes(element);
    setEvery(element.attribute("every").value());
    m_cleanup = element.hasAttribute("logs-cleanup-period");
    if (m_cleanup) {
        const CStringUtf8 text = element.attribute("logs-cleanup-period").value();
        m_cleanupPeriod = parseInterval(text, "logsCleanupPeriod");
        m_cleanupText = text.trim();
    }
    const CStringUtf8 path = element.attribute("file-name").value();
    CStringUtf8 fileName;
    const CStringUtf8 folder = splitPath(path, fileName);
    if (fileName.find(CStringUtf8("%1")) == fileName.end())
        throw ELoggingException("Rollup file name must contains template part '%1' for timestamp.");
    m_folder = absoluteFolder(folder);
    m_fileName = fileName;
    openFile(inFolder(expandTemplate(m_fileName, nowSeconds())));
}

void CRollupFileAppender::setDefault()
{
    CFileAppender::setDefault();
    setEvery("1d");
    m_cleanup = false;
    m_cleanupPeriod = 0;
    m_cleanupText.clear();
}

void CRollupFileAppender::save(xml::CXmlWriter& writer)
{
    CFileAppender::save(writer);
    writer.writeAttribute("every", m_every);
    if (m_cleanup)
        writer.writeAttribute("logs-cleanup-period", m_cleanupText);
}

void CRollupFileAppender::write(const char* text, std::size_t length)
{
    if (!rollOverIfDue())
        std::fprintf(stderr, "%s\n", text);
    writeToFile(text, length);
}

void CRollupFileAppender::writeLine(std::int32_t level, const char* text, std::size_t length)
{
    if (!rollOverIfDue())
        std::fprintf(stderr, "%s\n", text);
    takeLine(level, text, length);
}

bool CRollupFileAppender::rollOverIfDue()
{
    if (m_period <= 0)
        return true;
    const std::int64_t now = nowSeconds();
    if (now < m_nextRoll.load(std::memory_order_acquire))
        return true;
    std::lock_guard<std::mutex> rolling(m_rollLock);
    while (now >= m_nextRoll.load(std::memory_order_relaxed)) {
        const std::int64_t due = m_nextRoll.load(std::memory_order_relaxed);
        if (m_cleanup)
            cleanupOldFiles(now);
        try {
            openFile(inFolder(expandTemplate(m_fileName, due)));
        } catch (const EOSError&) {
            // The next write tries again; this line still goes to the file that is open.
            return false;
        }
        m_nextRoll.store(due + m_period / 1000, std::memory_order_release);
    }
    return true;
}

void CRollupFileAppender::cleanupOldFiles(std::int64_t now)
{
    const std::int64_t maxAge = m_cleanupPeriod / 1000;
    for (CDirectoryIterator it = directoryBegin(absolutePath(m_folder)); it != CDirectoryIterator::end(); ++it) {
        const std::int64_t fileTime = matchTemplate(m_fileName, *it);
        if (fileTime >= 0 && now - fileTime >= maxAge)
            deleteFile(m_folder, *it);
    }
}

} // namespace vex::base::logging
