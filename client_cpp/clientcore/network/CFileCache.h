#pragma once

#include "base/CStringUtf8.h"

#include <QString>
#include <QUrl>

#include <cstdint>

namespace Poker::cc {

// Maps a cache-relative name to a path inside one cache folder. Names without a folder part may
// be spread over 64 numbered sub-folders so that no folder grows too large.
class CFileCache {
public:
    // The folder must exist (EOSError otherwise); a missing "/" is appended.
    CFileCache(const vex::base::CStringUtf8& folder, bool useSubfolders);

    // The path for the name; with onlyIfExists an empty text unless the file exists. Creates the
    // sub-folder a path needs (EOSError when that fails).
    vex::base::CStringUtf8 filePathFor(const vex::base::CStringUtf8& name, bool onlyIfExists) const;
    bool contains(const vex::base::CStringUtf8& name) const { return !filePathFor(name, true).empty(); }
    const vex::base::CStringUtf8& folder() const { return m_folder; }

    // "<id % 1000>/<id>.png": avatars lie in sub-folders of 1000 ids each.
    static vex::base::CStringUtf8 avatarFileName(std::uint64_t avatarId);
    // The lower-case hexadecimal SHA-256 of the URL's encoded text and an extension taken from
    // the URL path's last segment only (3 to 5 letters and digits), else ".png".
    static vex::base::CStringUtf8 imageCacheName(const QUrl& url);

private:
    vex::base::CStringUtf8 m_folder;
    bool m_useSubfolders;
};

} // namespace Poker::cc
