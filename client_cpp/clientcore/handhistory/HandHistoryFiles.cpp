#include "clientcore/handhistory/HandHistoryFiles.h"

#include "base/CDateTime.h"
#include "base/CDirectoryIterator.h"
#include "base/EException.h"
#include "base/Exceptions.h"

#include <QDebug>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Poker::cc::hh {

using vex::base::CStringUtf8;

namespace {

constexpr std::string_view kForbidden = "\\/:*?'\"<>|";
constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::int64_t kSecondsPerDay = 86400;

bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

CStringUtf8 withSlash(const CStringUtf8& folder)
{
    std::string out(folder.view());
    std::replace(out.begin(), out.end(), '\\', '/');
    if (!out.empty() && out.back() != '/')
        out.push_back('/');
    return CStringUtf8(out.data(), out.size());
}

// The whole buffer, or -1 at the first failed write (a write cut short by a signal goes on).
bool writeAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Puts a file back to the size it had before a failed append. A file that cannot be opened any
// more cannot be repaired; the failure that led here is reported by the caller either way.
void truncateBack(const std::string& path, off_t size)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    [[maybe_unused]] const int ignored = ::ftruncate(fd, size);
    ::close(fd);
}

std::string blockOf(const std::vector<std::string>& lines, bool newFile, bool separateHands)
{
    std::size_t size = kBom.size() + 2 * kLineEnd.size();
    for (const std::string& line : lines)
        size += line.size() + kLineEnd.size();
    std::string block;
    block.reserve(size);
    if (newFile)
        block.append(kBom);
    else if (separateHands)
        block.append(kLineEnd).append(kLineEnd);
    for (const std::string& line : lines)
        block.append(line).append(kLineEnd);
    return block;
}

// The age in whole days of a hand-history file name at `nowUtc`; false to keep the entry as no
// hand-history file. EException when its date is no date.
bool fileAgeInDays(const std::string& name, const CStringUtf8& nowUtc, std::int64_t& age)
{
    if (name.size() < 6 || name.compare(0, 2, "HH") != 0 || name.compare(name.size() - 4, 4, ".txt") != 0)
        return false;
    const std::size_t blank = name.find(' ');
    if (blank == std::string::npos || blank != 10)
        return false;
    const std::string stamp = name.substr(2, 4) + "-" + name.substr(6, 2) + "-" + name.substr(8, 2) + " 00:00:00";
    const std::int64_t seconds = vex::base::timeDiff(nowUtc, CStringUtf8(stamp.c_str()));
    age = seconds / kSecondsPerDay;
    return true;
}

} // namespace

std::string replaceForbiddenPathCharacters(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (kForbidden.find(c) != std::string_view::npos)
            c = '_';
    return out;
}

std::string safePathComponent(std::string_view name)
{
    std::string out = replaceForbiddenPathCharacters(name);
    out.erase(std::remove_if(out.begin(), out.end(), isControl), out.end());
    if (out.find_first_not_of('.') == std::string::npos)
        return "_";
    return out;
}

std::string fitFileName(std::string name, std::size_t maxBytes)
{
    if (name.size() <= maxBytes)
        return name;
    const std::size_t dot = name.rfind('.');
    const std::string extension = dot == std::string::npos || name.size() - dot > 16 ? "" : name.substr(dot);
    std::size_t keep = maxBytes > extension.size() ? maxBytes - extension.size() : 0;
    // Back to the first byte of a UTF-8 character.
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
        --keep;
    return name.substr(0, keep) + extension;
}

CStringUtf8 handsHistoryPlayerFolder(const CStringUtf8& configuredFolder, const CStringUtf8& login,
                                     const CStringUtf8& nick, std::uint64_t playerId)
{
    if (configuredFolder.empty())
        return {};
    const CStringUtf8 id = CStringUtf8::fromUInt64(playerId);
    const CStringUtf8& name = !login.empty() ? login : !nick.empty() ? nick : id;
    const std::string component = safePathComponent(name.view()) + "/";
    CStringUtf8 folder = withSlash(configuredFolder);
    folder.append(component.data(), component.size());
    return folder;
}

CStringUtf8 defaultHandsHistoryFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    const QByteArray path = (data + QStringLiteral("/HandHistory")).toUtf8();
    return CStringUtf8(path.constData(), static_cast<std::size_t>(path.size()));
}

void ensurePathExists(const CStringUtf8& path)
{
    if (vex::base::directoryExists(path))
        return;
    if (!vex::base::createDirectories(path) || !vex::base::directoryExists(path))
        throw vex::base::EOSError(CStringUtf8("Cannot create path: ") + path);
}

void appendLinesToFile(const CStringUtf8& folder, const std::string& fileName, const std::vector<std::string>& lines,
                       bool separateHands)
{
    ensurePathExists(folder);
    const CStringUtf8 base = withSlash(folder);
    const std::string path = std::string(base.view()) + fileName;
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        vex::base::throwLastOSError(CStringUtf8("Open file '") + CStringUtf8(path.c_str()) + "'");
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int code = errno;
        ::close(fd);
        vex::base::throwOSError("File tell", code);
    }
    const off_t before = info.st_size;
    const std::string block = blockOf(lines, before == 0, separateHands);
    if (!writeAll(fd, block)) {
        const int code = errno;
        [[maybe_unused]] const int ignored = ::ftruncate(fd, before);
        ::close(fd);
        vex::base::throwOSError("Write to file", code);
    }
    if (::close(fd) != 0) {
        // The data may or may not have reached the file: take it out, so that the next try
        // does not write the hand a second time.
        const int code = errno;
        truncateBack(path, before);
        vex::base::throwOSError("Close file", code);
    }
}

void removeOldHandHistoryFiles(const CStringUtf8& folder, std::int32_t days, const CStringUtf8& nowUtc)
{
    if (days < 0 || folder.empty())
        return;
    std::vector<CStringUtf8> doomed;
    for (auto it = vex::base::directoryBegin(folder); it != vex::base::CDirectoryIterator::end(); ++it) {
        const std::string name(it.name().view());
        try {
            std::int64_t age = 0;
            if (fileAgeInDays(name, nowUtc, age) && age > days)
                doomed.push_back(it.name());
        } catch (const vex::base::EException& e) {
            qDebug() << e.message().c_str();
        }
    }
    for (const CStringUtf8& name : doomed)
        vex::base::deleteFile(folder, name);
}

void removeOldHandHistoryFiles(const CStringUtf8& folder, std::int32_t days)
{
    removeOldHandHistoryFiles(folder, days, vex::base::utcNowAsString());
}

} // namespace Poker::cc::hh
