import QtQuick
import QtQuick.Controls

// The month of a date by its localised short name; `month` is 0-based (0 January, 11 December).
DatePartStrip {
    id: picker

    property int month: 0

    model: ListModel {
        ListElement { monthKey: "1"; month: "Jan" }
        ListElement { monthKey: "2"; month: "Feb" }
        ListElement { monthKey: "3"; month: "Mar" }
        ListElement { monthKey: "4"; month: "Apr" }
        ListElement { monthKey: "5"; month: "May" }
        ListElement { monthKey: "6"; month: "Jun" }
        ListElement { monthKey: "7"; month: "Jul" }
        ListElement { monthKey: "8"; month: "Aug" }
        ListElement { monthKey: "9"; month: "Sep" }
        ListElement { monthKey: "10"; month: "Oct" }
        ListElement { monthKey: "11"; month: "Nov" }
        ListElement { monthKey: "12"; month: "Dec" }
    }
    entryText: function (index, roles) {
        var key = "common-format.month." + roles.monthKey
        return typeof pokerGlobalsModel !== "undefined" && pokerGlobalsModel !== null
               ? pokerGlobalsModel.qsNls2(key, roles.month) : roles.month
    }

    onMonthChanged: if (tumbler.currentIndex !== month) tumbler.currentIndex = month
    Connections {
        target: picker.tumbler
        function onCurrentIndexChanged() {
            if (picker.month !== picker.tumbler.currentIndex)
                picker.month = picker.tumbler.currentIndex
        }
    }
}
