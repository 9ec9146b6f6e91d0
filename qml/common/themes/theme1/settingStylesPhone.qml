import QtQuick
import AbstractTheme

// Settings of the phone: every value the phone forms read.
SettingStyles {

    // PButton
    buttonOpacity: 1.0
    buttonOpacityHovered: 1.0
    buttonOpacityPressed: 1.0
    buttonOpacityActiveFocus: 1.0
    buttonOpacityDisabled: 0.3
    buttonUseIconType: false
    buttonIconOpacity: 1.0
    buttonIconOpacityHovered: 1.0
    buttonIconOpacityPressed: 0.5
    buttonIconOpacityActiveFocus: 1.0
    buttonIconOpacityDisabled: 1.0
    buttonAlignment: Qt.AlignHCenter
    buttonTextHorizontalAlignment: Text.AlignHCenter
    buttonTextVerticalAlignment: Text.AlignVCenter
    buttonElide: Text.ElideRight
    buttonWrapMode: Text.NoWrap
    buttonLineHeightMode: Text.ProportionalHeight
    buttonMaximumLineCount: 2
    buttonFontSizeMode: Text.FixedSize
    buttonRoundingIconCoordinatesMethod: Qt.Round
    buttonBackgroundOpacity: 1.0
    buttonBackgroundOpacityDisabled: 0.3

    // FilterButton
    filterButtonUseIconFilterButton: false
    filterButtonUseChangeContentItemColorChecked: false

    // PButtonWithIcon
    buttonWithIconUseIconType: true
    buttonWithIconIconOpacity: 0.7
    buttonWithIconIconOpacityHovered: 1.0
    buttonWithIconIconOpacityPressed: 0.5
    buttonWithIconIconOpacityActiveFocus: 1.0
    buttonWithIconIconOpacityDisabled: 1.0

    // PTextField, placeholder
    textFieldPlaceholderTextHorizontalAlignment: Text.AlignLeft
    textFieldPlaceholderTextVerticalAlignment: Text.AlignVCenter
    textFieldPlaceholderTextElide: Text.ElideRight
    textFieldPlaceholderTextWrapMode: Text.Wrap
    textFieldPlaceholderTextLineHeightMode: Text.ProportionalHeight
    textFieldPlaceholderTextMaximumLineCount: 1
    textFieldPlaceholderTextFontSizeMode: Text.FixedSize
    textFieldPasswordCharacter: "•"
    textFieldLabelScale: 1
    textFieldLabelScaleActiveFocus: 0.86
    textFieldLabelHorizontalAlignment: Text.AlignLeft
    textFieldLabelVerticalAlignment: Text.AlignVCenter
    textFieldLabelElide: Text.ElideRight
    textFieldLabelWrapMode: Text.NoWrap
    textFieldLabelLineHeightMode: Text.ProportionalHeight
    textFieldLabelMaximumLineCount: 4
    textFieldLabelFontSizeMode: Text.FixedSize
    textFieldLabelTransformOrigin: Item.TopLeft

    // PTextFieldInfo
    textFieldInfoHorizontalAlignment: Text.AlignLeft
    textFieldInfoVerticalAlignment: Text.AlignVCenter
    textFieldInfoElide: Text.ElideRight
    textFieldInfoWrapMode: Text.Wrap
    textFieldInfoLineHeightMode: Text.ProportionalHeight
    textFieldInfoMaximumLineCount: 1000
    textFieldInfoFontSizeMode: Text.FixedSize

    // CompoundTextFieldButton
    compoundTextFieldButtonIconOpacity: 1.0
    compoundTextFieldButtonIconOpacityHovered: 1.0
    compoundTextFieldButtonIconOpacityPressed: 1.0
    compoundTextFieldButtonIconOpacityActiveFocus: 1.0
    compoundTextFieldButtonIconOpacityDisabled: 1.0

    // PToolBar
    toolBarUseImageBackground: false
    toolBarUseBackgroundShadow: false

    // PTabButton
    tabButtonIconOpacity: 0.7
    tabButtonIconOpacityHovered: 1.0
    tabButtonIconOpacityPressed: 0.5
    tabButtonIconOpacityChecked: 1.0
    tabButtonIconOpacityDisabled: 0.3
    tabButtonIconOpacityCheckedDisabled: 0.3
    tabButtonAlignment: Qt.AlignHCenter
    tabButtonTextHorizontalAlignment: Text.AlignHCenter
    tabButtonTextVerticalAlignment: Text.AlignVCenter
    tabButtonElide: Text.ElideRight
    tabButtonWrapMode: Text.NoWrap
    tabButtonLineHeightMode: Text.ProportionalHeight
    tabButtonMaximumLineCount: 2
    tabButtonFontSizeMode: Text.FixedSize
    tabButtonRoundingIconCoordinatesMethod: Qt.Round

    // SideBar
    sideBarClip: true
    sideBarTabButtonAlignment: Qt.AlignLeft
    sideBarTabButtonTextHorizontalAlignment: Text.AlignHCenter
    sideBarTabButtonTextVerticalAlignment: Text.AlignVCenter
    sideBarTabButtonElide: Text.ElideRight
    sideBarTabButtonWrapMode: Text.Wrap
    sideBarTabButtonLineHeightMode: Text.ProportionalHeight
    sideBarTabButtonMaximumLineCount: 2
    sideBarTabButtonFontSizeMode: Text.FixedSize
    sideBarTabButtonRoundingIconCoordinatesMethod: Qt.Round

    // PCheckBox, PRadioButton and PSwitch (the same values for the prefixes
    checkBoxOpacity: 1.0
    checkBoxOpacityDisabled: 0.3
    checkBoxTextHorizontalAlignment: Text.AlignLeft
    checkBoxTextVerticalAlignment: Text.AlignVCenter
    checkBoxElide: Text.ElideRight
    checkBoxWrapMode: Text.Wrap
    checkBoxLineHeightMode: Text.ProportionalHeight
    checkBoxMaximumLineCount: 2
    checkBoxFontSizeMode: Text.FixedSize
    radioButtonOpacity: 1.0
    radioButtonOpacityDisabled: 0.3
    radioButtonTextHorizontalAlignment: Text.AlignLeft
    radioButtonTextVerticalAlignment: Text.AlignVCenter
    radioButtonElide: Text.ElideRight
    radioButtonWrapMode: Text.Wrap
    radioButtonLineHeightMode: Text.ProportionalHeight
    radioButtonMaximumLineCount: 2
    radioButtonFontSizeMode: Text.FixedSize
    switchOpacity: 1.0
    switchOpacityDisabled: 0.3
    switchTextHorizontalAlignment: Text.AlignLeft
    switchTextVerticalAlignment: Text.AlignVCenter
    switchElide: Text.ElideRight
    switchWrapMode: Text.Wrap
    switchLineHeightMode: Text.ProportionalHeight
    switchMaximumLineCount: 2
    switchFontSizeMode: Text.FixedSize

    // PDialog and HeaderDialog titles (the same values for the prefixes
    dialogHeaderTitleFontCapitalization: Font.Capitalize
    dialogHeaderTitleHorizontalAlignment: Text.AlignHCenter
    dialogHeaderTitleVerticalAlignment: Text.AlignVCenter
    dialogHeaderTitleElide: Text.ElideRight
    dialogHeaderTitleWrapMode: Text.Wrap
    dialogHeaderTitleLineHeightMode: Text.ProportionalHeight
    dialogHeaderTitleMaximumLineCount: 2
    dialogHeaderTitleFontSizeMode: Text.FixedSize
    headerDialogTitleFontCapitalization: Font.Capitalize
    headerDialogTitleHorizontalAlignment: Text.AlignHCenter
    headerDialogTitleVerticalAlignment: Text.AlignVCenter
    headerDialogTitleElide: Text.ElideRight
    headerDialogTitleWrapMode: Text.Wrap
    headerDialogTitleLineHeightMode: Text.ProportionalHeight
    headerDialogTitleMaximumLineCount: 2
    headerDialogTitleFontSizeMode: Text.FixedSize
    headerDialogBackgroundRectangleClip: true
    headerDialogUseBackgroundImage: false

    // CompactHeaderDialog
    compactHeaderDialogTitleFontCapitalization: null
    compactHeaderDialogTitleHorizontalAlignment: Text.AlignLeft
    compactHeaderDialogTitleVerticalAlignment: Text.AlignVCenter
    compactHeaderDialogTitleElide: Text.ElideRight
    compactHeaderDialogTitleWrapMode: Text.Wrap
    compactHeaderDialogTitleLineHeightMode: Text.ProportionalHeight
    compactHeaderDialogTitleMaximumLineCount: 1
    compactHeaderDialogTitleFontSizeMode: Text.FixedSize
    compactHeaderDialogBackgroundRectangleClip: true

    // NavigationBar
    navigationBarTitleFontCapitalization: Font.Capitalize

    // HeaderPanel
    headerPanelCenterTitle: false
    headerPanelTitleFontCapitalization: Font.Capitalize
    headerPanelTitleVerticalAlignment: Text.AlignVCenter
    headerPanelTitleElide: Text.ElideRight
    headerPanelTitleWrapMode: Text.Wrap
    headerPanelTitleMaximumLineCount: 1

    // PopoverHeader
    popoverHeaderBackgroundTopRectangleVisible: true
    popoverHeaderCloseButtonType: "clear"

    // TextFieldWithButtonButton
    textFieldWithButtonButtonUseIcon1: true
    textFieldWithButtonButtonOpacity: 1.0
    textFieldWithButtonButtonOpacityDisabled: 0.5

    // ChatButton
    chatButtonOpacity: 1.0
    chatButtonOpacityDisabled: 0.5
    chatTextFieldSeparatorHorizontal: false
    progressBarContentItemRectangleHasMask: false

    // PMenuItem
    menuItemOpacity: 1.0
    menuItemOpacityHovered: 1.0
    menuItemOpacityPressed: 1.0
    menuItemOpacityHighlighted: 1.0
    menuItemOpacityDisabled: 0.3
    menuItemArrowOpacity: 1.0
    menuItemArrowOpacityHovered: 1.0
    menuItemArrowOpacityPressed: 1.0
    menuItemArrowOpacityHighlighted: 1.0
    menuItemArrowOpacityDisabled: 0.3
    menuItemUseArrowType: true
    menuItemIconOpacity: 1.0
    menuItemIconOpacityHovered: 1.0
    menuItemIconOpacityPressed: 1.0
    menuItemIconOpacityHighlighted: 1.0
    menuItemIconOpacityDisabled: 1.0
    menuItemAlignment: Qt.AlignLeft | Qt.AlignVCenter
    menuItemTextHorizontalAlignment: Text.AlignLeft
    menuItemTextVerticalAlignment: Text.AlignVCenter
    menuItemElide: Text.ElideRight
    menuItemWrapMode: Text.Wrap
    menuItemLineHeightMode: Text.ProportionalHeight
    menuItemMaximumLineCount: 2
    menuItemFontSizeMode: Text.FixedSize
    menuItemRoundingIconCoordinatesMethod: Qt.Round

    // PComboBox: delegate
    comboBoxDelegateWrapMode: Text.NoWrap
    comboBoxDelegateLineHeightMode: Text.ProportionalHeight
    comboBoxDelegateMaximumLineCount: 2
    comboBoxDelegateFontSizeMode: Text.FixedSize
    comboBoxIndicatorOpacity: 1.0
    comboBoxIndicatorOpacityHovered: 1.0
    comboBoxIndicatorOpacityPressed: 1.0
    comboBoxIndicatorOpacityActiveFocus: 1.0
    comboBoxIndicatorOpacityDisabled: 1.0
    comboBoxIndicatorOpacityPopup: 1.0
    comboBoxIndicatorOpacityPopupHovered: 1.0
    comboBoxIndicatorOpacityPopupPressed: 1.0
    comboBoxIndicatorOpacityPopupActiveFocus: 1.0
    comboBoxIndicatorOpacityPopupDisabled: 1.0
    comboBoxUseIndicatorType: true
    comboBoxContentItemHorizontalAlignment: TextInput.AlignLeft
    comboBoxContentItemVerticalAlignment: TextInput.AlignVCenter
    comboBoxElide: Text.ElideRight
    comboBoxWrapMode: TextInput.NoWrap

    // MyTablesListDelegate
    myTablesListDelegateHotButtonScaleFactor: 1.2

    // MenuItemDelegate
    menuItemDelegateIconOpacity: 1.0
    menuItemDelegateIconOpacityHovered: 1.0
    menuItemDelegateIconOpacityPressed: 0.5
    menuItemDelegateIconOpacitySelected: 1.0
    menuItemDelegateIconOpacityDisabled: 0.3
    menuDelegateRotationIndicatorOpacity: 1.0
    menuDelegateUseRotationIndicatorLeftAnchoredToHeader: false
    tableMenuDelegateUseRotationIndicatorLeftAnchoredToHeader: false

    // ColorCompoundComboBox
    colorCompoundComboBoxIconOpacity: 1.0
    colorCompoundComboBoxIconOpacityDisabled: 0.3
    gamesListIsTransparentBackgroundButtons: true
    checkDelegateIndicatorImageOpacity: 1.0
    checkDelegateIndicatorImageOpacityDisabled: 0.3
    tableMainToolBarButtonIconOpacity: 1.0

    // Responsible gaming: ResponsibleGamingCashGamesMaxLimits
    responsibleGamingCashGamesMaxLimitsLabelActive: false
    responsibleGamingCashGamesMaxLimitsActive: true
    responsibleGamingCashGamesMaxLimitsPeriodComboBoxActive: false
    responsibleGamingCashGamesUseMaxLimitsLabel: true
    responsibleGamingCashGamesUsePeriodComboBoxLabel: true
    responsibleGamingDurationRestrictionPeriodComboBoxActive: false
    responsibleGamingDurationRestrictionUseSngPeriodComboBoxLabel: true
    responsibleGamingDurationRestrictionUsePeriodComboBoxLabel: true
    responsibleGamingLabelFirstTextWrapMode: Text.WordWrap
    responsibleGamingLabelSecondTextWrapMode: Text.WordWrap
    responsibleGamingTournamentsRadioDelegateWrapMode: Text.WordWrap
    responsibleGamingTournamentsRadioDelegateBackgroundRippleVisible: true
    responsibleGamingTournamentsRadioDelegateUseIndicatorAtLeftSide: true
    responsibleGamingTournamentsCustomRestrictionUseTextFieldLabel: true
    responsibleGamingTournamentsCustomRestrictionUseTextFieldClearButton: true
    responsibleGamingTournamentsCustomRestrictionUseComboBoxLabel: false
    responsibleGamingTournamentsSngPeriodComboBoxActive: false
    responsibleGamingTournamentsMttPeriodComboBoxActive: false

    // LobbyTabBarButton
    lobbyTabBarButtonIconOpacity: 0.5
    lobbyTabBarButtonIconOpacityChecked: tabButtonIconOpacityChecked
    lobbyTabBarButtonFontSizeMode: Text.HorizontalFit
    lobbyTabBarButtonMinimumPixelSize: 8.0

    // AccountInformationForm
    accountInformationFormHideUnusedFields: false
    tournamentLobbyPrizePoolAwardsIsDottedList: true
    collapsingItemRotationIndicatorOpacity: 0.5

    // Squid results
    useSquidResultsFormHeaderCloseButon: false
    useSquidResultsDialogTrasparentBackground: true

    // SpinsListDelegate
    spinsListDelegateBackgroundImageHorzAlignment: Qt.AlignHCenter
    useSpinsListDelegateBackImageFromModel: false
    tournamentRegistrationSpinsHeaderBannerHorzAlignment: Qt.AlignHCenter
    useTournamentRegistrationSpinsHeaderBannerLogoFromModel: false
    tournamentSharePrizeDecisionFormTextHorzAlignment: Text.AlignLeft

    // NumPadImprintButton
    numPadImprintButtonIconOpacity: 1.0
    numPadImprintButtonIconOpacityHovered: 1.0
    numPadImprintButtonIconOpacityPressed: 1.0
    numPadImprintButtonIconOpacityActiveFocus: 1.0
    numPadImprintButtonIconOpacityDisabled: 0.7

    // RummyPracticePointsDelegate
    rummyPracticePointsDelegateIndicatorRadiusDefault: false
}
