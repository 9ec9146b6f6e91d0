#include "clientcore/install/LoaderIni.h"

#include "clientcore/app/CCoreSimpleAppManager.h"
#include "clientcore/app/UpdateCommands.h"
#include "clientcore/install/InstallLog.h"

#include <array>
#include <fstream>
#include <string>

namespace Poker::cc::install {

using vex::base::CStringUtf8;

namespace {

constexpr std::array<const char*, 2> kVersionSections = {"Version", "Version-Win32"};
constexpr std::array<const char*, 3> kFileSections = {"Content", "App", "App-Win32"};

std::string trimmed(const std::string& text)
{
    const char* blanks = "\t\n\v\r ";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// One leading and one trailing double quote go, each when present.
std::string unquoted(std::string_view text)
{
    text.remove_prefix(text.starts_with('"') ? 1 : 0);
    text.remove_suffix(text.ends_with('"') ? 1 : 0);
    return std::string(text);
}

bool isContentSection(const CStringUtf8& section)
{
    return section.toLower() == "content";
}

// Keeps only the entries whose names stay inside their folder by their text alone.
void dropUnsafeEntries(const CStringUtf8& section, IniSection& entries)
{
    for (auto it = entries.begin(); it != entries.end();) {
        if (isSafeEntryName(withSlashes(it->first).toStdString())) {
            ++it;
            continue;
        }
        reportRefusedName("Loader.ini entry refused", section + "/" + it->first);
        it = entries.erase(it);
    }
}

} // namespace

CStringUtf8 withSlashes(const CStringUtf8& name)
{
    std::string text = name.toStdString();
    for (char& c : text)
        if (c == '\\')
            c = '/';
    return CStringUtf8(text.data(), text.size());
}

void readIniSection(std::istream& file, const CStringUtf8& section, IniSection& map)
{
    file.clear();
    file.seekg(0);
    const std::string header = "[" + section.toStdString() + "]";
    bool inSection = false;
    std::string line;
    while (std::getline(file, line)) {
        line = trimmed(line);
        if (line.empty() || line.front() == ';')
            continue;
        if (!inSection) {
            inSection = line == header;
            continue;
        }
        if (line.front() == '[')
            return;
        const auto equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = unquoted(trimmed(line.substr(0, equals)));
        const std::string value = unquoted(trimmed(line.substr(equals + 1)));
        if (key.empty())
            continue;
        if (line.find('\0') != std::string::npos) {
            reportRefusedName("Loader.ini line with a NUL byte skipped in", section);
            continue;
        }
        try {
            map[CStringUtf8(key.data(), key.size())] = CStringUtf8(value.data(), value.size());
        } catch (const vex::base::EException&) {
            reportRefusedName("Loader.ini line that is not UTF-8 skipped in", section);
        }
    }
}

void readLoaderIni(const CStringUtf8& path, SectionMap& fileLists, SectionMap& versionLists)
{
    for (const char* section : kVersionSections)
        versionLists[section];
    for (const char* section : kFileSections)
        fileLists[section];
    std::ifstream file(path.c_str(), std::ios::binary);
    if (!file)
        return;
    for (const char* section : kVersionSections)
        readIniSection(file, section, versionLists[section]);
    for (const char* section : kFileSections) {
        IniSection& entries = fileLists[section];
        readIniSection(file, section, entries);
        if (isContentSection(section))
            entries.erase("Loader.ini");
        dropUnsafeEntries(section, entries);
    }
}

CStringUtf8 sectionFolderPath(const CStringUtf8& section)
{
    return isContentSection(section) ? CCoreSimpleAppManager::contentFolderPath()
                                     : CCoreSimpleAppManager::applicationFolderPath();
}

CStringUtf8 sectionUrlPrefix(const CStringUtf8& section)
{
    return isContentSection(section) ? "content/" : "";
}

} // namespace Poker::cc::install
