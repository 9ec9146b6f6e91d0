#pragma once

#include "base/CStringUtf8.h"
#include "base/NoCopy.h"
#include "clientcore/install/CArchiveException.h"

#include <cstdint>

namespace Poker::cc {

// What the archive says about one entry beyond its name.
struct CArchiveEntryInfo {
    vex::base::CStringUtf8 name; // up to a NUL byte, when the stored name has one
    bool nameHasNul = false;     // the stored name is longer than `name`
    bool isSymbolicLink = false; // a Unix symbolic link (its data is the link target)
    bool isFolder = false;       // the name ends with "/"
};

// A zip archive over minizip: read an existing one (kRead) or create a new one (kCreate). Every
// failure raises CArchiveException; the archive stays open until close() or destruction, so an
// exception never leaks the library's handle.
class CArchive : vex::base::NoCopy {
public:
    static constexpr std::int32_t kRead = 1;
    static constexpr std::int32_t kCreate = 2;

    CArchive(std::int32_t openMode, const vex::base::CStringUtf8& path);
    ~CArchive();

    void open(const vex::base::CStringUtf8& path);
    void close() noexcept;
    bool isOpen() const noexcept { return m_handle != nullptr; }

    // kCreate: adds the file as one entry named by its file name alone.
    void addFile(const vex::base::CStringUtf8& path);

    // kRead:
    int entryCount();
    vex::base::CStringUtf8 entryName(int index);
    CArchiveEntryInfo entryInfo(int index);
    // Writes the entry to `targetPath`, creating missing folders and replacing an existing file.
    void extractEntry(int index, const vex::base::CStringUtf8& targetPath);

private:
    void requireMode(std::int32_t mode) const;
    void goToEntry(int index);

    std::int32_t m_openMode;
    void* m_handle = nullptr;
};

} // namespace Poker::cc
