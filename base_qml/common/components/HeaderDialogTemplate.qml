import QtQuick
import QtQuick.Controls
import ThemeSwitcher
import "qrc:/qml/common/controls"
import "qrc:/qml/common/components"

// The header band of dialogs and forms: an optional icon above an optional title, a close button in
// the top right corner (hidden on phones), a band with rounded top corners, and a divider along its
// bottom edge that users show while the content below is scrolled. Holders attach the close action.
Pane {
    id: header

    property ItemResizer rz: ItemResizer {}
    property var colorStyles: ThemeSwitcher.currentTheme.colorStyles
    property var sizeStyles: ThemeSwitcher.currentTheme.sizeStyles
    property var textStyles: ThemeSwitcher.currentTheme.textStyles
    property var settingStyles: ThemeSwitcher.currentTheme.settingStyles
    property alias layoutColumn: column
    property alias title: titleText
    property alias icon: iconImage
    property alias closeButton: close
    property alias backgroundRectangle: band
    property alias divider: line
    readonly property bool iconHasSource: iconImage.source.toString() !== ""
    readonly property bool iconExists: iconHasSource && typeof pokerGlobalsModel !== "undefined"
                                       && pokerGlobalsModel.fileExists(iconImage.source)
    property bool closeButtonVisible: !(typeof pokerGlobalsModel !== "undefined" && pokerGlobalsModel.uiIdiomIsPhone)

    property real layoutColumnTopPadding: rz.sh(sizeStyles.headerDialogLayoutColumnTopPadding)
    property real layoutColumnBottomPadding: rz.sh(sizeStyles.headerDialogLayoutColumnBottomPadding)
    property real layoutColumnLeftPadding: rz.sw(sizeStyles.headerDialogLayoutColumnLeftPadding)
    property real layoutColumnRightPadding: rz.sw(sizeStyles.headerDialogLayoutColumnRightPadding)
    property real layoutColumnSpacing: rz.sw(sizeStyles.headerDialogLayoutColumnSpacing)
    property color titleColor: colorStyles.headerDialogTitleColor
    property int titleFontCapitalization: settingStyles.headerDialogTitleFontCapitalization
    property font titleFont: Qt.font({
        family: textStyles.headerDialogTitleFont.family,
        pixelSize: rz.sf(textStyles.headerDialogTitleFont.pixelSize, true),
        weight: textStyles.headerDialogTitleFont.weight,
        capitalization: titleFontCapitalization !== 0 ? titleFontCapitalization : textStyles.headerDialogTitleFont.capitalization,
        italic: textStyles.headerDialogTitleFont.italic,
        underline: textStyles.headerDialogTitleFont.underline
    })
    property real backgroundRectangleImplicitHeight: rz.sh(sizeStyles.headerDialogBackgroundRectangleImplicitHeight)
    property color backgroundRectangleColor: colorStyles.headerDialogBackgroundRectangleColor
    property real backgroundRectangleRadius: rz.sh(sizeStyles.headerDialogBackgroundRectangleRadius, true)
    property real backgroundRectangleBorderWidth: rz.sw(sizeStyles.headerDialogBackgroundRectangleBorderWidth, true)
    property color backgroundRectangleBorderColor: colorStyles.headerDialogBackgroundRectangleBorderColor

    padding: 0
    implicitWidth: 100.0
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight)

    Component.onCompleted: {
        if (iconHasSource && !iconExists)
            console.error("QML HeaderDialog: Cannot open:", iconImage.source)
    }

    // The band's lower corners are cut off by its clip, so only the top corners are round.
    background: Item {
        implicitHeight: header.backgroundRectangleImplicitHeight
        clip: true
        Rectangle {
            id: band
            width: parent.width
            height: parent.height + radius
            radius: header.backgroundRectangleRadius
            color: header.backgroundRectangleColor
            border.width: header.backgroundRectangleBorderWidth
            border.color: header.backgroundRectangleBorderColor
        }
        HeaderDialogDivider {
            id: line
            rz: header.rz
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: parent.width - 2 * header.backgroundRectangleBorderWidth
            visible: false
        }
    }

    contentItem: Item {
        implicitHeight: column.height
        Column {
            id: column
            width: parent.width
            topPadding: header.layoutColumnTopPadding
            bottomPadding: header.layoutColumnBottomPadding
            leftPadding: header.layoutColumnLeftPadding
            rightPadding: header.layoutColumnRightPadding
            spacing: header.layoutColumnSpacing
            Image {
                id: iconImage
                anchors.horizontalCenter: parent.horizontalCenter
                visible: header.iconExists
            }
            PText {
                id: titleText
                width: column.width - column.leftPadding - column.rightPadding
                visible: text !== ""
                color: header.titleColor
                font: header.titleFont
                horizontalAlignment: header.settingStyles.headerDialogTitleHorizontalAlignment
                verticalAlignment: header.settingStyles.headerDialogTitleVerticalAlignment
                elide: header.settingStyles.headerDialogTitleElide
                wrapMode: header.settingStyles.headerDialogTitleWrapMode
                lineHeight: header.sizeStyles.headerDialogTitleLineHeight
                lineHeightMode: header.settingStyles.headerDialogTitleLineHeightMode
                maximumLineCount: header.settingStyles.headerDialogTitleMaximumLineCount
                fontSizeMode: header.settingStyles.headerDialogTitleFontSizeMode
                minimumPixelSize: header.sizeStyles.headerDialogTitleMinimumPixelSize
            }
        }
        PButton {
            id: close
            visible: header.closeButtonVisible
            anchors.right: parent.right
            anchors.top: parent.top
            flat: true
            display: AbstractButton.IconOnly
            icon.source: "qrc:/qml/common/controls/images/close.svg"
            icon.color: header.titleColor
        }
    }
}
