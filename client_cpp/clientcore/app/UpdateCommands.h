#pragma once

#include "base/CStringUtf8.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Poker::cc {

class CUpdateManifest;

// One step of an update, carried out by the update helper after the client has quit. Never shell
// text: paths travel as separate arguments.
struct CMoveCommand {
    enum Kind { Move, Delete, Echo };

    Kind kind = Echo;
    std::string from; // Move: the downloaded file; Delete: the path; Echo: the text
    std::string to;   // Move: where it goes

    static CMoveCommand move(std::string from, std::string to) { return {Move, std::move(from), std::move(to)}; }
    static CMoveCommand remove(std::string path) { return {Delete, std::move(path), {}}; }
    static CMoveCommand echo(std::string text) { return {Echo, std::move(text), {}}; }
    bool operator==(const CMoveCommand&) const = default;
};

// Where update files may come from and go to.
struct UpdateRoots {
    std::filesystem::path downloadFolder;    // sources
    std::filesystem::path applicationFolder; // destinations of program files
    std::filesystem::path contentFolder;     // destinations of content files
};

// Program files must come with a verified manifest; content only once a key is configured.
enum class UpdateSection { Content, Application };

// An entry name (with slashes) that stays below its folder by its text alone: relative, without
// ".." and without a drive or scheme colon.
bool isSafeEntryName(const std::string& name);

// `path` with "..", "." and symbolic links resolved (for the parts that exist), when the result
// lies inside `root` (resolved the same way); nothing otherwise.
std::optional<std::filesystem::path> confinedPath(const std::filesystem::path& path, const std::filesystem::path& root);

// Unpacks a zip archive next to itself, each entry as archive folder + "/" + entry name + suffix,
// and returns those paths in entry order. Entries with an absolute name, a ".." part, or a
// place outside the archive's folder (through a symbolic link) are refused: EInvalidArgument,
// nothing unpacked. An unreadable archive gives an empty list (and a log line).
std::vector<std::filesystem::path> unpackArchive(const std::filesystem::path& archive, const std::string& suffix);

// The commands that put a downloaded file (or every file of a downloaded zip archive) in place.
// Sources must lie in the download folder, destinations in the application or content folder;
// an archive's files go to `destination` (a folder) under their entry names. The downloaded file
// is checked against the manifest first (always for program files; for content when a key is
// configured). EInvalidArgument for a refused path or an unverified file; ELogicError
// "Error unpacking " + path when an archive yields no file.
std::vector<CMoveCommand> buildMoveCommands(const vex::base::CStringUtf8& source,
                                            const vex::base::CStringUtf8& destination, bool isArchive,
                                            UpdateSection section, const UpdateRoots& roots,
                                            const CUpdateManifest& manifest);

} // namespace Poker::cc
