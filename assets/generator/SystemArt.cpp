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
    // The remaining marks of table and tournament rows.
    {"type_icons", "anteonly", "coin"}, {"type_icons", "badbeatjackpot", "gem"}, {"type_icons", "bombpot", "fire"},
    {"type_icons", "cashdrop", "cash-coin"}, {"type_icons", "cucurucho", "suit-diamond"},
    {"type_icons", "doubleboard", "layers-half"}, {"type_icons", "doubleornothing", "arrow-down-up"},
    {"type_icons", "earlybird", "sunrise"}, {"type_icons", "ellipsis", "three-dots"}, {"type_icons", "fifty", "percent"},
    {"type_icons", "gps", "geo-alt"}, {"type_icons", "insurance", "umbrella"}, {"type_icons", "ip", "hdd-network"},
    {"type_icons", "montecarlojackpot", "dice-5"}, {"type_icons", "multiflight", "arrow-left-right"},
    {"type_icons", "multyentry", "person-plus"}, {"type_icons", "mysterybounty", "question-circle"},
    {"type_icons", "nit", "shield-lock"}, {"type_icons", "probounty", "award"},
    {"type_icons", "progressiveknockout", "bullseye"}, {"type_icons", "rabbit", "eye"},
    {"type_icons", "rakefree", "piggy-bank"}, {"type_icons", "rapid", "speedometer2"},
    {"type_icons", "reentry", "box-arrow-right"}, {"type_icons", "reshuffle", "shuffle"},
    {"type_icons", "runittwice", "arrow-repeat"}, {"type_icons", "sevendeuce", "suit-club"},
    {"type_icons", "shootout", "trophy"}, {"type_icons", "smartjackpot", "star-fill"}, {"type_icons", "squid", "infinity"},
    {"type_icons", "straddle", "arrow-up"}, {"type_icons", "tablesize2", "people"}, {"type_icons", "tablesize3", "people"},
    {"type_icons", "tablesize4", "people"}, {"type_icons", "tablesize5", "people"}, {"type_icons", "tablesize7", "people"},
    {"type_icons", "tablesize8", "people"}, {"type_icons", "tablesize9", "people"}, {"type_icons", "tablesize10", "people"},
    {"type_icons", "v", "suit-diamond"}, {"type_icons", "vpip", "percent"},
    // Arrows, marks and counters of the shared components.
    {"collapsible_item_delegate", "arrow_down", "chevron-down"}, {"collapsing_item", "arrow_up", "chevron-up"},
    {"text_arrow_delegate", "arrow_right", "chevron-right"}, {"page_button_box", "reset", "arrow-counterclockwise"},
    {"text_field_with_button", "clear", "x-circle"}, {"text_field_with_button/icons", "clear", "x-circle"},
    {"text_field_with_button/icons", "search", "search"}, {"tool_tip_icon", "normal", "info-circle"},
    {"tool_tip_icon", "tool-tip-icon-16", "info-circle"}, {"lobby_state_panel", "players", "people"},
    {"lobby_state_panel", "tables", "table"}, {"lobby_state_panel", "time", "clock"},
    {"lobby_state_panel", "tourneys", "trophy"}, {"login_button", "account", "person-circle"},
    {"tournament_status_time_bar", "anounced_wait", "hourglass"}, {"tournament_status_time_bar", "canceled", "x-octagon"},
    {"tournament_status_time_bar", "completed", "check-circle"},
    {"tournament_status_time_bar", "latereg_wait", "stopwatch"},
    {"tournament_status_time_bar", "registering_wait", "person-plus"},
};

