import QtQuick

// The tablet layer: names the phone layer leaves unbound and the tablet rebindings.
ColorStylesPhone {
    textDealer: "#B7944A"
    textAdmin: "#BC6CCE"
    wrapCheckBoxContentItemColor: Qt.alpha(font_main_color_1, 0.7)
    wrapCheckBoxContentItemColorDisabled: font_main_color_1
    fullscreenDialogBackgroundColor: dialogBackgroundColor
    fullscreenDialogBackgroundBorderColor: dialogBackgroundBorderColor
    cashierButtonBackgroundColor: color_24
    cashierButtonContentItemColor: font_main_color_2
    tableHeaderDelegateContentItemText1Color: font_main_color_1
    pageButtonBoxBackgroundColor: popup_color
    userInfoBalanceSwitchButtonBackgroundColor: primary_color
    userInfoBalanceSwitchButtonBackgroundColorDisabled: primary_color
    cashTablesDelegateButtonContentItemText1Color: font_main_color_1
    cashTablesDelegateButtonContentItemText1ColorDisabled: Qt.alpha(font_main_color_1, 0.3)
    popoverHeaderTitleColor: Qt.alpha(main_color_1, 0.7)
    filterBarComboBoxDelegateContentItem2Color: Qt.alpha(font_main_color_1, 0.5)
    filterBarComboBoxDelegateContentItem2ColorHovered: filterBarComboBoxDelegateContentItem2Color
    filterBarComboBoxDelegateContentItem2ColorPressed: filterBarComboBoxDelegateContentItem2Color
    filterBarComboBoxDelegateContentItem2ColorHighlighted: filterBarComboBoxDelegateContentItem2Color
    filterBarComboBoxDelegateContentItem2ColorDisabled: filterBarComboBoxDelegateContentItem2Color
    tableMainToolBarBackgroundColor: tabs_main_color
    dragDrawerBackgroundColor: tabs1_color
    dragDrawerHandleColor: tabs1_color
    dragDrawerHandleBorderColor: hover_style
    responsibleGamingLabelTextColor: Qt.alpha(font_main_color_1, 0.7)
    buyInBackgroundColor: "transparent"
    returnMoneyBackgroundColor: "transparent"
    insuranceYourNameTextLabelColor: font_main_color_1
    insuranceYourChanceBackgroundColor: popup_color
    insuranceClientNameTextLabelColor: font_main_color_1
    insuranceClientChanceBackgroundColor: popup_color
    insuranceDeskCardsBackgroundColor: color_89
    responsibleGamingLabelBackgroundColor: color_89
    responsibleGamingWrapCheckBoxContentItemColor: font_main_color_1
    responsibleGamingWarningLabelColor: text_warning
    delegateTournamentNameColor: Qt.alpha(font_main_color_1, 1.0)
    delegateTournamentTimeColor: Qt.alpha(font_main_color_1, 0.7)
    delegateTournamentBuyInTextPartsColor: Qt.alpha(font_main_color_1, 0.7)
    delegateTournamentBackgroundColorSelected: pressed_style
    delegateTournamentBackgroundRectangleColor: hover_style
    myTournamentsPanelBackgroundDrawerColor: tabs1_color
    myTournamentsPanelHeaderTextColor: Qt.alpha(main_color_1, 0.7)
    tournamentRegistrationInfoDelegateSubInfoRowTitleColor: Qt.alpha(font_main_color_1, 0.7)
    panelPageRatesSliderFormButtonsLabelTextColor: Qt.alpha("#FFFFFF", 0.7)
    panelPageRatesSliderFormLabelTextColor: font_main_color_1
    panelPageRatesSliderFormLabelEnabledTextColor: Qt.alpha(font_main_color_1, 0.5)
    lobbyFormBackgroundColor: bg_color
    pokerLobbySpinsTopWinnersViewBackgroundColor: bg_color
    tournamentLobbyPrizePoolMQTStageTextColor: font_main_color_1
    lobbySpinsPanelSliderTextColor: Qt.alpha(font_main_color_1, 0.7)
    tableStakeControlsPanelStakeTextFieldColor: font_main_color_2
    pokerLobbyCashTableDetailsViewHeaderBackgroundColor: datagrid_row_normal_color
    pokerLobbyCashTablePlayersViewCustomHeaderBackgroundColor: datagrid_row_normal_color
    tablesAdditionsDialogBackgroundColor: bg_color
    lobbyMiniGamesPanelButtonCaptionTextColor: main_color_1
    jackpotRulesFormHeaderGradientBaseColor: main_color_3
    hotButtonContextMenuDialogBackgroundColor: tabs1_color
    tournamentSharePrizeDecisionFormYourPrizeTextColor: font_main_color_1
}
