import QtQuick
import QtTest
import "qrc:/qml/common/controls"

// The date-part wheels: the chosen value and the wheel follow each other both ways; the year wheel
// runs latest first.
TestCase {
    id: testCase
    name: "DatePickers"
    when: windowShown
    width: 400
    height: 300

    Component { id: dayComponent; PDayPicker { daysInMonth: 31 } }
    Component { id: monthComponent; PMonthPicker {} }
    Component { id: yearComponent; PYearPicker { startYear: 1990; endYear: 2005 } }

    function test_day() {
        var picker = createTemporaryObject(dayComponent, testCase)
        compare(picker.tumbler.count, 31)
        picker.day = 31
        compare(picker.tumbler.currentIndex, 30)
        picker.tumbler.currentIndex = 4
        compare(picker.day, 5)
        picker.daysInMonth = 28
        compare(picker.tumbler.count, 28)
    }

    function test_month() {
        var picker = createTemporaryObject(monthComponent, testCase)
        compare(picker.tumbler.count, 12)
        picker.month = 11
        compare(picker.tumbler.currentIndex, 11)
        compare(picker.tumbler.currentItem.text, "Dec")
        picker.tumbler.currentIndex = 2
        compare(picker.month, 2)
    }

    function test_year_data() {
        return [
            { tag: "2000 is entry 5", year: 2000, index: 5 },
            { tag: "the latest is entry 0", year: 2005, index: 0 },
            { tag: "the earliest is entry 15", year: 1990, index: 15 },
        ]
    }
    function test_year(data) {
        var picker = createTemporaryObject(yearComponent, testCase)
        compare(picker.tumbler.count, 16)
        picker.year = data.year
        compare(picker.tumbler.currentIndex, data.index)
        compare(picker.findIndex(data.year), data.index)
        compare(picker.tumbler.currentItem.text, String(data.year))
    }

    function test_yearFromTheWheel() {
        var picker = createTemporaryObject(yearComponent, testCase)
        picker.tumbler.currentIndex = 15
        compare(picker.year, 1990)
        compare(picker.findIndex(1989), -1)
        compare(picker.getYears(3, 1), [])
    }

    function test_emptyYearRange() {
        var picker = createTemporaryObject(yearComponent, testCase, { startYear: 2010, endYear: 2005, year: 2007 })
        compare(picker.tumbler.count, 0)
        compare(picker.year, 2007)
    }
}
