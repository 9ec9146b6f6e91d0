// A main form for the forms manager's tests: each create<Name>Form makes a small form that counts
// its showForm calls and records its closeForm results; every call is logged with its arguments.
import QtQuick

Item {
    id: root

    property var calls: []          // "<function>" entries, in call order
    property var lastArgs: []       // the arguments of the latest call
    property bool returnNull: false // creation fails: the function answers null

    Component {
        id: formComponent
        Item {
            property string uniqueFormId
            property string kind
            property var formModel: null
            property var logoutIfCancel: undefined
            property int shownCount: 0
            property int foregroundCount: 0
            property var closeResults: []
            function showForm() { shownCount += 1 }
            function closeForm(result) { closeResults = closeResults.concat([result]) }
            function makeForeground() { foregroundCount += 1 }
        }
    }

    function make(kind, args) {
        calls = calls.concat([kind])
        lastArgs = args
        if (returnNull)
            return null
        return formComponent.createObject(root, { kind: kind })
    }

    function createAboutForm(parent) { return make("createAboutForm", [parent]) }
    function createAccountRegistrationForm(parent, data) { return make("createAccountRegistrationForm", [parent, data]) }
    function createBanneredForm(parent, values) { return make("createBanneredForm", [parent, values]) }
    function createChangeDisplayNameForm(parent) { return make("createChangeDisplayNameForm", [parent]) }
    function createLoginForm(parent) { return make("createLoginForm", [parent]) }
    function createTFALoginVerificationForm(parent, values) { return make("createTFALoginVerificationForm", [parent, values]) }
    function createRestorePasswordForm(parent, data) { return make("createRestorePasswordForm", [parent, data]) }
    function createMyTournamentsForm(parent) { return make("createMyTournamentsForm", [parent]) }
    function createTermsOfUseAcceptanceForm(parent, values) { return make("createTermsOfUseAcceptanceForm", [parent, values]) }
    function createEntryTablePasswordForm(parent, data) { return make("createEntryTablePasswordForm", [parent, data]) }
    function createEntryTournamentPasswordForm(parent, data) { return make("createEntryTournamentPasswordForm", [parent, data]) }
    function createTableBuyInForm(parent, model, table, window, password) {
        return make("createTableBuyInForm", [parent, model, table, window, password])
    }
    function createTableReturnMoneyForm(parent, model, table, window) {
        return make("createTableReturnMoneyForm", [parent, model, table, window])
    }
    function goToCashier(page, parent, promotionId, joinCode) {
        calls = calls.concat(["goToCashier"])
        lastArgs = [page, parent, promotionId, joinCode]
    }
}
