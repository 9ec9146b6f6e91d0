#pragma once

#include <QString>

class QImage;

namespace Poker::scl {

// Pictures that QML hands over for upload (avatars, screenshots) are written to "images/" in the
// data folder. The name comes from QML, so it must stay a plain file name in that folder: empty
// names and names holding "/", "\" or ".." are refused (empty result).
QString temporaryImagePath(const QString& dataFolder, const QString& fileName);
// Writes the image under the checked name; the written file's path, or empty when the name is
// refused or writing fails.
QString writeTemporaryImage(const QImage& image, const QString& dataFolder, const QString& fileName);

} // namespace Poker::scl
