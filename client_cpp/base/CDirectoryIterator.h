#pragma once

#include "base/CStringUtf8.h"

#include <memory>

namespace vex::base {

// Walks the entries of a folder ("." and ".." included). Copies share one search; the last copy closes it.
// Any iterator with an empty name equals `end`.
class CDirectoryIterator {
public:
    CDirectoryIterator() = default;
    static CDirectoryIterator end() { return CDirectoryIterator(); }

    const CStringUtf8& operator*() const noexcept { return m_name; }
    const CStringUtf8* operator->() const noexcept { return &m_name; }
    const CStringUtf8& name() const noexcept { return m_name; }
    CDirectoryIterator& operator++();

    friend bool operator==(const CDirectoryIterator& a, const CDirectoryIterator& b) noexcept
    {
        return a.m_name == b.m_name;
    }

private:
    friend CDirectoryIterator directoryBegin(const CStringUtf8& folder);
    struct Search;

    CStringUtf8 m_name;
    std::shared_ptr<Search> m_search;
};

// The folder of the running program, without a trailing separator.
CStringUtf8 executableFolder();
// True for an empty path, else when the path is an existing folder.
bool directoryExists(const CStringUtf8& path);
// True when folder + name (joined as given) is a folder.
bool isDirectory(const CStringUtf8& folder, const CStringUtf8& name);
// Creates the path and its missing parents; false as soon as one creation fails.
bool createDirectories(const CStringUtf8& path);
// Deletes folder/name; an empty folder means the executable's folder. Failure is not reported.
void deleteFile(const CStringUtf8& folder, const CStringUtf8& name);
// A path beginning with "." is placed under the current working folder; others are returned as given.
CStringUtf8 absolutePath(const CStringUtf8& path);
// Returns the folder part of a path and sets `fileName` when the path names a file.
CStringUtf8 splitPath(const CStringUtf8& path, CStringUtf8& fileName);
const CStringUtf8& pathSeparator();
// The first entry of a folder (an empty folder means the executable's folder), or `end`.
CDirectoryIterator directoryBegin(const CStringUtf8& folder);

} // namespace vex::base
