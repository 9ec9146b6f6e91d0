#include "SystemArt.h"

#include "AssetWriter.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace {

const QString kImages = QStringLiteral("qml/common/components/images/");

struct IconRow {
    const char* folder;   // below kImages
    const char* name;     // the client's name
    const char* icon;     // the icon set's file name
};

// Button types, table-type marks and placeholders, each drawn by one icon of the set.
const IconRow kIcons[] = {
    {"button_with_icon", "add", "plus-lg"}, {"button_with_icon", "back", "arrow-left"},
    {"button_with_icon", "close", "x-lg"}, {"button_with_icon", "refresh", "arrow-clockwise"},
    {"button_with_icon", "replay", "arrow-counterclockwise"}, {"button_with_icon", "search", "search"},
    {"button_with_icon", "share", "share"}, {"button_with_icon", "chat_settings", "gear"},
    {"button_with_icon", "full_screen", "fullscreen"}, {"button_with_icon", "info", "info-circle"},
    {"button_with_icon", "minimize_small", "dash-lg"}, {"button_with_icon", "filter", "funnel"},
    {"button_with_icon", "sorting", "sort-down"}, {"button_with_icon", "imprint", "file-text"},
    {"button_with_icon", "clear", "x-circle"}, {"button_with_icon", "datapicker", "calendar"},
    {"button_with_icon", "delete", "trash"}, {"button_with_icon", "eye_unvisible", "eye-slash"},
    {"button_with_icon", "eye_visible", "eye"}, {"button_with_icon", "minus", "dash"},
    {"button_with_icon", "plus", "plus"}, {"button_with_icon", "selecter_down", "chevron-down"},
    {"button_with_icon", "selecter_up", "chevron-up"}, {"button_with_icon", "timepicker", "clock"},
    {"button_with_icon", "tourney_lobby", "trophy"},
    {"type_icons", "allin", "lightning-charge"}, {"type_icons", "anonymous", "incognito"},
    {"type_icons", "ante", "coin"}, {"type_icons", "bounty", "bullseye"}, {"type_icons", "fastfold", "fast-forward"},
    {"type_icons", "freeroll", "gift"}, {"type_icons", "locked", "lock"}, {"type_icons", "private", "key"},
    {"type_icons", "rebuy", "arrow-repeat"}, {"type_icons", "time", "clock"}, {"type_icons", "jackpot", "gem"},
    {"type_icons", "knockout", "x-octagon"}, {"type_icons", "tablesize6", "people"},
    {"stub", "cards", "suit-spade-fill"}, {"stub", "casino", "dice-5"}, {"stub", "chip", "coin"},
    {"stub", "cup", "trophy"}, {"stub", "hourglass", "hourglass-split"}, {"stub", "player", "person"},
    {"stub", "sections", "grid"}, {"stub", "table", "table"}, {"stub", "ticket", "ticket-perforated"},
    {"stub", "winner", "award"},
};

} // namespace

bool writeSystemArt(AssetWriter& out, const QString& flagsDir, const QString& iconsDir)
{
    const QDir flags(flagsDir);
    if (!flags.exists() || !QDir(iconsDir).exists()) {
        std::fprintf(stderr, "velmora-assets: missing %s or %s\n", qPrintable(flagsDir), qPrintable(iconsDir));
        return false;
    }
    // Flags named by their ISO code; the package's own extras start with "_" and are left out.
    QByteArray index = "\xEF\xBB\xBF{\n  \"countryFlagFiles\": [";
    const QStringList files = flags.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    bool first = true;
    for (const QString& file : files) {
        if (file.startsWith(QLatin1Char('_')))
            continue;
        const QString code = QFileInfo(file).completeBaseName();
        out.addExternal(kImages + QStringLiteral("country_flags/") + code.toLower() + QStringLiteral(".svg"), flags.filePath(file));
        index += (first ? "\n" : ",\n");
        index += QStringLiteral("    {\n      \"countryIsoCode\": \"%1\",\n      \"iconFileUrl\": \"%2.svg\"\n    }")
                     .arg(code.toUpper(), code.toLower()).toUtf8();
        first = false;
    }
    index += "\n  ]\n}\n";
    out.writeText(kImages + QStringLiteral("country_flags/country_flags.json"), index);

    for (const IconRow& row : kIcons) {
        const QString source = iconsDir + QLatin1Char('/') + QLatin1String(row.icon) + QStringLiteral(".svg");
        if (!QFileInfo::exists(source)) {
            std::fprintf(stderr, "velmora-assets: the icon set has no %s\n", row.icon);
            return false;
        }
        out.addExternal(kImages + QLatin1String(row.folder) + QLatin1Char('/') + QLatin1String(row.name) + QStringLiteral(".svg"),
                        source);
    }
    return true;
}
