import QtQuick

// The font vocabulary of the user interface: every name declared, none bound.
// Values come from the theme instances (qml/common/themes/theme1).
QtObject {

    // Main font family
    property string main_font_family_1
    property string main_font_family_2

    // Customer main font family: reserved for skins
    property string customer_main_font_family_1
    property string customer_main_font_family_2
    property string customer_main_font_family_3
    property string customer_main_font_family_4
    property string customer_main_font_family_5

    // Numbered palette
    property font text_1
    property font text_2
    property font text_3
    property font text_4
    property font text_5
    property font text_6
    property font text_7
    property font text_8
    property font text_9
    property font text_10
    property font text_11
    property font text_12
    property font text_13
    property font text_14
    property font text_15
    property font text_16
    property font text_17
    property font text_18
    property font text_19
    property font text_20
    property font text_21
    property font text_22
    property font text_23
    property font text_24
    property font text_25
    property font text_26
    property font text_27
    property font text_28
    property font text_29
    property font text_30
    property font text_31
    property font text_32
    property font text_33
    property font text_34
    property font text_35
    property font text_36
    property font text_37
    property font text_38
    property font text_39
    property font text_40
    property font text_41
    property font text_42
    property font text_43
    property font text_44
    property font text_45
    property font text_46
    property font text_47
    property font text_48
    property font text_49
    property font text_50
    property font text_51

    // Customer palette: reserved for skins
    property font customer_text_1
    property font customer_text_2
    property font customer_text_3
    property font customer_text_4
    property font customer_text_5

    // Named palette
    property font head_popup
    property font header_text
    property font small_title
    property font main_text
    property font sub_text
    property font btn_text
    property font sub_btn_text
    property font data_header
    property font table_text
    property font table_sub
    property font label_text
    property font medium

    // PText
    property font textFont

    // PLabel
    property font labelFont

    // PButton
    property font buttonFont

    // PToolButton
    property font toolButtonFont

    // PTabButton
    property font tabButtonFont

    // PTabButtonHeader
    property font tabButtonHeaderFont

    // SideBarTabButton
    property font sideBarTabButtonFont

    // PLoginButton
    property font loginButtonFont

    // LobbyTabBarButton
    property font lobbyTabBarButtonFont

    // HomeChatButton
    property font homeChatButtonFont

    // TableChat
    property font tableChatTabButtonFont

    // CountIndicator
    property font countIndicatorTextFont

    // NavigationBar
    property font navigationBarTitleFont

    // HeaderPanel
    property font headerPanelTitleFont

    // PDialog
    property font dialogFont
    property font dialogHeaderTitleFont

    // TournamentResultWithPrizeForm
    property font tournamentResultWithPrizePlayerPlaceTextFont
    property font tournamentResultWithPrizeTournamentInfoTextFont
    property font tournamentResultWithPrizeSpecialPrizeTextFont

    // TournamentResultTitle
    property font tournamentResultWithPrizeTitleVFont
    property font tournamentResultWithPrizeTitleHFont
    property font tournamentResultWithoutPrizeTitleFont

    // TournamentResultPlayerPlaceText
    property font tournamentResultPlayerPlaceText1VFont
    property font tournamentResultPlayerPlaceText1HFont
    property font tournamentResultPlayerPlaceText2VPlace1Font
    property font tournamentResultPlayerPlaceText2HPlace1Font
    property font tournamentResultPlayerPlaceText2VPlace2Font
    property font tournamentResultPlayerPlaceText2HPlace2Font
    property font tournamentResultPlayerPlaceText2VPlace3Font
    property font tournamentResultPlayerPlaceText2HPlace3Font
    property font tournamentResultPlayerPlaceText2VFont
    property font tournamentResultPlayerPlaceText2HFont

    // TournamentResultPrizeText
    property font tournamentResultPrizeText1VFont
    property font tournamentResultPrizeText1HFont
    property font tournamentResultPrizeText2VFont
    property font tournamentResultPrizeText2HFont

    // TournamentResultText
    property font tournamentResultTextFont

    // FilterButton
    property font filterButtonFont

    // FiltersButton
    property font filtersButtonFont

    // PToolTip
    property font toolTipFont

    // LoginButtonsGap
    property font loginButtonsGapTextFont

    // LoginLabel
    property font loginLabelFont

    // PMenuItem
    property font menuItemFont

    // PItemDelegate
    property font itemDelegateFont

    // PCollapsibleItemDelegate
    property font collapsibleItemDelegateTextFont

    // MenuItemDelegate
    property font menuItemDelegateTextFont

    // MenuItemSmallDelegate
    property font menuItemSmallDelegateTextFont

    // PCheckDelegate
    property font checkDelegateFont

    // PRadioDelegate
    property font radioDelegateFont

    // PSwitchDelegate
    property font switchDelegateFont

    // TextDelegate
    property font textDelegateContentItemText1Font
    property font textDelegateContentItemText2Font

    // TextArrowDelegate
    property font textArrowDelegateContentItemText1Font
    property font textArrowDelegateContentItemText2Font
    property font textArrowDelegateContentItemPlaceholderText2Font
    property font textArrowDelegateContentItemTextFieldFont

    // TextArrowDelegate2
    property font textArrowDelegate2ContentItemText1Font
    property font textArrowDelegate2ContentItemText2Font

    // IconTextArrowDelegate
    property font iconTextArrowDelegateContentItemText1Font

    // TextFieldDelegate
    property font textFieldDelegateContentItemText1Font
    property font textFieldDelegateContentItemTextFieldFont

    // MyTablesListDelegate
    property font myTablesListDelegateContentItemText1Font

    // TableHeaderDelegate
    property font tableHeaderDelegateContentItemText1Font

    // PCheckBox
    property font checkBoxFont

    // PRadioButton
    property font radioButtonFont

    // PSwitch
    property font switchFont

    // PComboBox
    property font comboBoxFont
    property font comboBoxDelegateFont

    // PTextArea
    property font textAreaFont

    // PTextField
    property font textFieldFont

    // PTextFieldInfo
    property font textFieldInfoFont

    // PTextField (form title)
    property font formTitleFont

    // PErrorLabel
    property font errorLabelFont

    // GamesList
    property font gamesListTitleFont
    property font gamesListIfnoTitleFont
    property font gamesListIfnoValueFont

    // InfoBar
    property font infoBarTitleFont

    // CashGamesList
    property font cashGamesListGameTypeTagFont
    property font cashGamesListTableNameFont
    property font cashGamesListTableInfoFont

    // TournamentsDelegate
    property font tournamentsDelegateStatusTextFont
    property font tournamentsDelegateGameTypeTextFont
    property font tournamentsDelegateTournamentNameTextFont
    property font tournamentsDelegateInfoTextFont

    // FilterBarSwitchDelegate
    property font filterBarSwitchDelegateFont

    // LobbySpinsPanel
    property font lobbySpinsPanelSliderText

    // SpinsList
    property font spinsListLabelValueFont
    property font spinsListTitleNameFont
    property font spinsListSubtitleValueFont

    // SpinsDelegate
    property font spinsDelegateTextPrizeFont

    // BuyInPanelSliderValues
    property font buyInPanelSliderValues

    // FiltersCollapsedItem
    property font filtersCollapsedItemHeaderTitleFont

    // PLobbyStatePanel
    property font lobbyStatePanelFont

    // Stub
    property font stubStubTextFont

    // PageButtonBox
    property font pageButtonBoxBtnResetFont

    // InfoLabel
    property font infoLabelFont

    // NameLabel
    property font nameLabelFont

    // GameTypeLabel
    property font gameTypeLabelTextFont

    // MessagesListViewDelegate
    property font messagesListViewDelegateAuthorFont
    property font messagesListViewDelegateTimeFont
    property font messagesListViewDelegateMessageFont
    property font messagesListViewDelegateDummyAvatarTextFont

    // UserInfoName
    property font userInfoNameFont

    // UserInfoBalanceButton
    property font userInfoBalanceButtonFont

    // UserInfoBalanceSwitchButton
    property font userInfoBalanceSwitchButtonFont

    // UserInfoBalancePopupDelegate
    property font userInfoBalancePopupDelegateText1Font
    property font userInfoBalancePopupDelegateText2Font

    // Jackpot
    property font jackpotTextFont

    // BuyIn
    property font buyInInfoLabelTitleFont
    property font buyInInfoLabelValueFont
    property font buyInInfoBalancesLabelTitleFont
    property font buyInInfoBalancesLabelValueFont
    property font buyInButtonsFont

    // ReturnMoney
    property font returnMoneyInfoLabelTitleFont
    property font returnMoneyInfoLabelValueFont
    property font returnMoneyCheckBoxFont

    // MyGamesMyStatisticsListDelegate
    property font myGamesMyStatisticsListDelegateNameFont
    property font myGamesMyStatisticsListDelegateOptimalMeaningFont
    property font myGamesMyStatisticsListDelegateMeaningIndicatorFont

    // MyGamesBaseHandsListDelegate
    property font myGamesBaseHandsListDelegateGameLabelFont
    property font myGamesBaseHandsListDelegateHandIDFont
    property font myGamesBaseHandsListDelegateDateAndTimeFont
    property font myGamesBaseHandsListDelegateResultFont

    // MyGamesTournamentsDetailsForm
    property font myGamesTournamentsDetailsFormDetailFont

    // PJackpotPanel
    property font jackpotPanelJackpotTypeText1Font
    property font jackpotPanelJackpotTypeText2Font
    property font jackpotPanelAmountFont

    // PJackpotTablePanel
    property font jackpotTablePanelJackpotTypeText1Font
    property font jackpotTablePanelJackpotTypeText2Font
    property font jackpotTablePanelAmountFont

    // HeaderDialog
    property font headerDialogTitleFont

    // CompactHeaderDialog
    property font compactHeaderDialogTitleFont

    // PSettingsPopupHeader
    property font settingsPopupHeader

    // PopoverHeader
    property font popoverHeaderTitleFont

    // TableInfoItemsRepeater
    property font tableInfoItemCaptionTextFont
    property font tableInfoItemValueTextFont

    // PListViewBasedTableViewItemDelegateCell
    property font listViewBasedTableViewItemDelegateCellFont

    // AboutInfoBlockHeader
    property font aboutInfoBlockHeaderTitleTextFont

    // AboutForm
    property font aboutVersionLabelTextFont
    property font aboutCopyrightsTextFont
    property font aboutHelpFeedbackTextFont
    property font aboutCertificatesTextFont
    property font aboutFollowUsTextFont

    // CashTablesDelegateButton
    property font cashTablesDelegateButtonTextFont
    property font cashTablesDelegateButtonText2Font

    // TournamentsDelegateButton
    property font tournamentsDelegateButtonTextFont
    property font tournamentsDelegateButtonText2Font

    // TableAnnouncements
    property font tableAnnouncementsMessageTextFont

    // RunItTwice
    property font runItTwiceOutsTextLabel
    property font runItTwiceOutsTextValue
    property font runItTwiceTimeoutTextLabel
    property font runItTwiceTimeoutTextValue
    property font runItTwiceDeskCardsLabel
    property font runItTwicePotTextLabel
    property font runItTwicePotTextValue
    property font runItTwiceClientHeaderLabel
    property font runItTwiceClientNameLabel
    property font runItTwiceClientChance
    property font runItTwiceEnemyHeaderLabel
    property font runItTwiceEnemyNameLabel
    property font runItTwiceEnemyChanceLabel
    property font runItTwiceEachWinGetOfPotTextLabel

    // All-In Insurance
    property font insuranceMainPotTextLabel
    property font insuranceMainPotTextValue
    property font insuranceInvestmentTextLabel
    property font insuranceInvestmentTextValue
    property font insuranceYourHeaderTextLabel
    property font insuranceYourNameTextLabel
    property font insuranceYourChanceLabel
    property font insuranceClientHeaderTextLabel
    property font insuranceClientNameTextLabel
    property font insuranceClientChanceTextLabel
    property font insuranceOutsOddsTextLabel
    property font insuranceDeskCardsLabel
    property font insuranceTimerFont
    property font insuranceSettingsButtonsFont
    property font insuranceEventButtonsFont
    property font insuranceMandatoryLabelFont

    // Responsible Gaming
    property font responsibleGamingCommonText
    property font responsibleGamingCheckBoxTextFont

    // ResponsibleGamingTournamentsPage
    property font responsibleGamingTournamnetsRadioHeaderLabel

    // ResponsibleGamingExcludePage
    property font responsibleGamingWriteAtSupportTextFont
    property font responsibleGamingEmailSupportTextFont

    // MyTournamentsPanel
    property font delegateTournamentName
    property font delegateTournamentTime
    property font delegateTournamentBuyInTextParts

    // CashierButton
    property font cashierButtonLabel

    // TournamentLobby
    property font tournamentLobbPlayersButtonFont
    property font tournamentLobbPlayersButtonFontHovered

    // Tournament Registration
    property font tournamentRegistrationTitleNameText
    property font tournamentRegistrationHeaderInfoText
    property font tournamentRegistrationDelegateText
    property font tournamentRegistrationRadioButtonsText
    property font tournamentRegistrationTitleSpinsText

    // TournamentAddonRebuyToolTip
    property font rebuyAddonLabelFont
    property font rebuyAddonValueFont

    // DataPicker
    property font dataPickerLabelYearsCellFont
    property font dataPickerLabelDayCellFont
    property font dataPickerLabelWeekCellFont
    property font dataPickerMonthLabelStartDateFont
    property font dataPickerDelegateCellTextFont
    property font dataPickerMonthLabelEndFont
    property font dataPickerDelegateCellTextEndFont

    // LoginPanel
    property font loginPanelButton
    property font loginPanelRememberCheckBoxFont
    property font loginPanelRestoreTextFont
    property font loginPanelDontHaveTextFont
    property font loginPanelSignUpTextFont
    property font loginPanelTitleTextFont

    // TableArrangementsItemDelegate
    property font tableArrangementsItemDelegateFont

    // TableJackpotWinningForm
    property font tableJackpotWinningJackpotAmountTextFont
    property font tableJackpotWinningJackpotAmountValueFont
    property font tableJackpotWinningPrizeTextFont
    property font tableJackpotWinningPrizeValueFont

    // TournamentLobbyCollapsingItem
    property font tournamentLobbyCollapsingItemTitleTextFont

    // TournamentLobbyLevelDetailsPane
    property font tournamentLobbyLevelDetailsPaneTextFont
    property font tournamentLobbyLevelDetailsNextLvlTimerTextFont

    // TournamentLobbyCompletedDetailsPane
    property font tournamentLobbyDetailsPaneWinnerInfoPrizeBigTextFont
    property font tournamentLobbyDetailsPaneWinnerInfoPrizeSmallTextFont
    property font tournamentLobbyDetailsPaneDelegateTextFont

    // TournamentPrizeTab
    property font tournamentPrizeTabTotalPrizePoolTextFont
    property font tournamentPrizeTabTotalPrizePoolValueTextFont
    property font tournamentPrizeTabGuaranteedPrizePoolTextFont
    property font tournamentPrizeTabPrizePoolInfoDelegateTextFont
    property font tournamentPrizeTabDetailsDelegateNameTextFont
    property font tournamentPrizeTabDetailsDelegateValueTextFont
    property font tournamentPrizeTabPayoutsTextFont
    property font tournamentPrizeTabPlacesListDelegateTextFont

    // TournamentLobbyAboutDelegate
    property font tournamentAboutInfoDelegateTextFont
    property font tournamentAboutInfoDelegateValueFont
    property font tournamentAboutInfoDelegateToolTipTextFont
    property font tournamentAboutInfoDelegateToolTipContentItemTitleFont
    property font tournamentAboutInfoDelegateToolTipContentItemValueFont

    // ChatHeader
    property font chatHeaderSettingsButtonFont

    // TournamentLobbyForm
    property font tournamentLobbyFormTabButtonFont
    property font tournamentLobbyFormInfoFooterTextFont

    // DesktopSettingsForm
    property font desktopSettingsFormHeaderLabelFont
    property font desktopSettingsFormLabelFont

    // PanelPageSoundSettingsForm
    property font panelPageSoundSettingsFormLabelFont

    // PanelPageTableThemesForm
    property font panelPageTableThemesFormTabButtonFont

    // PanelPageRatesSlider
    property font panelPageRatesSliderFormButtonsLabelTextFont
    property font panelPageRatesSliderFormChapterLabelTextFont

    // EntryPasswordDialog
    property font entryPasswordTextFont

    // AccountInformationForm
    property font accountInformationNickNameTextFont
    property font accountInformationUserNameTextFont
    property font accountInformationTextDelegateFont

    // ChangeAddressForm
    property font changeAddressFormContactSupportTextFont

    // PokerLobbyCashTableDetailsView
    property font pokerLobbyCashTableDetailsViewTitleFont

    // PersonalThemeMenuDialog
    property font personalThemeMenuDialogHeaderTextFont

    // TournamentDetailsPane
    property font tournamentDetailsPaneNameLabelFont
    property font tournamentDetailsPaneTypeLabelFont
    property font tournamentDetailsPaneStateTextFont
    property font tournamentDetailsPaneInfoRowTextFont

    // RerortBugForm
    property font reportBugFormHeaderFont

    // RerortBugDrawer
    property font reportBugDrawerHeaderFont

    // SmartFoldMainPanel
    property font smartFoldMainPanelTabButtonFont

    // SmartFoldPanel
    property font smartFoldPanelTitleFont
    property font smartFoldPanelPercentFont
    property font smartFoldPanelToolTipFont

    // SmartFoldButton
    property font smartFoldButtonContentItemFont

    // MysteryBountyRewardsForm
    property font mysteryBountyRewardsFormRibbonTextFont

    // MysteryBountyPhaseActivationInfoPanel
    property font mysteryBountyPhaseActivationInfoTotalPrizeFont
    property font mysteryBountyPhaseActivationInfoPrizeAmountFont
    property font mysteryBountyPhaseActivationInfoPrizeTextFont

    // MysteryBountyKnockoutInfoPanel
    property font mysteryBountyKnockoutInfoPanelPrizeTextFont

    // SoundsForm
    property font soundsFormIndividualHeaderFont

    // DownloadHistoryForm
    property font downloadHistoryFormKeepTextFont
    property font downloadHistorySaveHistoryCheckBoxFont

    // GamesList
    property font gamesListDelegateFont

    // TournamentLobbyAbout
    property font tournamentLobbyAboutIdTextFont
    property font tournamentLobbyAboutInfoDelegateToolTipTextFont
    property font tournamentLobbyAboutGameTypeTextFont
    property font tournamentLobbyAboutCreatedByTextFont

    // TournamentLobbyPrizePool
    property font tournamentLobbyPrizePoolTotalPrizeNameTextFont
    property font tournamentLobbyPrizePoolTotalPrizeValueTextFont
    property font tournamentLobbyPrizePoolGuaranteedPrizeNameTextFont
    property font tournamentLobbyPrizePoolGuaranteedPrizeValueTextFont
    property font tournamentLobbyPrizePoolDetailsTextFont
    property font tournamentLobbyPrizePoolToolTipPrizeNameTextFont
    property font tournamentLobbyPrizePoolToolTipPrizeValueTextFont
    property font tournamentLobbyPrizePoolMQTPrizePoolTextFont
    property font tournamentLobbyPrizePoolMQTPrizePoolValueTextFont
    property font tournamentLobbyPrizePoolMQTStageTextFont
    property font tournamentLobbyPrizePoolMQTStageNumberTextFont
    property font tournamentLobbyPrizePoolMQTInfoTextFont

    // TournamentLobbyPrizePoolDelegate
    property font tournamentLobbyPrizePoolDelegateTextFont

    // TournamentLobbyState
    property font tournamentLobbyStateStatusTextFont
    property font tournamentLobbyStateStatusInfoDelegateTitleTextFont
    property font tournamentLobbyStateStatusInfoDelegateValueTextFont
    property font tournamentLobbyStateMultyPrizeNickNameTextFont
    property font tournamentLobbyStateMultyPrizeTextFont
    property font tournamentLobbyStateMultyPrizeBigTextFont

    // TournamentDetailsListDelegate
    property font tournamentDetailsListDelegateTitleTextFont
    property font tournamentDetailsListDelegateValueTextFont

    // TournamentLobbyPayouts
    property font tournamentLobbyPayoutsClueTextFont
    property font tournamentLobbyPayoutsPlacesPaidTextFont
    property font tournamentLobbyPayoutsToolTipTextFont

    // StatsItemTableMenuForm
    property font statsItemTableMenuFormHeaderCellLabelFont

    // TournamentLobbyHeaderForm
    property font tournamentLobbyHeaderFormStateTextFont
    property font tournamentLobbyHeaderFormGameTypeTextFont
    property font tournamentLobbyHeaderFormStartDateTextFont
    property font tournamentLobbyHeaderFormTournamentPrizeTextFont

    // TournamentStatusTimeBar
    property font tournamentStatusTimeBarTimerTextFont

    // ResponsibleGamingForm
    property font responsibleGamingFormHeaderPagesLabelFont

    // TablePreviewBasePanel
    property font tablePreviewBasePanelValueTextFont

    // BaseHandsListDelegate
    property font baseHandsListDelegateGameLabelFont
    property font baseHandsListDelegateHandIdFont
    property font baseHandsListDelegateDateAndTimeFont
    property font baseHandsListDelegateResultFont

    // HistoryItemStub
    property font historyItemStubTextFont

    // HistoryItemListDelegate
    property font historyItemListDelegateNameLabelGameIdFont
    property font historyItemListDelegateDateAndTimeLabelFont
    property font historyItemListDelegateCombinationsTextFont
    property font historyItemListDelegateResultLabelFont

    // InfoTableMenuForm
    property font infoTableMenuFormTabButtonComponentFont

    // WaitingListItemTableMenuForm
    property font waitingListItemTableMenuFormStubFont

    // StatsItemTableMenuForm
    property font statsItemTableMenuFormStubFont

    // ObserversItemTableMenuForm
    property font observersItemTableMenuFormStubFont

    // PAvatarView
    property font avatarViewDefaultItemText

    // StakesFilterButton
    property font stakesFilterButtonText1Font
    property font stakesFilterButtonText2Font

    // PurchaseSuccessForm
    property font purchaseSuccessLabelTextFont
    property font purchaseSuccessDescriptionTextFont

    // MiniGamesForm
    property font miniGamesFormHeaderTitleFont

    // PokerLobbyCashTablePreviewAndPlayesTabbedView
    property font pokerLobbyCashTableDetailsTabButtonFont

    // ApplicationLoaderForm
    property font applicationLoaderFormStatusTextFont

    // InsufficientFundsForm
    property font insufficientFundsFormTextFont

    // ResponsibleGamingCashGamesMaxLimits
    property font responsibleGamingCashGamesMaxLimitsLabelFont

    // PokerLobbyMainViewTabButton
    property font pokerLobbyMainViewTabButtonFont

    // MyGamesLobbyPageTabButton
    property font myGamesLobbyPageTabButtonTabButtonFont

    // TFALoginVerificationForm
    property font tfaLoginVerificationFormCommonTextFont
    property font tfaLoginVerificationFormTimerFont

    // FilterBarComboBoxDelegate
    property font filterBarComboBoxDelegateText2Font

    // TimePickerHourCell
    property font timePickerHourCellDelegateTextValue

    // TimePicker
    property font timePickerHeaderLabel

    // RakebackPane
    property font rakebackPaneToolTipFont

    // TablesAdditionsDelegate
    property font tablesAdditionsDelegateTopTextFont
    property font tablesAdditionsDelegateBottomTextFont
    property font tablesAdditionsDelegateTimeTextFont

    // TablesAdditionsButton
    property font tablesAdditionsButtonLabelFont

    // TablesAdditionsPanel
    property font tablesAdditionsPanelJoinSimilarButtonTextFont

    // HotButtonContextMenuPanel
    property font hotButtonContextMenuPanelButtonsFont

    // MessageBox
    property font messageBoxTextLabelFont
    property font messageBoxVersionTextFont

    // TermsOfUseAcceptanceForm
    property font termsOfUseAcceptanceFormHeaderTitleFont
    property font termsOfUseAcceptanceFormContinueUsingLabelFont
    property font termsOfUseAcceptanceFormAgreeCheckBoxFont

    // InternalPushNotificationItem
    property font internalPushNotificationItemTitleFont
    property font internalPushNotificationItemTextFont

    // FastMessages
    property font fastMessagesButtonFont

    // MyGamesCustomPeriodInfoTextFont
    property font myGamesCustomPeriodInfoTextFont

    // ResponsibleGamingLabel
    property font responsibleGamingLabelTextFont

    // LobbyMiniGamesPanel
    property font lobbyMiniGamesPanelButtonCaptionTextFont

    // LobbyFooter
    property font lobbyFooterVersionTextFont

    // JackpotRulesForm
    property font jackpotRulesFormHeaderTitleFont
    property font jackpotRulesFormHeaderPrizeFont
    property font jackpotRulesFormHeaderTabBarFont
    property font jackpotRulesFormContentItemInfoPlateFont

    // JackpotPagePayouts
    property font jackpotPagePayoutsDistributionsTitleFont
    property font jackpotPagePayoutsDistributionsDelegateNameFont
    property font jackpotPagePayoutsDistributionsDelegateValueFont

    // JackpotCardCombination
    property font jackpotCardCombinationNameFont
    property font jackpotCardCombinationInfoPercentFont
    property font jackpotCardCombinationInfoAmountFont

    // JackpotPageConditions
    property font jackpotPageConditionsTextFont

    // JackpotPageWinners
    property font jackpotPageWinnersDelegateNickFont
    property font jackpotPageWinnersDelegatePrizeFont
    property font jackpotPageWinnersDelegateDateFont

    // RectangularProgressBar
    property font rectangularProgressBarContentItemTextFont

    // RectangularProgressBarFractionText
    property font rectangularProgressBarFractionTextNumeratorTextFont
    property font rectangularProgressBarFractionTextDenominatorTextFont

    // FractionText
    property font fractionTextNumeratorTextFont
    property font fractionTextDenominatorTextFont

    // TextWithComboBoxRow
    property font textWithComboBoxRowTitleFont

    // TextWithTextFieldRow
    property font textWithTextFieldRowTitleFont

    // LobbyFooterButton
    property font lobbyFooterButtonFont

    // PokerLobbySpinsTopWinnersView
    property font pokerLobbySpinsTopWinnersViewTitleFont

    // TournamentLobbyButtonsBox
    property font tournamentLobbyButtonsBoxUnregisterDisabledPeriodTextFont

    // TournamentLobbyInfo
    property font tournamentLobbyInfoStatusTournamentLobbyTextFont
    property font tournamentLobbyInfoTournamentInfoNameFont
    property font tournamentLobbyInfoTournamentInfoValueFont

    // TournamentLobbyPlayersTablesContainer
    property font tournamentLobbyPlayersTablesContainerStatusTournamentTextFont
    property font tournamentLobbyPlayersTablesContainerTournamentInfoNameFont
    property font tournamentLobbyPlayersTablesContainerTournamentInfoValueFont

    // TournamentLobbyPrizeInfo
    property font tournamentLobbyPrizeInfoNameColumnTextFont
    property font tournamentLobbyPrizeInfoValueColumnTextFont

    // TournamentDetailsPane
    property font tournamentDetailsPaneTournamentStatusTimeBarFont

    // ComboBoxLanguagesFlagOnly
    property font comboBoxLanguagesFlagOnlyFont

    // CircularProgressBar
    property font circularProgressBarFont

    // RummyGameResultsDialog
    property font rummyGameResultsDialogNavigationBarLabelFont
    property font rummyGameResultsDialogNavigationBarTextFont
    property font rummyGameResultsDialogCellItemTextFont

    // RummySplitPrizeForm
    property font rummySplitPrizeFormConfirmationTextFont
    property font rummySplitPrizeFormHeaderCellTextFont
    property font rummySplitPrizeFormCellItemTextFont
    property font rummySplitPrizeFormAvatarViewFont

    // RummyGameResultsForm
    property font rummyGameResultsFormWildJokerCardLabelFont
    property font rummyGameResultsFormNextGameInfoLabelFont
    property font rummyGameResultsFormHeaderCellTextFont
    property font rummyGameResultsFormCellItemTextFont
    property font rummyGameResultsFormAvatarViewFont

    // RummyPracticePointsForm
    property font rummyPracticePointsFormFont

    // RummyGameResultsDialog
    property font rummyGameResultsDialogFont

    // RummySplitPrizeDialog
    property font rummySplitPrizeDialogFont

    // SeatMenuPanel
    property font seatMenuPanelButtonFont

    // CutTheDeckForm
    property font cutTheDeckFormFont

    // AddonRebuyMenuForm
    property font addonRebuyMenuFormFont

    // TableJackpotPanel
    property font tableJackpotPanelTypeText
    property font tableJackpotPanelVerticalTypeText
    property font tableJackpotPanelAmountText
    property font tableJackpotPanelAmountValue
    property font tableJackpotPanelPrizeItemText
    property font tableJackpotPanelPrizeItemValue
    property font tableJackpotPanelVerticalPrizeItemValue

    // SquidResultsDelegate
    property font squidResultsDelegateTextFont

    // SquidResultsFormLayout
    property font squidResultsFormHeaderTextFont

    // LanguageSelectionForm
    property font languageSelectionFormLabelFont

    // LanguageSelectionDelegate
    property font languageSelectionDelegateFont
    property font languageSelectionDelegateSubLabelFont

    // TournamentSharePrizeDecisionForm
    property font tournamentSharePrizeDecisionFormNameTextFont
    property font tournamentSharePrizeDecisionFormTotalPrizeTextFont
    property font tournamentSharePrizeDecisionFormYourPrizeTextFont
    property font tournamentSharePrizeDecisionFormPrizesTableHeaderFont
    property font tournamentSharePrizeDecisionFormPrizesTableDelegateFont

    // NumPadDigitButton
    property font numPadDigitButtonFont

    // NumPadTextButton
    property font numPadTextButtonFont

    // NumpadView
    property font numpadViewModeTextFont
    property font numpadViewErrorTextFont
}
