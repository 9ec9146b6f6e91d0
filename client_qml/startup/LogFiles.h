#pragma once

#include <QString>

namespace Poker::startup {

// Moves the logs of the last runs up by one before this run writes "log.txt": log3.txt is
// dropped, log2.txt becomes log3.txt, log1.txt log2.txt and log.txt log1.txt. A file that cannot
// be renamed is copied. `folder` ends in "/" and is not created here.
void setUpLogFiles(const QString& folder);

} // namespace Poker::startup
