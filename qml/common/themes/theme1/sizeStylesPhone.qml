import QtQuick
import AbstractTheme

// Sizes of the phone. Names without a value in the design tables start at 0 (or 1.0 for line heights,
// -1 for minimum pixel sizes) and are set here as the forms that read them are built.
SizeStyles {

    // PButton
    buttonTopInset: 0
    buttonBottomInset: 0
    buttonLeftInset: 0
    buttonRightInset: 0
    buttonTopPadding: 10
    buttonBottomPadding: 10
    buttonLeftPadding: 8
    buttonRightPadding: 8
    buttonSpacing: 8
    buttonIconWidth: 24
    buttonIconHeight: 24
    buttonLabelTopPadding: 0
    buttonLabelBottomPadding: 0
    buttonLabelLeftPadding: 0
    buttonLabelRightPadding: 0
    buttonLineHeight: 1.0
    buttonMinimumPixelSize: -1
    buttonBackgroundImplicitWidth: 110
    buttonBackgroundImplicitHeight: 40
    buttonBackgroundRadius: 4
    buttonBackgroundBorderWidth: 0
    buttonBackgroundBorderWidthFlat: 1
    buttonBackgroundShadowRadius: 2
    buttonBackgroundShadowHorizontalOffset: 0
    buttonBackgroundShadowVerticalOffset: 2

    // PButtonBackgroundRadialGradient
    buttonBackgroundRadialGradientImplicitWidth: 110
    buttonBackgroundRadialGradientImplicitHeight: 40
    buttonBackgroundRadialGradientRadius: 8
    buttonBackgroundRadialGradientBorderWidth: 0
    buttonBackgroundRadialGradientPaddedRectangleY: 1
    buttonBackgroundRadialGradientPaddedRectangleHeight: 39
    buttonBackgroundRadialGradientRadialGradientWidth: 110
    buttonBackgroundRadialGradientRadialGradientHeight: 40
    buttonBackgroundRadialGradientRadialGradientHorizontalOffset: 0
    buttonBackgroundRadialGradientRadialGradientHorizontalRadius: 55
    buttonBackgroundRadialGradientRadialGradientVerticalOffset: 20
    buttonBackgroundRadialGradientRadialGradientVerticalRadius: 4.4
    buttonBackgroundRadialGradientRadialGradientAngle: 0

    // PTabButton
    tabButtonTopInset: 0
    tabButtonBottomInset: 0
    tabButtonLeftInset: 0
    tabButtonRightInset: 0
    tabButtonTopPadding: 12
    tabButtonBottomPadding: 12
    tabButtonLeftPadding: 12
    tabButtonRightPadding: 12
    tabButtonSpacing: 6
    tabButtonIconWidth: 24
    tabButtonIconHeight: 24
    tabButtonLabelTopPadding: 0
    tabButtonLabelBottomPadding: 0
    tabButtonLabelLeftPadding: 0
    tabButtonLabelRightPadding: 0
    tabButtonLineHeight: 1.0
    tabButtonMinimumPixelSize: -1
    tabButtonBackgroundImplicitHeight: 44

    // LobbyTabBarButton
    lobbyTabBarButtonTopPadding: 0
    lobbyTabBarButtonBottomPadding: 0
    lobbyTabBarButtonLeftPadding: 2
    lobbyTabBarButtonRightPadding: 2
    lobbyTabBarButtonSpacing: 0
    lobbyTabBarButtonIconWidth: 24
    lobbyTabBarButtonIconHeight: 24

    // SideBar
    sideBarImplicitWidth: 259
    sideBarImplicitHeight: 300
    sideBarTopPadding: -1
    sideBarBottomPadding: 0
    sideBarLeftPadding: 0
    sideBarRightPadding: -1
    sideBarRadius: 0
    sideBarBorderWidth: 1

    // SideBarTabButton
    sideBarTabButtonTopPadding: 12
    sideBarTabButtonBottomPadding: 12
    sideBarTabButtonLeftPadding: 20
    sideBarTabButtonRightPadding: 16
    sideBarTabButtonLabelTopPadding: 0
    sideBarTabButtonLabelBottomPadding: 0
    sideBarTabButtonLabelLeftPadding: 0
    sideBarTabButtonLabelRightPadding: 0
    sideBarTabButtonLineHeight: 1.0
    sideBarTabButtonMinimumPixelSize: -1

    // SideBarTabButtonBackground
    sideBarTabButtonBackgroundImplicitWidth: 258
    sideBarTabButtonBackgroundImplicitHeight: 44
    sideBarTabButtonBackgroundRectangleWidth: 4

    // SideBarTabButtonHighlight
    sideBarTabButtonHighlightImplicitWidth: 258
    sideBarTabButtonHighlightImplicitHeight: 44
    sideBarTabButtonHighlightRectangleWidth: 4

    // PLobbyStatePanel
    activePlayersImageWidth: 14
    activePlayersImageHeight: 14
    activeTablesImageWidth: 14
    activeTablesImageHeight: 14
    activeTournamentsImageWidth: 14
    activeTournamentsImageHeight: 14
    timeImageWidth: 14
    timeImageHeight: 14

    // PToolButton
    toolButtonTopPadding: 6
    toolButtonBottomPadding: 6
    toolButtonLeftPadding: 6
    toolButtonRightPadding: 6
    toolButtonSpacing: 6
    toolButtonIconWidth: 24
    toolButtonIconHeight: 24
    toolButtonBackgroundImplicitWidth: 48
    toolButtonBackgroundImplicitHeight: 48

    // PButtonWithIcon
    buttonWithIconTopPadding: 0
    buttonWithIconBottomPadding: 0
    buttonWithIconLeftPadding: 0
    buttonWithIconRightPadding: 0
    buttonWithIconBackgroundImplicitWidth: 40
    buttonWithIconBackgroundImplicitHeight: 40

    // FilterButton
    filterButtonBackgroundBorderWidthFlat: 0

    // PCheckBox
    checkBoxTopInset: 0
    checkBoxBottomInset: 0
    checkBoxLeftInset: 0
    checkBoxRightInset: 0
    checkBoxTopPadding: 8
    checkBoxBottomPadding: 8
    checkBoxLeftPadding: 0
    checkBoxRightPadding: 8
    checkBoxSpacing: 10
    checkBoxLineHeight: 1.0
    checkBoxMinimumPixelSize: -1

    // PCheckIndicator
    checkIndicatorImplicitWidth: 20
    checkIndicatorImplicitHeight: 20
    checkIndicatorBorderWidth: 1
    checkIndicatorRadius: 2
    checkIndicatorImageWidth: 15
    checkIndicatorImageHeight: 15
    checkIndicatorRectangleWidth: 14
    checkIndicatorRectangleHeight: 2

    // PProgressBar
    progressBarContentItemImplicitWidth: 180
    progressBarContentItemImplicitHeight: 2
    progressBarContentItemRectangleRadius: 1
    progressBarContentItemProgressBarImplicitWidth: 180
    progressBarContentItemProgressBarImplicitHeight: 2
    progressBarBackgroundImplicitWidth: 180
    progressBarBackgroundImplicitHeight: 2
    progressBarBackgroundHeight: 2
    progressBarBackgroundRadius: 1

    // PRadioButton
    radioButtonTopInset: 0
    radioButtonBottomInset: 0
    radioButtonLeftInset: 0
    radioButtonRightInset: 0
    radioButtonTopPadding: 8
    radioButtonBottomPadding: 8
    radioButtonLeftPadding: 0
    radioButtonRightPadding: 8
    radioButtonSpacing: 10
    radioButtonLineHeight: 1.0
    radioButtonMinimumPixelSize: -1

    // PRadioIndicator
    radioIndicatorImplicitWidth: 20
    radioIndicatorImplicitHeight: 20
    radioIndicatorBorderWidth: 1
    radioIndicatorBorderWidthChecked: 2
    radioIndicatorRectangleWidth: 10
    radioIndicatorRectangleHeight: 10

    // PColorRadioIndicator
    colorRadioIndicatorImplicitWidth: 42
    colorRadioIndicatorImplicitHeight: 42
    colorRadioIndicatorBorderWidth: 2

    // PSwitch
    switchTopInset: 0
    switchBottomInset: 0
    switchLeftInset: 0
    switchRightInset: 0
    switchTopPadding: 8
    switchBottomPadding: 8
    switchLeftPadding: 0
    switchRightPadding: 8
    switchSpacing: 10
    switchLineHeight: 1.0
    switchMinimumPixelSize: -1

    // PSwitchIndicator
    switchIndicatorImplicitWidth: 40
    switchIndicatorImplicitHeight: 32
    switchIndicatorTrackHeight: 14
    switchIndicatorHandleWidth: 20
    switchIndicatorHandleHeight: 20

    // PTextArea
    textAreaTopInset: 0
    textAreaBottomInset: 0
    textAreaLeftInset: 0
    textAreaRightInset: 0
    textAreaTopPadding: 4
    textAreaBottomPadding: 4
    textAreaLeftPadding: 8
    textAreaRightPadding: 8
    textAreaBackgroundY: 0
    textAreaBackgroundHeight: 38
    textAreaBackgroundImplicitWidth: 120
    textAreaBackgroundImplicitHeight: 38
    textAreaBackgroundRadius: 4
    textAreaBackgroundBorderWidth: 0

    // PTextField
    textFieldTopInset: 0
    textFieldBottomInset: 0
    textFieldLeftInset: 0
    textFieldRightInset: 0
    textFieldTopPadding: 6
    textFieldBottomPadding: 6
    textFieldLeftPadding: 12
    textFieldRightPadding: 8
    textFieldPlaceholderTextLineHeight: 1.0
    textFieldPlaceholderTextMinimumPixelSize: -1
    textFieldLabelTextTopPadding: 0
    textFieldLabelTextBottomPadding: 0
    textFieldLabelTextLeftPadding: 4
    textFieldLabelTextRightPadding: 4
    textFieldLabelLineHeight: 1.0
    textFieldLabelTextRectangleRadius: 0
    textFieldLabelMinimumPixelSize: -1

    // PTextFieldBackground
    textFieldBackgroundImplicitWidth: 120
    textFieldBackgroundImplicitHeight: 40.0
    textFieldBackgroundRadius: 4
    textFieldBackgroundBorderWidth: 1

    // PTextFieldInfo
    textFieldInfoTopPadding: 0
    textFieldInfoBottomPadding: 0
    textFieldInfoLeftPadding: 12
    textFieldInfoRightPadding: 12
    textFieldInfoLineHeight: 1.0
    textFieldInfoMinimumPixelSize: -1

    // CompoundTextField
    compoundTextFieldWidth: 120
    compoundTextFieldColumnLayoutSpacing: 1
    compoundTextFieldRowLayoutSpacing: 8

    // CompoundTextFieldControl
    compoundTextFieldControlWidth: 120
    compoundTextFieldControlHeight: 40
    compoundTextFieldControlTopInset: 0
    compoundTextFieldControlBottomInset: 0
    compoundTextFieldControlLeftInset: 0
    compoundTextFieldControlRightInset: 0
    compoundTextFieldControlTopPadding: 4
    compoundTextFieldControlBottomPadding: 4
    compoundTextFieldControlLeftPadding: 12
    compoundTextFieldControlRightPadding: 8

    // CompoundTextFieldButton
    compoundTextFieldButtonWidth: 24
    compoundTextFieldButtonHeight: 24

    // PCursorDelegate
    cursorDelegateWidth: 2

    // PComboBox
    comboBoxTopInset: 0
    comboBoxBottomInset: 0
    comboBoxLeftInset: 0
    comboBoxRightInset: 0
    comboBoxTopPadding: 0
    comboBoxBottomPadding: 0
    comboBoxLeftPadding: 0
    comboBoxRightPadding: 8
    comboBoxSpacing: 0
    comboBoxDelegateLeftMargin: 8
    comboBoxDelegateRightMargin: 8
    comboBoxDelegateLeftPadding: 12
    comboBoxDelegateRightPadding: 8
    comboBoxDelegateLineHeight: 1.0
    comboBoxDelegateMinimumPixelSize: -1
    comboBoxIndicatorWidth: 24
    comboBoxIndicatorHeight: 24
    comboBoxContentItemTopPadding: 6
    comboBoxContentItemBottomPadding: 6
    comboBoxContentItemLeftPadding: 12
    comboBoxContentItemLeftPaddingEditable: 12
    comboBoxContentItemRightPadding: 8
    comboBoxContentItemRightPaddingEditable: 8
    comboBoxBackgroundImplicitWidth: 120
    comboBoxBackgroundImplicitHeight: 40
    comboBoxBackgroundRadius: 4
    comboBoxBackgroundBorderWidth: 1
    comboBoxPopupHeight: 228
    comboBoxPopupTopMargin: 16
    comboBoxPopupBottomMargin: 16
    comboBoxPopupTopPadding: 4
    comboBoxPopupBottomPadding: 4
    comboBoxPopupLeftPadding: 0
    comboBoxPopupRightPadding: 0
    comboBoxPopupBackgroundRadius: 4

    // PMenuItem
    menuItemTopPadding: 10
    menuItemBottomPadding: 10
    menuItemLeftPadding: 12
    menuItemRightPadding: 8
    menuItemSpacing: 8
    menuItemIconWidth: 24
    menuItemIconHeight: 24
    menuItemArrowWidth: 24
    menuItemArrowHeight: 24
    menuItemLabelTopPadding: 0
    menuItemLabelBottomPadding: 0
    menuItemLabelLeftPadding: 0
    menuItemLabelRightPadding: 0
    menuItemLineHeight: 1.0
    menuItemMinimumPixelSize: -1
    menuItemBackgroundImplicitWidth: 200
    menuItemBackgroundImplicitHeight: 40
    menuItemBackgroundRadius: 4
    menuItemBackgroundRadiusFocus: 4
    menuItemBackgroundBorderWidth: 0
    menuItemBackgroundBorderWidthFocus: 1

    // PItemDelegate
    itemDelegateTopPadding: 8
    itemDelegateBottomPadding: 8
    itemDelegateLeftPadding: 16
    itemDelegateRightPadding: 16
    itemDelegateSpacing: 6
    itemDelegateIconWidth: 24
    itemDelegateIconHeight: 24
    itemDelegateBackgroundImplicitHeight: 44
    itemDelegateBackgroundRadius: 0
    itemDelegateBackgroundRectangleHeight: 1

    // PCheckDelegate
    checkDelegateTopPadding: 8
    checkDelegateBottomPadding: 8
    checkDelegateLeftPadding: 16
    checkDelegateRightPadding: 16
    checkDelegateSpacing: 12
    checkDelegateIconWidth: 24
    checkDelegateIconHeight: 24
    checkDelegateBackgroundImplicitHeight: 44
    checkDelegateBackgroundRectangleHeight: 1

    // PRadioDelegate
    radioDelegateTopPadding: 8
    radioDelegateBottomPadding: 8
    radioDelegateLeftPadding: 16
    radioDelegateRightPadding: 16
    radioDelegateSpacing: 6
    radioDelegateIconWidth: 24
    radioDelegateIconHeight: 24
    radioDelegateBackgroundImplicitHeight: 44
    radioDelegateBackgroundRectangleHeight: 1

    // PSwitchDelegate
    switchDelegateTopPadding: 4
    switchDelegateBottomPadding: 4
    switchDelegateLeftPadding: 16
    switchDelegateRightPadding: 16
    switchDelegateSpacing: 6
    switchDelegateIconWidth: 24
    switchDelegateIconHeight: 24
    switchDelegateBackgroundImplicitHeight: 44
    switchDelegateBackgroundRectangleHeight: 1

    // PItemDelegateLanguages
    itemDelegateLanguagesIconWidth: 16
    itemDelegateLanguagesIconHeight: 14

    // PComboBoxLanguages
    comboBoxLanguagesSpacing: 0
    comboBoxLanguagesxContentItemSpacing: 8
    comboBoxLanguagesIconWidth: 16
    comboBoxLanguagesIconHeight: 14
    comboBoxLanguagesPopupY: 0
    comboBoxLanguagesPopupWidth: 140
    comboBoxLanguagesPopupHeight: 242

    // PComboBoxLanguagesFlagOnly
    comboBoxLanguagesFlagOnlyContentItemTopPadding: 5
    comboBoxLanguagesFlagOnlyContentItemBottomPadding: 5
    comboBoxLanguagesFlagOnlyContentItemLeftPadding: 4
    comboBoxLanguagesFlagOnlyContentItemRightPadding: 4
    comboBoxLanguagesFlagOnlyBackgroundImplicitWidth: 10
    comboBoxLanguagesFlagOnlyBackgroundImplicitHeight: 10
    comboBoxLanguagesFlagOnlyBackgroundBorderWidth: 0

    // PToolBar
    toolBarSpacing: 16
    toolBarBackgroundImplicitHeight: 44

    // HeaderPanel
    headerPanelImplicitWidth: 250
    headerPanelImplicitHeight: 44
    headerPanelTopPadding: 2
    headerPanelBottomPadding: 2
    headerPanelLeftPadding: 16
    headerPanelRightPadding: 2
    headerPanelLayoutRowSpacing: 0
    headerPanelRightButtonsRowSpacing: 0

    // PTabBar
    tabBarSpacing: 0
    tabBarContentItemPreferredHighlightBegin: 0
    tabBarContentItemPreferredHighlightEnd: 0
    tabBarContentItemHighlightRectangleHeight: 2

    // PToolSeparator
    toolSeparatorTopPaddingVertical: 0
    toolSeparatorBottomPaddingVertical: 0
    toolSeparatorLeftPaddingVertical: 4
    toolSeparatorRightPaddingVertical: 4
    toolSeparatorTopPaddingHorizontal: 4
    toolSeparatorBottomPaddingHorizontal: 4
    toolSeparatorLeftPaddingHorizontal: 0
    toolSeparatorRightPaddingHorizontal: 0
    toolSeparatorContentItemImplicitWidthVertical: 1
    toolSeparatorContentItemImplicitHeightVertical: 38
    toolSeparatorContentItemImplicitWidthHorizontal: 38
    toolSeparatorContentItemImplicitHeightHorizontal: 1

    // PScrollIndicator
    scrollIndicatorTopInsetHorizontal: 4
    scrollIndicatorBottomInsetHorizontal: 4
    scrollIndicatorLeftInsetHorizontal: 0
    scrollIndicatorRightInsetHorizontal: 0
    scrollIndicatorTopInsetVertical: 0
    scrollIndicatorBottomInsetVertical: 0
    scrollIndicatorLeftInsetVertical: 4
    scrollIndicatorRightInsetVertical: 4
    scrollIndicatorTopPaddingHorizontal: 4
    scrollIndicatorBottomPaddingHorizontal: 4
    scrollIndicatorLeftPaddingHorizontal: 0
    scrollIndicatorRightPaddingHorizontal: 0
    scrollIndicatorTopPaddingVertical: 0
    scrollIndicatorBottomPaddingVertical: 0
    scrollIndicatorLeftPaddingVertical: 4
    scrollIndicatorRightPaddingVertical: 4
    scrollIndicatorContentItemImplicitWidthHorizontal: 2
    scrollIndicatorContentItemImplicitWidthVertical: 2
    scrollIndicatorContentItemImplicitHeightHorizontal: 2
    scrollIndicatorContentItemImplicitHeightVertical: 2
    scrollIndicatorContentItemRadiusHorizontal: 1
    scrollIndicatorContentItemRadiusVertical: 1
    scrollIndicatorBackgroundImplicitWidthHorizontal: 2
    scrollIndicatorBackgroundImplicitWidthVertical: 2
    scrollIndicatorBackgroundImplicitHeightHorizontal: 2
    scrollIndicatorBackgroundImplicitHeightVertical: 2
    scrollIndicatorBackgroundRadiusHorizontal: 1
    scrollIndicatorBackgroundRadiusVertical: 1

    // PScrollBar
    scrollBarTopInsetInteractiveHorizontal: 0
    scrollBarBottomInsetInteractiveHorizontal: 0
    scrollBarLeftInsetInteractiveHorizontal: 0
    scrollBarRightInsetInteractiveHorizontal: 0
    scrollBarTopInsetHorizontal: 6
    scrollBarBottomInsetHorizontal: 0
    scrollBarLeftInsetHorizontal: 0
    scrollBarRightInsetHorizontal: 0
    scrollBarTopInsetInteractiveVertical: 0
    scrollBarBottomInsetInteractiveVertical: 0
    scrollBarLeftInsetInteractiveVertical: 0
    scrollBarRightInsetInteractiveVertical: 0
    scrollBarTopInsetVertical: 0
    scrollBarBottomInsetVertical: 0
    scrollBarLeftInsetVertical: 6
    scrollBarRightInsetVertical: 0
    scrollBarTopPaddingInteractiveHorizontal: 0
    scrollBarBottomPaddingInteractiveHorizontal: 0
    scrollBarLeftPaddingInteractiveHorizontal: 0
    scrollBarRightPaddingInteractiveHorizontal: 0
    scrollBarTopPaddingHorizontal: 6
    scrollBarBottomPaddingHorizontal: 0
    scrollBarLeftPaddingHorizontal: 0
    scrollBarRightPaddingHorizontal: 0
    scrollBarTopPaddingInteractiveVertical: 0
    scrollBarBottomPaddingInteractiveVertical: 0
    scrollBarLeftPaddingInteractiveVertical: 0
    scrollBarRightPaddingInteractiveVertical: 0
    scrollBarTopPaddingVertical: 0
    scrollBarBottomPaddingVertical: 0
    scrollBarLeftPaddingVertical: 6
    scrollBarRightPaddingVertical: 0
    scrollBarContentItemImplicitWidthInteractiveHorizontal: 8
    scrollBarContentItemImplicitWidthInteractiveVertical: 8
    scrollBarContentItemImplicitWidthHorizontal: 2
    scrollBarContentItemImplicitWidthVertical: 2
    scrollBarContentItemImplicitHeightInteractiveHorizontal: 8
    scrollBarContentItemImplicitHeightInteractiveVertical: 8
    scrollBarContentItemImplicitHeightHorizontal: 2
    scrollBarContentItemImplicitHeightVertical: 2
    scrollBarContentItemRadiusInteractiveHorizontal: 4
    scrollBarContentItemRadiusInteractiveVertical: 4
    scrollBarContentItemRadiusHorizontal: 1
    scrollBarContentItemRadiusVertical: 1
    scrollBarBackgroundImplicitWidthInteractiveHorizontal: 8
    scrollBarBackgroundImplicitWidthInteractiveVertical: 8
    scrollBarBackgroundImplicitWidthHorizontal: 2
    scrollBarBackgroundImplicitWidthVertical: 2
    scrollBarBackgroundImplicitHeightInteractiveHorizontal: 8
    scrollBarBackgroundImplicitHeightInteractiveVertical: 8
    scrollBarBackgroundImplicitHeightHorizontal: 2
    scrollBarBackgroundImplicitHeightVertical: 2
    scrollBarBackgroundRadiusInteractiveHorizontal: 4
    scrollBarBackgroundRadiusInteractiveVertical: 4
    scrollBarBackgroundRadiusHorizontal: 1
    scrollBarBackgroundRadiusVertical: 1

    // UserInfoBalance
    userInfoBalanceWidth: 130
    userInfoBalanceHeight: 24

    // PSeparator
    separatorHeightHorizontal: 1
    separatorWidthVertical: 1

    // UserInfoBalanceSwitchButton
    userInfoBalanceSwitchButtonTopPadding: 0
    userInfoBalanceSwitchButtonBottomPadding: 0
    userInfoBalanceSwitchButtonLeftPaddingOpened: 3
    userInfoBalanceSwitchButtonLeftPaddingClosed: 6
    userInfoBalanceSwitchButtonRightPaddingOpened: 3
    userInfoBalanceSwitchButtonRightPaddingClosed: 6
    userInfoBalanceSwitchButtonSpacing: 4
    userInfoBalanceSwitchButtonWidthOpened: 30
    userInfoBalanceSwitchButtonWidthClosed: 130
    userInfoBalanceSwitchButtonHeight: 24
    userInfoBalanceSwitchButtonIconWidthOpened: 22
    userInfoBalanceSwitchButtonIconWidthClosed: 16
    userInfoBalanceSwitchButtonIconHeightOpened: 18
    userInfoBalanceSwitchButtonIconHeightClosed: 16
    userInfoBalanceSwitchButtonBackgroundRadius: 11

    // UserInfoBalanceArrow
    userInfoBalanceArrowWidth: 16
    userInfoBalanceArrowHeight: 16

    // UserInfoBalancePopup
    userInfoBalancePopupWidth: 174
    userInfoBalancePopupHeight: 75
    userInfoBalancePopupMaxHeight: 0
    userInfoBalancePopupBackgroundRadius: 0

    // UserInfoBalancePopupDelegate
    userInfoBalancePopupDelegateLeftPadding: 8
    userInfoBalancePopupDelegateRightPadding: 8
    userInfoBalancePopupDelegateHeight: 38

    // PPopup
    popupTopPadding: 0
    popupBottomPadding: 0
    popupLeftPadding: 0
    popupRightPadding: 0
    popupBackgroundRadius: 4

    // PDialog
    dialogTopPadding: 24
    dialogTopPaddingHeader: 8
    dialogBottomPadding: 24
    dialogBottomPaddingButtonBox: 8
    dialogLeftPadding: 24
    dialogRightPadding: 24
    dialogHeaderTopPadding: 24
    dialogHeaderBottomPadding: 16
    dialogHeaderLeftPadding: 24
    dialogHeaderRightPadding: 24
    dialogBackgroundRadius: 4
    dialogBackgroundBorderWidth: 1
    dialogBackgroundLayerEffectRadius: 25
    dialogBackgroundLayerEffectHorizontalOffset: 0
    dialogBackgroundLayerEffectVerticalOffset: 0
    dialogHeaderTitleLineHeight: 1.0
    dialogHeaderTitleMinimumPixelSize: -1

    // PDialogButtonBox
    dialogButtonBoxTopPadding: 16
    dialogButtonBoxBottomPadding: 16
    dialogButtonBoxLeftPadding: 24
    dialogButtonBoxRightPadding: 24
    dialogButtonBoxSpacing: 16
    dialogButtonBoxBackgroundImplicitHeight: 72
    dialogButtonBoxBackgroundRadius: 4
    dialogButtonBoxBackgroundBorderWidth: 1

    // ButtonBoxPanel
    buttonBoxPanelTopPadding: 16
    buttonBoxPanelBottomPadding: 16
    buttonBoxPanelLeftPadding: 16
    buttonBoxPanelRightPadding: 16
    buttonBoxPanelSpacing: 15
    buttonBoxPanelBackgroundImplicitHeight: 72
    buttonBoxPanelBackgroundRadius: 0
    buttonBoxPanelBackgroundBorderWidth: 0

    // ButtonBoxWindow
    buttonBoxWindowTopPadding: 16
    buttonBoxWindowBottomPadding: 16
    buttonBoxWindowLeftPadding: 24
    buttonBoxWindowRightPadding: 24
    buttonBoxWindowImplicitWidth: 550
    buttonBoxWindowBackgroundBorderWidth: 1
    buttonBoxWindowRowLayoutSpacing: 0

    // PPane
    paneTopPadding: 0
    paneBottomPadding: 0
    paneLeftPadding: 0
    paneRightPadding: 0
    paneBackgroundRadius: 0
    paneBackgroundBorderWidth: 0

    // ContainerBox
    containerBoxBackgroundRadius: 4
    containerBoxBackgroundBorderWidth: 0

    // HeaderDialog
    headerDialogLayoutColumnTopPadding: 24
    headerDialogLayoutColumnBottomPadding: 16
    headerDialogLayoutColumnLeftPadding: 24
    headerDialogLayoutColumnRightPadding: 24
    headerDialogLayoutColumnSpacing: 16
    headerDialogTitleLineHeight: 1.0
    headerDialogTitleMinimumPixelSize: -1
    headerDialogBackgroundRectangleImplicitHeight: 24
    headerDialogBackgroundRectangleRadius: 4
    headerDialogBackgroundRectangleBorderWidth: 1
    headerDialogBackgroundGradientVerticalRadius: 24

    // HeaderDialogDivider
    headerDialogDividerImplicitWidth: 100
    headerDialogDividerImplicitHeight: 1

    // CompactHeaderDialog
    compactHeaderDialogLayoutRowTopPadding: 0
    compactHeaderDialogLayoutRowBottomPadding: 0
    compactHeaderDialogLayoutRowLeftPadding: 16
    compactHeaderDialogLayoutRowRightPadding: 0
    compactHeaderDialogLayoutRowSpacing: 8
    compactHeaderDialogTitleLineHeight: 1.0
    compactHeaderDialogTitleMinimumPixelSize: -1
    compactHeaderDialogCloseButtonImplicitWidth: 32
    compactHeaderDialogCloseButtonImplicitHeight: 32
    compactHeaderDialogBackgroundRectangleImplicitHeight: 32
    compactHeaderDialogBackgroundRectangleRadius: 4
    compactHeaderDialogBackgroundRectangleBorderWidth: 1

    // PopoverHeader
    popoverHeaderTitleTopPadding: 12
    popoverHeaderTitleBottomPadding: 10
    popoverHeaderTitleLeftMargin: 16
    popoverHeaderBackgroundImplicitHeight: 40
    popoverHeaderBackgroundPaddedRectangleRadius: 4
    popoverHeaderBackgroundTopRectangleTopMargin: 6
    popoverHeaderBackgroundTopRectangleWidth: 40
    popoverHeaderBackgroundTopRectangleHeight: 2
    popoverHeaderBackgroundTopRectangleRadius: 2
    popoverHeaderBackgroundBottomRectangleHeight: 1
    popoverHeaderBackgroundBottomRectangleLeftMargin: 0
    popoverHeaderBackgroundBottomRectangleRightMargin: 0

    // CashTablesDelegateButton
    cashTablesDelegateButtonTopPadding: 2
    cashTablesDelegateButtonBottomPadding: 2
    cashTablesDelegateButtonLeftPadding: 2
    cashTablesDelegateButtonRightPadding: 2
    cashTablesDelegateButtonSpacing: 0
    cashTablesDelegateButtonWidth: 82
    cashTablesDelegateButtonHeight: 34

    // TournamentsDelegateButton
    tournamentsDelegateButtonTopPadding: 0
    tournamentsDelegateButtonBottomPadding: 0
    tournamentsDelegateButtonLeftPadding: 2
    tournamentsDelegateButtonRightPadding: 2
    tournamentsDelegateButtonSpacing: -1.5
    tournamentsDelegateButtonWidth: 89
    tournamentsDelegateButtonHeight: 34
    tournamentsDelegateButtonBackgroundRadius: 0
    tournamentsDelegateButtonBackgroundBorderWidth: 0
    tournamentsDelegateButtonBackgroundBorderWidthAnnounced: 0
    tournamentsDelegateButtonBackgroundBorderWidthRegistering: 0
    tournamentsDelegateButtonBackgroundBorderWidthRegisteringFree: 0
    tournamentsDelegateButtonBackgroundBorderWidthRegisteringMultiFlightsFinal: 0
    tournamentsDelegateButtonBackgroundBorderWidthRegistered: 0
    tournamentsDelegateButtonBackgroundBorderWidthSeating: 0
    tournamentsDelegateButtonBackgroundBorderWidthRunning: 0
    tournamentsDelegateButtonBackgroundBorderWidthRegisteringLate: 0
    tournamentsDelegateButtonBackgroundBorderWidthRunningOpen: 0
    tournamentsDelegateButtonBackgroundBorderWidthRegisteringReEntry: 0
    tournamentsDelegateButtonBackgroundBorderWidthCancelled: 0
    tournamentsDelegateButtonBackgroundBorderWidthDone: 0
    tournamentsDelegateButtonBackgroundBorderWidthUnfinished: 0

    // TournamentsListDelegate
    tournamentsListDelegateHeight: 94

    // JackpotTablePanel
    jackpotTablePanelBackgroundRadius: 8

    // BuyIn
    buyInSliderValueHorzPadding: 0
    buyInRootLayoutLeftMargin: 16
    buyInRootLayoutRightMargin: 16
    buyInRootLayoutTopPadding: 24
    buyInRootLayoutBottomPadding: 24
    buyInRootLayoutSpacing: 32
    buyInBonusUsageColumnSpacing: 24
    buyInBonusUsageColumnRummySpacing: 24
    buyInBonusUsageColumnBottomPadding: -8
    buyInBonusUsageRowLeftMargin: 0
    buyInBonusUsageRowRightMargin: 0
    buyInBonusUsageSpacing: 0
    buyInInfoLeftMargin: 0
    buyInInfoRightMargin: 0
    buyInInfoLayoutSpacing: 24
    buyInInfoLayoutRummySpacing: 0
    buyInInfoBalancesBackgroundRadius: 0
    buyInInfoBalancesLayoutLeftMargin: 0
    buyInInfoBalancesLayoutRightMargin: 0
    buyInInfoBalancesLayoutTopMargin: 0
    buyInInfoBalancesLayoutBottomMargin: 0
    buyInInfoBalancesLayoutSpacing: 16
    buyInAmountControlsColumnSpacing: 0
    buyInAmountControlsRowSpacing: 16
    buyInAmountTextFieldWidth: 131
    buyInEntriesCountContainerHeight: 40
    buyInEntriesCountRowSpacing: 16
    buyInEntriesCountTextFieldWidth: 131
    buyInButtonsTopPadding: 2
    buyInButtonsBottomPadding: buyInButtonsTopPadding
    buyInButtonsLeftPadding: 2
    buyInButtonsRightPadding: buyInButtonsLeftPadding
    buyInButtonBoxLeftPadding: 0
    buyInButtonBoxRightPadding: 0
    buyInButtonBoxLayoutSpacing: 16
    buyInButtonBoxLayoutTopMargin: 0
    buyInButtonBoxLayoutBottomMargin: 16

    // ReturnMoney
    returnMoneySliderValueHorzPadding: 20

    // TextFieldWithButton
    textFieldWithButtonTopPadding: 0
    textFieldWithButtonBottomPadding: 0
    textFieldWithButtonLeftPadding: 0
    textFieldWithButtonRightPadding: 0
    textFieldWithButtonImplicitWidth: 200
    textFieldWithButtonRowLayoutSpacing: 0

    // TextFieldWithButtonBackground
    textFieldWithButtonBackgroundTopPadding: 2
    textFieldWithButtonBackgroundBottomPadding: 2
    textFieldWithButtonBackgroundLeftPadding: 8
    textFieldWithButtonBackgroundRightPadding: 0
    textFieldWithButtonBackgroundBackgroundRadius: 4
    textFieldWithButtonBackgroundBackgroundBorderWidth: 1

    // TextFieldWithButtonTextField
    textFieldWithButtonTextFieldLeftPadding: 0
    textFieldWithButtonTextFieldRightPadding: 0

    // TextFieldWithButtonButton
    textFieldWithButtonButtonBackgroundImplicitWidth: 32
    textFieldWithButtonButtonBackgroundImplicitHeight: 32

    // ChatButton
    chatButtonBackgroundImplicitWidth: 24
    chatButtonBackgroundImplicitHeight: 24

    // ChatTextField
    chatTextFieldLeftPadding: 0
    chatTextFieldRightPadding: 0

    // ChatTextFieldBackground
    chatTextFieldBackgroundTopPadding: 6
    chatTextFieldBackgroundBottomPadding: 6
    chatTextFieldBackgroundLeftPadding: 5
    chatTextFieldBackgroundRightPadding: 5
    chatTextFieldBackgroundRadius: 18

    // ChatTextFieldSeparator
    chatTextFieldSeparatorWidthVertical: 1
    chatTextFieldSeparatorHeightVertical: 18

    // ChatTextFieldPane
    chatTextFieldPaneTopPadding: 5
    chatTextFieldPaneBottomPadding: 4
    chatTextFieldPaneLeftPadding: 4
    chatTextFieldPaneRightPadding: 4
    chatTextFieldPaneImplicitWidth: 200
    chatTextFieldPaneRowLayoutSpacing: 4

    // FilterBar
    filterBarImplicitHeight: 44
    filterBarBackgroundRadius: 0

    // FilterBarSwitchDelegate
    filterBarSwitchDelegateTopPadding: 0
    filterBarSwitchDelegateBottomPadding: 0
    filterBarSwitchDelegateLeftPadding: 0
    filterBarSwitchDelegateRightPadding: 0
    filterBarSwitchDelegateSpacing: 6
    filterBarSwitchDelegateBackgroundImplicitHeight: 32

    // FilterBarComboBox
    filterBarComboBoxTopInset: 0
    filterBarComboBoxBottomInset: 0
    filterBarComboBoxLeftInset: 0
    filterBarComboBoxRightInset: 0
    filterBarComboBoxTopPadding: 0
    filterBarComboBoxBottomPadding: 0
    filterBarComboBoxLeftPadding: 0
    filterBarComboBoxRightPadding: 8
    filterBarComboBoxSpacing: 0
    filterBarComboBoxDelegateLeftMargin: 6
    filterBarComboBoxDelegateRightMargin: 4
    filterBarComboBoxDelegateLeftPadding: 8
    filterBarComboBoxDelegateRightPadding: 8
    filterBarComboBoxDelegateLineHeight: 1.0
    filterBarComboBoxDelegateMinimumPixelSize: -1
    filterBarComboBoxIndicatorWidth: 24
    filterBarComboBoxIndicatorHeight: 24
    filterBarComboBoxContentItemTopPadding: 6
    filterBarComboBoxContentItemBottomPadding: 6
    filterBarComboBoxContentItemLeftPadding: 12
    filterBarComboBoxContentItemLeftPaddingEditable: 12
    filterBarComboBoxContentItemRightPadding: 4
    filterBarComboBoxContentItemRightPaddingEditable: 8
    filterBarComboBoxBackgroundImplicitWidth: 120
    filterBarComboBoxBackgroundImplicitHeight: 40
    filterBarComboBoxBackgroundRadius: 4
    filterBarComboBoxBackgroundBorderWidth: 1
    filterBarComboBoxPopupHeight: 420
    filterBarComboBoxPopupTopMargin: 16
    filterBarComboBoxPopupBottomMargin: 16
    filterBarComboBoxPopupTopPadding: 4
    filterBarComboBoxPopupBottomPadding: 4
    filterBarComboBoxPopupLeftPadding: 0
    filterBarComboBoxPopupRightPadding: 0
    filterBarComboBoxPopupBackgroundRadius: 4

    // TournamentLobby
    tournamentTableViewHighlightedDelegateBackgroundRadius: 0
    tournamentTableViewHighlightedDelegateBackgroundBorderWidth: 1

    // Spins
    spinsListViewTopPadding: 4
    spinsListViewBottomPadding: 4
    spinsListViewLeftPadding: 25
    spinsListViewRightPadding: 25
    spinsListViewCellWidth: 0
    spinsListViewCellHeight: 0
    spinsListDelegateTextBuyInEntryFeeTopMargin: 0
    spinsListDelegateIconTopMargin: 0
    spinsListDelegateTextPrizeTopMargin: 0
    spinsListDelegateTextMaxPrizeTopMargin: 0
    spinsListDelegateShadowVerticalCenterOffset: 0
    spinsListDelegateShadowTopMargin: 0
    spinsListDelegateShadowLeftMargin: 0
    spinsListDelegateBackgroundImageSize: "103x148"

    // MyGames
    myGamesMyStatisticsDelegateTopPadding: 0
    myGamesMyStatisticsDelegateRightPadding: 0
    myGamesMyStatisticsDelegateBottomPadding: 0
    myGamesMyStatisticsDelegateLeftPadding: 0
    myGamesMyStatisticsDelegateBarMeaningHeight: 0
    myGamesMyStatisticsDelegateBarMeaningRadius: 0
    myGamesMyStatisticsDelegateBarMeaningLeftHeight: 0
    myGamesMyStatisticsDelegateBarMeaningLeftWidth: 0
    myGamesMyStatisticsDelegateBarMeaningRightHeight: 0
    myGamesMyStatisticsDelegateBarMeaningRightWidth: 0

    // TablePresetsCheckBoxPanel
    presetsCheckIndicatorImplicitWidth: 0
    presetsCheckIndicatorImplicitHeight: 0
    presetsCheckIndicatorRadius: 0
    presetsCheckIndicatorBorderWidth: 0
    presetsCheckIndicatorImageWidth: 0
    presetsCheckIndicatorImageHeight: 0

    // FiltersPanel
    filtersPanelSeparatorHorizontalPadding: 0

    // TournamentLobbyAboutInfoDelegate
    tournamentLobbyAboutInfoDelegateWidth: 90
    tournamentLobbyAboutInfoDelegateHeight: 56
    tournamentLobbyAboutInfoDelegateValueBottomMargin: 0
    tournamentLobbyAboutInfoDelegateTextIconsSpacing: 0
    tournamentLobbyAboutInfoDelegateTextValueSpacing: 0

    // PFullscreenDialogImpl
    fullscreenDialogBackgroundRadius: 0
    fullscreenDialogBackgroundBorderWidth: 0

    // PersonalThemeMenuDialog
    personalThemeMenuDialogTopPadding: 8
    personalThemeMenuDialogBottomPadding: 8
    personalThemeMenuDialogLeftPadding: 8
    personalThemeMenuDialogRightPadding: 8
    personalThemeMenuDialogBackgroundRadius: 8
    personalThemeMenuDialogHeaderTopPadding: 0
    personalThemeMenuDialogHeaderBottomPadding: 0

    // PersonalThemeMenuPanel
    personalThemeMenuPanelThemeItemBackgroundWidth: 29
    personalThemeMenuPanelThemeItemBackgroundHeight: 24
    personalThemeMenuPanelThemeItemFeltWidth: 34
    personalThemeMenuPanelThemeItemFeltHeight: 24
    personalThemeMenuPanelThemeItemBorderWidth: 0
    personalThemeMenuPanelGridColumnSpacing: 0
    personalThemeMenuPanelGridRowSpacing: 0
    personalThemeMenuPanelGridBackgroundLeftPadding: 0
    personalThemeMenuPanelGridBackgroundRightPadding: 0
    personalThemeMenuPanelGridFeltLeftPadding: 0
    personalThemeMenuPanelGridFeltRightPadding: 0

    // MysteryBountyRewardsForm
    mysteryBountyRewardsFormContentItemTopPadding: 0
    mysteryBountyRewardsFormContentItemLeftPadding: 0
    mysteryBountyRewardsFormContentItemRightPadding: 0
    mysteryBountyRewardsFormContentItemSpacing: 0
    mysteryBountyRewardsFormListOriginalWidth: 343
    mysteryBountyRewardsFormRibbonItemHeight: 0
    mysteryBountyRewardsFormRibbonTextVerticalOffset: 0
    mysteryBountyRewardsFormListItemDelegateRadius: 0
    mysteryBountyRewardsFormListItemDelegateBorderWidth: 0
    mysteryBountyRewardsFormListTopItemDelegateHeight: 0
    mysteryBountyRewardsFormListTopItemDelegatePrizeFontPixelSize: 0
    mysteryBountyRewardsFormListTopItemDelegateImageLeftMargin: 0
    mysteryBountyRewardsFormListTopItemDelegateImageVerticalOffset: 0
    mysteryBountyRewardsFormListTopItemDelegatePrizeTextLeftMargin: 0
    mysteryBountyRewardsFormListTopItemDelegatePrizeTextRightMargin: 0
    mysteryBountyRewardsFormListMiddleItemDelegateHeight: 0
    mysteryBountyRewardsFormListMiddleItemDelegateOriginalAmoutFontPixelSize: 0
    mysteryBountyRewardsFormListMiddleItemDelegatePrizeFontPixelSize: 0
    mysteryBountyRewardsFormListMiddleItemDelegateAmoutLabelWidth: 0
    mysteryBountyRewardsFormListMiddleItemDelegateImageLeftMargin: 0
    mysteryBountyRewardsFormListMiddleItemDelegateImageVerticalOffset: 0
    mysteryBountyRewardsFormListMiddleItemDelegatePrizeTextLeftMargin: 0
    mysteryBountyRewardsFormListMiddleItemDelegateAmoutLabelRightMargin: 0
    mysteryBountyRewardsFormListMiddleItemDelegateAmoutLabelPadding: 0
    mysteryBountyRewardsFormListMiddleItemDelegateAmoutLabelBackgroundRadius: 0
    mysteryBountyRewardsFormListBottomItemGridDelegateHeight: 0
    mysteryBountyRewardsFormListBottomItemGridDelegateWidth: 0
    mysteryBountyRewardsFormListBottomItemGridDelegatePrizeFontPixelSize: 0
    mysteryBountyRewardsFormListBottomItemGridDelegateAmoutLabelWidth: 0
    mysteryBountyRewardsFormListBottomItemGridDelegateImageLeftMargin: 0
    mysteryBountyRewardsFormListBottomItemGridDelegateImageVerticalOffset: 0
    mysteryBountyRewardsFormListBottomItemGridDelegatePrizeTextLeftMargin: 0

    // MysteryBountyPhaseActivationInfoPanel
    mysteryBountyPhaseActivationPanelSpriteFrameWidth: 320
    mysteryBountyPhaseActivationPanelSpriteFrameHeight: 320
    mysteryBountyPhaseActivationPanelRootColumnTopMargin: 0
    mysteryBountyPhaseActivationPanelRootColumnForSmallQuantitySpacing: 0
    mysteryBountyPhaseActivationPanelRootColumnForAverageQuantitySpacing: 0
    mysteryBountyPhaseActivationPanelRootColumnForLargeQuantitySpacing: 0
    mysteryBountyPhaseActivationPanelRibbonItemHeight: 0
    mysteryBountyPhaseActivationPanelRibbonTextVerticalOffset: 0
    mysteryBountyPhaseActivationPanelTotalPrizeItemHeight: 0
    mysteryBountyPhaseActivationPanelTotalPrizeItemBorderWidth: 0
    mysteryBountyPhaseActivationPanelChestColumnSpacing: 0
    mysteryBountyPhaseActivationPanelChestRowSpacing: 0
    mysteryBountyPhaseActivationPanelPrizeCountRectangleWidth: 14
    mysteryBountyPhaseActivationPanelPrizeCountRectangleRightMargin: 0
    mysteryBountyPhaseActivationPanelPrizeExtraChestWidthRatio: 44 / 74
    mysteryBountyPhaseActivationPanelPrizeExtraChestHeightRatio: 37 / 65

    // MysteryBountyKnockoutInfoPanel
    mysteryBountyKnockoutInfoPanelSpriteFrameWidth: 320
    mysteryBountyKnockoutInfoPanelSpriteFrameHeight: 320

    // CucuruchoPotHandInfoPanel
    cucuruchoPotHandInfoPanelSpriteFrameWidth: 272
    cucuruchoPotHandInfoPanelSpriteFrameHeight: 272

    // TableSeatAvatarChestKeyAnimation
    tableSeatAvatarChestKeyAnimationMargins: 0

    // PSettingsPopup
    settingsPopupTopPadding: 4
    settingsPopupBottomPadding: 4
    settingsPopupLeftPadding: 8
    settingsPopupRightPadding: 8
    settingsPopupBackgroundRadius: 4
    settingsPopupY: 0
    settingsPopupWidth: 182

    // PSettingsPopupHeader
    settingsPopupHeaderHeight: 43
    settingsPopupHeaderTitleTopMargin: 8
    settingsPopupHeaderTitleLeftMargin: 12

    // PSettingsPopupItem
    settingsPopupItemHeight: 40

    // MyTablesPanel

    // MyTablesListDelegate
    myTablesListDelegateTopPadding: 4
    myTablesListDelegateBottomPadding: 4
    myTablesListDelegateLeftPadding: 16
    myTablesListDelegateRightPadding: 16
    myTablesListDelegateLeftInset: 0
    myTablesListDelegateRightInset: 0
    myTablesListDelegateDividerSpacing: 0

    // MyTournamentsListDelegate

    // ColorCompoundComboBox
    colorCompoundComboBoxPopupTopPadding: 12
    colorCompoundComboBoxPopupBottomPadding: 12
    colorCompoundComboBoxPopupLeftPadding: 8
    colorCompoundComboBoxPopupRightPadding: 8
    colorCompoundComboBoxGridViewSpacing: 4
    colorCompoundComboBoxDelegateRadius: 2
    colorCompoundComboBoxDelegateSpacing: 8

    // PParticipantCards
    participantCardsTableCardWidth: 0
    participantCardsTableCardHeight: 0
    participantCardsPlayerCardWidth: 0
    participantCardsPlayerCardHeight: 0
    participantCardsBackgroundClipClassicWidth: 0
    participantCardsBackgroundClipClassicHeight: 0
    participantCardsBackgroundClipRITWidth: 0
    participantCardsBackgroundClipRITHeight: 0
    participantCardsBackgroundClipChineseWidth: 0
    participantCardsBackgroundClipChineseHeight: 0
    participantCardsTableCardsSpacing: 0
    participantCardsCardsLayoutSpacing: 0
    participantCardsCardsLayoutReducedSpacing: 0
    participantCardsGroupsLayoutSpacing: 0
    participantCardsCardsRITLayoutSpacing: 0
    participantCardsCardsRITLayoutReducedSpacing: 0
    participantCardsCardRepeaterRITColumnLayoutSpacing: -4
    participantCardsCardRepeaterRITHalfCardsColumnLayoutSpacing: 1
    participantCardsCardRepeaterChineseColumnLayoutSpacing: 0
    participantCardsPlayerCardsSpacing: 0
    participantCardsPlayerRummyCardsSpacing: 0
    participantCardsCardRepeaterLayoutRITSpacing: 0
    participantCardsDefaultFirstCardsRepeaterSpacing: 0
    participantCardsDefaultSecondCardsRepeaterSpacing: 0
    participantCardsDefaultThirdCardsRepeaterSpacing: 0
    participantCardsDefaultFourthCardsRepeaterSpacing: 0
    participantCardsWidthUseTheFirstSpacing: 0
    participantCardsWidthUseTheSecondSpacing: 0
    participantCardsWidthUseTheThirdSpacing: 0
    participantCardsWidthUseTheFourthSpacing: 0
    participantCardsRITWidthUseTheFirstSpacing: 0
    participantCardsRITWidthUseTheSecondSpacing: 0
    participantCardsRITWidthUseTheThirdSpacing: 0
    participantCardsRITWidthUseTheFourthSpacing: 0
    participantCardsTableCardRowsRepeaterColumnSpacing: 0
    participantCardsTableCardRowsRepeaterRowSpacing: 0
    tableRunItTwiceCardsMainRowSpacing: 0
    tableRunItTwiceCardsCommonRowSpacing: 0

    // PlayerItemTableMenuForm
    playerItemTableMenuFormLateralIndentation: 0
    playerItemTableMenuFormPlayerStatisticInfoTableMenuRightMargin: 0
    playerItemTableMenuFormHeaderRectangleHeight: 30
    playerItemTableMenuFormCloseDrawerButtonHeight: 40
    playerItemTableMenuFormCloseDrawerButtonWidth: 40
    playerItemTableMenuFormPlayerPopupFlickableTopMargin: 0
    playerItemTableMenuFormColumnLayoutSpacing: 0

    // PlayerTableMenuForm
    playerTableMenuFormDrawerWidth: 254

    // PlayerSelectColorTableMenuForm
    playerSelectColorTableMenuFormWidth: 0
    playerSelectColorTableMenuFormX: 0
    playerSelectColorTableMenuFormY: 0
    playerSelectColorTableMenuFormColumnLayoutSpacing: 0
    playerSelectColorTableMenuFormContentColumnSpacing: -22
    playerSelectColorTableMenuFormPlayerNotesTextAreaBackgroundClipX: 0
    playerSelectColorTableMenuFormPlayerNotesTextAreaBackgroundClipTopMargin: 0
    playerSelectColorTableMenuFormPlayerNotesTextAreaBackgroundClipRightMargin: 0
    playerSelectColorTableMenuFormPlayerNotesTextAreaBackgroundClipImplicitWidth: 0
    playerSelectColorTableMenuFormPlayerNotesTextAreaBackgroundClipImplicitHeight: 0
    playerSelectColorTableMenuFormPlayerNotesTextAreaPadding: 0
    playerSelectColorTableMenuFormPlayerNotesTextAreaRightInset: 0
    playerSelectColorTableMenuFormPlayerNotesTextAreaTextMargin: 0
    playerSelectColorTableMenuFormPlayerNotesTextAreaBackgroundImplicitHeight: 42
    playerSelectColorTableMenuFormPlayerNotesTextAreaBackgroundRadius: 0
    playerSelectColorTableMenuFormPlayerColorButtonsViewTopMargin: 0
    playerSelectColorTableMenuFormPlayerColorButtonsLayout: 0

    // PlayerButtonBoxTableMenuForm
    playerButtonBoxTableMenuFormIndentation: 0
    playerButtonBoxTableMenuFormWidth: 0
    playerButtonBoxTableMenuFormAxisX: 0
    playerButtonBoxTableMenuFormAxisY: 0
    playerButtonBoxTableMenuFormHideMessagesCheckBoxTopInset: 0
    playerButtonBoxTableMenuFormHideMessagesCheckBoxBottomInset: 0
    playerButtonBoxTableMenuFormHideMessagesCheckBoxTopPadding: 0
    playerButtonBoxTableMenuFormHideMessagesCheckBoxBottomPadding: 0
    playerButtonBoxTableMenuFormHideMessagesCheckBoxLeftPadding: 0
    playerButtonBoxTableMenuFormHideMessagesCheckBoxRightPadding: 0
    playerButtonBoxTableMenuFormHideMessagesCheckBoxIndicatorImplicitWidth: 0
    playerButtonBoxTableMenuFormHideMessagesCheckBoxIndicatorImplicitHeight: 0
    playerButtonBoxTableMenuFormHideMessagesCheckBoxIndicatorImageWidth: 0
    playerButtonBoxTableMenuFormDisableMessagesCheckBoxTopInset: 0
    playerButtonBoxTableMenuFormDisableMessagesCheckBoxBottomInset: 0
    playerButtonBoxTableMenuFormDisableMessagesCheckBoxTopPadding: 0
    playerButtonBoxTableMenuFormDisableMessagesCheckBoxBottomPadding: 0
    playerButtonBoxTableMenuFormDisableMessagesCheckBoxLeftPadding: 0
    playerButtonBoxTableMenuFormDisableMessagesCheckBoxRightPadding: 0
    playerButtonBoxTableMenuFormDisableMessagesCheckBoxIndicatorImplicitWidth: 0
    playerButtonBoxTableMenuFormDisableMessagesCheckBoxIndicatorImplicitHeight: 0
    playerButtonBoxTableMenuFormDisableMessagesCheckBoxIndicatorImageWidth: 0

    // PlayerSelectColorRadioButtonDelegate
    playerSelectColorRadioButtonDelegateImplicitWidth: 0
    playerSelectColorRadioButtonDelegateBorderWidth: 2
    playerSelectColorRadioButtonDelegateContentItemRectangleImplicitWidth: 0
    playerSelectColorRadioButtonDelegateContentItemRectangleCheckedImplicitWidth: 0
    playerSelectColorRadioButtonDelegateContentItemRectangleImplicitHeight: 0
    playerSelectColorRadioButtonDelegateContentItemRectangleCheckedImplicitHeight: 0
    playerSelectColorRadioButtonDelegateContentItemRectangleImageWidth: 0
    playerSelectColorRadioButtonDelegateCheckedImageIndicatorWidth: 0
    playerSelectColorRadioButtonDelegateCheckedImageIndicatorHeight: 0

    // PurchaseSuccessForm
    purchaseSuccessFormImplicitHeight: 381
    purchaseSuccessFormImplicitWidth: 311
    purchaseSuccessFormContentColumnSpacing: 0
    purchaseSuccessFormContentColumnBottomPadding: 0
    purchaseSuccessFormContentTextLeftMargin: 0
    purchaseSuccessFormContentTextRightMargin: 0
    purchaseSuccessFormIconWidth: 140
    purchaseSuccessFormIconHeight: 146

    // MiniGamesForm
    miniGamesFormHeaderColumnTopPadding: 11.5
    miniGamesFormHeaderColumnBottomPadding: 11.5
    miniGamesFormHeaderColumnLeftPadding: 0
    miniGamesFormHeaderBackgroundBorderWidth: 0

    // InsufficientFundsForm
    insufficientFundsFormImplicitWidth: 311
    insufficientFundsFormContentColumnSpacing: 0
    insufficientFundsFormContentTitleLeftMargin: 0
    insufficientFundsFormContentTitleRightMargin: 0
    insufficientFundsFormContentRowLeftMargin: 0
    insufficientFundsFormContentRowRightMargin: 0
    insufficientFundsFormContentRowSpacing: 0

    // TournamentLobbyForm
    tournamentLobbyFormRegisterButtonTopPadding: 0
    tournamentLobbyFormRegisterButtonBottomPadding: 0
    tournamentLobbyFormRegisterButtonLeftPadding: 0
    tournamentLobbyFormRegisterButtonRightPadding: 0

    // LobbyUserInfo

    // TournamentRegistrationInfoDelegate
    tournamentRegistrationInfoDelegateBaseInfoRowTopPadding: 0
    tournamentRegistrationInfoDelegateBaseInfoRowLeftPadding: 0
    tournamentRegistrationInfoDelegateBaseInfoRowRightPadding: 0
    tournamentRegistrationInfoDelegateBaseInfoRowBottomPadding: 0
    tournamentRegistrationInfoDelegateSubItemsBlockLayoutTopPadding: 8
    tournamentRegistrationInfoDelegateSubItemsBlockLayoutLeftPadding: 8
    tournamentRegistrationInfoDelegateSubItemsBlockLayoutRightPadding: 8
    tournamentRegistrationInfoDelegateSubItemsBlockLayoutBottomPadding: 8
    tournamentRegistrationInfoDelegateSubItemsBlockLayoutSpacing: 16
    tournamentRegistrationInfoDelegateInfoDelegateSpacing: 16

    // TournamentRegistrationInfoDelegateDataRow
    tournamentRegistrationInfoDelegateDataRowInfoNameWidthPart: 0.5

    // TournamentRegistrationViewForm

    // TournamentRegistrationInitialItem
    tournamentRegistrationRadioButtonSpacing: 8
    costInfoRowRightMargin: 0
    costInfoRowLeftMargin: 0
    tournamentRegistrationColumnRightMargin: 16
    tournamentRegistrationColumnLeftMargin: 16
    tournamentRegistrationRadioButtonsColumnRightMargin: 16
    tournamentRegistrationRadioButtonsColumnLeftMargin: 16
    tournamentRegistrationBaseColumnSpacing: 16
    tournamentRegistrationRadioButtonsGridSpacing: 16
    tournamentRegistrationCostInfoRowSpacing: 8

    // TournamentRegistrationDialog

    // MyResultsPParticipantCards
    myResultsParticipantCardsImplicitWidth: 0
    myResultsParticipantCardsTableCardWidth: 0
    myResultsParticipantCardsTableCardHeight: 0
    myResultsParticipantCardsPlayerCardWidth: 0
    myResultsParticipantCardsPlayerCardHeight: 0
    myResultsParticipantCardsBackgroundClipRITWidth: 0
    myResultsParticipantCardsBackgroundClipRITHeight: 0
    myResultsParticipantCardsBackgroundClipChineseWidth: 0
    myResultsParticipantCardsBackgroundClipChineseHeight: 0
    myResultsParticipantCardsTableCardsSpacing: 0
    myResultsParticipantCardsCardsLayoutSpacing: 0
    myResultsParticipantCardsGroupsLayoutSpacing: 0
    myResultsParticipantCardsCardsRITLayoutSpacing: 0
    myResultsParticipantCardsCardRepeaterRITColumnLayoutSpacing: 0
    myResultsParticipantCardsCardRepeaterRITHalfCardsColumnLayoutSpacing: 1
    myResultsParticipantCardsCardRepeaterChineseColumnLayoutSpacing: 0
    myResultsParticipantCardsPlayerCardsSpacing: 0
    myResultsParticipantCardsPlayerRummyCardsSpacing: 0
    myResultsParticipantCardsCardRepeaterLayoutRITSpacing: 0
    myResultsParticipantCardsDefaultFirstCardsRepeaterSpacing: 0
    myResultsParticipantCardsDefaultSecondCardsRepeaterSpacing: 0
    myResultsParticipantCardsDefaultThirdCardsRepeaterSpacing: 0
    myResultsParticipantCardsDefaultFourthCardsRepeaterSpacing: 0
    myResultsParticipantCardsWidthUseTheFirstSpacing: 0
    myResultsParticipantCardsWidthUseTheSecondSpacing: 0
    myResultsParticipantCardsWidthUseTheThirdSpacing: 0
    myResultsParticipantCardsWidthUseTheFourthSpacing: 0
    myResultsParticipantCardsRITWidthUseTheFirstSpacing: 0
    myResultsParticipantCardsRITWidthUseTheSecondSpacing: 0
    myResultsParticipantCardsRITWidthUseTheThirdSpacing: 0
    myResultsParticipantCardsRITWidthUseTheFourthSpacing: 0

    // HandsListForReplayDelegate
    handsListForReplayDelegateTableCardWidth: 32
    handsListForReplayDelegateTableCardHeight: 44
    handsListForReplayDelegatePlayerCardWidth: 32
    handsListForReplayDelegatePlayerCardHeight: 44

    // HandsListForReplayItemDelegate
    handsListForReplayItemDelegateParticipantCardsTableCardRowsRepeaterColumnSpacing: -8
    handsListForReplayItemDelegateParticipantCardsTableCardRowsRepeaterRowSpacing: -8
    handsListForReplayItemDelegateTableRunItTwiceCardsMainRowSpacing: -16
    handsListForReplayItemDelegateTableRunItTwiceCardsCommonRowSpacing: -16
    handsListForReplayItemDelegateCardsRITLayoutReducedSpacing: -16
    handsListForReplayItemDelegateParticipantCardsRITWidthUseTheFirstSpacing: -16
    handsListForReplayItemDelegateParticipantCardsRITWidthUseTheSecondSpacing: -11
    handsListForReplayItemDelegateParticipantCardsRITWidthUseTheThirdSpacing: -3
    handsListForReplayItemDelegateParticipantCardsRITWidthUseTheFourthSpacing: 2
    handsListForReplayItemDelegateCardsRITLayoutSpacing: -16
    handsListForReplayItemDelegateCardsLayoutSpacing: -16
    handsListForReplayItemDelegateTableCardsSpacing: -16
    handsListForReplayItemDelegatePlayerCardsSpacing: -16

    // TableAnnouncements
    tableAnnouncementsMessageTextTopPadding: 8
    tableAnnouncementsMessageTextBottomPadding: 8
    tableAnnouncementsMessageTextLeftPadding: 8
    tableAnnouncementsMessageTextRightPadding: 8

    // TournamentPrizeTabPayoutsPane
    tournamentPrizeTabPayoutsPaneIconWidthDelegateCell: 0
    tournamentPrizeTabPayoutsPaneIconHeighttDelegateCell: 0

    // TournamentTableInfoExtendedDrawer
    tournamentTableInfoExtendedDrawerImplicitWidth: 301
    tournamentTableInfoExtendedDrawerTopPadding: 16
    tournamentTableInfoExtendedDrawerBottomPadding: 0
    tournamentTableInfoExtendedDrawerLeftPadding: 16
    tournamentTableInfoExtendedDrawerRightPadding: 16

    // TournamentTableInfoExtendedForm
    tournamentTableInfoExtendedFormTopRowSpacing: 4
    tournamentTableInfoExtendedFormTopRowTopPadding: 8
    tournamentTableInfoExtendedFormTopRowBottomPadding: 8
    tournamentTableInfoExtendedFormSecondRowSpacing: 8
    tournamentTableInfoExtendedFormSecondRowTopPadding: 4
    tournamentTableInfoExtendedFormSecondRowBottomPadding: 5
    tournamentTableInfoExtendedFormLevelDetailsPaneTopPadding: 8
    tournamentTableInfoExtendedFormLevelDetailsPaneBottomPadding: 8
    tournamentTableInfoExtendedFormNextBreakRowSpacing: 4
    tournamentTableInfoExtendedFormNextBreakRowTopPadding: 8
    tournamentTableInfoExtendedFormNextBreakRowBottomPadding: 16
    tournamentTableInfoExtendedFormSideColumnWidth: 64
    tournamentTableInfoExtendedPrizeInfoColumnSpacing: 4

    // PCardRadioButton
    cardRadioButtonSpacing: 0
    cardRadioButtonLeftPadding: 0
    cardRadioButtonRightPadding: 0
    cardRadioButtonTopPadding: 0
    cardRadioButtonBottomPadding: 0
    cardRadioButtonContentItemIndicatorRadius: 6
    cardRadioButtonContentItemIndicatorVertSpacing: 6
    cardRadioButtonContentItemIndicatorHorzSpacing: 6
    cardRadioButtonContentItemRectangleImplicitWidth: 39
    cardRadioButtonContentItemRectangleImplicitHeight: 57

    // TournamentRegistrationViewDefaultHeader
    tournamentRegistrationDefaultHeaderPrizeImageLeftMargin: 0
    tournamentRegistrationDefaultHeaderInfoBlockLeftMargin: 97
    tournamentRegistrationDefaultHeaderInfoBlockRightMargin: 16
    tournamentRegistrationDefaultHeaderInfoBlockSpacing: 8
    tournamentRegistrationDefaultHeaderSize: "375x120"

    // TournamentRegistrationViewSpinsHeader
    tournamentRegistrationSpinsHeaderSize: "375x120"

    // TournamentTabButton
    tournamentTabButtonTopPadding: 10
    tournamentTabButtonBottomPadding: 10
    tournamentTabButtonLeftPadding: 8
    tournamentTabButtonRightPadding: 8

    // MessageBox
    messageBoxVersionTextBottomPadding: 0

    // TermsOfUseAcceptanceForm
    termsOfUseAcceptanceFormImplicitWidth: 311
    termsOfUseAcceptanceFormImplicitHeight: 489
    termsOfUseAcceptanceFormTopPadding: dialogTopPaddingHeader
    termsOfUseAcceptanceFormLeftPadding: dialogLeftPadding
    termsOfUseAcceptanceFormRightPadding: dialogRightPadding
    termsOfUseAcceptanceFormHeaderLayoutColumnTopPadding: headerDialogLayoutColumnTopPadding
    termsOfUseAcceptanceFormHeaderLayoutColumnBotomPadding: headerDialogLayoutColumnBottomPadding
    termsOfUseAcceptanceFormContentItemSpacing: 0
    termsOfUseAcceptanceFormWebViewHeight: 216
    termsOfUseAcceptanceFormButtonBoxLeftPadding: dialogButtonBoxLeftPadding
    termsOfUseAcceptanceFormButtonBoxRightPadding: dialogButtonBoxRightPadding

    // InternalPushNotificationItem
    internalPushNotificationItemLeftMargin: 8
    internalPushNotificationItemRightMargin: 8
    internalPushNotificationItemTopMargin: 4
    internalPushNotificationItemBottomMargin: 4
    internalPushNotificationItemImplicitHeight: 82
    internalPushNotificationItemBackgroundRadius: 4
    internalPushNotificationItemRowSpacing: 8
    internalPushNotificationItemColumnSpacing: 4

    // DragDrawerHandle
    dragDrawerHandleRadius: 8
    dragDrawerHandleBorderWidth: 0
    dragDrawerHandleWidth: 60
    dragDrawerHandleHeight: 20

    // TableExtendedMainToolBar
    tableExtendedMainToolBarDragDrawerHandleRadius: 0
    tableExtendedMainToolBarDragDrawerHandleWidth: 0
    tableExtendedMainToolBarDragDrawerHandleHeight: 0
    tableExtendedMainToolBarDragDrawerHandleButtonWidth: 0
    tableExtendedMainToolBarDragDrawerHandleButtonHeight: 0

    // MyGamesHandsDelegate

    // HistoryItemListDelegate
    historyItemListDelegateCardRepeaterLayoutRITSpacing: 0
    historyItemListDelegateBackgroundClipRITHeight: 0

    // MessagesListViewDelegate
    messagesListViewDelegateContainerLeftPadding: 16
    messagesListViewDelegateContainerRightPadding: 16
    messagesListViewDelegateContainerTopPadding: 0
    messagesListViewDelegateContainerBottomPadding: 0
    messagesListViewDelegateContainerBottomPaddingLast: 4
    messagesListViewDelegateInnerContainerSpacing: 0
    messagesListViewDelegateAvatarSize: 40
    messagesListViewDelegateBalloonRadius: 16
    messagesListViewDelegateBalloonLeftPadding: 8
    messagesListViewDelegateBalloonRightPadding: 8
    messagesListViewDelegateBalloonTopPadding: 4
    messagesListViewDelegateBalloonBottomPadding: 4
    messagesListViewDelegateBalloonRowSpacing: 4
    messagesListViewDelegateBalloonColumnSpacing: 10

    // FastMessages
    fastMessagesPaneMaxHeight: 152
    fastMessagesGridLeftMargin: 8
    fastMessagesGridRightMargin: 8
    fastMessagesGridTopPadding: 8
    fastMessagesGridBottomPadding: 8
    fastMessagesGridSpacing: 8
    fastMessagesButtonHeight: 28
    fastMessagesButtonBackgroundRadius: 16

    // InfoBar
    infoBarTopPadding: 0
    infoBarBottomPadding: 0
    infoBarLeftPadding: 2
    infoBarRightPadding: 2
    infoBarContentLoaderHeight: 44

    // BaseFilterBarPane
    baseFilterBarPaneContentItemImlicitHeight: 0
    baseFilterBarPaneContentItemRowLeftPadding: 8
    baseFilterBarPaneContentItemRowRightPadding: 8
    baseFilterBarPaneContentItemRowSpacing: 4

    // TableThemesPage

    // PokerLobbyMainViewTabButton

    // PRangeSlider
    rangeSliderTopPadding: 6
    rangeSliderBottomPadding: 6
    rangeSliderLeftPadding: 0
    rangeSliderRightPadding: 0
    rangeSliderBackgroundImplicitWidth: 200
    rangeSliderBackgroundImplicitHeight: 44
    rangeSliderBackgroundRectangleHeight: 4
    rangeSliderBackgroundRectangleRadius: 2
    rangeSliderBackgroundRangeRectangleHeight: 4
    rangeSliderBackgroundRangeRectangleRadius: 2

    // NavigationBar
    navigationBarLayoutLeftMargin: 16
    navigationBarLayoutLeftMarginWithButtons: 2
    navigationBarLayoutRightMargin: 2
    navigationBarLayoutSpacing: 2
    navigationBarLayoutTitleLeftPadding: 0

    // PCollapsingItem
    collapsingItemTitleLeftMargin: 16
    collapsingItemRotationIndicatorWidth: 24
    collapsingItemRotationIndicatorHeight: 24
    collapsingItemRotationIndicatorRightMargin: 20

    // MenuDelegate
    menuDelegateRotationIndicatorRightMargin: 0

    // ResponsibleGamingCurrenciesComboBox
    responsibleGamingCurrenciesComboBoxPopupHeight: 128
    responsibleGamingCurrenciesComboBoxPopupWidth: 120
    responsibleGamingCurrenciesComboBoxContentItemLeftPadding: 8
    responsibleGamingCurrenciesComboBoxContentItemRightPadding: 4
    responsibleGamingCurrenciesComboBoxBackgroundImplicitWidth: 0
    responsibleGamingCurrenciesComboBoxBackgroundBorderWidth: 0

    // ResponsibleGamingTournamentsCustomRestriction
    responsibleGamingTournamentsCustomRestrictionColumnSpacing: 12
    responsibleGamingTournamentsCustomRestrictionRowSpacing: 14
    responsibleGamingTournamentsCustomRestrictionTextFieldWidth: 195

    // ResponsibleGamingTournamentsButtons
    responsibleGamingTournamentsButtonsContentLeftMargin: 16
    responsibleGamingTournamentsButtonsContentRightMargin: 16

    // ResponsibleGamingTournamentsRadioDelegate
    responsibleGamingTournamentsRadioDelegateLeftPadding: 16
    responsibleGamingTournamentsRadioDelegateRightPadding: 16
    responsibleGamingTournamentsRadioDelegateTopPadding: 8
    responsibleGamingTournamentsRadioDelegateBottomPadding: 8
    responsibleGamingTournamentsRadioDelegateBackgroundImplicitHeight: 44

    // ResponsibleGamingLabel
    responsibleGamingLabelColumnSpacing: 24
    responsibleGamingLabelColumnTopPadding: 0
    responsibleGamingLabelColumnBottomPadding: 0
    responsibleGamingLabelColumnLeftPadding: 0
    responsibleGamingLabelColumnRightPadding: 0

    // ResponsibleGaming
    responsibleGamingLabelItemLeftMargin: 16
    responsibleGamingLabelItemRightMargin: 16
    responsibleGamingContentItemLeftPadding: 16
    responsibleGamingContentItemRightPadding: 16
    responsibleGamingContentLayoutTopPadding: 24
    responsibleGamingContentLayoutSpacing: 24

    // BaseListWithInfoBarPane
    baseListWithInfoBarPaneContainerSpacing: 0
    baseListWithInfoBarPaneRowContentSpacing: 14
    baseListWithInfoBarPaneResultRowSpacing: 4

    // MyGamesTournamentsDetailsForm
    myGamesTournamentsDetailsFormInfoBarLabelWidth: 100
    myGamesTournamentsDetailsFormInfoBarImplicitHeight: 172
    myGamesTournamentsDetailsFormInfoBarContentMargins: 0
    myGamesTournamentsDetailsFormInfoBarContentSpacing: 0

    // SquidResultsDelegate
    squidResultsDelegateLeftPadding: 16
    squidResultsDelegateRightPadding: 16
    squidResultsDelegateTopPadding: 8
    squidResultsDelegateBottomPadding: 8
    squidResultsDelegateBackgroundRadius: 4
    squidResultsDelegateBackgroundBorderWidth: 1
    squidResultsDelegateBackgroundImplicitHeight: 56
    squidResultsDelegateContentItemLayoutSpacing: 0
    squidResultsDelegateAvatarFrameSize: 0
    squidResultsDelegateAvatarBorderWidth: 0
    squidResultsDelegatePrizeRowSpacing: 2
    squidResultsDelegatePrizeCountTextMinWidth: 0

    // SquidResultsFormLayout
    squidResultsFormTopPadding: 0
    squidResultsFormHeaderTopPadding: 16
    squidResultsFormHeaderBottomPadding: 0
    squidResultsFormHeaderTextVerticalOffset: -10.5
    squidResultsFormListViewSpacing: 4
    squidResultsFormListViewDelegateLeftMargin: 16
    squidResultsFormListViewDelegateRightMargin: 16
    squidResultsFormButtonBoxLeftPadding: 16
    squidResultsFormButtonBoxRightPadding: 16

    // LanguageSelectionForm
    languageSelectionFormLeftPadding: 4
    languageSelectionFormRightPadding: 4
    languageSelectionFormContentItemLeftMargin: 0
    languageSelectionFormContentItemRightMargin: 0

    // LanguageSelectionDelegate
    languageSelectionDelegateLeftPadding: 12
    languageSelectionDelegateRightPadding: 12
    languageSelectionDelegateTopPadding: 6
    languageSelectionDelegateBottomPadding: 6
    languageSelectionDelegateBackgroundRadius: 0
    languageSelectionDelegateSimpleIndicatorWidth: 24
    languageSelectionDelegateSimpleIndicatorHeight: 24

    // LanguageSelectionDialog

    // TournamentLobbyPrizePoolMQTItem
    tournamentLobbyPrizeMQTItemRootSpacing: 16
    tournamentLobbyPrizeMQTItemTopColumnSpacing: 16
    tournamentLobbyPrizeMQTItemTopColumnTopPadding: 8
    tournamentLobbyPrizeMQTItemTopColumnBottomPadding: 0
    tournamentLobbyPrizeMQTItemPrizePoolTextColumnSpacing: 17
    tournamentLobbyPrizeMQTItemSeparatorLeftMargin: 16
    tournamentLobbyPrizeMQTItemSeparatorRightMargin: 16
    tournamentLobbyPrizeMQTItemTargetEventRowSpacing: 8
    tournamentLobbyPrizeMQTItemLeftMargin: 16
    tournamentLobbyPrizeMQTItemRightMargin: 16

    // TournamentSharePrizeDecisionForm
    tournamentSharePrizeDecisionFormTopPadding: 26
    tournamentSharePrizeDecisionFormBottomPadding: dialogBottomPadding
    tournamentSharePrizeDecisionFormLeftPadding: 0
    tournamentSharePrizeDecisionFormRightPadding: 0
    tournamentSharePrizeDecisionFormButtonBoxLeftPadding: 16
    tournamentSharePrizeDecisionFormButtonBoxRightPadding: 16
    tournamentSharePrizeDecisionFormContentLeftMargin: 16
    tournamentSharePrizeDecisionFormContentRightMargin: 16
    tournamentSharePrizeDecisionFormContentSpacing: 32
    tournamentSharePrizeDecisionFormTopColumnSpacing: 8

    // NumPad
    numPadDelegateWidth: 66
    numPadDelegateHeight: 66
    numPadLayoutRowSpacing: 16
    numPadLayoutColumnSpacing: 16

    // NumPadDigitButton
    numPadDigitButtonBackgroundImplicitWidth: numPadDelegateWidth
    numPadDigitButtonBackgroundImplicitHeight: numPadDelegateHeight
    numPadDigitButtonBackgroundRadius: Math.max(numPadDelegateWidth, numPadDelegateHeight) / 2
    numPadDigitButtonBackgroundBorderWidth: 0

    // NumPadButtonWithIcon
    numPadButtonWithIconBackgroundImplicitWidth: numPadDelegateWidth
    numPadButtonWithIconBackgroundImplicitHeight: numPadDelegateHeight

    // NumPadImprintButton
    numPadImprintButtonIconWidth: numPadDelegateWidth
    numPadImprintButtonIconHeight: numPadDelegateHeight

    // NumPadDeleteButton
    numPadDeleteButtonIconWidth: 31
    numPadDeleteButtonIconHeight: 20

    // NumPadTextButton
    numPadTextButtonWidth: numPadDelegateWidth
    numPadTextButtonHeight: numPadDelegateHeight
    numPadTextButtonBackgroundBorderWidth: 0
    numPadTextButtonTopPadding: 0
    numPadTextButtonBottomPadding: 0
    numPadTextButtonLeftPadding: 0
    numPadTextButtonRightPadding: 0

    // NumPadViewPinDelegate
    numPadViewPinDelegateWidth: 25
    numPadViewPinDelegateHeight: 25
    numPadViewPinDelegateIndicatorTopMargin: 5
    numPadViewPinDelegateIndicatorBottomMargin: 5
    numPadViewPinDelegateIndicatorLeftMargin: 5
    numPadViewPinDelegateIndicatorRightMargin: 5
    numPadViewPinDelegateIndicatorBorderWidthDefault: 1.5
    numPadViewPinDelegateIndicatorBorderWidthEnteredMode: 0
    numPadViewPinDelegateIndicatorBorderWidthErrorMode: 0

    // NumpadView
    numpadViewContentTopPadding: 21.5
    numpadViewContentBottomPadding: 21.5
    numpadViewContentColumnSpacing: 0
    numpadViewCodeIndicatorColumnSpacing: 0
    numpadViewCodeIndicatorColumnTopPadding: 0
    numpadViewCodeIndicatorColumnBottomPadding: 0
    numpadViewCodeIndicatorsRowSpacing: 16

    // PincodeSettingsForm
    pincodeSettingsFormTopPadding: 16
    pincodeSettingsFormBottomPadding: 16
    pincodeSettingsFormLeftPadding: 16
    pincodeSettingsFormRightPadding: 16
    pincodeSettingsFormContentSpacing: 0

    // MenuItemDelegate
    menuItemDelegateLeftPadding: 8
    menuItemDelegateRightPadding: 8
    menuItemDelegateLayoutSpacing: 8
    menuItemDelegateIconWidth: 24
    menuItemDelegateIconHeight: 24

    // MenuItemSmallDelegate
    menuItemSmallDelegateLeftPadding: 0
    menuItemSmallDelegateRightPadding: menuItemDelegateRightPadding
}
