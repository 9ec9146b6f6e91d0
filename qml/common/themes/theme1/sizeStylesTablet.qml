import QtQuick

// Sizes of the tablet: the phone sizes with the tablet overrides and the names only tablet and
// desktop forms read. The desktop uses the same.
SizeStylesPhone {

    // PLobbyStatePanel
    activePlayersImageWidth: 16
    activePlayersImageHeight: 16
    activeTablesImageWidth: 16
    activeTablesImageHeight: 16
    activeTournamentsImageWidth: 16
    activeTournamentsImageHeight: 16
    timeImageWidth: 16
    timeImageHeight: 16

    // PProgressBar
    progressBarContentItemImplicitWidth: 300
    progressBarContentItemImplicitHeight: 4
    progressBarContentItemRectangleRadius: 2
    progressBarContentItemProgressBarImplicitWidth: 300
    progressBarContentItemProgressBarImplicitHeight: 4
    progressBarBackgroundImplicitWidth: 300
    progressBarBackgroundImplicitHeight: 4
    progressBarBackgroundHeight: 4
    progressBarBackgroundRadius: 2

    // PTextFieldBackground
    textFieldBackgroundImplicitHeight: 40

    // PItemDelegate
    itemDelegateSpacing: 10

    // PCheckDelegate
    checkDelegateSpacing: 10

    // PRadioDelegate
    radioDelegateSpacing: 10

    // PSwitchDelegate
    switchDelegateSpacing: 10

    // UserInfoBalance
    userInfoBalanceWidth: 132
    userInfoBalanceHeight: 26

    // UserInfoBalanceSwitchButton
    userInfoBalanceSwitchButtonLeftPaddingClosed: 4
    userInfoBalanceSwitchButtonIconWidthOpened: 24
    userInfoBalanceSwitchButtonIconWidthClosed: 24
    userInfoBalanceSwitchButtonIconHeightOpened: 24
    userInfoBalanceSwitchButtonIconHeightClosed: 24

    // UserInfoBalancePopup
    userInfoBalancePopupWidth: 181

    // UserInfoBalancePopupDelegate
    userInfoBalancePopupDelegateHeight: 40

    // PDialog
    dialogTopPadding: 32
    dialogBottomPadding: 32
    dialogLeftPadding: 32
    dialogRightPadding: 32

    // PDialogButtonBox
    dialogButtonBoxLeftPadding: 32
    dialogButtonBoxRightPadding: 32

    // HeaderDialog
    headerDialogLayoutColumnTopPadding: 32
    headerDialogLayoutColumnBottomPadding: 16
    headerDialogLayoutColumnLeftPadding: 32
    headerDialogLayoutColumnRightPadding: 32
    headerDialogLayoutColumnSpacing: 24
    headerDialogBackgroundGradientVerticalRadius: 40

    // PopoverHeader
    popoverHeaderTitleTopPadding: 14
    popoverHeaderTitleBottomPadding: 10
    popoverHeaderBackgroundImplicitHeight: 53

    // TournamentsDelegateButton
    tournamentsDelegateButtonTopPadding: 2
    tournamentsDelegateButtonBottomPadding: 2
    tournamentsDelegateButtonLeftPadding: 2
    tournamentsDelegateButtonRightPadding: 2
    tournamentsDelegateButtonSpacing: -1.0

    // JackpotTablePanel
    jackpotTablePanelBackgroundRadius: 16

    // BuyIn
    buyInRootLayoutLeftMargin: 32
    buyInRootLayoutRightMargin: 32
    buyInRootLayoutSpacing: 24
    buyInBonusUsageColumnSpacing: 16
    buyInBonusUsageRowLeftMargin: 11
    buyInBonusUsageRowRightMargin: 11
    buyInInfoLeftMargin: 12
    buyInInfoRightMargin: 12
    buyInInfoLayoutSpacing: 16
    buyInInfoBalancesLayoutSpacing: 8
    buyInAmountControlsRowSpacing: 8
    buyInAmountTextFieldWidth: 140
    buyInEntriesCountRowSpacing: 8
    buyInEntriesCountTextFieldWidth: 140
    buyInButtonBoxLeftPadding: 16
    buyInButtonBoxRightPadding: 16

    // ReturnMoney
    returnMoneySliderValueHorzPadding: 40

    // ChatTextField
    chatTextFieldLeftPadding: 4
    chatTextFieldRightPadding: 4

    // ChatTextFieldBackground
    chatTextFieldBackgroundTopPadding: 8
    chatTextFieldBackgroundBottomPadding: 8
    chatTextFieldBackgroundLeftPadding: 8
    chatTextFieldBackgroundRightPadding: 8
    chatTextFieldBackgroundRadius: 0

    // ChatTextFieldPane
    chatTextFieldPaneTopPadding: 0
    chatTextFieldPaneBottomPadding: 0
    chatTextFieldPaneLeftPadding: 0
    chatTextFieldPaneRightPadding: 0

    // Spins
    spinsListViewTopPadding: 45
    spinsListViewBottomPadding: 25
    spinsListViewLeftPadding: 87
    spinsListViewRightPadding: 87
    spinsViewSliderBackgroundWidth: 509
    spinsViewSliderBackgroundHeight: 49
    spinsViewSliderWidth: 272
    spinsViewSliderHeight: 37
    spinsListDelegateBackgroundImageSize: "180x204"

    // MyGames
    myGamesListViewSpacing: 2
    myGamesListViewHeaderHeight: 32

    // TournamentLobbyAboutInfoDelegate
    tournamentLobbyAboutInfoDelegateWidth: 140
    tournamentLobbyAboutInfoDelegateHeight: 57

    // PFullscreenDialogImpl
    fullscreenDialogBackgroundRadius: dialogBackgroundRadius
    fullscreenDialogBackgroundBorderWidth: dialogBackgroundBorderWidth

    // PersonalThemeMenuDialog
    personalThemeMenuDialogBackgroundRadius: 4
    personalThemeMenuDialogHeaderCloseButtonTopMargin: 4
    personalThemeMenuDialogHeaderCloseButtonRightMargin: 4
    personalThemeMenuDialogHeaderCloseButtonWidth: 16
    personalThemeMenuDialogHeaderCloseButtonHeight: 16
    personalThemeMenuDialogHeaderCloseButtonIconWidth: 14
    personalThemeMenuDialogHeaderCloseButtonIconHeight: 14

    // PersonalThemeMenuPanel
    personalThemeMenuPanelThemeItemBackgroundWidth: 24
    personalThemeMenuPanelThemeItemBackgroundHeight: 19
    personalThemeMenuPanelThemeItemFeltWidth: 28
    personalThemeMenuPanelThemeItemFeltHeight: 19

    // MysteryBountyRewardsForm
    mysteryBountyRewardsFormListOriginalWidth: 336

    // MysteryBountyPhaseActivationInfoPanel
    mysteryBountyPhaseActivationPanelSpriteFrameWidth: 297
    mysteryBountyPhaseActivationPanelSpriteFrameHeight: 297
    mysteryBountyPhaseActivationPanelTotalPrizeItemHeight: 32
    mysteryBountyPhaseActivationPanelPrizeExtraChestWidthRatio: 63 / 109
    mysteryBountyPhaseActivationPanelPrizeExtraChestHeightRatio: 54 / 95

    // MysteryBountyKnockoutInfoPanel
    mysteryBountyKnockoutInfoPanelSpriteFrameWidth: 297
    mysteryBountyKnockoutInfoPanelSpriteFrameHeight: 297

    // MyTablesPanel
    myTablesPanelWidth: 400

    // MyTablesListDelegate
    myTablesListDelegateLeftInset: 8
    myTablesListDelegateRightInset: 8
    myTablesListDelegateDividerSpacing: 4

    // MyTournamentsListDelegate
    myTournamentsListDelegateLeftInset: 6
    myTournamentsListDelegateRightInset: 8.

    // ColorCompoundComboBox
    colorCompoundComboBoxPopupTopPadding: 16
    colorCompoundComboBoxPopupBottomPadding: 16
    colorCompoundComboBoxPopupLeftPadding: 16
    colorCompoundComboBoxPopupRightPadding: 16

    // PlayerTableMenuForm
    playerTableMenuFormDrawerWidth: 225

    // PlayerSelectColorTableMenuForm
    playerSelectColorTableMenuFormContentColumnSpacing: -19.5
    playerSelectColorTableMenuFormPlayerNotesTextAreaBackgroundImplicitHeight: 51

    // PurchaseSuccessForm
    purchaseSuccessFormImplicitHeight: 477
    purchaseSuccessFormImplicitWidth: 400
    purchaseSuccessFormContentColumnSpacing: 24
    purchaseSuccessFormIconWidth: 180
    purchaseSuccessFormIconHeight: 206

    // InsufficientFundsForm
    insufficientFundsFormImplicitWidth: 350

    // LobbyUserInfo
    lobbyUserInfoChangeDisplayNameTopMargin: 1

    // TournamentRegistrationViewForm
    tournamentRegistrationViewFormTopPadding: 8
    tournamentRegistrationViewFormBottomPadding: 8
    tournamentRegistrationViewFormLeftPadding: 32
    tournamentRegistrationViewFormRightPadding: 32

    // TournamentRegistrationInitialItem
    tournamentRegistrationRadioButtonSpacing: 4

    // TournamentRegistrationDialog
    tournamentRegistrationDialogMinHeight: 416

    // TournamentTableInfoExtendedDrawer
    tournamentTableInfoExtendedDrawerImplicitWidth: 339

    // TournamentTableInfoExtendedForm
    tournamentTableInfoExtendedFormTopRowSpacing: 8
    tournamentTableInfoExtendedFormNextBreakRowSpacing: 8
    tournamentTableInfoExtendedFormSideColumnWidth: 70
    tournamentTableInfoExtendedPrizeInfoColumnSpacing: 2

    // TournamentRegistrationViewDefaultHeader
    tournamentRegistrationDefaultHeaderSize: "386x104"

    // TournamentRegistrationViewSpinsHeader
    tournamentRegistrationSpinsHeaderSize: "386x104"

    // TermsOfUseAcceptanceForm
    termsOfUseAcceptanceFormImplicitWidth: 450
    termsOfUseAcceptanceFormImplicitHeight: 432
    termsOfUseAcceptanceFormWebViewHeight: 165

    // DragDrawerHandle
    dragDrawerHandleBorderWidth: 1

    // MyGamesHandsDelegate
    myGamesHandsDelegatePlayerCardWidth: 32
    myGamesHandsDelegatePlayerCardHeight: 44
    myGamesHandsDelegateTableCardWidth: 32
    myGamesHandsDelegateTableCardHeight: 44
    myGamesHandsDelegateBackgroundClipRITWidth: 140
    myGamesHandsDelegateBackgroundClipRITHeight: 62
    myGamesHandsDelegateCardRepeaterLayoutRITSpacing: 1.8

    // MessagesListViewDelegate
    messagesListViewDelegateContainerBottomPaddingLast: 8

    // TableThemesPage
    tableThemesPagePreviewTable: "642x324"

    // PokerLobbyMainViewTabButton
    pokerLobbyMainViewTabButtonIconWidth: 28
    pokerLobbyMainViewTabButtonIconHeight: 28
    pokerLobbyMainViewTabButtonLeftPadding: 2
    pokerLobbyMainViewTabButtonRightPadding: 2

    // ResponsibleGamingLabel
    responsibleGamingLabelColumnSpacing: 16
    responsibleGamingLabelColumnTopPadding: 16
    responsibleGamingLabelColumnBottomPadding: 16
    responsibleGamingLabelColumnLeftPadding: 16
    responsibleGamingLabelColumnRightPadding: 16

    // LanguageSelectionDialog
    languageSelectionDialogWidth: 400
    languageSelectionDialogMaxHeight: 674
    languageSelectionDialogHeaderColumnBottomPadding: 24
    languageSelectionDialogHeaderColumnSpacing: 32

    // TournamentLobbyPrizePoolMQTItem
    tournamentLobbyPrizeMQTItemRootSpacing: 10
    tournamentLobbyPrizeMQTItemTopColumnSpacing: 5
    tournamentLobbyPrizeMQTItemPrizePoolTextColumnSpacing: 8

    // TournamentSharePrizeDecisionForm
    tournamentSharePrizeDecisionFormImplicitWidth: 552
    tournamentSharePrizeDecisionFormTopPadding: dialogTopPaddingHeader
    tournamentSharePrizeDecisionFormBottomPadding: dialogBottomPaddingButtonBox
    tournamentSharePrizeDecisionFormLeftPadding: dialogLeftPadding
    tournamentSharePrizeDecisionFormRightPadding: dialogRightPadding
    tournamentSharePrizeDecisionFormButtonBoxLeftPadding: dialogButtonBoxLeftPadding
    tournamentSharePrizeDecisionFormButtonBoxRightPadding: dialogButtonBoxRightPadding
    tournamentSharePrizeDecisionFormContentLeftMargin: 0
    tournamentSharePrizeDecisionFormContentRightMargin: 0
    tournamentSharePrizeDecisionFormContentSpacing: 24
    tournamentSharePrizeDecisionFormPrizesTableMaxHeight: 166.

    // Tablet values of the registration, table information, responsible-gaming, squid result and
    // prize pool forms
    popoverHeaderBackgroundBottomRectangleLeftMargin: 16
    popoverHeaderBackgroundBottomRectangleRightMargin: 16
    tournamentRegistrationInfoDelegateBaseInfoRowLeftPadding: 24
    tournamentRegistrationInfoDelegateBaseInfoRowRightPadding: 24
    tournamentRegistrationInfoDelegateSubItemsBlockLayoutLeftPadding: 24
    tournamentRegistrationInfoDelegateSubItemsBlockLayoutRightPadding: 24
    tournamentRegistrationInfoDelegateSubItemsBlockLayoutSpacing: 8
    tournamentRegistrationInfoDelegateInfoDelegateSpacing: 8
    costInfoRowRightMargin: 24
    costInfoRowLeftMargin: 24
    tournamentRegistrationColumnRightMargin: 0
    tournamentRegistrationColumnLeftMargin: 0
    tournamentRegistrationRadioButtonsColumnRightMargin: 0
    tournamentRegistrationRadioButtonsColumnLeftMargin: 0
    tournamentTableInfoExtendedFormTopRowTopPadding: 16
    tournamentTableInfoExtendedFormSecondRowTopPadding: 12
    tournamentTableInfoExtendedFormSecondRowBottomPadding: 8
    tournamentTableInfoExtendedFormLevelDetailsPaneTopPadding: 4
    tournamentTableInfoExtendedFormLevelDetailsPaneBottomPadding: 4
    tournamentTableInfoExtendedFormNextBreakRowBottomPadding: 12
    cardRadioButtonContentItemIndicatorRadius: 8
    cardRadioButtonContentItemIndicatorVertSpacing: 8
    cardRadioButtonContentItemIndicatorHorzSpacing: 8
    responsibleGamingTournamentsCustomRestrictionColumnSpacing: 24
    responsibleGamingTournamentsCustomRestrictionRowSpacing: 8
    responsibleGamingTournamentsCustomRestrictionTextFieldWidth: 140
    responsibleGamingTournamentsButtonsContentLeftMargin: 0
    responsibleGamingTournamentsButtonsContentRightMargin: 0
    responsibleGamingTournamentsRadioDelegateLeftPadding: 0
    responsibleGamingTournamentsRadioDelegateRightPadding: 0
    responsibleGamingTournamentsRadioDelegateTopPadding: 0
    responsibleGamingTournamentsRadioDelegateBottomPadding: 0
    responsibleGamingTournamentsRadioDelegateBackgroundImplicitHeight: 24
    squidResultsFormTopPadding: 8
    squidResultsFormHeaderTopPadding: 32
    squidResultsFormHeaderTextVerticalOffset: -9.5
    squidResultsFormListViewSpacing: 8
    squidResultsFormListViewDelegateLeftMargin: 24
    squidResultsFormListViewDelegateRightMargin: 24
    squidResultsFormButtonBoxLeftPadding: 82
    squidResultsFormButtonBoxRightPadding: 82
    tournamentLobbyPrizeMQTItemTopColumnTopPadding: 16
    tournamentLobbyPrizeMQTItemTopColumnBottomPadding: 7
    tournamentLobbyPrizeMQTItemSeparatorLeftMargin: 6
    tournamentLobbyPrizeMQTItemSeparatorRightMargin: 6
    tournamentLobbyPrizeMQTItemLeftMargin: 8
    tournamentLobbyPrizeMQTItemRightMargin: 8
}
