#include "clientcore/app/UpdateCommands.h"

#include "base/Exceptions.h"
#include "base/logging/CLogger.h"
#include "clientcore/app/CUpdateManifest.h"
#include "clientcore/app/CoreTables.h"

#include <unzip.h>

#include <fstream>
#include <memory>
#include <system_error>

namespace Poker::cc {

namespace fs = std::filesystem;
using vex::base::CStringUtf8;

namespace {

bool isInside(const fs::path& path, const fs::path& root)
{
    auto p = path.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++p) {
        if (r->empty()) // the empty last element of a root that ends in "/"
            continue;
        if (p == path.end() || *p != *r)
            return false;
    }
    return true;
}

[[noreturn]] void refuse(const char* what, const std::string& path)
{
    throw vex::base::EInvalidArgument(CStringUtf8(what) + CStringUtf8(path.c_str()));
}

// Backslashes are separators in archives made on Windows.
std::string withSlashes(std::string name)
{
    for (char& c : name)
        if (c == '\\')
            c = '/';
    return name;
}

struct ZipCloser {
    void operator()(void* zip) const { unzClose(zip); }
};

std::vector<std::string> entryNames(unzFile zip)
{
    std::vector<std::string> names;
    for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip)) {
        unz_file_info64 info{};
        char name[4096];
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK)
            throw vex::base::EOSError("cannot read an entry");
        names.push_back(withSlashes(std::string(name, std::min<std::size_t>(info.size_filename, sizeof name - 1))));
    }
    return names;
}

void extractCurrent(unzFile zip, const fs::path& target)
{
    if (unzOpenCurrentFile(zip) != UNZ_OK)
        throw vex::base::EOSError("cannot open an entry");
    fs::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    char buffer[64 * 1024];
    int read = 0;
    while ((read = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0)
        out.write(buffer, read);
    const int closed = unzCloseCurrentFile(zip); // UNZ_CRCERROR for a damaged entry
    if (read < 0 || closed != UNZ_OK || !out)
        throw vex::base::EOSError(CStringUtf8("cannot write ") + CStringUtf8(target.string().c_str()));
}

} // namespace

bool isSafeEntryName(const std::string& name)
{
    if (name.empty() || name.front() == '/' || name.find(':') != std::string::npos)
        return false;
    for (const fs::path& part : fs::path(name))
        if (part == "..")
            return false;
    return true;
}

std::optional<fs::path> confinedPath(const fs::path& path, const fs::path& root)
{
    std::error_code error;
    const fs::path resolvedRoot = fs::weakly_canonical(root, error);
    if (error)
        return std::nullopt;
    const fs::path resolved = fs::weakly_canonical(path.is_absolute() ? path : root / path, error);
    if (error || !isInside(resolved, resolvedRoot))
        return std::nullopt;
    return resolved;
}

std::vector<fs::path> unpackArchive(const fs::path& archive, const std::string& suffix)
{
    const auto& log = coreLogger(CoreLog::CoreSimpleAppManager);
    std::unique_ptr<void, ZipCloser> zip(unzOpen64(archive.string().c_str()));
    if (!zip) {
        VEX_LOG_DEBUG(log, "Error unpacking " << archive.string().c_str() << ": not a readable zip archive");
        return {};
    }
    const fs::path folder = archive.parent_path();
    std::vector<std::string> names;
    try {
        names = entryNames(zip.get());
    } catch (const std::exception& e) {
        VEX_LOG_DEBUG(log, "Error unpacking " << archive.string().c_str() << ": " << e.what());
        return {};
    }
    // Every name is checked before anything is written.
    for (const std::string& name : names) {
        if (!isSafeEntryName(name) || !confinedPath(folder / (name + suffix), folder))
            refuse("Archive entry outside its folder: ", name);
    }
    std::vector<fs::path> written;
    try {
        std::size_t index = 0;
        for (int status = unzGoToFirstFile(zip.get()); status == UNZ_OK; status = unzGoToNextFile(zip.get()), ++index) {
            if (names[index].back() == '/')
                continue; // a folder entry; folders are made for the files inside them
            const fs::path target = folder / (names[index] + suffix);
            extractCurrent(zip.get(), target);
            written.push_back(target);
        }
    } catch (const std::exception& e) {
        VEX_LOG_DEBUG(log, "Error unpacking " << archive.string().c_str() << ": " << e.what());
        std::error_code ignored;
        for (const fs::path& file : written)
            fs::remove(file, ignored);
        return {};
    }
    return written;
}

namespace {

fs::path confinedDestination(const fs::path& path, const UpdateRoots& roots)
{
    if (auto inApplication = confinedPath(path, roots.applicationFolder))
        return *inApplication;
    if (auto inContent = confinedPath(path, roots.contentFolder))
        return *inContent;
    refuse("Update destination outside the client's folders: ", path.string());
}

void checkDownloadedFile(const fs::path& file, const UpdateRoots& roots, UpdateSection section,
                         const CUpdateManifest& manifest)
{
    if (section == UpdateSection::Content && !manifest.keyConfigured())
        return;
    const fs::path root = fs::weakly_canonical(roots.downloadFolder);
    const std::string relative = file.lexically_relative(root).generic_string();
    if (!manifest.matches(relative, file))
        refuse("Update file not verified by a signed manifest: ", file.string());
}

} // namespace

std::vector<CMoveCommand> buildMoveCommands(const CStringUtf8& source, const CStringUtf8& destination, bool isArchive,
                                            UpdateSection section, const UpdateRoots& roots,
                                            const CUpdateManifest& manifest)
{
    const auto from = confinedPath(fs::path(source.toStdString()), roots.downloadFolder);
    if (!from)
        refuse("Update source outside the download folder: ", source.toStdString());
    const fs::path to = confinedDestination(fs::path(destination.toStdString()), roots);
    checkDownloadedFile(*from, roots, section, manifest);

    if (!isArchive)
        return {CMoveCommand::move(from->string(), to.string())};

    const std::vector<fs::path> unpacked = unpackArchive(*from, ".tmp");
    if (unpacked.empty())
        throw vex::base::ELogicError(CStringUtf8("Error unpacking ") + source);
    std::vector<CMoveCommand> commands;
    const fs::path folder = from->parent_path();
    for (const fs::path& file : unpacked) {
        std::string name = file.lexically_relative(folder).generic_string();
        name.resize(name.size() - 4); // without ".tmp"
        commands.push_back(CMoveCommand::move(file.string(), confinedDestination(to / name, roots).string()));
    }
    return commands;
}

} // namespace Poker::cc
