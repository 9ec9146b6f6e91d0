#include "clientcore/network/updater/LoaderFiles.h"

#include "clientcore/app/UpdateCommands.h"

#include <QLoggingCategory>
#include <QString>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>

Q_LOGGING_CATEGORY(lcLoaderFiles, "CC.Updater")

namespace Poker::cc {

namespace fs = std::filesystem;

namespace {

std::string trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string unquote(std::string text)
{
    if (!text.empty() && text.front() == '"')
        text.erase(0, 1);
    if (!text.empty() && text.back() == '"')
        text.pop_back();
    return text;
}

std::string withSlashes(std::string name)
{
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

bool isFileSection(const std::string& section)
{
    return section == "Content" || section == "App" || section == "App-Win32";
}

// A key that names a file below its section's folder by its text alone.
bool isSafeRelativeName(const std::string& key)
{
    const std::string name = withSlashes(key);
    if (name.empty() || name.front() == '/' || name.find(':') != std::string::npos)
        return false;
    for (const fs::path& part : fs::path(name))
        if (part == "..")
            return false;
    return true;
}

bool endsWithZip(const std::string& name)
{
    if (name.size() < 4)
        return false;
    std::string tail = name.substr(name.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return tail == ".zip";
}

bool replaceTarget(const fs::path& tmp, const fs::path& target)
{
    std::error_code error;
    if (!fs::exists(tmp, error))
        return false;
    fs::remove(target, error);
    fs::rename(tmp, target, error);
    if (error)
        qCWarning(lcLoaderFiles).noquote() << "Cannot put in place" << QString::fromStdString(target.string()) << ":"
                                           << QString::fromStdString(error.message());
    return !error;
}

} // namespace

const fs::path& LoaderFolders::of(const std::string& section) const
{
    QString name = QString::fromStdString(section);
    return name.compare("Content", Qt::CaseInsensitive) == 0 ? content : application;
}

std::string LoaderFolders::urlPrefix(const std::string& section)
{
    return QString::fromStdString(section).compare("Content", Qt::CaseInsensitive) == 0 ? "content/" : "";
}

void parseLoaderIni(const std::string& text, LoaderFileMap& files, LoaderVersionMap& versions)
{
    files.clear();
    versions.clear();
    std::istringstream in(text);
    std::string line;
    std::string section;
    while (std::getline(in, line)) {
        line = trim(line);
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        const auto equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = unquote(trim(line.substr(0, equals)));
        const std::string value = unquote(trim(line.substr(equals + 1)));
        if (section == "Version" || section == "Version-Win32") {
            versions[section][key] = value;
        } else if (isFileSection(section)) {
            if (section == "Content" && key == "Loader.ini")
                continue;
            if (!isSafeRelativeName(key)) {
                qCWarning(lcLoaderFiles).noquote() << "Loader.ini: entry outside its folder skipped:"
                                                   << QString::fromStdString(key);
                continue;
            }
            files[section][key] = value;
        }
    }
}

void readLoaderIni(const fs::path& file, LoaderFileMap& files, LoaderVersionMap& versions)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in)
        text << in.rdbuf();
    parseLoaderIni(text.str(), files, versions);
}

void installFileMap(LoaderFileMap& files, const LoaderFolders& folders)
{
    for (auto sectionIt = files.begin(); sectionIt != files.end();) {
        const fs::path& folder = folders.of(sectionIt->first);
        auto& entries = sectionIt->second;
        for (auto it = entries.begin(); it != entries.end();) {
            const std::string name = withSlashes(it->first);
            const auto target = confinedPath(folder / name, folder);
            bool placed = false;
            if (!target) {
                qCWarning(lcLoaderFiles).noquote() << "Update target outside its folder:" << QString::fromStdString(name);
            } else if (replaceTarget(folder / (name + ".tmp"), *target)) {
                placed = true;
                if (endsWithZip(name)) {
                    std::vector<fs::path> unpacked;
                    try {
                        unpacked = unpackArchive(*target, "");
                    } catch (const std::exception& e) {
                        qCWarning(lcLoaderFiles).noquote() << "Archive refused:" << e.what();
                    }
                    placed = !unpacked.empty();
                    std::error_code ignored;
                    if (placed)
                        fs::remove(*target, ignored);
                }
            }
            it = placed ? entries.erase(it) : std::next(it);
        }
        sectionIt = entries.empty() ? files.erase(sectionIt) : std::next(sectionIt);
    }
}

void removeStaleContentFiles(const fs::path& contentFolder, const std::map<std::string, std::string>& serverContent)
{
    std::error_code error;
    if (!fs::is_directory(contentFolder, error))
        return;
    std::set<std::string> keep = {"Loader.ini", "Loader.ini.tmp"};
    for (const auto& [name, version] : serverContent)
        keep.insert(withSlashes(name));
    std::vector<fs::path> stale;
    for (fs::recursive_directory_iterator it(contentFolder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_directory(error) && !it->is_symlink(error))
            continue;
        const std::string relative = it->path().lexically_relative(contentFolder).generic_string();
        if (!keep.count(relative))
            stale.push_back(it->path());
    }
    for (const fs::path& file : stale) {
        qCInfo(lcLoaderFiles).noquote() << "Stale content file deleted:" << QString::fromStdString(file.string());
        fs::remove(file, error);
    }
}

std::vector<fs::path> removeLeftoverApplicationFiles(const fs::path& applicationFolder,
                                                     const std::map<std::string, std::string>& serverApp)
{
    std::error_code error;
    if (serverApp.empty() || !fs::is_regular_file(applicationFolder / kInstallationMarker, error)) {
        qCInfo(lcLoaderFiles) << "Leftover application files kept: not a marked installation folder or no list";
        return {};
    }
    std::set<std::string> keep = {kInstallationMarker};
    for (const auto& [name, version] : serverApp)
        keep.insert(withSlashes(name));
    std::vector<fs::path> leftovers;
    for (fs::recursive_directory_iterator it(applicationFolder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_directory(error) && !it->is_symlink(error))
            continue;
        const fs::path relative = it->path().lexically_relative(applicationFolder);
        // The installed content below the program's folder is the content section's business.
        if (*relative.begin() == "content")
            continue;
        if (!keep.count(relative.generic_string()))
            leftovers.push_back(it->path());
    }
    std::vector<fs::path> failed;
    for (const fs::path& file : leftovers) {
        std::error_code removeError;
        if (!fs::remove(file, removeError) || removeError)
            failed.push_back(file);
        else
            qCInfo(lcLoaderFiles).noquote() << "Leftover application file deleted:" << QString::fromStdString(file.string());
    }
    return failed;
}

} // namespace Poker::cc
