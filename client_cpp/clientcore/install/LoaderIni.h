#pragma once

#include "base/CStringUtf8.h"
#include "base/EException.h"

#include <istream>
#include <map>

namespace Poker::cc::install {

// One INI section: key -> value.
using IniSection = std::map<vex::base::CStringUtf8, vex::base::CStringUtf8>;
// Section name -> its entries (the file lists [Content], [App], [App-Win32] or the version lists).
using SectionMap = std::map<vex::base::CStringUtf8, IniSection>;

// Reads "Version" and "Version-Win32" into `versionLists` and "Content", "App", "App-Win32" into
// `fileLists` (each section's map entry exists afterwards, also when the file lacks it). The
// list's own "Loader.ini" entry is dropped. File-list keys that could leave their folder
// (absolute, "..", a drive or scheme colon, a NUL byte) are skipped and reported. A missing or
// unreadable file leaves what was read so far.
void readLoaderIni(const vex::base::CStringUtf8& path, SectionMap& fileLists, SectionMap& versionLists);

// Merges one section of an open file into `map`: rewinds, finds "[section]" (case-sensitive, after
// trimming blanks) and reads "key=value" lines up to the next header. One leading and one trailing
// double quote are removed from key and value; empty keys and lines without "=" are skipped.
// Lines that are not valid UTF-8 or hold a NUL byte are skipped and reported.
void readIniSection(std::istream& file, const vex::base::CStringUtf8& section, IniSection& map);

// The folder of a section's files: the content folder for "Content" (any letter case), else the
// application folder. Both end in "/".
vex::base::CStringUtf8 sectionFolderPath(const vex::base::CStringUtf8& section);
// "content/" for "Content", else "": the part of a download URL in front of a section's files.
vex::base::CStringUtf8 sectionUrlPrefix(const vex::base::CStringUtf8& section);

// A file-list key with "\" turned into "/".
vex::base::CStringUtf8 withSlashes(const vex::base::CStringUtf8& name);

} // namespace Poker::cc::install
