#include "CardArt.h"

#include "AssetWriter.h"

#include <QString>

namespace {

const QString kSkins = QStringLiteral("qml/common-desktop-tablet/themes/table/skins/card/");

// Suit outlines in a 100 x 100 box; clubs add three circles to their stem.
const char* const kSuitPaths[4] = {
    "M46 60C46 80 40 92 32 100L68 100C60 92 54 80 54 60Z",
    "M50 0L88 50L50 100L12 50Z",
    "M50 92C20 66 0 46 0 28C0 10 12 0 26 0C38 0 46 8 50 18C54 8 62 0 74 0C88 0 100 10 100 28C100 46 80 66 50 92Z",
    "M50 0C60 20 100 40 100 62C100 78 88 86 76 86C66 86 58 80 54 74C56 86 60 94 68 100L32 100C40 94 44 86 46 74"
    "C42 80 34 86 24 86C12 86 0 78 0 62C0 40 40 20 50 0Z",
};
const char* const kRanks[13] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};

struct Skin {
    const char* face;
    const char* border;
    const char* suitColours[4];   // clubs, diamonds, hearts, spades
    const char* back;
    const char* backPattern;
    double indexScale;
};

const Skin kCardSkins[4] = {
    {"#ffffff", "#9a9a9a", {"#1b1b1b", "#d0202a", "#d0202a", "#1b1b1b"}, "#b3202a", "#e8c07a", 1.0},
    {"#ffffff", "#9a9a9a", {"#1f8a3a", "#1f5fc4", "#d0202a", "#1b1b1b"}, "#1f4f9a", "#9cc3f0", 1.0},
    {"#fbf7ec", "#8c8470", {"#1b1b1b", "#d0202a", "#d0202a", "#1b1b1b"}, "#2f6b3a", "#d9e8a0", 1.35},
    {"#2b2d33", "#5a5d66", {"#e8e8e8", "#ff6a6a", "#ff6a6a", "#e8e8e8"}, "#3a3a46", "#c9a24a", 1.0},
};

struct Sheet {
    const char* name;
    int cols;
    int cellW;
    int cellH;
};

const Sheet kSheets[] = {
    {"table_cards", 14, 60, 84},  {"player_cards", 14, 72, 100},  {"mini_cards", 13, 24, 34},
    {"mini_cards_large", 13, 32, 44}, {"rit_table_cards", 13, 48, 67},
};

QString num(double value)
{
    return QString::number(value, 'g', 6);
}

QString suitShape(int suit, double x, double y, double size, const char* colour)
{
    const QString transform = QStringLiteral("translate(%1 %2) scale(%3)").arg(num(x), num(y), num(size / 100));
    QString shape = QStringLiteral("<g transform=\"%1\" fill=\"%2\"><path d=\"%3\"/>").arg(transform, colour, kSuitPaths[suit]);
    if (suit == 0)
        shape += QStringLiteral("<circle cx=\"50\" cy=\"26\" r=\"22\"/><circle cx=\"26\" cy=\"58\" r=\"22\"/>"
                                "<circle cx=\"74\" cy=\"58\" r=\"22\"/>");
    return shape + QStringLiteral("</g>");
}

QString cardFrame(double x, double y, double w, double h, const char* fill, const char* stroke)
{
    return QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" fill=\"%6\" stroke=\"%7\" stroke-width=\"%8\"/>")
        .arg(num(x + 0.5), num(y + 0.5), num(w - 1), num(h - 1), num(w * 0.08), fill, stroke, num(std::max(1.0, w / 60)));
}

QString cardFace(const Skin& skin, int value, int suit, double x, double y, double w, double h)
{
    const char* colour = skin.suitColours[suit];
    const double index = h * 0.22 * skin.indexScale;
    QString svg = cardFrame(x, y, w, h, skin.face, skin.border);
    svg += QStringLiteral("<text x=\"%1\" y=\"%2\" font-family=\"Roboto\" font-weight=\"bold\" font-size=\"%3\" fill=\"%4\">%5</text>")
               .arg(num(x + w * 0.08), num(y + index * 0.95), num(index), colour, kRanks[value]);
    svg += suitShape(suit, x + w * 0.08, y + index * 1.1, index * 0.7, colour);
    const double big = std::min(w, h) * 0.5;
    svg += suitShape(suit, x + w - big - w * 0.1, y + h - big - h * 0.08, big, colour);
    return svg;
}

QString cardBack(const Skin& skin, double x, double y, double w, double h)
{
    QString svg = cardFrame(x, y, w, h, skin.back, "#ffffff");
    const double m = w * 0.1;
    svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" fill=\"none\" stroke=\"%6\" stroke-width=\"%7\"/>")
               .arg(num(x + m), num(y + m), num(w - 2 * m), num(h - 2 * m), num(w * 0.05), skin.backPattern, num(w / 40));
    svg += suitShape(3, x + w * 0.3, y + h / 2 - w * 0.2, w * 0.4, skin.backPattern);
    return svg;
}

QByteArray svgDocument(int w, int h, const QString& body)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">%3</svg>\n")
        .arg(w).arg(h).arg(body).toUtf8();
}

QByteArray sheetSvg(const Skin& skin, const Sheet& sheet)
{
    QString body;
    for (int suit = 0; suit < 4; ++suit)
        for (int value = 0; value < 13; ++value)
            body += cardFace(skin, value, suit, value * sheet.cellW, suit * sheet.cellH, sheet.cellW, sheet.cellH);
    if (sheet.cols == 14)
        body += cardBack(skin, 13 * sheet.cellW, 0, sheet.cellW, sheet.cellH);
    return svgDocument(sheet.cols * sheet.cellW, 4 * sheet.cellH, body);
}

// The description format: two-space indentation, keys in this order.
QByteArray sheetJson(const Sheet& sheet)
{
    return QStringLiteral("{\n  \"fileName\": \"%1.svg\",\n  \"colCount\": %2,\n  \"rowCount\": 4\n}\n")
        .arg(QLatin1String(sheet.name)).arg(sheet.cols).toUtf8();
}

} // namespace

void writeCardArt(AssetWriter& out)
{
    // The phone's skin folder holds the same card skins as the desktop and tablet one.
    for (const QString& root : {kSkins, QStringLiteral("qml/common/themes/table/skins/phone/card/")}) {
        for (int s = 0; s < 4; ++s) {
            const Skin& skin = kCardSkins[s];
            const QString id = QStringLiteral("%1").arg(s + 1, 2, 10, QLatin1Char('0'));
            const QString face = root + QStringLiteral("face/") + id + QLatin1Char('/');
            for (const Sheet& sheet : kSheets) {
                out.writeText(face + QLatin1String(sheet.name) + QStringLiteral(".svg"), sheetSvg(skin, sheet));
                out.writeText(face + QLatin1String(sheet.name) + QStringLiteral(".json"), sheetJson(sheet));
            }
            out.writeText(face + QStringLiteral("card.svg"), svgDocument(60, 84, cardFace(skin, 12, 3, 0, 0, 60, 84)));
            const QString back = root + QStringLiteral("back/") + id + QLatin1Char('/');
            out.writeText(back + QStringLiteral("card_back.svg"), svgDocument(60, 84, cardBack(skin, 0, 0, 60, 84)));
            out.writeText(back + QStringLiteral("card_back_stud.svg"), svgDocument(48, 67, cardBack(skin, 0, 0, 48, 67)));
            out.writeText(back + QStringLiteral("minicard.svg"), svgDocument(24, 34, cardBack(skin, 0, 0, 24, 34)));
        }
    }
}
