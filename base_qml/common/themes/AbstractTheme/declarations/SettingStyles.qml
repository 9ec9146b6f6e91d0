import QtQuick

// The non-colour, non-size choices of the controls and forms: opacities per state, text
// alignment, eliding, wrapping, capitalisation and the switches that differ between idioms.
// Declared without values; the theme instances (qml/common/themes/theme1) give them.
QtObject {

    // PButton
    property real buttonOpacity
    property real buttonOpacityHovered
    property real buttonOpacityPressed
    property real buttonOpacityActiveFocus
    property real buttonOpacityDisabled
    property bool buttonUseIconType
    property real buttonIconOpacity
    property real buttonIconOpacityHovered
    property real buttonIconOpacityPressed
    property real buttonIconOpacityActiveFocus
    property real buttonIconOpacityDisabled
    property int buttonAlignment
    property int buttonTextHorizontalAlignment
    property int buttonTextVerticalAlignment
    property int buttonElide
    property int buttonWrapMode
    property int buttonLineHeightMode
    property int buttonMaximumLineCount
    property int buttonFontSizeMode
    property int buttonRoundingIconCoordinatesMethod
    property real buttonBackgroundOpacity
    property real buttonBackgroundOpacityDisabled

    // FilterButton
    property bool filterButtonUseIconFilterButton
    property bool filterButtonUseChangeContentItemColorChecked

    // PButtonWithIcon
    property bool buttonWithIconUseIconType
    property real buttonWithIconIconOpacity
    property real buttonWithIconIconOpacityHovered
    property real buttonWithIconIconOpacityPressed
    property real buttonWithIconIconOpacityActiveFocus
    property real buttonWithIconIconOpacityDisabled

    // PTextField, placeholder
    property int textFieldPlaceholderTextHorizontalAlignment
    property int textFieldPlaceholderTextVerticalAlignment
    property int textFieldPlaceholderTextElide
    property int textFieldPlaceholderTextWrapMode
    property int textFieldPlaceholderTextLineHeightMode
    property int textFieldPlaceholderTextMaximumLineCount
    property int textFieldPlaceholderTextFontSizeMode
    property string textFieldPasswordCharacter
    property real textFieldLabelScale
    property real textFieldLabelScaleActiveFocus
    property int textFieldLabelHorizontalAlignment
    property int textFieldLabelVerticalAlignment
    property int textFieldLabelElide
    property int textFieldLabelWrapMode
    property int textFieldLabelLineHeightMode
    property int textFieldLabelMaximumLineCount
    property int textFieldLabelFontSizeMode
    property int textFieldLabelTransformOrigin

    // PTextFieldInfo
    property int textFieldInfoHorizontalAlignment
    property int textFieldInfoVerticalAlignment
    property int textFieldInfoElide
    property int textFieldInfoWrapMode
    property int textFieldInfoLineHeightMode
    property int textFieldInfoMaximumLineCount
    property int textFieldInfoFontSizeMode

    // CompoundTextFieldButton
    property real compoundTextFieldButtonIconOpacity
    property real compoundTextFieldButtonIconOpacityHovered
    property real compoundTextFieldButtonIconOpacityPressed
    property real compoundTextFieldButtonIconOpacityActiveFocus
    property real compoundTextFieldButtonIconOpacityDisabled

    // PToolBar
    property bool toolBarUseImageBackground
    property bool toolBarUseBackgroundShadow

    // PTabButton
    property real tabButtonIconOpacity
    property real tabButtonIconOpacityHovered
    property real tabButtonIconOpacityPressed
    property real tabButtonIconOpacityChecked
    property real tabButtonIconOpacityDisabled
    property real tabButtonIconOpacityCheckedDisabled
    property int tabButtonAlignment
    property int tabButtonTextHorizontalAlignment
    property int tabButtonTextVerticalAlignment
    property int tabButtonElide
    property int tabButtonWrapMode
    property int tabButtonLineHeightMode
    property int tabButtonMaximumLineCount
    property int tabButtonFontSizeMode
    property int tabButtonRoundingIconCoordinatesMethod

    // SideBar
    property bool sideBarClip
    property int sideBarTabButtonAlignment
    property int sideBarTabButtonTextHorizontalAlignment
    property int sideBarTabButtonTextVerticalAlignment
    property int sideBarTabButtonElide
    property int sideBarTabButtonWrapMode
    property int sideBarTabButtonLineHeightMode
    property int sideBarTabButtonMaximumLineCount
    property int sideBarTabButtonFontSizeMode
    property int sideBarTabButtonRoundingIconCoordinatesMethod

    // PCheckBox, PRadioButton and PSwitch (the same values for the prefixes
    property real checkBoxOpacity
    property real checkBoxOpacityDisabled
    property int checkBoxTextHorizontalAlignment
    property int checkBoxTextVerticalAlignment
    property int checkBoxElide
    property int checkBoxWrapMode
    property int checkBoxLineHeightMode
    property int checkBoxMaximumLineCount
    property int checkBoxFontSizeMode
    property real radioButtonOpacity
    property real radioButtonOpacityDisabled
    property int radioButtonTextHorizontalAlignment
    property int radioButtonTextVerticalAlignment
    property int radioButtonElide
    property int radioButtonWrapMode
    property int radioButtonLineHeightMode
    property int radioButtonMaximumLineCount
    property int radioButtonFontSizeMode
    property real switchOpacity
    property real switchOpacityDisabled
    property int switchTextHorizontalAlignment
    property int switchTextVerticalAlignment
    property int switchElide
    property int switchWrapMode
    property int switchLineHeightMode
    property int switchMaximumLineCount
    property int switchFontSizeMode

    // PDialog and HeaderDialog titles (the same values for the prefixes
    property int dialogHeaderTitleFontCapitalization
    property int dialogHeaderTitleHorizontalAlignment
    property int dialogHeaderTitleVerticalAlignment
    property int dialogHeaderTitleElide
    property int dialogHeaderTitleWrapMode
    property int dialogHeaderTitleLineHeightMode
    property int dialogHeaderTitleMaximumLineCount
    property int dialogHeaderTitleFontSizeMode
    property int headerDialogTitleFontCapitalization
    property int headerDialogTitleHorizontalAlignment
    property int headerDialogTitleVerticalAlignment
    property int headerDialogTitleElide
    property int headerDialogTitleWrapMode
    property int headerDialogTitleLineHeightMode
    property int headerDialogTitleMaximumLineCount
    property int headerDialogTitleFontSizeMode
    property bool headerDialogBackgroundRectangleClip
    property bool headerDialogUseBackgroundImage

    // CompactHeaderDialog
    property var compactHeaderDialogTitleFontCapitalization
    property int compactHeaderDialogTitleHorizontalAlignment
    property int compactHeaderDialogTitleVerticalAlignment
    property int compactHeaderDialogTitleElide
    property int compactHeaderDialogTitleWrapMode
    property int compactHeaderDialogTitleLineHeightMode
    property int compactHeaderDialogTitleMaximumLineCount
    property int compactHeaderDialogTitleFontSizeMode
    property bool compactHeaderDialogBackgroundRectangleClip

    // NavigationBar
    property int navigationBarTitleFontCapitalization

    // HeaderPanel
    property bool headerPanelCenterTitle
    property int headerPanelTitleFontCapitalization
    property int headerPanelTitleVerticalAlignment
    property int headerPanelTitleElide
    property int headerPanelTitleWrapMode
    property int headerPanelTitleMaximumLineCount

    // PopoverHeader
    property bool popoverHeaderBackgroundTopRectangleVisible
    property string popoverHeaderCloseButtonType

    // TextFieldWithButtonButton
    property bool textFieldWithButtonButtonUseIcon1
    property real textFieldWithButtonButtonOpacity
    property real textFieldWithButtonButtonOpacityDisabled

    // ChatButton
    property real chatButtonOpacity
    property real chatButtonOpacityDisabled
    property bool chatTextFieldSeparatorHorizontal
    property bool progressBarContentItemRectangleHasMask

    // PMenuItem
    property real menuItemOpacity
    property real menuItemOpacityHovered
    property real menuItemOpacityPressed
    property real menuItemOpacityHighlighted
    property real menuItemOpacityDisabled
    property real menuItemArrowOpacity
    property real menuItemArrowOpacityHovered
    property real menuItemArrowOpacityPressed
    property real menuItemArrowOpacityHighlighted
    property real menuItemArrowOpacityDisabled
    property bool menuItemUseArrowType
    property real menuItemIconOpacity
    property real menuItemIconOpacityHovered
    property real menuItemIconOpacityPressed
    property real menuItemIconOpacityHighlighted
    property real menuItemIconOpacityDisabled
    property int menuItemAlignment
    property int menuItemTextHorizontalAlignment
    property int menuItemTextVerticalAlignment
    property int menuItemElide
    property int menuItemWrapMode
    property int menuItemLineHeightMode
    property int menuItemMaximumLineCount
    property int menuItemFontSizeMode
    property int menuItemRoundingIconCoordinatesMethod

    // PComboBox: delegate
    property int comboBoxDelegateWrapMode
    property int comboBoxDelegateLineHeightMode
    property int comboBoxDelegateMaximumLineCount
    property int comboBoxDelegateFontSizeMode
    property real comboBoxIndicatorOpacity
    property real comboBoxIndicatorOpacityHovered
    property real comboBoxIndicatorOpacityPressed
    property real comboBoxIndicatorOpacityActiveFocus
    property real comboBoxIndicatorOpacityDisabled
    property real comboBoxIndicatorOpacityPopup
    property real comboBoxIndicatorOpacityPopupHovered
    property real comboBoxIndicatorOpacityPopupPressed
    property real comboBoxIndicatorOpacityPopupActiveFocus
    property real comboBoxIndicatorOpacityPopupDisabled
    property bool comboBoxUseIndicatorType
    property int comboBoxContentItemHorizontalAlignment
    property int comboBoxContentItemVerticalAlignment
    property int comboBoxElide
    property int comboBoxWrapMode

    // MyTablesListDelegate
    property real myTablesListDelegateHotButtonScaleFactor

    // MenuItemDelegate
    property real menuItemDelegateIconOpacity
    property real menuItemDelegateIconOpacityHovered
    property real menuItemDelegateIconOpacityPressed
    property real menuItemDelegateIconOpacitySelected
    property real menuItemDelegateIconOpacityDisabled
    property real menuDelegateRotationIndicatorOpacity
    property bool menuDelegateUseRotationIndicatorLeftAnchoredToHeader
    property bool tableMenuDelegateUseRotationIndicatorLeftAnchoredToHeader

    // ColorCompoundComboBox
    property real colorCompoundComboBoxIconOpacity
    property real colorCompoundComboBoxIconOpacityDisabled
    property bool gamesListIsTransparentBackgroundButtons
    property real checkDelegateIndicatorImageOpacity
    property real checkDelegateIndicatorImageOpacityDisabled
    property real tableMainToolBarButtonIconOpacity

    // Responsible gaming: ResponsibleGamingCashGamesMaxLimits
    property bool responsibleGamingCashGamesMaxLimitsLabelActive
    property bool responsibleGamingCashGamesMaxLimitsActive
    property bool responsibleGamingCashGamesMaxLimitsPeriodComboBoxActive
    property bool responsibleGamingCashGamesUseMaxLimitsLabel
    property bool responsibleGamingCashGamesUsePeriodComboBoxLabel
    property bool responsibleGamingDurationRestrictionPeriodComboBoxActive
    property bool responsibleGamingDurationRestrictionUseSngPeriodComboBoxLabel
    property bool responsibleGamingDurationRestrictionUsePeriodComboBoxLabel
    property int responsibleGamingLabelFirstTextWrapMode
    property int responsibleGamingLabelSecondTextWrapMode
    property int responsibleGamingTournamentsRadioDelegateWrapMode
    property bool responsibleGamingTournamentsRadioDelegateBackgroundRippleVisible
    property bool responsibleGamingTournamentsRadioDelegateUseIndicatorAtLeftSide
    property bool responsibleGamingTournamentsCustomRestrictionUseTextFieldLabel
    property bool responsibleGamingTournamentsCustomRestrictionUseTextFieldClearButton
    property bool responsibleGamingTournamentsCustomRestrictionUseComboBoxLabel
    property bool responsibleGamingTournamentsSngPeriodComboBoxActive
    property bool responsibleGamingTournamentsMttPeriodComboBoxActive

    // LobbyTabBarButton
    property real lobbyTabBarButtonIconOpacity
    property real lobbyTabBarButtonIconOpacityChecked
    property int lobbyTabBarButtonFontSizeMode
    property real lobbyTabBarButtonMinimumPixelSize

    // AccountInformationForm
    property bool accountInformationFormHideUnusedFields
    property bool tournamentLobbyPrizePoolAwardsIsDottedList
    property real collapsingItemRotationIndicatorOpacity

    // Settings pages (headers shown only on the tablet and desktop)
    property bool settingsPageContainerVisibleHeader
    property bool tableThemesPageVisibleHeader
    property bool tableSettingsPageVisibleHeader
    property bool systemSettingsPageVisibleHeader
    property bool soundsSettingsPageVisibleHeader
    property bool ratesSliderPageVisibleHeader
    property bool chatSettingsPageVisibleHeader
    property bool buyInRebuyPagePageVisibleHeader

    // Rakeback lobby
    property bool showInSeparateWindowRakeback

    // Squid results
    property bool useSquidResultsFormHeaderCloseButon
    property bool useSquidResultsDialogTrasparentBackground

    // SpinsListDelegate
    property int spinsListDelegateBackgroundImageHorzAlignment
    property bool useSpinsListDelegateBackImageFromModel
    property int tournamentRegistrationSpinsHeaderBannerHorzAlignment
    property bool useTournamentRegistrationSpinsHeaderBannerLogoFromModel
    property int tournamentSharePrizeDecisionFormTextHorzAlignment

    // NumPadImprintButton
    property real numPadImprintButtonIconOpacity
    property real numPadImprintButtonIconOpacityHovered
    property real numPadImprintButtonIconOpacityPressed
    property real numPadImprintButtonIconOpacityActiveFocus
    property real numPadImprintButtonIconOpacityDisabled

    // RummyPracticePointsDelegate
    property bool rummyPracticePointsDelegateIndicatorRadiusDefault
}
