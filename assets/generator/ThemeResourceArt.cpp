#include "ThemeResourceArt.h"

#include "AssetWriter.h"

#include <QColor>
#include <QPainter>
#include <QString>

namespace {

const QString kTheme = QStringLiteral("qml/common/themes/table/theme1/resources/");
const QString kDesktopSkins = QStringLiteral("qml/common-desktop-tablet/themes/table/skins/");
const QString kPhoneSkins = QStringLiteral("qml/common/themes/table/skins/phone/");

// Pictures that the table window finds by name under the theme's resource folder. Names ending in
// ".png" are raster pictures written with their "@2x" and "@3x" variants.
const char* const kResourceNames[] = {
    "rummy-new-group-slot-icon.svg", "sitout_timer_icon.svg",
    "controls/add-money-button.svg", "controls/add-table-button.svg", "controls/add-table-layout-button.svg",
    "controls/arrows_close.svg", "controls/arrows_open.svg", "controls/bomb_pot.svg",
    "controls/cascade-tables-button.svg", "controls/checkboxpanel.svg", "controls/checklist.svg",
    "controls/cucurucho.svg", "controls/cut-the-deck-arrow.svg", "controls/cut-the-deck-button.svg",
    "controls/cut-the-deck-button-active.svg", "controls/dropped-cards.svg", "controls/hand-history-button.svg",
    "controls/home-button.svg", "controls/info-button.svg", "controls/jackpot-button.svg",
    "controls/jackpot-button-halo.svg", "controls/jackpot-button-light.svg", "controls/leave-table-button.svg",
    "controls/lobbychat.svg", "controls/menu-button.svg", "controls/mini-games-button.svg",
    "controls/mini-games-button-active.svg", "controls/rabbit-hunting.svg", "controls/rebuy-button.svg",
    "controls/rebuy-highlight.svg", "controls/return-money-button.svg", "controls/scoreboard.svg",
    "controls/settings-button.svg", "controls/sitout.svg", "controls/table-layout-button.svg",
    "controls/table-layout-remove-button.svg", "controls/table-layout-rename-button.svg",
    "controls/tables-arrangements-button.svg", "controls/tile-tables-button.svg",
    "controls/tournament-info-button.svg", "controls/waitinglist.svg", "controls/mystery-bounty-button.png",
    "controls/squid-button.png",
    "emoji/angry.png", "emoji/cry.png", "emoji/devil.png", "emoji/fear.png", "emoji/fool.png", "emoji/laugh.png",
    "emoji/like.png", "emoji/love.png", "emoji/winner.png", "emoji/yawn.png",
    "phone/dealer-cucurucho.svg", "phone/insurance.svg", "phone/table-logo.svg", "phone/table-rummy-logo.svg",
    "tablet/dealer-cucurucho.svg", "tablet/insurance.svg", "tablet/table-rummy-logo.png",
    "seat/chest-key-sprite.png", "seat/nit.svg", "seat/squid.svg", "seat/desktop/player-seat-menu.svg",
    "seat/desktop/throw-emoji-left.png", "seat/desktop/throw-emoji-right.png",
    "seat/phone/client/avatar_mask.svg", "seat/tablet/empty_seat_hovered.svg", "seat/tablet/empty_seat_pressed.svg",
};

// The same in both idioms' folders.
const char* const kIdiomControls[] = {
    "controls/tablechat.svg", "controls/share-prize-panel.svg", "controls/emoji/emoji.png",
    "controls/smartfold/smartfold.svg", "controls/smartfold/smartfold_active.svg",
};
const char* const kSeatPictures[] = {
    "active.svg", "avatar_mask.svg", "bounty.svg", "call_time.svg", "disconnected_turn_progress_bar.svg",
    "empty_seat.svg", "insurance.svg", "no-chips-icon.svg", "note_left_side.svg", "note_right_side.svg",
    "pro_player.svg", "run_it_twice.svg", "share_prize.svg", "turn_progress_bar.svg", "level/stars1.svg",
    "level/stars2.svg", "level/stars3.svg", "level/stars4.svg", "level/stars5.svg",
};

// A stand-in picture: a rounded tile in a colour taken from the name, with the name's first letter.
QColor tintOf(const QString& name)
{
    return QColor::fromHsv(static_cast<int>(qHash(name, 7) % 360), 120, 200);
}

QByteArray stubSvg(const QString& name)
{
    const QString base = name.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">"
                          "<rect x=\"1\" y=\"1\" width=\"30\" height=\"30\" rx=\"7\" fill=\"%1\"/>"
                          "<text x=\"16\" y=\"22\" text-anchor=\"middle\" font-family=\"Roboto\" font-weight=\"bold\""
                          " font-size=\"16\" fill=\"#1b1b1b\">%2</text></svg>\n")
        .arg(tintOf(name).name(), base.left(1).toUpper())
        .toUtf8();
}

void writeStub(AssetWriter& out, const QString& path)
{
    if (!path.endsWith(QLatin1String(".png"))) {
        out.writeText(path, stubSvg(path));
        return;
    }
    const QColor tint = tintOf(path);
    out.writeScaledPng(path, 32, 32, [&](QImage& image, int scale) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(tint);
        painter.drawRoundedRect(QRectF(scale, scale, 30 * scale, 30 * scale), 7 * scale, 7 * scale);
    });
}

// The felt's oval, as the layers around it need it: the mask opaque inside, the shadow a soft dark
// ring below, the border a thin light rim.
enum class FeltLayer { Mask, Shadow, Border };

void paintFeltLayer(QImage& image, int scale, FeltLayer layer)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF rail = QRectF(image.rect()).adjusted(2 * scale, 2 * scale, -2 * scale, -2 * scale);
    const double radius = rail.height() / 2;
    switch (layer) {
    case FeltLayer::Mask:
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(rail, radius, radius);
        break;
    case FeltLayer::Shadow:
        painter.setPen(QPen(QColor(0, 0, 0, 110), 4 * scale));
        painter.drawRoundedRect(rail.translated(0, 2 * scale), radius, radius);
        break;
    case FeltLayer::Border:
        painter.setPen(QPen(QColor(255, 255, 255, 90), scale));
        painter.drawRoundedRect(rail, radius, radius);
        break;
    }
}

QString skinId(int index)
{
    return QStringLiteral("%1").arg(index + 1, 2, 10, QLatin1Char('0'));
}

} // namespace

void writeThemeResourceArt(AssetWriter& out)
{
    for (const char* name : kResourceNames)
        writeStub(out, kTheme + QLatin1String(name));
    for (const char* idiom : {"phone/", "tablet/"}) {
        for (const char* name : kIdiomControls)
            writeStub(out, kTheme + QLatin1String(idiom) + QLatin1String(name));
        for (const char* name : kSeatPictures)
            writeStub(out, kTheme + QStringLiteral("seat/") + QLatin1String(idiom) + QLatin1String(name));
    }
}

void writeFeltLayers(AssetWriter& out)
{
    const struct {
        const char* name;
        FeltLayer layer;
    } layers[] = {{"felt_mask.png", FeltLayer::Mask}, {"felt_shadow.png", FeltLayer::Shadow},
                  {"felt_border.png", FeltLayer::Border}};
    for (const QString& skins : {kDesktopSkins, kPhoneSkins}) {
        for (int i = 0; i < 6; ++i) {
            for (const auto& entry : layers)
                out.writeScaledPng(skins + QStringLiteral("felt/") + skinId(i) + QLatin1Char('/') + QLatin1String(entry.name),
                                   240, 135, [&](QImage& image, int scale) { paintFeltLayer(image, scale, entry.layer); });
        }
    }
}
