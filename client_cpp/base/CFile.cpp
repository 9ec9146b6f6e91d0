#include "base/CFile.h"

#include "base/Exceptions.h"
#include "base/Utf8Tables.h"

#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace vex::base {

namespace {

constexpr std::size_t kLineBlock = 128;
constexpr std::size_t kLinesBlock = 512000;
constexpr std::size_t kMaxSequence = 6;

int toPosixFlags(std::int32_t flags)
{
    static constexpr struct {
        std::int32_t own;
        int posix;
    } kFlagTable[] = {
        {CFile::kAppend, O_APPEND}, {CFile::kCreate, O_CREAT}, {CFile::kTruncate, O_TRUNC}, {CFile::kExclusive, O_EXCL}};
    int result = O_CLOEXEC;
    switch (flags & 0x3) {
    case CFile::kWriteOnly: result |= O_WRONLY; break;
    case CFile::kReadWrite: result |= O_RDWR; break;
    default: result |= O_RDONLY; break;
    }
    for (const auto& entry : kFlagTable) {
        if (flags & entry.own)
            result |= entry.posix;
    }
    return result;
}

int toPosixOrigin(std::int32_t origin)
{
    return origin == CFile::kSeekCur ? SEEK_CUR : origin == CFile::kSeekEnd ? SEEK_END : SEEK_SET;
}

} // namespace

CFile::CFile(const CStringUtf8& path, std::int32_t flags, std::int32_t permission)
{
    if (!(flags & kText))
        flags |= kBinary;
    m_flags = flags;
    m_descriptor = ::open(path.c_str(), toPosixFlags(flags), static_cast<mode_t>(permission));
    if (m_descriptor == -1)
        throwLastOSError("Open file '" + path + "'");
}

CFile::~CFile()
{
    // A failing close cannot be reported from here; the descriptor is released by the system either way.
    if (m_descriptor != -1)
        ::close(m_descriptor);
}

std::int32_t CFile::read(void* buffer, std::int32_t size)
{
    ssize_t count;
    do {
        count = ::read(m_descriptor, buffer, static_cast<std::size_t>(size < 0 ? 0 : size));
    } while (count == -1 && errno == EINTR);
    if (count == -1)
        throwLastOSError("Read from file");
    return static_cast<std::int32_t>(count);
}

std::int32_t CFile::write(const void* data, std::int32_t size)
{
    ssize_t count;
    do {
        count = ::write(m_descriptor, data, static_cast<std::size_t>(size < 0 ? 0 : size));
    } while (count == -1 && errno == EINTR);
    if (count == -1)
        throwLastOSError("Write to file");
    return static_cast<std::int32_t>(count);
}

void CFile::writeLine(const CStringUtf8& line)
{
    const char* p = line.begin();
    std::size_t left = line.size();
    while (left > 0) {
        const auto chunk = static_cast<std::int32_t>(left > 0x40000000u ? 0x40000000u : left);
        const std::int32_t written = write(p, chunk);
        p += written;
        left -= static_cast<std::size_t>(written);
    }
    while (write("\n", 1) != 1) {
    }
}

void CFile::seek(std::int32_t offset, std::int32_t origin)
{
    if (::lseek(m_descriptor, offset, toPosixOrigin(origin)) == -1)
        throwLastOSError("File seek");
}

std::int32_t CFile::tell()
{
    const off_t position = ::lseek(m_descriptor, 0, SEEK_CUR);
    if (position == -1)
        throwLastOSError("File tell");
    return static_cast<std::int32_t>(position);
}

bool CFile::eof()
{
    struct stat info {};
    const off_t position = ::lseek(m_descriptor, 0, SEEK_CUR);
    if (position == -1 || ::fstat(m_descriptor, &info) == -1)
        throwLastOSError("EOF check");
    return position >= info.st_size;
}

CStringUtf8 CFile::readLine()
{
    return (m_flags & kText) ? readLineText() : readLineBinary();
}

CStringUtf8 CFile::readLineBinary()
{
    CStringUtf8 line;
    char block[kLineBlock + kMaxSequence];
    std::size_t carried = 0;
    for (;;) {
        if (eof())
            return line;
        const std::int32_t count = read(block + carried, static_cast<std::int32_t>(kLineBlock));
        if (count == 0)
            return line;
        const std::size_t total = carried + static_cast<std::size_t>(count);
        carried = 0;
        for (std::size_t i = 0; i < total;) {
            const char c = block[i];
            if (c == '\0' || c == '\n') {
                const auto giveBack = static_cast<std::int32_t>(total - i - 1);
                if (giveBack > 0)
                    seek(-giveBack, kSeekCur);
                return line;
            }
            const unsigned length = detail::leadLength(c);
            if (c == '\r' || length == 0) {
                ++i;
            } else if (i + length <= total) {
                line.append(block + i, length);
                i += length;
            } else {
                carried = total - i;
                std::memmove(block, block + i, carried);
                break;
            }
        }
    }
}

CStringUtf8 CFile::readLineText()
{
    CStringUtf8 line;
    char sequence[kMaxSequence];
    while (!eof()) {
        if (read(sequence, 1) == 0)
            break;
        const char c = sequence[0];
        if (c == '\0' || c == '\n')
            break;
        const unsigned length = detail::leadLength(c);
        if (c == '\r' || length == 0)
            continue;
        std::int32_t got = 1;
        while (got < static_cast<std::int32_t>(length)) {
            const std::int32_t n = read(sequence + got, static_cast<std::int32_t>(length) - got);
            if (n == 0)
                return line;
            got += n;
        }
        line.append(sequence, length);
    }
    return line;
}

std::size_t CFile::readLines(std::vector<CStringUtf8>& lines)
{
    lines.clear();
    CStringUtf8 current;
    std::unique_ptr<char[]> block(new char[kLinesBlock + kMaxSequence]);
    std::size_t carried = 0;
    while (!eof()) {
        const std::int32_t count = read(block.get() + carried, static_cast<std::int32_t>(kLinesBlock));
        if (count == 0)
            break;
        if (lines.capacity() < lines.size() + static_cast<std::size_t>(count) / 100)
            lines.reserve(lines.size() + static_cast<std::size_t>(count) / 100);
        const std::size_t total = carried + static_cast<std::size_t>(count);
        carried = 0;
        const char* data = block.get();
        for (std::size_t i = 0; i < total;) {
            const char c = data[i];
            const unsigned length = detail::leadLength(c);
            if (c == '\0' || c == '\n') {
                lines.push_back(std::move(current));
                current = CStringUtf8();
                ++i;
            } else if (c == '\r' || length == 0) {
                ++i;
            } else if (i + length <= total) {
                current.append(data + i, length);
                i += length;
            } else {
                carried = total - i;
                std::memmove(block.get(), data + i, carried);
                break;
            }
        }
    }
    if (!current.empty())
        lines.push_back(std::move(current));
    return lines.size();
}

CStringUtf8 loadFileToString(const CStringUtf8& path)
{
    CFile file(path, CFile::kReadOnly | CFile::kBinary, CFile::kDefaultPermission);
    file.seek(0, CFile::kSeekEnd);
    const std::int32_t length = file.tell();
    file.seek(0, CFile::kSeekSet);
    std::unique_ptr<char[]> buffer(new char[static_cast<std::size_t>(length) + 1]);
    std::int32_t got = 0;
    while (got < length) {
        const std::int32_t n = file.read(buffer.get() + got, length - got);
        if (n == 0)
            break;
        got += n;
    }
    return CStringUtf8(buffer.get(), buffer.get() + got);
}

} // namespace vex::base
