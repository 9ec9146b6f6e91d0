import QtQuick
import AbstractTheme

// Fonts of the phone: the families, the palette and every component style the phone forms use.
TextStyles {

    // Main font family
    main_font_family_1: "Roboto Condensed"
    main_font_family_2: "Roboto"

    // Numbered palette
    text_1: Qt.font({ family: main_font_family_1, pixelSize: 16, weight: Font.Normal, capitalization: Font.MixedCase })
    text_2: Qt.font({ family: main_font_family_1, pixelSize: 10, weight: Font.Bold, capitalization: Font.MixedCase })
    text_3: Qt.font({ family: main_font_family_1, pixelSize: 16, weight: Font.Bold, capitalization: Font.AllUppercase })
    text_4: Qt.font({ family: main_font_family_1, pixelSize: 20, weight: Font.Bold, capitalization: Font.AllUppercase })
    text_5: Qt.font({ family: main_font_family_1, pixelSize: 14, weight: Font.Bold, capitalization: Font.AllUppercase })
    text_6: Qt.font({ family: main_font_family_1, pixelSize: 24, weight: Font.Normal, capitalization: Font.AllUppercase })
    text_7: Qt.font({ family: main_font_family_1, pixelSize: 30, weight: Font.Bold, capitalization: Font.AllUppercase, italic: true })
    text_8: Qt.font({ family: main_font_family_1, pixelSize: 15, weight: Font.Bold, capitalization: Font.AllUppercase })
    text_9: Qt.font({ family: main_font_family_1, pixelSize: 30, weight: Font.Bold, capitalization: Font.AllUppercase })
    text_10: Qt.font({ family: main_font_family_1, pixelSize: 20, weight: Font.Bold, capitalization: Font.MixedCase })
    text_11: Qt.font({ family: main_font_family_1, pixelSize: 30, weight: Font.Bold, capitalization: Font.MixedCase })
    text_12: Qt.font({ family: main_font_family_1, pixelSize: 30, weight: Font.Light, capitalization: Font.MixedCase })
    text_13: Qt.font({ family: main_font_family_1, pixelSize: 40, weight: Font.Light, capitalization: Font.MixedCase })
    text_14: Qt.font({ family: main_font_family_1, pixelSize: 16, weight: Font.Bold, capitalization: Font.AllUppercase })
    text_15: Qt.font({ family: main_font_family_1, pixelSize: 22, weight: Font.Normal, capitalization: Font.MixedCase })
    text_16: Qt.font({ family: main_font_family_1, pixelSize: 11, weight: Font.Normal, capitalization: Font.MixedCase })
    text_17: Qt.font({ family: main_font_family_1, pixelSize: 28, weight: Font.Normal, capitalization: Font.MixedCase })
    text_18: Qt.font({ family: main_font_family_1, pixelSize: 10, weight: Font.Bold, capitalization: Font.AllUppercase })
    text_19: Qt.font({ family: main_font_family_1, pixelSize: 18, weight: Font.Normal, capitalization: Font.MixedCase })
    text_20: Qt.font({ family: main_font_family_1, pixelSize: 18, weight: Font.Medium, capitalization: Font.AllUppercase })
    text_21: Qt.font({ family: main_font_family_1, pixelSize: 16, weight: Font.Normal, capitalization: Font.AllUppercase })
    text_22: Qt.font({ family: main_font_family_1, pixelSize: 18, weight: Font.Normal, capitalization: Font.AllUppercase })
    text_23: Qt.font({ family: main_font_family_1, pixelSize: 12, weight: Font.Normal, capitalization: Font.AllLowercase })
    text_24: Qt.font({ family: main_font_family_1, pixelSize: 14, weight: Font.Normal, capitalization: Font.MixedCase, underline: true })
    text_25: Qt.font({ family: main_font_family_1, pixelSize: 12, weight: Font.Bold, capitalization: Font.MixedCase })
    text_26: Qt.font({ family: main_font_family_1, pixelSize: 12, weight: Font.Normal, capitalization: Font.MixedCase })
    text_27: Qt.font({ family: main_font_family_1, pixelSize: 32, weight: Font.Normal, capitalization: Font.MixedCase })
    text_28: Qt.font({ family: main_font_family_1, pixelSize: 18, weight: Font.Normal, capitalization: Font.AllUppercase })
    text_29: Qt.font({ family: main_font_family_1, pixelSize: 12, weight: Font.Normal, capitalization: Font.MixedCase })
    text_30: Qt.font({ family: main_font_family_1, pixelSize: 24, weight: Font.Light, capitalization: Font.MixedCase })
    text_31: Qt.font({ family: main_font_family_1, pixelSize: 14, weight: Font.Normal, capitalization: Font.MixedCase })
    text_32: Qt.font({ family: main_font_family_1, pixelSize: 12, weight: Font.Medium, capitalization: Font.MixedCase })
    text_33: Qt.font({ family: main_font_family_1, pixelSize: 10, weight: Font.Normal, capitalization: Font.AllUppercase })
    text_34: Qt.font({ family: main_font_family_1, pixelSize: 10, weight: Font.Normal, capitalization: Font.MixedCase })
    text_35: Qt.font({ family: main_font_family_1, pixelSize: 14, weight: Font.Medium, capitalization: Font.MixedCase })
    text_36: Qt.font({ family: main_font_family_1, pixelSize: 76, weight: Font.Medium, capitalization: Font.MixedCase })
    text_37: Qt.font({ family: main_font_family_1, pixelSize: 24, weight: Font.Normal, capitalization: Font.MixedCase })
    text_38: Qt.font({ family: main_font_family_1, pixelSize: 10, weight: Font.Normal, capitalization: Font.AllUppercase })
    text_39: Qt.font({ family: main_font_family_1, pixelSize: 12, weight: Font.Normal, capitalization: Font.MixedCase })
    text_40: Qt.font({ family: main_font_family_1, pixelSize: 12, weight: Font.Normal, capitalization: Font.AllUppercase })
    text_41: Qt.font({ family: main_font_family_1, pixelSize: 12, weight: Font.Normal, capitalization: Font.MixedCase })
    text_42: Qt.font({ family: main_font_family_1, pixelSize: 10, weight: Font.Normal, capitalization: Font.MixedCase })
    text_43: Qt.font({ family: main_font_family_1, pixelSize: 12, weight: Font.Normal, capitalization: Font.MixedCase })
    text_44: Qt.font({ family: main_font_family_1, pixelSize: 13, weight: Font.Normal, capitalization: Font.MixedCase })
    text_45: Qt.font({ family: main_font_family_2, pixelSize: 24, weight: Font.Normal, capitalization: Font.AllUppercase })
    text_46: Qt.font({ family: main_font_family_1, pixelSize: 14, weight: Font.Normal, capitalization: Font.MixedCase })
    text_47: Qt.font({ family: main_font_family_1, pixelSize: 10, weight: Font.Normal, capitalization: Font.MixedCase })
    text_48: Qt.font({ family: main_font_family_1, pixelSize: 9, weight: Font.Normal, capitalization: Font.AllUppercase })
    text_49: Qt.font({ family: main_font_family_1, pixelSize: 22, weight: Font.Medium, capitalization: Font.MixedCase })
    text_50: Qt.font({ family: main_font_family_1, pixelSize: 22, weight: Font.Normal, capitalization: Font.MixedCase })
    text_51: Qt.font({ family: main_font_family_1, pixelSize: 20, weight: Font.Normal, capitalization: Font.MixedCase })

    // Named palette
    head_popup: Qt.font({ family: main_font_family_1, pixelSize: 16, weight: Font.Normal, capitalization: Font.AllUppercase })
    header_text: Qt.font({ family: main_font_family_1, pixelSize: 14, weight: Font.Normal, capitalization: Font.AllUppercase })
    small_title: Qt.font({ family: main_font_family_1, pixelSize: 18, weight: Font.Normal, capitalization: Font.MixedCase })
    main_text: Qt.font({ family: main_font_family_1, pixelSize: 14, weight: Font.Normal, capitalization: Font.MixedCase })
    sub_text: Qt.font({ family: main_font_family_1, pixelSize: 10, weight: Font.Normal, capitalization: Font.MixedCase })
    btn_text: Qt.font({ family: main_font_family_1, pixelSize: 16, weight: Font.Normal, capitalization: Font.MixedCase })
    data_header: Qt.font({ family: main_font_family_1, pixelSize: 12, weight: Font.Normal, capitalization: Font.AllUppercase })
    table_text: Qt.font({ family: main_font_family_1, pixelSize: 12, weight: Font.Normal, capitalization: Font.MixedCase })
    table_sub: Qt.font({ family: main_font_family_1, pixelSize: 12, weight: Font.Normal, capitalization: Font.MixedCase })
    label_text: Qt.font({ family: main_font_family_1, pixelSize: 10, weight: Font.Normal, capitalization: Font.AllUppercase })
    medium: Qt.font({ family: main_font_family_1, pixelSize: 12, weight: Font.Normal, capitalization: Font.MixedCase })

    // PText
    textFont: main_text

    // PLabel
    labelFont: main_text

    // PButton
    buttonFont: btn_text

    // PToolButton
    toolButtonFont: table_text

    // PTabButton
    tabButtonFont: sub_text

    // PTabButtonHeader
    tabButtonHeaderFont: btn_text

    // SideBarTabButton
    sideBarTabButtonFont: main_text

    // PLoginButton
    loginButtonFont: medium

    // LobbyTabBarButton
    lobbyTabBarButtonFont: medium

    // HomeChatButton
    homeChatButtonFont: sub_text

    // TableChat
    tableChatTabButtonFont: main_text

    // CountIndicator
    countIndicatorTextFont: sub_text

    // NavigationBar
    navigationBarTitleFont: btn_text

    // HeaderPanel
    headerPanelTitleFont: btn_text

    // PDialog
    dialogFont: main_text
    dialogHeaderTitleFont: text_19
    tournamentResultWithPrizeSpecialPrizeTextFont: text_30

    // TournamentResultTitle
    tournamentResultWithPrizeTitleVFont: text_20
    tournamentResultWithPrizeTitleHFont: text_8
    tournamentResultWithoutPrizeTitleFont: head_popup

    // TournamentResultPlayerPlaceText
    tournamentResultPlayerPlaceText1VFont: main_text
    tournamentResultPlayerPlaceText1HFont: main_text
    tournamentResultPlayerPlaceText2VPlace1Font: text_9
    tournamentResultPlayerPlaceText2HPlace1Font: text_4
    tournamentResultPlayerPlaceText2VPlace2Font: text_11
    tournamentResultPlayerPlaceText2HPlace2Font: text_10
    tournamentResultPlayerPlaceText2VPlace3Font: text_11
    tournamentResultPlayerPlaceText2HPlace3Font: text_10
    tournamentResultPlayerPlaceText2VFont: text_11
    tournamentResultPlayerPlaceText2HFont: text_10

    // TournamentResultPrizeText
    tournamentResultPrizeText1VFont: text_1
    tournamentResultPrizeText1HFont: text_1
    tournamentResultPrizeText2VFont: text_13
    tournamentResultPrizeText2HFont: text_12

    // TournamentResultText
    tournamentResultTextFont: main_text

    // FilterButton
    filterButtonFont: main_text

    // FiltersButton
    filtersButtonFont: main_text

    // PToolTip
    toolTipFont: table_sub

    // LoginButtonsGap
    loginButtonsGapTextFont: text_1

    // LoginLabel
    loginLabelFont: text_17

    // PMenuItem
    menuItemFont: main_text

    // PItemDelegate
    itemDelegateFont: main_text

    // PCollapsibleItemDelegate
    collapsibleItemDelegateTextFont: main_text

    // MenuItemDelegate
    menuItemDelegateTextFont: main_text

    // MenuItemSmallDelegate
    menuItemSmallDelegateTextFont: medium

    // PCheckDelegate
    checkDelegateFont: main_text

    // PRadioDelegate
    radioDelegateFont: main_text

    // PSwitchDelegate
    switchDelegateFont: main_text

    // TextDelegate
    textDelegateContentItemText1Font: main_text
    textDelegateContentItemText2Font: main_text

    // TextArrowDelegate
    textArrowDelegateContentItemText1Font: main_text
    textArrowDelegateContentItemText2Font: main_text
    textArrowDelegateContentItemPlaceholderText2Font: main_text
    textArrowDelegateContentItemTextFieldFont: main_text

    // TextArrowDelegate2
    textArrowDelegate2ContentItemText1Font: main_text
    textArrowDelegate2ContentItemText2Font: main_text

    // IconTextArrowDelegate
    iconTextArrowDelegateContentItemText1Font: data_header

    // TextFieldDelegate
    textFieldDelegateContentItemText1Font: main_text
    textFieldDelegateContentItemTextFieldFont: main_text

    // MyTablesListDelegate
    myTablesListDelegateContentItemText1Font: main_text

    // TableHeaderDelegate
    tableHeaderDelegateContentItemText1Font: label_text

    // PCheckBox
    checkBoxFont: main_text

    // PRadioButton
    radioButtonFont: main_text

    // PSwitch
    switchFont: main_text

    // PComboBox
    comboBoxFont: main_text
    comboBoxDelegateFont: main_text

    // PTextArea
    textAreaFont: main_text

    // PTextField
    textFieldFont: main_text

    // PTextFieldInfo
    textFieldInfoFont: medium

    // PTextField (form title)
    formTitleFont: text_21

    // PErrorLabel
    errorLabelFont: sub_text

    // GamesList
    gamesListTitleFont: text_22
    gamesListIfnoTitleFont: table_text
    gamesListIfnoValueFont: table_text

    // InfoBar
    infoBarTitleFont: main_text

    // CashGamesList
    cashGamesListGameTypeTagFont: label_text
    cashGamesListTableNameFont: main_text
    cashGamesListTableInfoFont: medium

    // TournamentsDelegate
    tournamentsDelegateStatusTextFont: text_48
    tournamentsDelegateGameTypeTextFont: label_text
    tournamentsDelegateTournamentNameTextFont: main_text
    tournamentsDelegateInfoTextFont: medium

    // FilterBarSwitchDelegate
    filterBarSwitchDelegateFont: sub_text

    // SpinsList
    spinsListLabelValueFont: text_14
    spinsListTitleNameFont: header_text
    spinsListSubtitleValueFont: text_5

    // SpinsDelegate
    spinsDelegateTextPrizeFont: text_18

    // BuyInPanelSliderValues
    buyInPanelSliderValues: sub_text

    // FiltersCollapsedItem
    filtersCollapsedItemHeaderTitleFont: main_text

    // PLobbyStatePanel
    lobbyStatePanelFont: sub_text

    // Stub
    stubStubTextFont: main_text

    // PageButtonBox
    pageButtonBoxBtnResetFont: header_text

    // InfoLabel
    infoLabelFont: table_text

    // NameLabel
    nameLabelFont: main_text

    // GameTypeLabel
    gameTypeLabelTextFont: label_text

    // MessagesListViewDelegate
    messagesListViewDelegateAuthorFont: text_2
    messagesListViewDelegateTimeFont: sub_text
    messagesListViewDelegateMessageFont: main_text
    messagesListViewDelegateDummyAvatarTextFont: text_3

    // UserInfoName
    userInfoNameFont: table_text

    // UserInfoBalanceButton
    userInfoBalanceButtonFont: main_text

    // UserInfoBalanceSwitchButton
    userInfoBalanceSwitchButtonFont: main_text

    // UserInfoBalancePopupDelegate
    userInfoBalancePopupDelegateText1Font: table_text
    userInfoBalancePopupDelegateText2Font: table_text

    // Jackpot
    jackpotTextFont: text_7

    // BuyIn
    buyInInfoLabelTitleFont: main_text
    buyInInfoLabelValueFont: main_text
    buyInInfoBalancesLabelTitleFont: buyInInfoLabelTitleFont
    buyInInfoBalancesLabelValueFont: buyInInfoLabelValueFont
    buyInButtonsFont: main_text

    // ReturnMoney
    returnMoneyInfoLabelTitleFont: main_text
    returnMoneyInfoLabelValueFont: main_text
    returnMoneyCheckBoxFont: main_text

    // MyGamesMyStatisticsListDelegate
    myGamesMyStatisticsListDelegateNameFont: header_text
    myGamesMyStatisticsListDelegateOptimalMeaningFont: table_text
    myGamesMyStatisticsListDelegateMeaningIndicatorFont: table_text

    // MyGamesBaseHandsListDelegate
    myGamesBaseHandsListDelegateGameLabelFont: sub_text
    myGamesBaseHandsListDelegateHandIDFont: table_text
    myGamesBaseHandsListDelegateDateAndTimeFont: table_text
    myGamesBaseHandsListDelegateResultFont: main_text

    // MyGamesTournamentsDetailsForm
    myGamesTournamentsDetailsFormDetailFont: main_text

    // PJackpotPanel
    jackpotPanelJackpotTypeText1Font: sub_text
    jackpotPanelJackpotTypeText2Font: header_text
    jackpotPanelAmountFont: text_15

    // PJackpotTablePanel
    jackpotTablePanelJackpotTypeText1Font: sub_text
    jackpotTablePanelJackpotTypeText2Font: sub_text
    jackpotTablePanelAmountFont: text_15

    // HeaderDialog
    headerDialogTitleFont: text_19

    // CompactHeaderDialog
    compactHeaderDialogTitleFont: main_text

    // PSettingsPopupHeader
    settingsPopupHeader: main_text

    // PopoverHeader
    popoverHeaderTitleFont: main_text

    // TableInfoItemsRepeater
    tableInfoItemCaptionTextFont: table_text
    tableInfoItemValueTextFont: table_text

    // PListViewBasedTableViewItemDelegateCell
    listViewBasedTableViewItemDelegateCellFont: sub_text

    // AboutInfoBlockHeader
    aboutInfoBlockHeaderTitleTextFont: text_19

    // AboutForm
    aboutVersionLabelTextFont: small_title
    aboutCopyrightsTextFont: text_46
    aboutHelpFeedbackTextFont: text_46
    aboutCertificatesTextFont: text_47
    aboutFollowUsTextFont: text_46

    // CashTablesDelegateButton
    cashTablesDelegateButtonTextFont: sub_text
    cashTablesDelegateButtonText2Font: table_text

    // TournamentsDelegateButton
    tournamentsDelegateButtonTextFont: medium
    tournamentsDelegateButtonText2Font: medium

    // TableAnnouncements
    tableAnnouncementsMessageTextFont: main_text

    // RunItTwice
    runItTwiceOutsTextLabel: main_text
    runItTwiceOutsTextValue: main_text
    runItTwiceTimeoutTextLabel: main_text
    runItTwiceTimeoutTextValue: main_text
    runItTwiceDeskCardsLabel: main_text
    runItTwicePotTextLabel: main_text
    runItTwicePotTextValue: main_text
    runItTwiceClientHeaderLabel: table_text
    runItTwiceClientNameLabel: table_text
    runItTwiceClientChance: table_text
    runItTwiceEnemyHeaderLabel: table_text
    runItTwiceEnemyNameLabel: table_text
    runItTwiceEnemyChanceLabel: table_text
    runItTwiceEachWinGetOfPotTextLabel: table_text

    // All-In Insurance
    insuranceMainPotTextLabel: main_text
    insuranceMainPotTextValue: main_text
    insuranceInvestmentTextLabel: main_text
    insuranceInvestmentTextValue: main_text
    insuranceYourHeaderTextLabel: table_text
    insuranceYourNameTextLabel: table_text
    insuranceYourChanceLabel: table_text
    insuranceClientHeaderTextLabel: table_text
    insuranceClientNameTextLabel: table_text
    insuranceClientChanceTextLabel: text_23
    insuranceOutsOddsTextLabel: main_text
    insuranceDeskCardsLabel: main_text
    insuranceTimerFont: text_6
    insuranceEventButtonsFont: btn_text
    insuranceMandatoryLabelFont: text_24

    // Responsible Gaming
    responsibleGamingCommonText: main_text

    // TournamentLobby
    tournamentLobbPlayersButtonFont: main_text
    tournamentLobbPlayersButtonFontHovered: text_24

    // Tournament Registration
    tournamentRegistrationTitleNameText: main_text
    tournamentRegistrationHeaderInfoText: main_text
    tournamentRegistrationDelegateText: main_text
    tournamentRegistrationRadioButtonsText: main_text
    tournamentRegistrationTitleSpinsText: text_20

    // TournamentAddonRebuyToolTip
    rebuyAddonLabelFont: text_25
    rebuyAddonValueFont: text_26

    // DataPicker
    dataPickerLabelYearsCellFont: header_text
    dataPickerLabelDayCellFont: header_text
    dataPickerLabelWeekCellFont: header_text
    dataPickerMonthLabelStartDateFont: main_text
    dataPickerDelegateCellTextFont: main_text
    dataPickerMonthLabelEndFont: main_text
    dataPickerDelegateCellTextEndFont: main_text

    // LoginPanel
    loginPanelButton: btn_text
    loginPanelRememberCheckBoxFont: main_text
    loginPanelRestoreTextFont: main_text
    loginPanelDontHaveTextFont: main_text
    loginPanelSignUpTextFont: main_text
    loginPanelTitleTextFont: text_19

    // TableJackpotWinningForm
    tableJackpotWinningJackpotAmountTextFont: main_text
    tableJackpotWinningJackpotAmountValueFont: main_text
    tableJackpotWinningPrizeTextFont: main_text
    tableJackpotWinningPrizeValueFont: main_text

    // TournamentLobbyCollapsingItem
    tournamentLobbyCollapsingItemTitleTextFont: main_text

    // TournamentLobbyLevelDetailsPane
    tournamentLobbyLevelDetailsPaneTextFont: table_text
    tournamentLobbyLevelDetailsNextLvlTimerTextFont: text_27

    // TournamentLobbyCompletedDetailsPane
    tournamentLobbyDetailsPaneWinnerInfoPrizeBigTextFont: text_28
    tournamentLobbyDetailsPaneWinnerInfoPrizeSmallTextFont: table_text
    tournamentLobbyDetailsPaneDelegateTextFont: table_text

    // TournamentPrizeTab
    tournamentPrizeTabTotalPrizePoolTextFont: table_text
    tournamentPrizeTabTotalPrizePoolValueTextFont: table_text
    tournamentPrizeTabGuaranteedPrizePoolTextFont: table_text
    tournamentPrizeTabPrizePoolInfoDelegateTextFont: table_text
    tournamentPrizeTabDetailsDelegateNameTextFont: table_text
    tournamentPrizeTabDetailsDelegateValueTextFont: table_text
    tournamentPrizeTabPayoutsTextFont: table_text
    tournamentPrizeTabPlacesListDelegateTextFont: table_text

    // TournamentLobbyAboutDelegate
    tournamentAboutInfoDelegateTextFont: table_text
    tournamentAboutInfoDelegateValueFont: main_text
    tournamentAboutInfoDelegateToolTipTextFont: table_text
    tournamentAboutInfoDelegateToolTipContentItemTitleFont: text_29
    tournamentAboutInfoDelegateToolTipContentItemValueFont: text_29

    // ChatHeader
    chatHeaderSettingsButtonFont: main_text

    // TournamentLobbyForm
    tournamentLobbyFormTabButtonFont: header_text
    tournamentLobbyFormInfoFooterTextFont: text_31

    // EntryPasswordDialog
    entryPasswordTextFont: main_text

    // AccountInformationForm
    accountInformationNickNameTextFont: text_19
    accountInformationUserNameTextFont: main_text
    accountInformationTextDelegateFont: main_text

    // ChangeAddressForm
    changeAddressFormContactSupportTextFont: main_text

    // PersonalThemeMenuDialog
    personalThemeMenuDialogHeaderTextFont: medium

    // RerortBugForm
    reportBugFormHeaderFont: header_text

    // RerortBugDrawer
    reportBugDrawerHeaderFont: main_text

    // SmartFoldMainPanel
    smartFoldMainPanelTabButtonFont: header_text

    // SmartFoldPanel
    smartFoldPanelTitleFont: main_text
    smartFoldPanelPercentFont: main_text
    smartFoldPanelToolTipFont: table_sub

    // SmartFoldButton
    smartFoldButtonContentItemFont: medium

    // MysteryBountyRewardsForm
    mysteryBountyRewardsFormRibbonTextFont: text_35

    // MysteryBountyPhaseActivationInfoPanel
    mysteryBountyPhaseActivationInfoTotalPrizeFont: text_33
    mysteryBountyPhaseActivationInfoPrizeAmountFont: text_34
    mysteryBountyPhaseActivationInfoPrizeTextFont: text_35

    // MysteryBountyKnockoutInfoPanel
    mysteryBountyKnockoutInfoPanelPrizeTextFont: text_36

    // SoundsForm
    soundsFormIndividualHeaderFont: header_text

    // GamesList
    gamesListDelegateFont: main_text

    // TournamentLobbyAbout
    tournamentLobbyAboutIdTextFont: head_popup
    tournamentLobbyAboutInfoDelegateToolTipTextFont: sub_text
    tournamentLobbyAboutGameTypeTextFont: sub_text
    tournamentLobbyAboutCreatedByTextFont: sub_text

    // TournamentLobbyPrizePool
    tournamentLobbyPrizePoolTotalPrizeNameTextFont: sub_text
    tournamentLobbyPrizePoolTotalPrizeValueTextFont: main_text
    tournamentLobbyPrizePoolGuaranteedPrizeNameTextFont: sub_text
    tournamentLobbyPrizePoolGuaranteedPrizeValueTextFont: sub_text
    tournamentLobbyPrizePoolDetailsTextFont: sub_text
    tournamentLobbyPrizePoolToolTipPrizeNameTextFont: sub_text
    tournamentLobbyPrizePoolToolTipPrizeValueTextFont: sub_text
    tournamentLobbyPrizePoolMQTPrizePoolTextFont: text_1
    tournamentLobbyPrizePoolMQTPrizePoolValueTextFont: text_49
    tournamentLobbyPrizePoolMQTStageTextFont: text_1
    tournamentLobbyPrizePoolMQTStageNumberTextFont: text_1
    tournamentLobbyPrizePoolMQTInfoTextFont: main_text

    // TournamentLobbyPrizePoolDelegate
    tournamentLobbyPrizePoolDelegateTextFont: sub_text

    // TournamentLobbyState
    tournamentLobbyStateStatusTextFont: text_37
    tournamentLobbyStateStatusInfoDelegateTitleTextFont: sub_text
    tournamentLobbyStateStatusInfoDelegateValueTextFont: sub_text
    tournamentLobbyStateMultyPrizeNickNameTextFont: sub_text
    tournamentLobbyStateMultyPrizeTextFont: sub_text
    tournamentLobbyStateMultyPrizeBigTextFont: text_37

    // TournamentDetailsListDelegate
    tournamentDetailsListDelegateTitleTextFont: btn_text
    tournamentDetailsListDelegateValueTextFont: btn_text

    // TournamentLobbyPayouts
    tournamentLobbyPayoutsClueTextFont: sub_text
    tournamentLobbyPayoutsPlacesPaidTextFont: sub_text
    tournamentLobbyPayoutsToolTipTextFont: sub_text

    // StatsItemTableMenuForm
    statsItemTableMenuFormHeaderCellLabelFont: data_header

    // TournamentLobbyHeaderForm
    tournamentLobbyHeaderFormStateTextFont: text_38
    tournamentLobbyHeaderFormGameTypeTextFont: text_38
    tournamentLobbyHeaderFormStartDateTextFont: text_39
    tournamentLobbyHeaderFormTournamentPrizeTextFont: text_40

    // TournamentStatusTimeBar
    tournamentStatusTimeBarTimerTextFont: text_41

    // BaseHandsListDelegate
    baseHandsListDelegateGameLabelFont: table_text
    baseHandsListDelegateHandIdFont: table_text
    baseHandsListDelegateDateAndTimeFont: table_text
    baseHandsListDelegateResultFont: main_text

    // HistoryItemStub
    historyItemStubTextFont: main_text

    // HistoryItemListDelegate
    historyItemListDelegateNameLabelGameIdFont: text_42
    historyItemListDelegateDateAndTimeLabelFont: text_42
    historyItemListDelegateCombinationsTextFont: text_42
    historyItemListDelegateResultLabelFont: text_43

    // InfoTableMenuForm
    infoTableMenuFormTabButtonComponentFont: text_44

    // WaitingListItemTableMenuForm
    waitingListItemTableMenuFormStubFont: main_text

    // StatsItemTableMenuForm
    statsItemTableMenuFormStubFont: main_text

    // ObserversItemTableMenuForm
    observersItemTableMenuFormStubFont: main_text

    // PAvatarView
    avatarViewDefaultItemText: text_45

    // StakesFilterButton
    stakesFilterButtonText1Font: main_text
    stakesFilterButtonText2Font: table_text

    // PurchaseSuccessForm
    purchaseSuccessLabelTextFont: main_text
    purchaseSuccessDescriptionTextFont: main_text

    // MiniGamesForm
    miniGamesFormHeaderTitleFont: main_text

    // ApplicationLoaderForm
    applicationLoaderFormStatusTextFont: main_text

    // InsufficientFundsForm
    insufficientFundsFormTextFont: main_text

    // ResponsibleGamingCashGamesMaxLimits
    responsibleGamingCashGamesMaxLimitsLabelFont: main_text

    // TFALoginVerificationForm
    tfaLoginVerificationFormCommonTextFont: main_text
    tfaLoginVerificationFormTimerFont: btn_text

    // TimePickerHourCell
    timePickerHourCellDelegateTextValue: head_popup

    // TimePicker
    timePickerHeaderLabel: main_text

    // RakebackPane
    rakebackPaneToolTipFont: table_sub

    // TablesAdditionsDelegate
    tablesAdditionsDelegateTopTextFont: text_16
    tablesAdditionsDelegateBottomTextFont: text_16
    tablesAdditionsDelegateTimeTextFont: medium

    // TablesAdditionsButton
    tablesAdditionsButtonLabelFont: medium

    // TablesAdditionsPanel
    tablesAdditionsPanelJoinSimilarButtonTextFont: text_16

    // HotButtonContextMenuPanel
    hotButtonContextMenuPanelButtonsFont: medium

    // MessageBox
    messageBoxTextLabelFont: dialogFont
    messageBoxVersionTextFont: main_text

    // TermsOfUseAcceptanceForm
    termsOfUseAcceptanceFormHeaderTitleFont: headerDialogTitleFont
    termsOfUseAcceptanceFormContinueUsingLabelFont: main_text
    termsOfUseAcceptanceFormAgreeCheckBoxFont: main_text

    // InternalPushNotificationItem
    internalPushNotificationItemTitleFont: main_text
    internalPushNotificationItemTextFont: table_text

    // FastMessages
    fastMessagesButtonFont: medium

    // MyGamesCustomPeriodInfoTextFont
    myGamesCustomPeriodInfoTextFont: text_1

    // ResponsibleGamingLabel
    responsibleGamingLabelTextFont: main_text

    // JackpotRulesForm
    jackpotRulesFormHeaderTitleFont: small_title
    jackpotRulesFormHeaderPrizeFont: text_49
    jackpotRulesFormHeaderTabBarFont: btn_text
    jackpotRulesFormContentItemInfoPlateFont: btn_text

    // JackpotPagePayouts
    jackpotPagePayoutsDistributionsTitleFont: btn_text
    jackpotPagePayoutsDistributionsDelegateNameFont: main_text
    jackpotPagePayoutsDistributionsDelegateValueFont: main_text

    // JackpotCardCombination
    jackpotCardCombinationNameFont: text_16
    jackpotCardCombinationInfoPercentFont: main_text
    jackpotCardCombinationInfoAmountFont: btn_text

    // JackpotPageConditions
    jackpotPageConditionsTextFont: main_text

    // JackpotPageWinners
    jackpotPageWinnersDelegateNickFont: main_text
    jackpotPageWinnersDelegatePrizeFont: text_35
    jackpotPageWinnersDelegateDateFont: text_16

    // RectangularProgressBar
    rectangularProgressBarContentItemTextFont: medium

    // RectangularProgressBarFractionText
    rectangularProgressBarFractionTextNumeratorTextFont: main_text
    rectangularProgressBarFractionTextDenominatorTextFont: main_text

    // FractionText
    fractionTextNumeratorTextFont: main_text
    fractionTextDenominatorTextFont: main_text

    // TournamentDetailsPane
    tournamentDetailsPaneTournamentStatusTimeBarFont: text_37

    // ComboBoxLanguagesFlagOnly
    comboBoxLanguagesFlagOnlyFont: text_42

    // CircularProgressBar
    circularProgressBarFont: Qt.font({ family: main_font_family_2, pixelSize: 16, weight: Font.Bold, capitalization: Font.MixedCase })

    // RummyGameResultsDialog
    rummyGameResultsDialogNavigationBarLabelFont: head_popup
    rummyGameResultsDialogNavigationBarTextFont: text_1
    rummyGameResultsDialogCellItemTextFont: table_text

    // RummySplitPrizeForm
    rummySplitPrizeFormConfirmationTextFont: table_text
    rummySplitPrizeFormHeaderCellTextFont: table_text
    rummySplitPrizeFormCellItemTextFont: table_text
    rummySplitPrizeFormAvatarViewFont: Qt.font({ family: main_font_family_2, pixelSize: 26, weight: Font.Normal, capitalization: Font.MixedCase })

    // RummyGameResultsForm
    rummyGameResultsFormWildJokerCardLabelFont: header_text
    rummyGameResultsFormNextGameInfoLabelFont: table_text
    rummyGameResultsFormHeaderCellTextFont: table_text
    rummyGameResultsFormCellItemTextFont: text_1
    rummyGameResultsFormAvatarViewFont: Qt.font({ family: main_font_family_2, pixelSize: 26, weight: Font.Normal, capitalization: Font.MixedCase })

    // RummyPracticePointsForm
    rummyPracticePointsFormFont: main_text

    // SeatMenuPanel
    seatMenuPanelButtonFont: main_text

    // CutTheDeckForm
    cutTheDeckFormFont: main_text

    // AddonRebuyMenuForm
    addonRebuyMenuFormFont: table_text

    // TableJackpotPanel
    tableJackpotPanelTypeText: Qt.font({ family: main_font_family_1, pixelSize: 13.52, weight: Font.Normal, capitalization: Font.MixedCase })
    tableJackpotPanelVerticalTypeText: Qt.font({ family: main_font_family_1, pixelSize: 15.6, weight: Font.Normal, capitalization: Font.MixedCase })
    tableJackpotPanelAmountText: main_text
    tableJackpotPanelAmountValue: main_text
    tableJackpotPanelPrizeItemText: main_text
    tableJackpotPanelPrizeItemValue: Qt.font({ family: main_font_family_1, pixelSize: 30, weight: Font.Normal, capitalization: Font.MixedCase })
    tableJackpotPanelVerticalPrizeItemValue: Qt.font({ family: main_font_family_1, pixelSize: 40, weight: Font.Normal, capitalization: Font.MixedCase })

    // SquidResultsDelegate
    squidResultsDelegateTextFont: main_text

    // SquidResultsFormLayout
    squidResultsFormHeaderTextFont: text_50

    // LanguageSelectionForm
    languageSelectionFormLabelFont: main_text

    // LanguageSelectionDelegate
    languageSelectionDelegateFont: small_title
    languageSelectionDelegateSubLabelFont: medium

    // TournamentSharePrizeDecisionForm
    tournamentSharePrizeDecisionFormNameTextFont: text_49
    tournamentSharePrizeDecisionFormTotalPrizeTextFont: main_text
    tournamentSharePrizeDecisionFormYourPrizeTextFont: main_text
    tournamentSharePrizeDecisionFormPrizesTableHeaderFont: medium
    tournamentSharePrizeDecisionFormPrizesTableDelegateFont: main_text

    // NumPadDigitButton
    numPadDigitButtonFont: text_27

    // NumPadTextButton
    numPadTextButtonFont: btn_text

    // NumpadView
    numpadViewModeTextFont: small_title
    numpadViewErrorTextFont: main_text
}
