import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import "qrc:/qml/common/controls"

// The dialog's close protocol and its button box, the maximized dialog's size choice and the popup's
// paddings. Low-graphics mode is on, so popups open and close at once.
TestCase {
    id: testCase
    name: "Dialogs"
    when: windowShown
    width: 390
    height: 844

    QtObject { id: lowGraphicsOptions; property bool isLowGraphicsModeEnabled: true }
    property var savedOptions
    function initTestCase() {
        savedOptions = pokerGlobalsModel.gameOptionsModel
        pokerGlobalsModel.gameOptionsModel = lowGraphicsOptions
    }
    function cleanupTestCase() { pokerGlobalsModel.gameOptionsModel = savedOptions }

    // What the dialog handed over: every formWillClose of the inner form and every post-close call.
    QtObject {
        id: record
        property var willClose: []
        property var posted: []
        property int destroyed: 0
        function reset() { willClose = []; posted = []; destroyed = 0 }
    }
    // The form inside a dialog; the dialog destroys it with itself, so each dialog gets its own.
    Component {
        id: innerFormComponent
        QtObject {
            property bool mayClose: true
            function formMayClose(result) { return mayClose }
            function formWillClose(result) { record.willClose = record.willClose.concat([result]) }
        }
    }

    Component {
        id: dialogComponent
        PDialogImpl {
            title: "Leave the table?"
            function collectDialogResultData() { return "seat 4" }
            footerButtonBox.standardButtons: DialogButtonBox.Ok | DialogButtonBox.Cancel
            Component.onDestruction: record.destroyed++
        }
    }

    // What the code that opens a dialog hands in: it lives on after the dialog.
    function recordPostClose(result, data) {
        record.posted = record.posted.concat([[result, data]])
    }

    function openDialog(properties) {
        record.reset()
        var settings = properties || {}
        settings.funcPostClose = recordPostClose
        // Not a temporary object: a dialog no window hosts destroys itself once it has closed.
        var dialog = dialogComponent.createObject(testCase, settings)
        verify(dialog, dialogComponent.errorString())
        dialog.showForm()
        tryCompare(dialog, "opened", true)
        return dialog
    }

    function test_closeProtocol_data() {
        return [
            { tag: "closeForm(-1) rejects", close: function (d) { d.closeForm(-1) }, posted: 0, rejected: 1, accepted: 0 },
            { tag: "closeForm(1) accepts", close: function (d) { d.closeForm(1) }, posted: 1, rejected: 0, accepted: 1 },
            { tag: "closeForm(5) gives 5", close: function (d) { d.closeForm(5) }, posted: 5, rejected: 0, accepted: 0 },
            { tag: "the footer's Ok", close: function (d) { d.footerButtonBox.standardButton(DialogButtonBox.Ok).clicked() }, posted: 1, rejected: 0, accepted: 1 },
            { tag: "the footer's Cancel", close: function (d) { d.footerButtonBox.standardButton(DialogButtonBox.Cancel).clicked() }, posted: 0, rejected: 1, accepted: 0 },
            { tag: "Escape on a modal dialog", close: function (d) { d.forceActiveFocus(); keyClick(Qt.Key_Escape) }, posted: 0, rejected: 1, accepted: 0, viaKeys: true },
        ]
    }
    function test_closeProtocol(data) {
        var dialog = openDialog({ innerForm: innerFormComponent.createObject(testCase) })
        var rejected = signalSpy.createObject(testCase, { target: dialog, signalName: "rejected" })
        var accepted = signalSpy.createObject(testCase, { target: dialog, signalName: "accepted" })
        data.close(dialog)
        compare(rejected.count, data.rejected)
        compare(accepted.count, data.accepted)
        compare(record.willClose, [data.posted], "the inner form hears of the close once")
        if (!data.viaKeys)   // key input runs the event loop itself
            compare(record.posted.length, 0, "the post-close call waits for the event loop")
        tryVerify(function () { return record.posted.length === 1 }, 2000, "post-close calls")
        compare(record.posted[0][0], data.posted)
        compare(record.posted[0][1], "seat 4")
        tryCompare(record, "destroyed", 1, 2000, "a dialog no window hosts destroys itself")
    }

    function test_innerFormRefusesToClose() {
        var dialog = openDialog({ innerForm: innerFormComponent.createObject(testCase) })
        dialog.innerForm.mayClose = false
        dialog.closeForm(1)
        wait(20)
        verify(dialog.opened)
        compare(record.willClose.length, 0)
        compare(record.posted.length, 0)
        dialog.innerForm.mayClose = true
        dialog.closeForm(-1)
        tryVerify(function () { return record.posted.length === 1 }, 2000, "post-close calls")
    }

    function test_modelessDialogIgnoresEscape() {
        var dialog = openDialog({ modal: false })
        compare(dialog.closePolicy, Popup.NoAutoClose)
        dialog.forceActiveFocus()
        keyClick(Qt.Key_Escape)
        wait(20)
        verify(dialog.opened)
        dialog.closeForm(-1)
        tryVerify(function () { return record.posted.length === 1 }, 2000, "post-close calls")
    }

    // Without a title the header hides and the plain top padding applies; without buttons the footer
    // hides and the plain bottom padding applies.
    function test_headerAndFooterHide() {
        var dialog = openDialog({ title: "" })
        verify(!dialog.headerDialog.visible)
        compare(dialog.topPadding, dialog.sizeStyles.dialogTopPadding)
        verify(dialog.footerButtonBox.visible)
        compare(dialog.bottomPadding, dialog.sizeStyles.dialogBottomPaddingButtonBox)
        dialog.footerButtonBox.standardButtons = DialogButtonBox.NoButton
        verify(!dialog.footerButtonBox.visible)
        compare(dialog.bottomPadding, dialog.sizeStyles.dialogBottomPadding)
        dialog.title = "Rebuy"
        verify(dialog.headerDialog.visible)
        compare(dialog.topPadding, dialog.sizeStyles.dialogTopPaddingHeader)
        dialog.closeForm(-1)
        tryVerify(function () { return record.posted.length === 1 }, 2000, "post-close calls")
    }

    // The main form keeps the list of dialogs shown over it: a dialog joins it as it shows and leaves
    // it as it hides (and again, harmlessly, when it is destroyed).
    QtObject {
        id: mainFormStandIn
        property var shown: []
        function registerVisiblePopupDialog(dialog) {
            if (shown.indexOf(dialog) < 0)
                shown = shown.concat([dialog])
        }
        function unregisterVisiblePopupDialog(dialog) {
            shown = shown.filter(function (d) { return d !== dialog })
        }
    }
    function test_visiblePopupDialogList() {
        var savedMainForm = appManager.mainForm
        appManager.mainForm = mainFormStandIn
        mainFormStandIn.shown = []
        var first = openDialog()
        var second = openDialog({ title: "Second" })
        compare(mainFormStandIn.shown.length, 2)
        second.closeForm(-1)
        tryVerify(function () { return mainFormStandIn.shown.length === 1 }, 2000, "shown dialogs")
        verify(mainFormStandIn.shown[0] === first)
        first.closeForm(-1)
        tryVerify(function () { return mainFormStandIn.shown.length === 0 }, 2000, "shown dialogs")
        appManager.mainForm = savedMainForm
    }

    Component {
        id: boxComponent
        PDialogButtonBox {
            width: 300
            leftPadding: 10
            rightPadding: 20
            spacing: 6
        }
    }
    Component { id: boxButton; PButton { text: "B" } }

    // The width that lets n buttons fill the row between the paddings: (300 - 10 - 20 - 6 (n - 1)) / n.
    function test_buttonFilledWidth_data() {
        return [
            { tag: "one button", count: 1, width: 270 },
            { tag: "two buttons", count: 2, width: 132 },
            { tag: "three buttons", count: 3, width: 86 },
        ]
    }
    function test_buttonFilledWidth(data) {
        var box = createTemporaryObject(boxComponent, testCase)
        for (var i = 0; i < data.count; ++i)
            box.addItem(boxButton.createObject(box))
        compare(box.count, data.count)
        compare(box.buttonFilledWidth, data.width)
    }

    // As a footer the band reaches one radius above the box (square top corners, clipped), as a
    // header one radius below it.
    function test_roundedSideFacesAway() {
        var box = createTemporaryObject(boxComponent, testCase, { backgroundRadius: 12 })
        box.position = DialogButtonBox.Footer
        compare(box.backgroundPaddedRectangle.topPadding, -12)
        compare(box.backgroundPaddedRectangle.bottomPadding, 0)
        box.position = DialogButtonBox.Header
        compare(box.backgroundPaddedRectangle.topPadding, 0)
        compare(box.backgroundPaddedRectangle.bottomPadding, -12)
        verify(box.backgroundPaddedRectangle.clip)
    }

    Window { id: owner; width: 1000; height: 700 }
    Window { id: owner1001; width: 1001; height: 700 }
    Window { id: hostWindow; property int modalResult: 0; function showForm() {} }
    Component { id: maximizedComponent; PMaximizedDialogImpl {} }
    Component { id: fullscreenComponent; PFullscreenDialogImpl {} }

    // Hosted with an owner: a share of the owner, rounded half up; a popup: the whole window; no
    // parent at all: 320 by 568.
    function test_maximizedSize_data() {
        return [
            { tag: "maximized, owner 1000x700", kind: maximizedComponent, owner: owner, width: 670, height: 469 },
            { tag: "full-screen, owner 1000x700", kind: fullscreenComponent, owner: owner, width: 1000, height: 700 },
            { tag: "maximized, owner 1001 wide", kind: maximizedComponent, owner: owner1001, width: 671, height: 469 },
            { tag: "maximized, in a window", kind: maximizedComponent, inWindow: true, width: 390, height: 844 },
            { tag: "full-screen, in a window", kind: fullscreenComponent, inWindow: true, width: 390, height: 844 },
            { tag: "maximized, no parent", kind: maximizedComponent, noParent: true, width: 320, height: 568 },
        ]
    }
    function test_maximizedSize(data) {
        var dialog = data.kind.createObject(testCase)
        verify(dialog)
        if (data.owner) {
            hostWindow.transientParent = data.owner
            dialog.topWindow = hostWindow
        } else if (data.noParent) {
            dialog.parent = null
        }
        compare(dialog.width, data.width)
        compare(dialog.height, data.height)
        compare(dialog.topPadding, 0)
        compare(dialog.leftPadding, 0)
        hostWindow.transientParent = null
        dialog.destroy()
    }

    Component {
        id: popupComponent
        PPopup {
            contentItem: Item { implicitWidth: 0; implicitHeight: 0 }
            background: Item {}
        }
    }

    // `padding` alone leaves the theme's side paddings in place; the side paddings replace them. An
    // empty popup is as large as its paddings.
    function test_popupPaddings() {
        var popup = createTemporaryObject(popupComponent, testCase, { padding: 0 })
        var sizes = popup.sizeStyles
        compare(popup.topPadding, sizes.popupTopPadding)
        compare(popup.leftPadding, sizes.popupLeftPadding)
        compare(popup.implicitWidth, sizes.popupLeftPadding + sizes.popupRightPadding)
        compare(popup.implicitHeight, sizes.popupTopPadding + sizes.popupBottomPadding)
        popup.topPadding = 0
        popup.leftPadding = 0
        compare(popup.topPadding, 0)
        compare(popup.leftPadding, 0)
    }

    // Low-graphics mode: the popup is at full scale and opacity as soon as it opens.
    function test_popupOpensAtOnceInLowGraphics() {
        var popup = createTemporaryObject(popupComponent, testCase)
        popup.open()
        compare(popup.enter, null)
        verify(popup.visible)
        compare(popup.opacity, 1.0)
        compare(popup.scale, 1.0)
    }

    // Announces login and logout as the global model does.
    QtObject {
        id: authorization
        signal authorizationStateUpdated(bool authorized, bool explicitLogOut)
    }

    // Only an explicit logout closes, and only the dialogs that ask for it.
    function test_logoutClosesDialog_data() {
        return [
            { tag: "explicit logout, asks", closeOnLogout: true, authorized: false, explicit: true, closes: true },
            { tag: "lost authorisation, asks", closeOnLogout: true, authorized: false, explicit: false, closes: false },
            { tag: "explicit logout, does not ask", closeOnLogout: false, authorized: false, explicit: true, closes: false },
            { tag: "login, asks", closeOnLogout: true, authorized: true, explicit: false, closes: false },
        ]
    }
    function test_logoutClosesDialog(data) {
        var dialog = openDialog({ closeOnLogout: data.closeOnLogout, authorizationSource: authorization })
        authorization.authorizationStateUpdated(data.authorized, data.explicit)
        if (data.closes) {
            tryVerify(function () { return record.posted.length === 1 }, 2000, "post-close call")
            compare(record.posted[0][0], Dialog.Rejected)
            return
        }
        wait(20)
        verify(dialog.opened)
        compare(record.posted, [])
        dialog.reject()
        tryVerify(function () { return record.posted.length === 1 }, 2000, "closed by hand")
    }

    Component { id: signalSpy; SignalSpy {} }
}
