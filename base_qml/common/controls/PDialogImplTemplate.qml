import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import QtQuick.Window
import ThemeSwitcher
import "qrc:/base_qml/common/components"
import "qrc:/qml/common/controls"
import "DeferredCall.js" as DeferredCall

// The base of every dialog: centred over the window, modal, a header that hides itself without a
// title or icon, a button box footer that hides itself without buttons, and the close protocol forms
// share: closeForm asks formMayClose, formWillClose runs once per close, funcPostClose gets the result
// and the collected data, and a dialog no window hosts destroys itself after closing.
Dialog {
    id: control

    property ItemResizer rz: ItemResizer {}
    property var colorStyles: ThemeSwitcher.currentTheme.colorStyles
    property var sizeStyles: ThemeSwitcher.currentTheme.sizeStyles
    property var textStyles: ThemeSwitcher.currentTheme.textStyles
    property var settingStyles: ThemeSwitcher.currentTheme.settingStyles
    property var effectStyles: ThemeSwitcher.currentTheme.effectStyles
    readonly property bool _lowGraphics: typeof pokerGlobalsModel !== "undefined" && pokerGlobalsModel !== null
                                         && pokerGlobalsModel.gameOptionsModel !== null
                                         && pokerGlobalsModel.gameOptionsModel.isLowGraphicsModeEnabled === true
    readonly property bool _desktopIdiom: typeof pokerGlobalsModel !== "undefined" && pokerGlobalsModel !== null
                                          && pokerGlobalsModel.uiIdiomIsDesktop === true
    readonly property var _mainForm: typeof appManager !== "undefined" && appManager !== null ? appManager.mainForm : null
    readonly property var _formsManager: typeof pokerFormsManager !== "undefined" ? pokerFormsManager : null

    property alias headerDialog: headerItem
    property alias backgroundDialog: backgroundItem
    property alias footerButtonBox: footerItem
    property var innerForm: null
    property Window topWindow: null
    property var funcPostClose: null
    property string uniqueFormId: ""
    property bool closeOnLogout: false
    // The object that announces login and logout (its `authorizationStateUpdated`): the global model.
    property var authorizationSource: typeof pokerGlobalsModel !== "undefined" ? pokerGlobalsModel : null

    property color overlayRectangleColor: colorStyles.dialogOverlayRectangleColor
    property Component shadowComponent: Rectangle {
        color: control.overlayRectangleColor
        Behavior on opacity { enabled: !control._lowGraphics; NumberAnimation { duration: 150 } }
    }
    property real backgroundRadius: rz.sh(sizeStyles.dialogBackgroundRadius, true)
    property color backgroundColor: colorStyles.dialogBackgroundColor
    property real backgroundBorderWidth: rz.sw(sizeStyles.dialogBackgroundBorderWidth, true)
    property color backgroundBorderColor: colorStyles.dialogBackgroundBorderColor
    property bool backgroundLayerEnabled: false
    property Component backgroundLayerEffect: effectStyles.dialogBackgroundLayerEffect
    property color backgroundLayerEffectColor: colorStyles.dialogBackgroundLayerEffectColor
    property real backgroundLayerEffectRadius: rz.sh(sizeStyles.dialogBackgroundLayerEffectRadius)
    property real backgroundLayerEffectHorizontalOffset: rz.sw(sizeStyles.dialogBackgroundLayerEffectHorizontalOffset)
    property real backgroundLayerEffectVerticalOffset: rz.sh(sizeStyles.dialogBackgroundLayerEffectVerticalOffset)

    property int headerTitleFontCapitalization: settingStyles.dialogHeaderTitleFontCapitalization
    property int headerTitleHorizontalAlignment: settingStyles.dialogHeaderTitleHorizontalAlignment
    property int headerTitleVerticalAlignment: settingStyles.dialogHeaderTitleVerticalAlignment
    property int headerTitleElide: settingStyles.dialogHeaderTitleElide
    property int headerTitleWrapMode: settingStyles.dialogHeaderTitleWrapMode
    property real headerTitleLineHeight: sizeStyles.dialogHeaderTitleLineHeight
    property int headerTitleLineHeightMode: settingStyles.dialogHeaderTitleLineHeightMode
    property int headerTitleMaximumLineCount: settingStyles.dialogHeaderTitleMaximumLineCount
    property int headerTitleFontSizeMode: settingStyles.dialogHeaderTitleFontSizeMode
    property int headerTitleMinimumPixelSize: sizeStyles.dialogHeaderTitleMinimumPixelSize
    property color headerTitleColor: colorStyles.dialogHeaderTitleColor
    property font headerTitleFont: Qt.font({
        family: textStyles.dialogHeaderTitleFont.family,
        pixelSize: rz.sf(textStyles.dialogHeaderTitleFont.pixelSize, true),
        weight: textStyles.dialogHeaderTitleFont.weight,
        capitalization: headerTitleFontCapitalization !== 0 ? headerTitleFontCapitalization
                                                            : textStyles.dialogHeaderTitleFont.capitalization,
        italic: textStyles.dialogHeaderTitleFont.italic,
        underline: textStyles.dialogHeaderTitleFont.underline
    })

    property Transition enterTransition: Transition {
        NumberAnimation { property: "scale"; from: 0.9; to: 1.0; duration: 220; easing.type: Easing.OutQuint }
        NumberAnimation { property: "opacity"; from: 0.0; to: 1.0; duration: 150; easing.type: Easing.OutCubic }
    }
    property Transition exitTransition: Transition {
        ParallelAnimation {
            NumberAnimation { property: "scale"; from: 1.0; to: 0.9; duration: 220; easing.type: Easing.OutQuint }
            NumberAnimation { property: "opacity"; from: 1.0; to: 0.0; duration: 150; easing.type: Easing.OutCubic }
        }
    }
    property var funcFormWillClose: formWillCloseImpl

    function showForm() {
        if (_desktopIdiom && topWindow)
            topWindow.showForm()
        if (!visible)
            open()
    }

    function closeForm(result) {
        if (!formMayClose(result))
            return
        done(result < 0 ? Dialog.Rejected : result)
    }

    function formMayClose(result) {
        return innerForm ? innerForm.formMayClose(result) : true
    }

    function formWillClose(result) {
        funcFormWillClose(result)
    }

    function formWillCloseImpl(result) {
        if (topWindow)
            topWindow.modalResult = result
        if (innerForm)
            innerForm.formWillClose(result)
        if (typeof funcPostClose === "function")
            DeferredCall.later(funcPostClose, [result, collectDialogResultData()])
    }

    function makeForeground() {
        var window = _desktopIdiom && topWindow ? topWindow
                   : (typeof appManager !== "undefined" && appManager ? appManager.mainWindow : null)
        if (window) {
            if (window.visibility === Window.Minimized)
                window.visibility = Window.AutomaticVisibility
            else if (!window.visible)
                window.showNormal()
            window.raise()
            window.requestActivate()
        }
        if (!visible)
            showForm()
        forceActiveFocus(Qt.OtherFocusReason)
    }

    function collectDialogResultData() {
        return undefined
    }

    function _register() {
        if (uniqueFormId !== "" && _formsManager)
            _formsManager.registerForm(uniqueFormId, control)
    }

    parent: Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    modal: true
    closePolicy: modal ? (Popup.CloseOnEscape | Popup.CloseOnPressOutside) : Popup.NoAutoClose
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding,
                            implicitHeaderWidth, implicitFooterWidth)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding
                             + (implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0)
                             + (implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0))
    font: Qt.font({
        family: textStyles.dialogFont.family,
        pixelSize: rz.sf(textStyles.dialogFont.pixelSize, true),
        weight: textStyles.dialogFont.weight,
        capitalization: textStyles.dialogFont.capitalization,
        italic: textStyles.dialogFont.italic,
        underline: textStyles.dialogFont.underline
    })
    padding: undefined
    horizontalPadding: undefined
    verticalPadding: undefined
    topPadding: rz.sh(headerItem.visible ? sizeStyles.dialogTopPaddingHeader : sizeStyles.dialogTopPadding)
    bottomPadding: rz.sh(footerItem.visible ? sizeStyles.dialogBottomPaddingButtonBox : sizeStyles.dialogBottomPadding)
    leftPadding: rz.sw(sizeStyles.dialogLeftPadding)
    rightPadding: rz.sw(sizeStyles.dialogRightPadding)
    enter: _lowGraphics ? null : enterTransition
    exit: _lowGraphics ? null : exitTransition
    Overlay.modal: shadowComponent
    Overlay.modeless: shadowComponent

    background: Rectangle {
        id: backgroundItem
        radius: control.backgroundRadius
        color: control.backgroundColor
        border.width: control.backgroundBorderWidth
        border.color: control.backgroundBorderColor
        layer.enabled: control.backgroundLayerEnabled && !control._lowGraphics
        layer.effect: Loader {
            sourceComponent: control.backgroundLayerEffect
            onLoaded: {
                item.source = Qt.binding(function () { return backgroundItem })
                item.color = Qt.binding(function () { return control.backgroundLayerEffectColor })
                item.radius = Qt.binding(function () { return control.backgroundLayerEffectRadius })
                item.horizontalOffset = Qt.binding(function () { return control.backgroundLayerEffectHorizontalOffset })
                item.verticalOffset = Qt.binding(function () { return control.backgroundLayerEffectVerticalOffset })
            }
        }
    }

    header: PDialogHeader {
        id: headerItem
        rz: control.rz
        visible: control.title !== "" || iconExists
        layoutColumn.topPadding: control.rz.sh(control.sizeStyles.dialogHeaderTopPadding)
        layoutColumn.bottomPadding: control.rz.sh(control.sizeStyles.dialogHeaderBottomPadding)
        layoutColumn.leftPadding: control.rz.sw(control.sizeStyles.dialogHeaderLeftPadding)
        layoutColumn.rightPadding: control.rz.sw(control.sizeStyles.dialogHeaderRightPadding)
        title.text: control.title
        title.horizontalAlignment: control.headerTitleHorizontalAlignment
        title.verticalAlignment: control.headerTitleVerticalAlignment
        title.elide: control.headerTitleElide
        title.wrapMode: control.headerTitleWrapMode
        title.lineHeight: control.headerTitleLineHeight
        title.lineHeightMode: control.headerTitleLineHeightMode
        title.maximumLineCount: control.headerTitleMaximumLineCount
        title.fontSizeMode: control.headerTitleFontSizeMode
        title.minimumPixelSize: control.headerTitleMinimumPixelSize
        title.font: control.headerTitleFont
        title.color: control.headerTitleColor
    }

    footer: PDialogFooter {
        id: footerItem
        rz: control.rz
        visible: count > 0
    }

    onAccepted: formWillClose(Dialog.Accepted)
    onRejected: formWillClose(Dialog.Rejected)
    onResultChanged: {
        if (result !== Dialog.Accepted && result !== Dialog.Rejected)
            formWillClose(result)
    }
    onAboutToShow: if (_mainForm && _mainForm.registerVisiblePopupDialog) _mainForm.registerVisiblePopupDialog(control)
    onAboutToHide: if (_mainForm && _mainForm.unregisterVisiblePopupDialog) _mainForm.unregisterVisiblePopupDialog(control)
    onClosed: {
        if (!(_desktopIdiom && topWindow))
            control.destroy()
    }
    onUniqueFormIdChanged: _register()
    Component.onCompleted: _register()
    Component.onDestruction: {
        console.log("Dialog destruction: " + control)
        if (uniqueFormId !== "" && _formsManager)
            _formsManager.unregisterForm(uniqueFormId)
        if (_mainForm && _mainForm.unregisterVisiblePopupDialog)
            _mainForm.unregisterVisiblePopupDialog(control)
        if (innerForm)
            innerForm.destroy()
    }

    Connections {
        target: headerItem.closeButton
        function onClicked() { control.closeForm(-1) }
    }
    Connections {
        target: control.authorizationSource
        ignoreUnknownSignals: true
        function onAuthorizationStateUpdated(authorized, explicitLogOut) {
            if (!authorized && explicitLogOut && control.closeOnLogout)
                control.reject()
        }
    }
}
