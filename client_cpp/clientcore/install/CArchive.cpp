#include "clientcore/install/CArchive.h"

#include <QFileInfo>
#include <QString>

#include <unzip.h>
#include <zip.h>

#include <sys/stat.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace Poker::cc {

using vex::base::CStringUtf8;
namespace fs = std::filesystem;

namespace {

struct LibraryError {
    int code;
    const char* text;
};

// unzip.h and zip.h share their codes.
constexpr std::array<LibraryError, 6> kLibraryErrors = {{
    {UNZ_ERRNO, "file system error"},
    {UNZ_END_OF_LIST_OF_FILE, "no such entry"},
    {UNZ_PARAMERROR, "invalid parameter"},
    {UNZ_BADZIPFILE, "not a valid zip archive"},
    {UNZ_INTERNALERROR, "internal error of the zip library"},
    {UNZ_CRCERROR, "entry data damaged (CRC mismatch)"},
}};

CStringUtf8 libraryText(int code)
{
    for (const LibraryError& error : kLibraryErrors)
        if (error.code == code)
            return error.text;
    return CStringUtf8("zip library error ").append(static_cast<std::int32_t>(code));
}

constexpr unsigned kUnixHost = 3; // "version made by" high byte of archives made on Unix
constexpr std::uint32_t kModeTypeMask = 0170000;
constexpr std::uint32_t kModeSymlink = 0120000;

} // namespace

CArchive::CArchive(std::int32_t openMode, const CStringUtf8& path) : m_openMode(openMode)
{
    open(path);
}

CArchive::~CArchive()
{
    close();
}

void CArchive::open(const CStringUtf8& path)
{
    close();
    if (m_openMode == kRead)
        m_handle = unzOpen64(path.c_str());
    else if (m_openMode == kCreate)
        m_handle = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    else
        throw CArchiveException("Wrong archive openMode");
    if (!m_handle)
        throw CArchiveException("Error opening file.", path);
}

void CArchive::close() noexcept
{
    if (!m_handle)
        return;
    if (m_openMode == kCreate)
        zipClose(m_handle, nullptr);
    else
        unzClose(m_handle);
    m_handle = nullptr;
}

void CArchive::requireMode(std::int32_t mode) const
{
    if (m_openMode != mode || !m_handle)
        throw CArchiveException(mode == kRead ? "Archive is not open for reading" : "Archive is not open for writing");
}

void CArchive::addFile(const CStringUtf8& path)
{
    requireMode(kCreate);
    std::ifstream in(path.c_str(), std::ios::binary);
    if (!in)
        throw CArchiveException(libraryText(UNZ_ERRNO), path);
    const QByteArray name = QFileInfo(QString::fromUtf8(path.c_str())).fileName().toUtf8();
    zip_fileinfo info{};
    int status = zipOpenNewFileInZip64(m_handle, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                       Z_DEFAULT_COMPRESSION, 1);
    char buffer[64 * 1024];
    while (status == ZIP_OK && in) {
        in.read(buffer, sizeof buffer);
        if (in.gcount() > 0)
            status = zipWriteInFileInZip(m_handle, buffer, static_cast<unsigned>(in.gcount()));
    }
    const int closed = zipCloseFileInZip(m_handle);
    if (status == ZIP_OK && in.bad())
        status = ZIP_ERRNO;
    if (status != ZIP_OK || closed != ZIP_OK)
        throw CArchiveException(libraryText(status != ZIP_OK ? status : closed), path);
}

int CArchive::entryCount()
{
    requireMode(kRead);
    unz_global_info64 info{};
    const int status = unzGetGlobalInfo64(m_handle, &info);
    if (status != UNZ_OK)
        throw CArchiveException(libraryText(status));
    return static_cast<int>(info.number_entry);
}

void CArchive::goToEntry(int index)
{
    requireMode(kRead);
    if (index < 0)
        throw CArchiveException(libraryText(UNZ_PARAMERROR));
    int status = unzGoToFirstFile(m_handle);
    for (int i = 0; i < index && status == UNZ_OK; ++i)
        status = unzGoToNextFile(m_handle);
    if (status != UNZ_OK)
        throw CArchiveException(libraryText(status));
}

CArchiveEntryInfo CArchive::entryInfo(int index)
{
    goToEntry(index);
    unz_file_info64 info{};
    char name[4096];
    const int status = unzGetCurrentFileInfo64(m_handle, &info, name, sizeof name, nullptr, 0, nullptr, 0);
    if (status != UNZ_OK)
        throw CArchiveException(libraryText(status));
    const std::size_t stored = std::min<std::size_t>(info.size_filename, sizeof name - 1);
    name[stored] = '\0';
    const std::size_t visible = std::strlen(name);
    CArchiveEntryInfo entry;
    try {
        entry.name = CStringUtf8(name, visible);
    } catch (const std::exception& e) {
        throw CArchiveException(e.what());
    }
    entry.nameHasNul = visible < info.size_filename;
    const auto mode = static_cast<std::uint32_t>(info.external_fa >> 16);
    entry.isSymbolicLink = (info.version >> 8) == kUnixHost && (mode & kModeTypeMask) == kModeSymlink;
    entry.isFolder = visible > 0 && name[visible - 1] == '/';
    return entry;
}

CStringUtf8 CArchive::entryName(int index)
{
    return entryInfo(index).name;
}

void CArchive::extractEntry(int index, const CStringUtf8& targetPath)
{
    goToEntry(index);
    std::error_code error;
    const fs::path target(targetPath.c_str());
    fs::create_directories(target.parent_path(), error);
    int status = unzOpenCurrentFile(m_handle);
    if (status != UNZ_OK)
        throw CArchiveException(libraryText(status), targetPath);
    // An existing file, or a symbolic link standing where the file goes, is replaced, never written through.
    fs::remove(target, error);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    char buffer[64 * 1024];
    int read = 0;
    while (out && (read = unzReadCurrentFile(m_handle, buffer, sizeof buffer)) > 0)
        out.write(buffer, read);
    status = unzCloseCurrentFile(m_handle); // UNZ_CRCERROR for damaged data
    if (read < 0)
        status = read;
    if (!out)
        status = UNZ_ERRNO;
    if (status != UNZ_OK)
        throw CArchiveException(libraryText(status), targetPath);
}

} // namespace Poker::cc
