#include "startup/LogFiles.h"

#include <QFile>

#include <array>

namespace Poker::startup {

void setUpLogFiles(const QString& folder)
{
    static constexpr std::array<const char*, 4> kNumbers = {"3", "2", "1", ""};
    const auto path = [&folder](std::size_t entry) {
        return folder + QStringLiteral("log%1.txt").arg(QLatin1String(kNumbers[entry]));
    };
    for (std::size_t i = 1; i < kNumbers.size(); ++i) {
        const QString older = path(i - 1);
        const QString newer = path(i);
        if (QFile::exists(older))
            QFile::remove(older);
        if (QFile::exists(newer) && !QFile::rename(newer, older))
            QFile::copy(newer, older);
    }
}

} // namespace Poker::startup
