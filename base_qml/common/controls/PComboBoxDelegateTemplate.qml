import QtQuick
import QtQuick.Controls.Material
import ThemeSwitcher
import "qrc:/base_qml/common/components"

// One row of the combo box's list. Stands on a Material menu item with the theme's row colours
// until the client's menu item lands; the combo box sets its insets, paddings, text and font.
MenuItem {
    id: row

    property ItemResizer rz: ItemResizer {}
    property int wrapMode: Text.NoWrap
    property real lineHeight: 1.0
    property int lineHeightMode: Text.ProportionalHeight
    property int maximumLineCount: 1
    property int fontSizeMode: Text.FixedSize
    property int minimumPixelSize: -1
    property color contentItemColor: ThemeSwitcher.currentTheme.colorStyles.comboBoxDelegateContentItemColor
    property color contentItemColorHighlighted: ThemeSwitcher.currentTheme.colorStyles.comboBoxDelegateContentItemColorHighlighted

    contentItem: Text {
        text: row.text
        font: row.font
        color: row.highlighted ? row.contentItemColorHighlighted : row.contentItemColor
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        wrapMode: row.wrapMode
        lineHeight: row.lineHeight
        lineHeightMode: row.lineHeightMode
        maximumLineCount: row.maximumLineCount
        fontSizeMode: row.fontSizeMode
        minimumPixelSize: row.minimumPixelSize > 0 ? row.minimumPixelSize : 12
    }
}
