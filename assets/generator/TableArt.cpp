#include "TableArt.h"

#include "AssetWriter.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>

namespace {

const QString kTheme = QStringLiteral("qml/common/themes/table/theme1/resources/");
const QString kSkins = QStringLiteral("qml/common-desktop-tablet/themes/table/skins/");
const QString kPhoneSkins = QStringLiteral("qml/common/themes/table/skins/phone/");

struct Series {
    char letter;
    const char* ring;     // edge colour of the series
    const char* suffix;   // unit shown after the multiplier
};

// c: cents; u: the multiplier in units; k, m, b, t: thousands, millions, billions, trillions.
const Series kSeries[] = {
    {'u', "#f4f4f4", ""}, {'k', "#f2c744", "K"}, {'m', "#7fd1ff", "M"}, {'b', "#ff9c9c", "B"}, {'t', "#c8a0ff", "T"},
};
const int kMultipliers[] = {1, 5, 10, 25, 50, 100, 250, 500};
const int kCents[] = {1, 5, 10, 25, 50};
// Body colour by multiplier, the same in every series, so that a 25 always looks like a 25.
const char* const kBodies[] = {"#e8e8e8", "#d23b3b", "#2f6fd6", "#2f9a4a", "#222222", "#8a45c8", "#e07a1f", "#b8a04a"};

QByteArray chipSvg(const char* body, const char* ring, const QString& label)
{
    // A light body takes a dark label, whatever its series' colour.
    const QString ink = QColor(QLatin1String(body)).lightness() > 200 ? QStringLiteral("#1b1b1b") : QLatin1String(ring);
    QString stripes;
    for (int i = 0; i < 6; ++i)
        stripes += QStringLiteral("<rect x=\"29\" y=\"1\" width=\"6\" height=\"10\" fill=\"%1\" transform=\"rotate(%2 32 32)\"/>")
                       .arg(ring).arg(i * 60);
    const int fontSize = label.size() > 3 ? 11 : 14;
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">"
                          "<circle cx=\"32\" cy=\"32\" r=\"31\" fill=\"%1\" stroke=\"#00000055\" stroke-width=\"1\"/>%2"
                          "<circle cx=\"32\" cy=\"32\" r=\"20\" fill=\"%1\" stroke=\"%3\" stroke-width=\"2\"/>"
                          "<text x=\"32\" y=\"%4\" text-anchor=\"middle\" font-family=\"Roboto\" font-weight=\"bold\""
                          " font-size=\"%5\" fill=\"%6\">%7</text></svg>\n")
        .arg(QLatin1String(body), stripes, QLatin1String(ring))
        .arg(32 + fontSize / 3)
        .arg(fontSize)
        .arg(ink, label)
        .toUtf8();
}

struct FeltSkin {
    QColor felt;
    QColor background;
};

const FeltSkin kFelts[6] = {
    {QColor("#1f7a3a"), QColor("#13261a")}, {QColor("#1f5a9a"), QColor("#111c2b")}, {QColor("#8a2330"), QColor("#261215")},
    {QColor("#5b3a8a"), QColor("#1c1426")}, {QColor("#4f5560"), QColor("#17181b")}, {QColor("#17807a"), QColor("#0f2221")},
};

// An oval table: darker rail, felt lit from the middle.
void paintFelt(QImage& image, int scale, const QColor& colour)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF rail = QRectF(image.rect()).adjusted(2 * scale, 2 * scale, -2 * scale, -2 * scale);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour.darker(260));
    painter.drawRoundedRect(rail, rail.height() / 2, rail.height() / 2);
    const QRectF felt = rail.adjusted(10 * scale, 10 * scale, -10 * scale, -10 * scale);
    QRadialGradient light(felt.center(), felt.width() / 2);
    light.setColorAt(0, colour.lighter(135));
    light.setColorAt(1, colour.darker(120));
    painter.setBrush(light);
    painter.drawRoundedRect(felt, felt.height() / 2, felt.height() / 2);
}

