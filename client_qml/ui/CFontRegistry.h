#pragma once
// Adds every font file of the resource folder "fonts" (and its family sub-folders) to the
// application's font database. Start-up runs it once before the first window; a file that fails
// is logged and skipped, start-up goes on.

#include <QList>
#include <QString>

namespace Poker::ui {

class CFontRegistry {
public:
    struct LoadedFont {
        int id;
        QString path;
    };

    // Returns the fonts that loaded; logs "<path> loaded." or "<path> couldn't be loaded." per file.
    static QList<LoadedFont> loadResourceFonts(const QString& root = QStringLiteral(":/fonts"));
};

} // namespace Poker::ui
