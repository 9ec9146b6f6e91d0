#pragma once

#include "base/CStringUtf8.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Poker::cc::hh {

// Every backslash, slash, colon, asterisk, question mark, apostrophe, double quote, less-than,
// greater-than and vertical bar becomes "_"; other characters stay.
std::string replaceForbiddenPathCharacters(std::string_view text);

// One path component made from a name the server or the user chose: forbidden characters as
// above, control characters (NUL included) dropped, and a result that is empty or only dots
// ("." and ".." among them) becomes "_", so the component always names a child of its folder.
std::string safePathComponent(std::string_view name);

// Shortens an over-long file name in its name part (the extension stays, a UTF-8 character is
// never cut) so that it fits `maxBytes`, the file system's limit for one name.
std::string fitFileName(std::string name, std::size_t maxBytes = 255);

// The player's folder: empty when no folder is configured; else the configured folder ('\'
// taken as '/'), one '/', the first non-empty of login, nick and player id made safe, and '/'.
vex::base::CStringUtf8 handsHistoryPlayerFolder(const vex::base::CStringUtf8& configuredFolder,
                                                const vex::base::CStringUtf8& login,
                                                const vex::base::CStringUtf8& nick, std::uint64_t playerId);

// The default configured folder on this platform: "HandHistory" under the user's data folder.
vex::base::CStringUtf8 defaultHandsHistoryFolder();

// Creates a missing folder with its parents; EOSError "Cannot create path: <path>" when the path is
// not a folder and cannot be made one. An empty path counts as existing.
void ensurePathExists(const vex::base::CStringUtf8& path);

// Appends one hand's lines to folder/fileName as UTF-8 with CR LF line ends: a new or empty file
// starts with the byte-order mark, otherwise `separateHands` puts two empty lines first. The block
// goes out in one write; when any part of it fails the file is cut back to its size before, so a
// hand is either wholly in the file or not at all. Failures raise EOSError.
void appendLinesToFile(const vex::base::CStringUtf8& folder, const std::string& fileName,
                       const std::vector<std::string>& lines, bool separateHands);

// Deletes the files "HH<yyyymmdd> ....txt" of the folder whose date lies more than `days` whole
// days before `nowUtc` ("YYYY-MM-DD hh:mm:ss"). Negative days delete nothing; other names, and
// names whose date is no date, are kept; a failed deletion is ignored.
void removeOldHandHistoryFiles(const vex::base::CStringUtf8& folder, std::int32_t days,
                               const vex::base::CStringUtf8& nowUtc);
void removeOldHandHistoryFiles(const vex::base::CStringUtf8& folder, std::int32_t days);

} // namespace Poker::cc::hh
