import QtQuick
import AbstractTableTheme
import AbstractTableThemeObjects

// The rummy table of the tablet and desktop idioms. For now it holds its card layout; the decks,
// slots and seats come with the table window.
AbstractTableRummyTheme {
    property CardLayoutData _gtUnknownCardLayoutData: RummyTabletCardLayoutData { useCardFanPosition: true }

    cardLayoutDataMap: ({ "gt.unknown": _gtUnknownCardLayoutData })
}
