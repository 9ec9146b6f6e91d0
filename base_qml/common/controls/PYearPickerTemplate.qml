import QtQuick
import QtQuick.Controls

// The year of a date, latest first: entry i is `endYear` - i. A year outside the range moves the wheel
// nowhere and is kept until the wheel settles on an entry.
DatePartStrip {
    id: picker

    property int year: 0
    property int startYear: 0
    property int endYear: 0

    function getYears(start, end) {
        var years = []
        for (var y = end; y >= start; --y)
            years.push(y)
        return years
    }
    function findIndex(t) {
        return t >= startYear && t <= endYear ? endYear - t : -1
    }

    model: getYears(startYear, endYear)

    onYearChanged: {
        var index = findIndex(year)
        if (tumbler.currentIndex !== index)
            tumbler.currentIndex = index
    }
    Connections {
        target: picker.tumbler
        function onCurrentIndexChanged() {
            var index = picker.tumbler.currentIndex
            if (index < 0 || index >= picker.tumbler.count)
                return
            var chosen = picker.endYear - index
            if (picker.year !== chosen)
                picker.year = chosen
        }
    }
}