void paintBackground(QImage& image, const QColor& colour)
{
    QPainter painter(&image);
    QRadialGradient glow(QPointF(image.width() / 2.0, image.height() / 2.0), image.width() * 0.7);
    glow.setColorAt(0, colour.lighter(170));
    glow.setColorAt(1, colour);
    painter.fillRect(image.rect(), glow);
}

QByteArray backgroundSvg(const QColor& colour)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"240\" height=\"150\" viewBox=\"0 0 240 150\">"
                          "<defs><radialGradient id=\"g\" cx=\"50%\" cy=\"50%\" r=\"70%\"><stop offset=\"0\" stop-color=\"%1\"/>"
                          "<stop offset=\"1\" stop-color=\"%2\"/></radialGradient></defs>"
                          "<rect width=\"240\" height=\"150\" fill=\"url(#g)\"/></svg>\n")
        .arg(colour.lighter(170).name(), colour.name())
        .toUtf8();
}

void paintAvatar(QImage& image, int scale)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor("#4d4f54"));
    painter.drawEllipse(QRectF(image.rect()));
    painter.setBrush(QColor("#c9ccd3"));
    painter.drawEllipse(QRectF(22 * scale, 12 * scale, 20 * scale, 20 * scale));
    painter.drawChord(QRectF(12 * scale, 34 * scale, 40 * scale, 40 * scale), 0, 180 * 16);
}

QString skinId(int index)
{
    return QStringLiteral("%1").arg(index + 1, 2, 10, QLatin1Char('0'));
}

} // namespace

void writeChipArt(AssetWriter& out)
{
    for (int cents : kCents)
        out.writeText(kTheme + QStringLiteral("composite_chips/c_%1.svg").arg(cents),
                      chipSvg("#6b4a2b", "#f0d9a8", QStringLiteral("%1c").arg(cents)));
    for (const Series& series : kSeries) {
        for (int i = 0; i < 8; ++i)
            out.writeText(kTheme + QStringLiteral("composite_chips/%1_%2.svg").arg(QLatin1Char(series.letter)).arg(kMultipliers[i]),
                          chipSvg(kBodies[i], series.ring, QString::number(kMultipliers[i]) + QLatin1String(series.suffix)));
    }
    const QByteArray dealer =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">"
        "<circle cx=\"16\" cy=\"16\" r=\"15\" fill=\"#fafafa\" stroke=\"#9a9a9a\" stroke-width=\"1.5\"/>"
        "<text x=\"16\" y=\"22\" text-anchor=\"middle\" font-family=\"Roboto\" font-weight=\"bold\" font-size=\"17\""
        " fill=\"#1b1b1b\">D</text></svg>\n";
    for (const char* idiom : {"tablet", "phone"}) {
        out.writeText(kTheme + QLatin1String(idiom) + QStringLiteral("/dealer.svg"), dealer);
        out.writeText(kTheme + QLatin1String(idiom) + QStringLiteral("/chip.svg"), chipSvg(kBodies[1], "#f4f4f4", QString()));
    }
}

void writeRasterArt(AssetWriter& out)
{
    for (int i = 0; i < 6; ++i) {
        const FeltSkin& skin = kFelts[i];
        for (const QString& skins : {kSkins, kPhoneSkins})
            out.writeScaledPng(skins + QStringLiteral("felt/") + skinId(i) + QStringLiteral("/felt.png"), 240, 135,
                               [&](QImage& image, int scale) { paintFelt(image, scale, skin.felt); });
        out.writeScaledPng(kSkins + QStringLiteral("background/") + skinId(i) + QStringLiteral("/table_bg.png"), 240, 150,
                           [&](QImage& image, int) { paintBackground(image, skin.background); });
        // The phone keeps vector backgrounds.
        out.writeText(kPhoneSkins + QStringLiteral("background/") + skinId(i) + QStringLiteral("/table_bg.svg"),
                      backgroundSvg(skin.background));
    }
    out.writeScaledPng(QStringLiteral("qml/common/components/user_info/images/avatar/avatar.png"), 64, 64, paintAvatar);
}
