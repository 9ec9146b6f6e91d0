#include "ui/CFontRegistry.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFonts, "velmora.ui.fonts")

namespace Poker::ui {

QList<CFontRegistry::LoadedFont> CFontRegistry::loadResourceFonts(const QString& root)
{
    QList<LoadedFont> loaded;
    QDirIterator files(root, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const int id = QFontDatabase::addApplicationFont(path);
        if (id < 0) {
            qCCritical(lcFonts).noquote() << path + QStringLiteral(" couldn't be loaded.");
            continue;
        }
        qCInfo(lcFonts).noquote() << path + QStringLiteral(" loaded.");
        loaded.append({id, path});
    }
    return loaded;
}

} // namespace Poker::ui
