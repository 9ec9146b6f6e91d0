#include "clientcore/install/Installation.h"

#include "clientcore/app/CCoreSimpleAppManager.h"
#include "clientcore/app/UpdateCommands.h"
#include "clientcore/install/CArchive.h"
#include "clientcore/install/InstallLog.h"

#include <QCoreApplication>

#include <array>
#include <filesystem>
#include <set>
#include <string_view>
#include <system_error>

namespace Poker::cc::install {

using vex::base::CStringUtf8;
namespace fs = std::filesystem;

namespace {

// Top-level folders of the application folder that hold data, not program files.
constexpr std::array<std::string_view, 5> kSkippedFolders = {"avatars", "cache", "content", "images", "logs"};
constexpr std::array<std::string_view, 2> kSkippedFolderPrefixes = {"EBWebView", "."};
constexpr std::string_view kUninstallerPrefix = "unins";

CStringUtf8 fromPath(const fs::path& path)
{
    const std::string text = path.string();
    return CStringUtf8(text.data(), text.size());
}

fs::path toPath(const CStringUtf8& text)
{
    return fs::path(text.toStdString());
}

CStringUtf8 lowerSuffix(const CStringUtf8& path)
{
    const std::string name = toPath(path).filename().string();
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? CStringUtf8() : CStringUtf8(name.substr(dot + 1).c_str()).toLower();
}

bool skippedAtTop(std::string_view name, bool isFolder)
{
    if (!isFolder)
        return name.starts_with(kUninstallerPrefix);
    for (std::string_view skipped : kSkippedFolders)
        if (name == skipped)
            return true;
    for (std::string_view prefix : kSkippedFolderPrefixes)
        if (name.starts_with(prefix))
            return true;
    return false;
}

void walk(const fs::path& folder, const CStringUtf8& prefix, bool top, std::vector<CStringUtf8>& files)
{
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // symlink_status: a link to a folder is a file here, so the walk never leaves the folder.
        const bool isFolder = fs::is_directory(it->symlink_status(error));
        if (top && skippedAtTop(name, isFolder))
            continue;
        const CStringUtf8 path = prefix + CStringUtf8(name.data(), name.size());
        if (isFolder)
            walk(it->path(), path + "/", false, files);
        else
            files.push_back(path);
    }
}

// Installs one entry; true when it is done.
bool installEntry(const CStringUtf8& section, const CStringUtf8& name)
{
    const CStringUtf8 folder = sectionFolderPath(section);
    const auto target = confinedPath(toPath(folder + withSlashes(name)), toPath(folder));
    if (!target) {
        reportRefusedName("Update target outside its folder", name);
        return false;
    }
    const fs::path temporary = target->string() + ".tmp";
    std::error_code error;
    if (fs::is_symlink(temporary, error)) {
        reportRefusedName("Downloaded file is a symbolic link", fromPath(temporary));
        return false;
    }
    fs::remove(*target, error); // a failure shows in the rename
    fs::rename(temporary, *target, error);
    if (error)
        return false;
    const CStringUtf8 suffix = lowerSuffix(fromPath(*target));
    if (suffix == "zip")
        return !unpackArchive(fromPath(*target), "").empty();
    return suffix != "apk" && suffix != "aab";
}

// Whether `program` lies in `folder` under a name the list keeps.
bool listNamesProgram(const std::set<CStringUtf8>& listed, const fs::path& folder, const CStringUtf8& program)
{
    const auto resolved = confinedPath(toPath(program), folder);
    if (!resolved)
        return false;
    std::error_code error;
    const fs::path relative = resolved->lexically_relative(fs::weakly_canonical(folder, error));
    return listed.count(fromPath(relative.generic_string()));
}

} // namespace

void installDownloadedFiles(SectionMap& fileLists)
{
    SectionMap kept;
    for (const auto& [section, entries] : fileLists)
        for (const auto& [name, value] : entries)
            if (!installEntry(section, name))
                kept[section][name] = value;
    fileLists = std::move(kept);
}

