// velmora-assets OUTPUT_DIR QRC_FILE FLAGS_DIR ICONS_DIR THEMES_DIR
// Draws the table's pictures (card sheets and backs, chips, dealer button, felts, backgrounds,
// avatar) into OUTPUT_DIR, takes the flags and icons from the system's packages, and writes the
// resource list QRC_FILE of them all. The same inputs always give the same bytes.
#include "AssetWriter.h"
#include "CardArt.h"
#include "SystemArt.h"
#include "TableArt.h"
#include "TableEffects.h"
#include "ThemeResourceArt.h"

#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    // Drawing text and pictures needs a GUI application, never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 6) {
        std::fprintf(stderr, "usage: velmora-assets OUTPUT_DIR QRC_FILE FLAGS_DIR ICONS_DIR THEMES_DIR\n");
        return 2;
    }
    AssetWriter out(QString::fromLocal8Bit(argv[1]));
    writeCardArt(out);
    writeChipArt(out);
    writeRasterArt(out);
    writeFeltLayers(out);
    writeThemeResourceArt(out);
    writeTableEffects(out);
    if (!writeSystemArt(out, QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4])))
        return 1;
    // Theme sources keep their paths below THEMES_DIR.
    const QDir themes(QString::fromLocal8Bit(argv[5]));
    QDirIterator files(themes.path(), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    QStringList themeFiles;
    while (files.hasNext())
        themeFiles << files.next();
    themeFiles.sort(); // the same resource list on every run
    for (const QString& file : std::as_const(themeFiles))
        out.addExternal(themes.relativeFilePath(file), file);
    if (!out.writeResourceList(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "velmora-assets: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("velmora-assets: %d pictures\n", out.count());
    return 0;
}
