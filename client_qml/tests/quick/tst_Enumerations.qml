import QtQuick
import QtTest
import Poker.ui
import Poker.web

// Enumerations shared by the native models and QML: read by key, never instantiated.
TestCase {
    name: "Enumerations"

    function test_values_data() {
        return [
            { tag: "OutOfMoney", value: TableEventType.OutOfMoney, expected: 10 },
            { tag: "SquidActivated", value: TableEventType.SquidActivated, expected: 19 },
            { tag: "SharePrizePause", value: TableExtendedPauseType.SharePrizePause, expected: 30 },
            { tag: "WeeklyDeposit", value: PlayerLimitType.WeeklyDeposit, expected: 6 },
            { tag: "DepositWeekly", value: PlayerLimitType.DepositWeekly, expected: 6 },
            { tag: "NoAnte is '_'", value: GameAnteType.NoAnte, expected: 95 },
            { tag: "AnteAfterBlinds is 'A'", value: GameAnteType.AnteAfterBlinds, expected: 65 },
            { tag: "StatusConvertedToMoney is 'M'", value: GrantTicketInfoModelTypes.StatusConvertedToMoney, expected: 77 },
            { tag: "ReasonRevert is 'B'", value: GrantTicketInfoModelTypes.ReasonRevert, expected: 66 },
            { tag: "spin flags combine", value: SpinsListDataModel.NonRummySpins | SpinsListDataModel.RummySpins, expected: 5 },
            { tag: "AllSpins empty set", value: SpinsListDataModel.AllSpins, expected: 0 },
            { tag: "RummyCashTables", value: TablesListDataModel.RummyCashTables, expected: 256 },
            { tag: "TournamentLobby", value: TournamentLobby.Unregistration, expected: 2 },
            { tag: "misspelt key kept", value: CTournamentRegistrationModelTypes.TicketRecivingTimeout, expected: 2 },
            { tag: "SmartFold", value: SmartFold.MPPosition, expected: 7 },
            { tag: "SquidMode", value: SquidMode.Crazy, expected: 3 },
            { tag: "scoped AuthState", value: PincodeType.AuthStateUnlocked, expected: 3 },
            { tag: "web request", value: PokerWebRequestTypes.RequestMove, expected: 4 },
            { tag: "seat insurance", value: CClientSeatModel.Declined, expected: 3 }
        ]
    }
    function test_values(data) {
        compare(data.value, data.expected)
    }

    function test_unknownKeyUndefined() {
        compare(TableEventType.NoSuchEvent, undefined)
    }

    function test_notCreatable() {
        var failed = false
        try {
            Qt.createQmlObject("import Poker.ui\nTableEventType {}", this, "inline")
        } catch (e) {
            failed = true
            verify(String(e.qmlErrors[0].message).length > 0)
        }
        verify(failed)
    }

    function test_fontsRegistered() {
        var families = Qt.fontFamilies()
        verify(families.indexOf("Roboto") >= 0)
        verify(families.indexOf("Roboto Condensed") >= 0)
    }
}
