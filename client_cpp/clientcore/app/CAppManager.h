#pragma once

#include "base/CStringUtf8.h"

#include <QDateTime>

namespace Poker::cc {

// The copy of the shipped content into the user's content folder.
class CAppManager {
public:
    // Copies every file of `source` (recursively) that is missing in `destination` or newer there,
    // by whole seconds of modification time; installed files that are as new or newer stay.
    // Both folders end in "/". EOSError when a file cannot be copied.
    static void checkAndInstallFolder(const vex::base::CStringUtf8& source, const vex::base::CStringUtf8& destination);
};

// Gives the file the modification time `time` (whole seconds); its access time is left alone.
void changeFileModificationTime(const vex::base::CStringUtf8& path, const QDateTime& time);

} // namespace Poker::cc
