#include "TableEffects.h"

#include "AssetWriter.h"

#include <QString>

namespace {

const QString kSceneEffects = QStringLiteral("qml/common/themes/table/theme1/effects/");

// One effect file: its base type, colour, radius (times the scale factor, to the nearest whole
// number) and vertical offset (times the scale factor; rounded when `roundOffset`).
struct Effect {
    const char* path;
    const char* base;
    const char* colour;
    double radius;
    double offset;
    bool roundOffset;
};

const Effect kSceneRows[] = {
    {"ActiveSeatImageEffect", "BaseDropShadowEffect", "Qt.rgba(0, 0, 0, 0.5)", 4, 2, true},
    {"EmptySeatImageEffect", "BaseDropShadowEffect", "Qt.rgba(0, 0, 0, 0.25)", 4, 2, true},
    {"CustomAvatarImageEffect", "BaseDropShadowEffect", "Qt.rgba(0, 0, 0, 0.5)", 4, 0, true},
    {"ChipDropShadowEffect", "BaseDropShadowEffect", "Qt.rgba(0, 0, 0, 0.5)", 2, 1, false},
    {"WinnerSeatImageEffect", "BaseDropShadowEffect", "Qt.rgba(251 / 255, 1.0, 56 / 255, 0.75)", 10, 1, false},
    {"WinningCardFrameEffect", "BaseDropShadowEffect", "Qt.rgba(251 / 255, 1.0, 56 / 255, 0.85)", 4, 0, true},
    {"WinningInfoPopupTextEffect", "BaseDropShadowEffect", "Qt.rgba(0, 0, 0, 0.5)", 3, 1, false},
};

// The picture of the layer: the shader effect source that the layer put beside the effect.
const char* const kFindSource = R"(
    function _takeLayerSource() {
        if (!parent)
            return
        const siblings = parent.children
        let index = 0
        for (let i = 0; i < siblings.length; ++i)
            if (siblings[i] === effect) { index = i; break }
        for (let i = index; i >= 0; --i) {
            if (String(siblings[i]).indexOf("ShaderEffectSource") >= 0) {
                if (siblings[i].sourceItem)
                    source = siblings[i].sourceItem
                return
            }
        }
    }
)";

// The scale factor of the nearest ancestor (or its scene) that has one, followed as the table is
// resized; the end of the effect's body.
const char* const kFollowScale = R"(    function _followScale() {
        let item = parent
        while (item && item.scaleFactor === undefined)
            item = item.scene ? item.scene : item.parent
        if (item && item.scaleFactor !== undefined)
            scaleFactor = Qt.binding(function() { return item.scaleFactor })
        else if (parent)
            console.log("!!!!!!!! " + effect + ": the parent must provide 'real scaleFactor' property! Parent: " + item)
    }
    onParentChanged: _followScale()
    Component.onCompleted: { _followScale(); _takeLayerSource() }
}
)";

QString number(double value)
{
    return QString::number(value, 'g', 6);
}

QByteArray sceneEffect(const Effect& e)
{
    const QString radius = QStringLiteral("Math.floor(%1 * scaleFactor + 0.5)").arg(number(e.radius));
    const QString offset = e.roundOffset ? QStringLiteral("Math.floor(%1 * scaleFactor + 0.5)").arg(number(e.offset))
                                         : QStringLiteral("%1 * scaleFactor").arg(number(e.offset));
    return QStringLiteral("import QtQuick\n\n%1 {\n    color: %2\n    radius: %3\n    verticalOffset: %4\n}\n")
        .arg(QLatin1String(e.base), QLatin1String(e.colour), radius, offset)
        .toUtf8();
}

// The base of the scene's drop shadows: the scale factor of the nearest ancestor (or scene) that has
// one, followed as the table is resized.
QByteArray baseDropShadow()
{
    return QByteArray("import QtQuick\nimport \"qrc:/base_qml/common/effects\"\n\n"
                      "SEDropShadowEffect {\n    id: effect\n    property real scaleFactor: 1.0\n"
                      "    transparentBorder: true\n    horizontalOffset: 0.0\n    verticalOffset: 0.0\n")
        + kFindSource
        + kFollowScale;
}

QByteArray handNumberShadow()
{
    return QByteArray("import QtQuick\nimport \"qrc:/base_qml/common/effects\"\n\n"
                      "SEInnerShadowEffect {\n    id: effect\n    property real scaleFactor: 1.0\n"
                      "    color: Qt.rgba(1, 1, 1, 0.7)\n    radius: 0.0\n    spread: 0.0\n"
                      "    verticalOffset: Math.floor(8 * scaleFactor + 0.5)\n")
        + kFindSource
        + kFollowScale;
}

// The felts' shadows look only at their direct parent.
QByteArray feltEffect(double alpha, double offset)
{
    return QStringLiteral("import QtQuick\nimport \"qrc:/base_qml/common/effects\"\n\n"
                          "SEDropShadowEffect {\n    id: effect\n"
                          "    readonly property bool _parentScales: parent !== null && parent.scaleFactor !== undefined\n"
                          "    property real scaleFactor: _parentScales ? parent.scaleFactor : 1.0\n"
                          "    transparentBorder: true\n    color: Qt.rgba(0, 0, 0, %1)\n"
                          "    radius: Math.floor(30 * scaleFactor + 0.5)\n    horizontalOffset: 0.0\n"
                          "    verticalOffset: %2 * scaleFactor\n")
               .arg(number(alpha), number(offset))
               .toUtf8()
        + kFindSource
        + "    Component.onCompleted: {\n"
          "        if (!_parentScales)\n"
          "            console.log(\"!!!!!!!! FeltImageEffect: the parent must provide 'real scaleFactor' property!\")\n"
          "        _takeLayerSource()\n    }\n}\n";
}

QByteArray derivedFelt(double offset)
{
    return QStringLiteral("import QtQuick\n\nFeltImageEffect {\n    verticalOffset: %1 * scaleFactor\n}\n")
        .arg(number(offset))
        .toUtf8();
}

} // namespace

void writeTableEffects(AssetWriter& out)
{
    out.writeText(kSceneEffects + QStringLiteral("BaseDropShadowEffect.qml"), baseDropShadow());
    out.writeText(kSceneEffects + QStringLiteral("HandNumberItemShadowEffect.qml"), handNumberShadow());
    for (const Effect& effect : kSceneRows)
        out.writeText(kSceneEffects + QLatin1String(effect.path) + QStringLiteral(".qml"), sceneEffect(effect));
    // The dealer button's shadow is the chips' one, lighter.
    out.writeText(kSceneEffects + QStringLiteral("DealerButtonShadowEffect.qml"),
                  "import QtQuick\n\nChipDropShadowEffect {\n    color: Qt.rgba(0, 0, 0, 0.25)\n}\n");

    const struct {
        const char* folder;
        double alpha;
        double offset;
        double rummyOffset;
    } felts[] = {{"qml/common-desktop-tablet/themes/table/skins/felt/", 0.8, 35.0, 40.0},
                 {"qml/common/themes/table/skins/phone/felt/", 0.4, 45.0, -35.0}};
    for (const auto& felt : felts) {
        out.writeText(QLatin1String(felt.folder) + QStringLiteral("FeltImageEffect.qml"), feltEffect(felt.alpha, felt.offset));
        out.writeText(QLatin1String(felt.folder) + QStringLiteral("FeltImageEffectRummy.qml"), derivedFelt(felt.rummyOffset));
    }
}
