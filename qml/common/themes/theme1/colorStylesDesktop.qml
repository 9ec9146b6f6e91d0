import QtQuick

// The desktop layer: the tablet colours with two changes.
ColorStylesTablet {
    runItTwiceEachWinGetOfPotTextLabelColor: Qt.alpha(font_main_color_1, 1.0)
    tournamentLobbyAboutInfoDelegateToolTipTextColor: "#000000"
}
