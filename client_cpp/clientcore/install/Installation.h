#pragma once

#include "base/CStringUtf8.h"
#include "clientcore/install/LoaderIni.h"

#include <vector>

namespace Poker::cc {
struct CMoveCommand;
}

namespace Poker::cc::install {

// The marker file that makes a folder an installation whose unlisted files may be removed.
inline constexpr const char* kInstallationMarkerName = ".velmora-installation";

// Puts each entry's downloaded "<target>.tmp" in place of its target and unpacks ".zip" targets.
// Afterwards `fileLists` holds only the entries that are not done (rename failed, archive gave no
// file, "apk"/"aab"); sections without such an entry are dropped. A target whose canonical path
// leaves its section's folder is never written and stays in the list.
void installDownloadedFiles(SectionMap& fileLists);

// Unpacks a zip archive into its own folder (entry name + `suffix` each) and deletes it; returns
// the files written. Entries that are symbolic links or whose names are absolute, hold "..", a
// drive or a NUL byte, or lead outside the folder through a link, are skipped and reported. A
// broken archive is reported ("Error unpacking <path>: <text>"), stays, and gives no file.
std::vector<vex::base::CStringUtf8> unpackArchive(const vex::base::CStringUtf8& zipPath,
                                                  const vex::base::CStringUtf8& suffix);

// The files below `folder` (ending in "/"), without the data folders at its top level and the
// uninstaller's files there. Symbolic links are listed as files, never followed.
std::vector<vex::base::CStringUtf8> listApplicationFiles(const vex::base::CStringUtf8& folder);

// The running program's path (the client, or a test program).
vex::base::CStringUtf8 runningProgramPath();

// Deletes the application folder's files that [App-Win32] does not name and returns those that
// could not be deleted. It acts only on a dedicated installation (the marker file is there) with
// a non-empty list that names `runningProgram`; otherwise it deletes nothing.
std::vector<vex::base::CStringUtf8> removeUnlistedApplicationFiles(const SectionMap& fileLists,
                                                                   const vex::base::CStringUtf8& runningProgram =
                                                                       runningProgramPath());

// The start-up clean-up: readLoaderIni, then removeUnlistedApplicationFiles.
std::vector<vex::base::CStringUtf8> cleanUpAfterUpdate(const vex::base::CStringUtf8& loaderIniPath);

// One delete command of the update helper per path (exact paths, no shell).
std::vector<CMoveCommand> fileDeletionCommands(const std::vector<vex::base::CStringUtf8>& paths);
// Hands the paths to the relaunch helper as delete commands; false when there is none.
bool scheduleFileDeletion(const std::vector<vex::base::CStringUtf8>& paths, bool withTimeStamp);

// Creates a folder and its missing parents; deletes a file. Failures answer false.
bool createFolders(const vex::base::CStringUtf8& path);
bool removeFile(const vex::base::CStringUtf8& path);

} // namespace Poker::cc::install
