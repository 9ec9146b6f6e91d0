import QtQuick

// Fonts of the tablet: larger reading sizes, and the styles only tablet and desktop forms use.
TextStylesPhone {
    text_5: Qt.font({ family: main_font_family_1, pixelSize: 20, weight: Font.Bold, capitalization: Font.AllUppercase })
    text_14: Qt.font({ family: main_font_family_1, pixelSize: 24, weight: Font.Bold, capitalization: Font.AllUppercase })
    text_18: Qt.font({ family: main_font_family_1, pixelSize: 14, weight: Font.Bold, capitalization: Font.AllUppercase })
    text_27: Qt.font({ family: main_font_family_1, pixelSize: 24, weight: Font.Normal, capitalization: Font.MixedCase })
    text_49: Qt.font({ family: main_font_family_1, pixelSize: 26, weight: Font.Medium, capitalization: Font.MixedCase })
    main_text: Qt.font({ family: main_font_family_1, pixelSize: 16, weight: Font.Normal, capitalization: Font.MixedCase })
    sub_text: Qt.font({ family: main_font_family_1, pixelSize: 14, weight: Font.Normal, capitalization: Font.MixedCase })
    table_text: Qt.font({ family: main_font_family_1, pixelSize: 14, weight: Font.Normal, capitalization: Font.MixedCase })
    table_sub: Qt.font({ family: main_font_family_1, pixelSize: 14, weight: Font.Normal, capitalization: Font.MixedCase })
    small_title: Qt.font({ family: main_font_family_1, pixelSize: 18, weight: Font.Normal, capitalization: Font.MixedCase })
    loginButtonFont: sub_text
    tableChatTabButtonFont: head_popup
    countIndicatorTextFont: text_42
    tournamentResultWithPrizePlayerPlaceTextFont: text_14
    tournamentResultWithPrizeTournamentInfoTextFont: sub_text
    tournamentResultTextFont: sub_text
    checkDelegateFont: sub_text
    radioDelegateFont: sub_text
    tableHeaderDelegateContentItemText1Font: data_header
    comboBoxFont: sub_text
    comboBoxDelegateFont: sub_text
    textFieldFont: sub_text
    lobbySpinsPanelSliderText: text_1
    messagesListViewDelegateAuthorFont: sub_text
    userInfoBalanceSwitchButtonFont: sub_text
    buyInInfoLabelTitleFont: sub_text
    buyInInfoLabelValueFont: sub_text
    buyInButtonsFont: sub_text
    returnMoneyInfoLabelTitleFont: sub_text
    returnMoneyInfoLabelValueFont: sub_text
    returnMoneyCheckBoxFont: sub_text
    jackpotTablePanelJackpotTypeText1Font: Qt.font({ family: main_font_family_1, pixelSize: 6, weight: Font.Normal, capitalization: Font.MixedCase })
    jackpotTablePanelJackpotTypeText2Font: Qt.font({ family: main_font_family_1, pixelSize: 8, weight: Font.Normal, capitalization: Font.MixedCase })
    jackpotTablePanelAmountFont: text_32
    tableInfoItemCaptionTextFont: text_43
    tableInfoItemValueTextFont: text_43
    tournamentsDelegateButtonTextFont: sub_text
    tournamentsDelegateButtonText2Font: sub_text
    insuranceYourHeaderTextLabel: sub_text
    insuranceYourNameTextLabel: sub_text
    insuranceYourChanceLabel: sub_text
    insuranceClientHeaderTextLabel: sub_text
    insuranceClientNameTextLabel: main_text
    insuranceClientChanceTextLabel: sub_text
    insuranceSettingsButtonsFont: sub_text
    responsibleGamingCommonText: sub_text
    responsibleGamingCheckBoxTextFont: sub_text
    responsibleGamingTournamnetsRadioHeaderLabel: header_text
    responsibleGamingWriteAtSupportTextFont: sub_text
    responsibleGamingEmailSupportTextFont: sub_text
    delegateTournamentName: sub_text
    delegateTournamentTime: medium
    delegateTournamentBuyInTextParts: medium
    cashierButtonLabel: data_header
    tournamentLobbPlayersButtonFont: sub_text
    tournamentRegistrationTitleNameText: text_19
    tournamentRegistrationHeaderInfoText: sub_text
    tournamentRegistrationDelegateText: sub_text
    tournamentRegistrationRadioButtonsText: sub_text
    tournamentRegistrationTitleSpinsText: text_6
    loginPanelButton: Qt.font({ family: main_font_family_1, pixelSize: 12, weight: Font.DemiBold, capitalization: Font.AllUppercase })
    loginPanelRememberCheckBoxFont: sub_text
    loginPanelRestoreTextFont: sub_text
    loginPanelDontHaveTextFont: sub_text
    loginPanelSignUpTextFont: sub_text
    tableArrangementsItemDelegateFont: text_16
    desktopSettingsFormHeaderLabelFont: small_title
    desktopSettingsFormLabelFont: sub_text
    panelPageSoundSettingsFormLabelFont: header_text
    panelPageTableThemesFormTabButtonFont: header_text
    panelPageRatesSliderFormButtonsLabelTextFont: main_text
    panelPageRatesSliderFormChapterLabelTextFont: sub_text
    entryPasswordTextFont: sub_text
    accountInformationNickNameTextFont: main_text
    accountInformationUserNameTextFont: sub_text
    accountInformationTextDelegateFont: sub_text
    changeAddressFormContactSupportTextFont: sub_text
    pokerLobbyCashTableDetailsViewTitleFont: main_text
    personalThemeMenuDialogHeaderTextFont: text_16
    tournamentDetailsPaneNameLabelFont: small_title
    tournamentDetailsPaneTypeLabelFont: main_text
    tournamentDetailsPaneStateTextFont: small_title
    tournamentDetailsPaneInfoRowTextFont: main_text
    smartFoldMainPanelTabButtonFont: text_16
    smartFoldPanelTitleFont: medium
    smartFoldPanelPercentFont: medium
    mysteryBountyRewardsFormRibbonTextFont: text_32
    mysteryBountyPhaseActivationInfoTotalPrizeFont: text_49
    mysteryBountyPhaseActivationInfoPrizeAmountFont: text_42
    mysteryBountyPhaseActivationInfoPrizeTextFont: Qt.font({ family: main_font_family_1, pixelSize: 18, weight: Font.Medium, capitalization: Font.MixedCase })
    downloadHistoryFormKeepTextFont: sub_text
    downloadHistorySaveHistoryCheckBoxFont: sub_text
    tournamentLobbyPrizePoolMQTPrizePoolTextFont: sub_text
    tournamentLobbyPrizePoolMQTPrizePoolValueTextFont: text_51
    tournamentLobbyPrizePoolMQTStageTextFont: sub_text
    tournamentLobbyPrizePoolMQTStageNumberTextFont: sub_text
    tournamentLobbyPrizePoolMQTInfoTextFont: sub_text
    responsibleGamingFormHeaderPagesLabelFont: small_title
    tablePreviewBasePanelValueTextFont: text_44
    historyItemStubTextFont: text_43
    infoTableMenuFormTabButtonComponentFont: text_16
    waitingListItemTableMenuFormStubFont: text_43
    statsItemTableMenuFormStubFont: text_43
    observersItemTableMenuFormStubFont: text_43
    purchaseSuccessLabelTextFont: sub_text
    purchaseSuccessDescriptionTextFont: sub_text
    pokerLobbyCashTableDetailsTabButtonFont: main_text
    insufficientFundsFormTextFont: sub_text
    responsibleGamingCashGamesMaxLimitsLabelFont: sub_text
    pokerLobbyMainViewTabButtonFont: text_1
    myGamesLobbyPageTabButtonTabButtonFont: text_1
    tfaLoginVerificationFormCommonTextFont: sub_text
    tfaLoginVerificationFormTimerFont: main_text
    filterBarComboBoxDelegateText2Font: medium
    tablesAdditionsDelegateTopTextFont: text_47
    messageBoxVersionTextFont: sub_text
    termsOfUseAcceptanceFormContinueUsingLabelFont: sub_text
    termsOfUseAcceptanceFormAgreeCheckBoxFont: sub_text
    responsibleGamingLabelTextFont: sub_text
    lobbyMiniGamesPanelButtonCaptionTextFont: header_text
    jackpotCardCombinationInfoAmountFont: small_title
    jackpotPageWinnersDelegatePrizeFont: small_title
    jackpotPageWinnersDelegateDateFont: medium
    textWithComboBoxRowTitleFont: main_text
    textWithTextFieldRowTitleFont: main_text
    lobbyFooterButtonFont: sub_text
    pokerLobbySpinsTopWinnersViewTitleFont: header_text
    tournamentLobbyButtonsBoxUnregisterDisabledPeriodTextFont: sub_text
    tournamentLobbyInfoStatusTournamentLobbyTextFont: text_27
    tournamentLobbyInfoTournamentInfoNameFont: main_text
    tournamentLobbyInfoTournamentInfoValueFont: main_text
    tournamentLobbyPlayersTablesContainerStatusTournamentTextFont: text_27
    tournamentLobbyPlayersTablesContainerTournamentInfoNameFont: main_text
    tournamentLobbyPlayersTablesContainerTournamentInfoValueFont: main_text
    tournamentLobbyPrizeInfoNameColumnTextFont: main_text
    tournamentLobbyPrizeInfoValueColumnTextFont: main_text
    rummySplitPrizeFormConfirmationTextFont: main_text
    rummySplitPrizeFormCellItemTextFont: main_text
    rummyGameResultsFormWildJokerCardLabelFont: text_21
    rummyGameResultsFormNextGameInfoLabelFont: main_text
    rummyPracticePointsFormFont: text_16
    rummyGameResultsDialogFont: text_21
    rummySplitPrizeDialogFont: text_21
    tableJackpotPanelTypeText: Qt.font({ family: main_font_family_1, pixelSize: 21.21, weight: Font.Normal, capitalization: Font.MixedCase })
    tableJackpotPanelAmountText: small_title
    tableJackpotPanelAmountValue: small_title
    tableJackpotPanelPrizeItemText: small_title
    squidResultsDelegateTextFont: small_title
    languageSelectionFormLabelFont: sub_text
    tournamentSharePrizeDecisionFormTotalPrizeTextFont: sub_text
    tournamentSharePrizeDecisionFormYourPrizeTextFont: sub_text
    tournamentSharePrizeDecisionFormPrizesTableHeaderFont: sub_text
    tournamentSharePrizeDecisionFormPrizesTableDelegateFont: sub_text
}
