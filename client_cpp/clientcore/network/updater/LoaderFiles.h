#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Poker::cc {

// The files of an installation as "Loader.ini" lists them: section -> (relative path -> version).
using LoaderFileMap = std::map<std::string, std::map<std::string, std::string>>;
// "Version" and "Version-Win32" sections: section -> (key -> value).
using LoaderVersionMap = std::map<std::string, std::map<std::string, std::string>>;

// Where the sections' files live.
struct LoaderFolders {
    std::filesystem::path content;     // "Content"
    std::filesystem::path application; // "App", "App-Win32"

    const std::filesystem::path& of(const std::string& section) const;
    // The URL part in front of a section's files on the update server.
    static std::string urlPrefix(const std::string& section);
};

// Reads a "Loader.ini" (a missing file gives empty maps). Entries whose key is absolute or has a
// ".." part are skipped, so no file of a list can lie outside its section's folder.
void readLoaderIni(const std::filesystem::path& file, LoaderFileMap& files, LoaderVersionMap& versions);
// The same for text already in memory.
void parseLoaderIni(const std::string& text, LoaderFileMap& files, LoaderVersionMap& versions);

// Puts every entry's "<name>.tmp" in place of its target and unpacks ".zip" targets into their
// folder. Placed entries leave the map; what could not be placed stays. Targets outside their
// section's folder (also through a symbolic link) are never written.
void installFileMap(LoaderFileMap& files, const LoaderFolders& folders);

// Deletes the content folder's files that `serverContent` does not name ("Loader.ini" and
// "Loader.ini.tmp" stay). Symbolic links are removed as links, never followed.
void removeStaleContentFiles(const std::filesystem::path& contentFolder,
                             const std::map<std::string, std::string>& serverContent);

// The marker file that makes a folder an installation the updater may clean up.
inline constexpr const char* kInstallationMarker = ".velmora-installation";

// Deletes the application folder's files that `serverApp` does not name, only when the folder
// holds the installation marker and the list is not empty; returns the files that could not be
// deleted now.
std::vector<std::filesystem::path> removeLeftoverApplicationFiles(const std::filesystem::path& applicationFolder,
                                                                  const std::map<std::string, std::string>& serverApp);

} // namespace Poker::cc
