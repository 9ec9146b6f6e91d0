import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The day of a date: entries 1 to `daysInMonth` (the caller knows the month's length). `day` is
// 1-based and follows the wheel, and the wheel follows `day`.
DatePartStrip {
    id: picker

    property int day: 0
    property int daysInMonth: 0

    model: daysInMonth
    entryText: function (index, roles) { return String(index + 1) }

    onDayChanged: if (tumbler.currentIndex !== day - 1) tumbler.currentIndex = day - 1
    Connections {
        target: picker.tumbler
        function onCurrentIndexChanged() {
            var chosen = picker.tumbler.currentIndex + 1
            if (picker.day !== chosen)
                picker.day = chosen
        }
    }
}