// State pictures of the icon buttons and the login button: the same icon under the state's name.
struct VariantRow {
    const char* folder;
    const char* name;
    const char* suffixes; // space-separated
};
const VariantRow kVariants[] = {
    {"button_with_icon", "add", "-disabled -hovered -pressed"}, {"button_with_icon", "back", "-disabled -hovered -pressed"},
    {"button_with_icon", "close", "-disabled -hovered -pressed"},
    {"button_with_icon", "refresh", "-disabled -hovered -pressed"},
    {"button_with_icon", "replay", "-disabled -hovered -pressed"},
    {"button_with_icon", "search", "-disabled -hovered -pressed"},
    {"button_with_icon", "share", "-disabled -hovered -pressed"}, {"button_with_icon", "chat_settings", "-hovered -pressed"},
    {"button_with_icon", "full_screen", "-hovered -pressed"}, {"button_with_icon", "info", "-hovered -pressed"},
    {"button_with_icon", "minimize_small", "-hovered -pressed"}, {"button_with_icon", "filter", "-disabled -pressed"},
    {"button_with_icon", "sorting", "-disabled -pressed"}, {"button_with_icon", "imprint", "-pressed"},
    {"login_button", "account", "-disabled -hovered -pressed"},
};

// Flags the package keeps under names of its own, or lacks: `source` is the package's file, or empty
// for a flag drawn here (`svg`). `listed`: named in the index (the UK's regions are not).
struct ExtraFlag {
    const char* code;
    const char* source;
    const char* svg;
    bool listed;
};

const ExtraFlag kExtraFlags[] = {
    {"un", "_united_nations.svg", nullptr, true},
    {"gb-sct", "_scotland.svg", nullptr, false},
    {"gb-wls", "_wales.svg", nullptr, false},
    // St George's cross.
    {"gb-eng", nullptr,
     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"640\" height=\"480\" viewBox=\"0 0 640 480\">"
     "<rect width=\"640\" height=\"480\" fill=\"#ffffff\"/>"
     "<rect x=\"272\" width=\"96\" height=\"480\" fill=\"#ce1124\"/>"
     "<rect y=\"192\" width=\"640\" height=\"96\" fill=\"#ce1124\"/></svg>\n",
     false},
    // St Patrick's saltire.
    {"gb-nir", nullptr,
     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"640\" height=\"480\" viewBox=\"0 0 640 480\">"
     "<rect width=\"640\" height=\"480\" fill=\"#ffffff\"/>"
     "<path d=\"M0 0L640 480M640 0L0 480\" stroke=\"#c8102e\" stroke-width=\"64\"/></svg>\n",
     false},
};

QByteArray flagIndexEntry(const QString& code, bool first)
{
    return QByteArray(first ? "\n" : ",\n")
        + QStringLiteral("    {\n      \"countryIsoCode\": \"%1\",\n      \"iconFileUrl\": \"%2.svg\"\n    }")
              .arg(code.toUpper(), code.toLower())
              .toUtf8();
}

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
        index += flagIndexEntry(code, first);
        first = false;
    }
    for (const ExtraFlag& flag : kExtraFlags) {
        const QString path = kImages + QStringLiteral("country_flags/") + QLatin1String(flag.code) + QStringLiteral(".svg");
        if (flag.svg) {
            out.writeText(path, flag.svg);
        } else if (flags.exists(QLatin1String(flag.source))) {
            out.addExternal(path, flags.filePath(QLatin1String(flag.source)));
        } else {
            std::fprintf(stderr, "velmora-assets: the flags have no %s\n", flag.source);
            continue;
        }
        if (flag.listed) {
            index += flagIndexEntry(QLatin1String(flag.code), first);
            first = false;
        }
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
        for (const VariantRow& variant : kVariants) {
            if (qstrcmp(variant.folder, row.folder) != 0 || qstrcmp(variant.name, row.name) != 0)
                continue;
            for (const QString& suffix : QString::fromLatin1(variant.suffixes).split(QLatin1Char(' ')))
                out.addExternal(kImages + QLatin1String(row.folder) + QLatin1Char('/') + QLatin1String(row.name) + suffix
                                    + QStringLiteral(".svg"),
                                source);
        }
    }
    return true;
}