std::vector<CStringUtf8> unpackArchive(const CStringUtf8& zipPath, const CStringUtf8& suffix)
{
    std::error_code error;
    fs::path folderPath = fs::absolute(toPath(zipPath), error).parent_path();
    const CStringUtf8 folder = fromPath(folderPath) + "/";
    std::vector<CStringUtf8> targets;
    try {
        CArchive archive(CArchive::kRead, zipPath);
        const int count = archive.entryCount();
        for (int index = 0; index < count; ++index) {
            const CArchiveEntryInfo entry = archive.entryInfo(index);
            const CStringUtf8 name = withSlashes(entry.name);
            if (entry.nameHasNul || entry.isSymbolicLink || !isSafeEntryName(name.toStdString()) ||
                !confinedPath(toPath(folder + name + suffix), folderPath)) {
                reportRefusedName("Archive entry refused", zipPath + ": " + name);
                continue;
            }
            if (entry.isFolder) {
                fs::create_directories(toPath(folder + name), error);
                continue;
            }
            const CStringUtf8 target = folder + name + suffix;
            archive.extractEntry(index, target);
            targets.push_back(target);
        }
    } catch (const CArchiveException& e) {
        qCDebug(lcInstall).noquote() << "Error unpacking " + QString::fromUtf8(zipPath.c_str()) + ": " + e.what();
        return {};
    }
    fs::remove(toPath(zipPath), error);
    return targets;
}

std::vector<CStringUtf8> listApplicationFiles(const CStringUtf8& folder)
{
    std::vector<CStringUtf8> files;
    walk(toPath(folder), folder, true, files);
    return files;
}

CStringUtf8 runningProgramPath()
{
    if (QCoreApplication::instance())
        return CStringUtf8(QCoreApplication::applicationFilePath().toUtf8().constData());
    std::error_code error;
    return fromPath(fs::read_symlink("/proc/self/exe", error));
}

std::vector<CStringUtf8> removeUnlistedApplicationFiles(const SectionMap& fileLists, const CStringUtf8& runningProgram)
{
    const auto section = fileLists.find("App-Win32");
    if (section == fileLists.end())
        return {};
    const CStringUtf8 folder = CCoreSimpleAppManager::applicationFolderPath();
    std::error_code error;
    if (!fs::is_directory(toPath(folder), error))
        return {};
    std::set<CStringUtf8> listed;
    for (const auto& [name, value] : section->second)
        listed.insert(withSlashes(name));
    // Guards against wiping a shared folder (/usr/bin) or a broken list.
    if (!fs::is_regular_file(toPath(folder + kInstallationMarkerName), error) || listed.empty() ||
        !listNamesProgram(listed, toPath(folder), runningProgram)) {
        qCWarning(lcInstall) << "Unlisted application files kept: not a marked installation, or the list"
                                " is empty or does not name the running program";
        return {};
    }
    listed.insert(kInstallationMarkerName);
    std::vector<CStringUtf8> failed;
    const std::size_t prefix = folder.size();
    for (const CStringUtf8& file : listApplicationFiles(folder)) {
        const CStringUtf8 relative(file.data() + prefix, file.size() - prefix);
        if (listed.count(relative))
            continue;
        if (!fs::remove(toPath(file), error) || error)
            failed.push_back(file);
    }
    return failed;
}

std::vector<CStringUtf8> cleanUpAfterUpdate(const CStringUtf8& loaderIniPath)
{
    SectionMap fileLists;
    SectionMap versionLists;
    readLoaderIni(loaderIniPath, fileLists, versionLists);
    return removeUnlistedApplicationFiles(fileLists);
}

std::vector<CMoveCommand> fileDeletionCommands(const std::vector<CStringUtf8>& paths)
{
    std::vector<CMoveCommand> commands;
    for (const CStringUtf8& path : paths)
        commands.push_back(CMoveCommand::remove(path.toStdString()));
    return commands;
}

bool scheduleFileDeletion(const std::vector<CStringUtf8>& paths, bool withTimeStamp)
{
    if (paths.empty())
        return false;
    if (CCoreSimpleAppManager* manager = CCoreSimpleAppManager::applicationManagerInstance())
        manager->runInstallScript(fileDeletionCommands(paths), withTimeStamp, true);
    return true;
}

bool createFolders(const CStringUtf8& path)
{
    std::error_code error;
    fs::create_directories(toPath(path), error);
    return !error;
}

bool removeFile(const CStringUtf8& path)
{
    std::error_code error;
    return fs::remove(toPath(path), error) && !error;
}

} // namespace Poker::cc::install
