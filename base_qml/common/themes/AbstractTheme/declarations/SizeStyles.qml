import QtQuick

// The geometry every themed item binds to: design values of the unscaled layout, passed through
// the item's ItemResizer before use. Declared without values; the theme instances give them.
QtObject {

    // PButton
    property real buttonTopInset
    property real buttonBottomInset
    property real buttonLeftInset
    property real buttonRightInset
    property real buttonTopPadding
    property real buttonBottomPadding
    property real buttonLeftPadding
    property real buttonRightPadding
    property real buttonSpacing
    property real buttonIconWidth
    property real buttonIconHeight
    property real buttonLabelTopPadding
    property real buttonLabelBottomPadding
    property real buttonLabelLeftPadding
    property real buttonLabelRightPadding
    property real buttonLineHeight
    property int buttonMinimumPixelSize
    property real buttonBackgroundImplicitWidth
    property real buttonBackgroundImplicitHeight
    property real buttonBackgroundRadius
    property real buttonBackgroundBorderWidth
    property real buttonBackgroundBorderWidthFlat
    property real buttonBackgroundShadowRadius
    property real buttonBackgroundShadowHorizontalOffset
    property real buttonBackgroundShadowVerticalOffset

    // PButtonBackgroundRadialGradient
    property real buttonBackgroundRadialGradientImplicitWidth
    property real buttonBackgroundRadialGradientImplicitHeight
    property real buttonBackgroundRadialGradientRadius
    property real buttonBackgroundRadialGradientBorderWidth
    property real buttonBackgroundRadialGradientPaddedRectangleY
    property real buttonBackgroundRadialGradientPaddedRectangleHeight
    property real buttonBackgroundRadialGradientRadialGradientWidth
    property real buttonBackgroundRadialGradientRadialGradientHeight
    property real buttonBackgroundRadialGradientRadialGradientHorizontalOffset
    property real buttonBackgroundRadialGradientRadialGradientHorizontalRadius
    property real buttonBackgroundRadialGradientRadialGradientVerticalOffset
    property real buttonBackgroundRadialGradientRadialGradientVerticalRadius
    property real buttonBackgroundRadialGradientRadialGradientAngle

    // PTabButton
    property real tabButtonTopInset
    property real tabButtonBottomInset
    property real tabButtonLeftInset
    property real tabButtonRightInset
    property real tabButtonTopPadding
    property real tabButtonBottomPadding
    property real tabButtonLeftPadding
    property real tabButtonRightPadding
    property real tabButtonSpacing
    property real tabButtonIconWidth
    property real tabButtonIconHeight
    property real tabButtonLabelTopPadding
    property real tabButtonLabelBottomPadding
    property real tabButtonLabelLeftPadding
    property real tabButtonLabelRightPadding
    property real tabButtonLineHeight
    property int tabButtonMinimumPixelSize
    property real tabButtonBackgroundImplicitHeight

    // LobbyTabBarButton
    property real lobbyTabBarButtonTopPadding
    property real lobbyTabBarButtonBottomPadding
    property real lobbyTabBarButtonLeftPadding
    property real lobbyTabBarButtonRightPadding
    property real lobbyTabBarButtonSpacing
    property real lobbyTabBarButtonIconWidth
    property real lobbyTabBarButtonIconHeight

    // SideBar
    property real sideBarImplicitWidth
    property real sideBarImplicitHeight
    property real sideBarTopPadding
    property real sideBarBottomPadding
    property real sideBarLeftPadding
    property real sideBarRightPadding
    property real sideBarRadius
    property real sideBarBorderWidth

    // SideBarTabButton
    property real sideBarTabButtonTopPadding
    property real sideBarTabButtonBottomPadding
    property real sideBarTabButtonLeftPadding
    property real sideBarTabButtonRightPadding
    property real sideBarTabButtonLabelTopPadding
    property real sideBarTabButtonLabelBottomPadding
    property real sideBarTabButtonLabelLeftPadding
    property real sideBarTabButtonLabelRightPadding
    property real sideBarTabButtonLineHeight
    property int sideBarTabButtonMinimumPixelSize

    // SideBarTabButtonBackground
    property real sideBarTabButtonBackgroundImplicitWidth
    property real sideBarTabButtonBackgroundImplicitHeight
    property real sideBarTabButtonBackgroundRectangleWidth

    // SideBarTabButtonHighlight
    property real sideBarTabButtonHighlightImplicitWidth
    property real sideBarTabButtonHighlightImplicitHeight
    property real sideBarTabButtonHighlightRectangleWidth

    // PLobbyStatePanel
    property real activePlayersImageWidth
    property real activePlayersImageHeight
    property real activeTablesImageWidth
    property real activeTablesImageHeight
    property real activeTournamentsImageWidth
    property real activeTournamentsImageHeight
    property real timeImageWidth
    property real timeImageHeight

    // PToolButton
    property real toolButtonTopPadding
    property real toolButtonBottomPadding
    property real toolButtonLeftPadding
    property real toolButtonRightPadding
    property real toolButtonSpacing
    property real toolButtonIconWidth
    property real toolButtonIconHeight
    property real toolButtonBackgroundImplicitWidth
    property real toolButtonBackgroundImplicitHeight

    // PButtonWithIcon
    property real buttonWithIconTopPadding
    property real buttonWithIconBottomPadding
    property real buttonWithIconLeftPadding
    property real buttonWithIconRightPadding
    property real buttonWithIconBackgroundImplicitWidth
    property real buttonWithIconBackgroundImplicitHeight

    // FilterButton
    property real filterButtonBackgroundBorderWidthFlat

    // PCheckBox
    property real checkBoxTopInset
    property real checkBoxBottomInset
    property real checkBoxLeftInset
    property real checkBoxRightInset
    property real checkBoxTopPadding
    property real checkBoxBottomPadding
    property real checkBoxLeftPadding
    property real checkBoxRightPadding
    property real checkBoxSpacing
    property real checkBoxLineHeight
    property int checkBoxMinimumPixelSize

    // PCheckIndicator
    property real checkIndicatorImplicitWidth
    property real checkIndicatorImplicitHeight
    property real checkIndicatorBorderWidth
    property real checkIndicatorRadius
    property real checkIndicatorImageWidth
    property real checkIndicatorImageHeight
    property real checkIndicatorRectangleWidth
    property real checkIndicatorRectangleHeight

    // PProgressBar
    property real progressBarContentItemImplicitWidth
    property real progressBarContentItemImplicitHeight
    property real progressBarContentItemRectangleRadius
    property real progressBarContentItemProgressBarImplicitWidth
    property real progressBarContentItemProgressBarImplicitHeight
    property real progressBarBackgroundImplicitWidth
    property real progressBarBackgroundImplicitHeight
    property real progressBarBackgroundHeight
    property real progressBarBackgroundRadius

    // PRadioButton
    property real radioButtonTopInset
    property real radioButtonBottomInset
    property real radioButtonLeftInset
    property real radioButtonRightInset
    property real radioButtonTopPadding
    property real radioButtonBottomPadding
    property real radioButtonLeftPadding
    property real radioButtonRightPadding
    property real radioButtonSpacing
    property real radioButtonLineHeight
    property int radioButtonMinimumPixelSize

    // PRadioIndicator
    property real radioIndicatorImplicitWidth
    property real radioIndicatorImplicitHeight
    property real radioIndicatorBorderWidth
    property real radioIndicatorBorderWidthChecked
    property real radioIndicatorRectangleWidth
    property real radioIndicatorRectangleHeight

    // PColorRadioIndicator
    property real colorRadioIndicatorImplicitWidth
    property real colorRadioIndicatorImplicitHeight
    property real colorRadioIndicatorBorderWidth

    // PSwitch
    property real switchTopInset
    property real switchBottomInset
    property real switchLeftInset
    property real switchRightInset
    property real switchTopPadding
    property real switchBottomPadding
    property real switchLeftPadding
    property real switchRightPadding
    property real switchSpacing
    property real switchLineHeight
    property int switchMinimumPixelSize

    // PSwitchIndicator
    property real switchIndicatorImplicitWidth
    property real switchIndicatorImplicitHeight
    property real switchIndicatorTrackHeight
    property real switchIndicatorHandleWidth
    property real switchIndicatorHandleHeight

    // PTextArea
    property real textAreaTopInset
    property real textAreaBottomInset
    property real textAreaLeftInset
    property real textAreaRightInset
    property real textAreaTopPadding
    property real textAreaBottomPadding
    property real textAreaLeftPadding
    property real textAreaRightPadding
    property real textAreaBackgroundY
    property real textAreaBackgroundHeight
    property real textAreaBackgroundImplicitWidth
    property real textAreaBackgroundImplicitHeight
    property real textAreaBackgroundRadius
    property real textAreaBackgroundBorderWidth

    // PTextField
    property real textFieldTopInset
    property real textFieldBottomInset
    property real textFieldLeftInset
    property real textFieldRightInset
    property real textFieldTopPadding
    property real textFieldBottomPadding
    property real textFieldLeftPadding
    property real textFieldRightPadding
    property real textFieldPlaceholderTextLineHeight
    property int textFieldPlaceholderTextMinimumPixelSize
    property real textFieldLabelTextTopPadding
    property real textFieldLabelTextBottomPadding
    property real textFieldLabelTextLeftPadding
    property real textFieldLabelTextRightPadding
    property real textFieldLabelLineHeight
    property real textFieldLabelTextRectangleRadius
    property int textFieldLabelMinimumPixelSize

    // PTextFieldBackground
    property real textFieldBackgroundImplicitWidth
    property real textFieldBackgroundImplicitHeight
    property real textFieldBackgroundRadius
    property real textFieldBackgroundBorderWidth

    // PTextFieldInfo
    property real textFieldInfoTopPadding
    property real textFieldInfoBottomPadding
    property real textFieldInfoLeftPadding
    property real textFieldInfoRightPadding
    property real textFieldInfoLineHeight
    property int textFieldInfoMinimumPixelSize

    // CompoundTextField
    property real compoundTextFieldWidth
    property real compoundTextFieldColumnLayoutSpacing
    property real compoundTextFieldRowLayoutSpacing

    // CompoundTextFieldControl
    property real compoundTextFieldControlWidth
    property real compoundTextFieldControlHeight
    property real compoundTextFieldControlTopInset
    property real compoundTextFieldControlBottomInset
    property real compoundTextFieldControlLeftInset
    property real compoundTextFieldControlRightInset
    property real compoundTextFieldControlTopPadding
    property real compoundTextFieldControlBottomPadding
    property real compoundTextFieldControlLeftPadding
    property real compoundTextFieldControlRightPadding

    // CompoundTextFieldButton
    property real compoundTextFieldButtonWidth
    property real compoundTextFieldButtonHeight

    // PCursorDelegate
    property real cursorDelegateWidth

    // PComboBox
    property real comboBoxTopInset
    property real comboBoxBottomInset
    property real comboBoxLeftInset
    property real comboBoxRightInset
    property real comboBoxTopPadding
    property real comboBoxBottomPadding
    property real comboBoxLeftPadding
    property real comboBoxRightPadding
    property real comboBoxSpacing
    property real comboBoxDelegateLeftMargin
    property real comboBoxDelegateRightMargin
    property real comboBoxDelegateLeftPadding
    property real comboBoxDelegateRightPadding
    property real comboBoxDelegateLineHeight
    property int comboBoxDelegateMinimumPixelSize
    property real comboBoxIndicatorWidth
    property real comboBoxIndicatorHeight
    property real comboBoxContentItemTopPadding
    property real comboBoxContentItemBottomPadding
    property real comboBoxContentItemLeftPadding
    property real comboBoxContentItemLeftPaddingEditable
    property real comboBoxContentItemRightPadding
    property real comboBoxContentItemRightPaddingEditable
    property real comboBoxBackgroundImplicitWidth
    property real comboBoxBackgroundImplicitHeight
    property real comboBoxBackgroundRadius
    property real comboBoxBackgroundBorderWidth
    property real comboBoxPopupHeight
    property real comboBoxPopupTopMargin
    property real comboBoxPopupBottomMargin
    property real comboBoxPopupTopPadding
    property real comboBoxPopupBottomPadding
    property real comboBoxPopupLeftPadding
    property real comboBoxPopupRightPadding
    property real comboBoxPopupBackgroundRadius

    // PMenuItem
    property real menuItemTopPadding
    property real menuItemBottomPadding
    property real menuItemLeftPadding
    property real menuItemRightPadding
    property real menuItemSpacing
    property real menuItemIconWidth
    property real menuItemIconHeight
    property real menuItemArrowWidth
    property real menuItemArrowHeight
    property real menuItemLabelTopPadding
    property real menuItemLabelBottomPadding
    property real menuItemLabelLeftPadding
    property real menuItemLabelRightPadding
    property real menuItemLineHeight
    property int menuItemMinimumPixelSize
    property real menuItemBackgroundImplicitWidth
    property real menuItemBackgroundImplicitHeight
    property real menuItemBackgroundRadius
    property real menuItemBackgroundRadiusFocus
    property real menuItemBackgroundBorderWidth
    property real menuItemBackgroundBorderWidthFocus

    // PItemDelegate
    property real itemDelegateTopPadding
    property real itemDelegateBottomPadding
    property real itemDelegateLeftPadding
    property real itemDelegateRightPadding
    property real itemDelegateSpacing
    property real itemDelegateIconWidth
    property real itemDelegateIconHeight
    property real itemDelegateBackgroundImplicitHeight
    property real itemDelegateBackgroundRadius
    property real itemDelegateBackgroundRectangleHeight

    // PCheckDelegate
    property real checkDelegateTopPadding
    property real checkDelegateBottomPadding
    property real checkDelegateLeftPadding
    property real checkDelegateRightPadding
    property real checkDelegateSpacing
    property real checkDelegateIconWidth
    property real checkDelegateIconHeight
    property real checkDelegateBackgroundImplicitHeight
    property real checkDelegateBackgroundRectangleHeight

    // PRadioDelegate
    property real radioDelegateTopPadding
    property real radioDelegateBottomPadding
    property real radioDelegateLeftPadding
    property real radioDelegateRightPadding
    property real radioDelegateSpacing
    property real radioDelegateIconWidth
    property real radioDelegateIconHeight
    property real radioDelegateBackgroundImplicitHeight
    property real radioDelegateBackgroundRectangleHeight

    // PSwitchDelegate
    property real switchDelegateTopPadding
    property real switchDelegateBottomPadding
    property real switchDelegateLeftPadding
    property real switchDelegateRightPadding
    property real switchDelegateSpacing
    property real switchDelegateIconWidth
    property real switchDelegateIconHeight
    property real switchDelegateBackgroundImplicitHeight
    property real switchDelegateBackgroundRectangleHeight

    // PItemDelegateLanguages
    property real itemDelegateLanguagesIconWidth
    property real itemDelegateLanguagesIconHeight

    // PComboBoxLanguages
    property real comboBoxLanguagesSpacing
    property real comboBoxLanguagesxContentItemSpacing
    property real comboBoxLanguagesIconWidth
    property real comboBoxLanguagesIconHeight
    property real comboBoxLanguagesPopupY
    property real comboBoxLanguagesPopupWidth
    property real comboBoxLanguagesPopupHeight

    // PComboBoxLanguagesFlagOnly
    property real comboBoxLanguagesFlagOnlyContentItemTopPadding
    property real comboBoxLanguagesFlagOnlyContentItemBottomPadding
    property real comboBoxLanguagesFlagOnlyContentItemLeftPadding
    property real comboBoxLanguagesFlagOnlyContentItemRightPadding
    property real comboBoxLanguagesFlagOnlyBackgroundImplicitWidth
    property real comboBoxLanguagesFlagOnlyBackgroundImplicitHeight
    property real comboBoxLanguagesFlagOnlyBackgroundBorderWidth

    // PToolBar
    property real toolBarSpacing
    property real toolBarBackgroundImplicitHeight

    // HeaderPanel
    property real headerPanelImplicitWidth
    property real headerPanelImplicitHeight
    property real headerPanelTopPadding
    property real headerPanelBottomPadding
    property real headerPanelLeftPadding
    property real headerPanelRightPadding
    property real headerPanelLayoutRowSpacing
    property real headerPanelRightButtonsRowSpacing

    // PTabBar
    property real tabBarSpacing
    property real tabBarContentItemPreferredHighlightBegin
    property real tabBarContentItemPreferredHighlightEnd
    property real tabBarContentItemHighlightRectangleHeight

    // PToolSeparator
    property real toolSeparatorTopPaddingVertical
    property real toolSeparatorBottomPaddingVertical
    property real toolSeparatorLeftPaddingVertical
    property real toolSeparatorRightPaddingVertical
    property real toolSeparatorTopPaddingHorizontal
    property real toolSeparatorBottomPaddingHorizontal
    property real toolSeparatorLeftPaddingHorizontal
    property real toolSeparatorRightPaddingHorizontal
    property real toolSeparatorContentItemImplicitWidthVertical
    property real toolSeparatorContentItemImplicitHeightVertical
    property real toolSeparatorContentItemImplicitWidthHorizontal
    property real toolSeparatorContentItemImplicitHeightHorizontal

    // PScrollIndicator
    property real scrollIndicatorTopInsetHorizontal
    property real scrollIndicatorBottomInsetHorizontal
    property real scrollIndicatorLeftInsetHorizontal
    property real scrollIndicatorRightInsetHorizontal
    property real scrollIndicatorTopInsetVertical
    property real scrollIndicatorBottomInsetVertical
    property real scrollIndicatorLeftInsetVertical
    property real scrollIndicatorRightInsetVertical
    property real scrollIndicatorTopPaddingHorizontal
    property real scrollIndicatorBottomPaddingHorizontal
    property real scrollIndicatorLeftPaddingHorizontal
    property real scrollIndicatorRightPaddingHorizontal
    property real scrollIndicatorTopPaddingVertical
    property real scrollIndicatorBottomPaddingVertical
    property real scrollIndicatorLeftPaddingVertical
    property real scrollIndicatorRightPaddingVertical
    property real scrollIndicatorContentItemImplicitWidthHorizontal
    property real scrollIndicatorContentItemImplicitWidthVertical
    property real scrollIndicatorContentItemImplicitHeightHorizontal
    property real scrollIndicatorContentItemImplicitHeightVertical
    property real scrollIndicatorContentItemRadiusHorizontal
    property real scrollIndicatorContentItemRadiusVertical
    property real scrollIndicatorBackgroundImplicitWidthHorizontal
    property real scrollIndicatorBackgroundImplicitWidthVertical
    property real scrollIndicatorBackgroundImplicitHeightHorizontal
    property real scrollIndicatorBackgroundImplicitHeightVertical
    property real scrollIndicatorBackgroundRadiusHorizontal
    property real scrollIndicatorBackgroundRadiusVertical

    // PScrollBar
    property real scrollBarTopInsetInteractiveHorizontal
    property real scrollBarBottomInsetInteractiveHorizontal
    property real scrollBarLeftInsetInteractiveHorizontal
    property real scrollBarRightInsetInteractiveHorizontal
    property real scrollBarTopInsetHorizontal
    property real scrollBarBottomInsetHorizontal
    property real scrollBarLeftInsetHorizontal
    property real scrollBarRightInsetHorizontal
    property real scrollBarTopInsetInteractiveVertical
    property real scrollBarBottomInsetInteractiveVertical
    property real scrollBarLeftInsetInteractiveVertical
    property real scrollBarRightInsetInteractiveVertical
    property real scrollBarTopInsetVertical
    property real scrollBarBottomInsetVertical
    property real scrollBarLeftInsetVertical
    property real scrollBarRightInsetVertical
    property real scrollBarTopPaddingInteractiveHorizontal
    property real scrollBarBottomPaddingInteractiveHorizontal
    property real scrollBarLeftPaddingInteractiveHorizontal
    property real scrollBarRightPaddingInteractiveHorizontal
    property real scrollBarTopPaddingHorizontal
    property real scrollBarBottomPaddingHorizontal
    property real scrollBarLeftPaddingHorizontal
    property real scrollBarRightPaddingHorizontal
    property real scrollBarTopPaddingInteractiveVertical
    property real scrollBarBottomPaddingInteractiveVertical
    property real scrollBarLeftPaddingInteractiveVertical
    property real scrollBarRightPaddingInteractiveVertical
    property real scrollBarTopPaddingVertical
    property real scrollBarBottomPaddingVertical
    property real scrollBarLeftPaddingVertical
    property real scrollBarRightPaddingVertical
    property real scrollBarContentItemImplicitWidthInteractiveHorizontal
    property real scrollBarContentItemImplicitWidthInteractiveVertical
    property real scrollBarContentItemImplicitWidthHorizontal
    property real scrollBarContentItemImplicitWidthVertical
    property real scrollBarContentItemImplicitHeightInteractiveHorizontal
    property real scrollBarContentItemImplicitHeightInteractiveVertical
    property real scrollBarContentItemImplicitHeightHorizontal
    property real scrollBarContentItemImplicitHeightVertical
    property real scrollBarContentItemRadiusInteractiveHorizontal
    property real scrollBarContentItemRadiusInteractiveVertical
    property real scrollBarContentItemRadiusHorizontal
    property real scrollBarContentItemRadiusVertical
    property real scrollBarBackgroundImplicitWidthInteractiveHorizontal
    property real scrollBarBackgroundImplicitWidthInteractiveVertical
    property real scrollBarBackgroundImplicitWidthHorizontal
    property real scrollBarBackgroundImplicitWidthVertical
    property real scrollBarBackgroundImplicitHeightInteractiveHorizontal
    property real scrollBarBackgroundImplicitHeightInteractiveVertical
    property real scrollBarBackgroundImplicitHeightHorizontal
    property real scrollBarBackgroundImplicitHeightVertical
    property real scrollBarBackgroundRadiusInteractiveHorizontal
    property real scrollBarBackgroundRadiusInteractiveVertical
    property real scrollBarBackgroundRadiusHorizontal
    property real scrollBarBackgroundRadiusVertical

    // UserInfoBalance
    property real userInfoBalanceWidth
    property real userInfoBalanceHeight

    // PSeparator
    property real separatorHeightHorizontal
    property real separatorWidthVertical

    // UserInfoBalanceSwitchButton
    property real userInfoBalanceSwitchButtonTopPadding
    property real userInfoBalanceSwitchButtonBottomPadding
    property real userInfoBalanceSwitchButtonLeftPaddingOpened
    property real userInfoBalanceSwitchButtonLeftPaddingClosed
    property real userInfoBalanceSwitchButtonRightPaddingOpened
    property real userInfoBalanceSwitchButtonRightPaddingClosed
    property real userInfoBalanceSwitchButtonSpacing
    property real userInfoBalanceSwitchButtonWidthOpened
    property real userInfoBalanceSwitchButtonWidthClosed
    property real userInfoBalanceSwitchButtonHeight
    property real userInfoBalanceSwitchButtonIconWidthOpened
    property real userInfoBalanceSwitchButtonIconWidthClosed
    property real userInfoBalanceSwitchButtonIconHeightOpened
    property real userInfoBalanceSwitchButtonIconHeightClosed
    property real userInfoBalanceSwitchButtonBackgroundRadius

    // UserInfoBalanceArrow
    property real userInfoBalanceArrowWidth
    property real userInfoBalanceArrowHeight

    // UserInfoBalancePopup
    property real userInfoBalancePopupWidth
    property real userInfoBalancePopupHeight
    property real userInfoBalancePopupMaxHeight
    property real userInfoBalancePopupBackgroundRadius

    // UserInfoBalancePopupDelegate
    property real userInfoBalancePopupDelegateLeftPadding
    property real userInfoBalancePopupDelegateRightPadding
    property real userInfoBalancePopupDelegateHeight

    // PPopup
    property real popupTopPadding
    property real popupBottomPadding
    property real popupLeftPadding
    property real popupRightPadding
    property real popupBackgroundRadius

    // PDialog
    property real dialogTopPadding
    property real dialogTopPaddingHeader
    property real dialogBottomPadding
    property real dialogBottomPaddingButtonBox
    property real dialogLeftPadding
    property real dialogRightPadding
    property real dialogHeaderTopPadding
    property real dialogHeaderBottomPadding
    property real dialogHeaderLeftPadding
    property real dialogHeaderRightPadding
    property real dialogBackgroundRadius
    property real dialogBackgroundBorderWidth
    property real dialogBackgroundLayerEffectRadius
    property real dialogBackgroundLayerEffectHorizontalOffset
    property real dialogBackgroundLayerEffectVerticalOffset
    property real dialogHeaderTitleLineHeight
    property real dialogHeaderTitleMinimumPixelSize

    // PDialogButtonBox
    property real dialogButtonBoxTopPadding
    property real dialogButtonBoxBottomPadding
    property real dialogButtonBoxLeftPadding
    property real dialogButtonBoxRightPadding
    property real dialogButtonBoxSpacing
    property real dialogButtonBoxBackgroundImplicitHeight
    property real dialogButtonBoxBackgroundRadius
    property real dialogButtonBoxBackgroundBorderWidth

    // ButtonBoxPanel
    property real buttonBoxPanelTopPadding
    property real buttonBoxPanelBottomPadding
    property real buttonBoxPanelLeftPadding
    property real buttonBoxPanelRightPadding
    property real buttonBoxPanelSpacing
    property real buttonBoxPanelBackgroundImplicitHeight
    property real buttonBoxPanelBackgroundRadius
    property real buttonBoxPanelBackgroundBorderWidth

    // ButtonBoxWindow
    property real buttonBoxWindowTopPadding
    property real buttonBoxWindowBottomPadding
    property real buttonBoxWindowLeftPadding
    property real buttonBoxWindowRightPadding
    property real buttonBoxWindowImplicitWidth
    property real buttonBoxWindowBackgroundBorderWidth
    property real buttonBoxWindowRowLayoutSpacing

    // PPane
    property real paneTopPadding
    property real paneBottomPadding
    property real paneLeftPadding
    property real paneRightPadding
    property real paneBackgroundRadius
    property real paneBackgroundBorderWidth

    // ContainerBox
    property real containerBoxBackgroundRadius
    property real containerBoxBackgroundBorderWidth

    // HeaderDialog
    property real headerDialogLayoutColumnTopPadding
    property real headerDialogLayoutColumnBottomPadding
    property real headerDialogLayoutColumnLeftPadding
    property real headerDialogLayoutColumnRightPadding
    property real headerDialogLayoutColumnSpacing
    property real headerDialogTitleLineHeight
    property int headerDialogTitleMinimumPixelSize
    property real headerDialogBackgroundRectangleImplicitHeight
    property real headerDialogBackgroundRectangleRadius
    property real headerDialogBackgroundRectangleBorderWidth
    property real headerDialogBackgroundGradientVerticalRadius

    // HeaderDialogDivider
    property real headerDialogDividerImplicitWidth
    property real headerDialogDividerImplicitHeight

    // CompactHeaderDialog
    property real compactHeaderDialogLayoutRowTopPadding
    property real compactHeaderDialogLayoutRowBottomPadding
    property real compactHeaderDialogLayoutRowLeftPadding
    property real compactHeaderDialogLayoutRowRightPadding
    property real compactHeaderDialogLayoutRowSpacing
    property real compactHeaderDialogTitleLineHeight
    property int compactHeaderDialogTitleMinimumPixelSize
    property real compactHeaderDialogCloseButtonImplicitWidth
    property real compactHeaderDialogCloseButtonImplicitHeight
    property real compactHeaderDialogBackgroundRectangleImplicitHeight
    property real compactHeaderDialogBackgroundRectangleRadius
    property real compactHeaderDialogBackgroundRectangleBorderWidth

    // PopoverHeader
    property real popoverHeaderTitleTopPadding
    property real popoverHeaderTitleBottomPadding
    property real popoverHeaderTitleLeftMargin
    property real popoverHeaderBackgroundImplicitHeight
    property real popoverHeaderBackgroundPaddedRectangleRadius
    property real popoverHeaderBackgroundTopRectangleTopMargin
    property real popoverHeaderBackgroundTopRectangleWidth
    property real popoverHeaderBackgroundTopRectangleHeight
    property real popoverHeaderBackgroundTopRectangleRadius
    property real popoverHeaderBackgroundBottomRectangleHeight
    property real popoverHeaderBackgroundBottomRectangleLeftMargin
    property real popoverHeaderBackgroundBottomRectangleRightMargin

    // CashTablesDelegateButton
    property real cashTablesDelegateButtonTopPadding
    property real cashTablesDelegateButtonBottomPadding
    property real cashTablesDelegateButtonLeftPadding
    property real cashTablesDelegateButtonRightPadding
    property real cashTablesDelegateButtonSpacing
    property real cashTablesDelegateButtonWidth
    property real cashTablesDelegateButtonHeight

    // TournamentsDelegateButton
    property real tournamentsDelegateButtonTopPadding
    property real tournamentsDelegateButtonBottomPadding
    property real tournamentsDelegateButtonLeftPadding
    property real tournamentsDelegateButtonRightPadding
    property real tournamentsDelegateButtonSpacing
    property real tournamentsDelegateButtonWidth
    property real tournamentsDelegateButtonHeight
    property real tournamentsDelegateButtonBackgroundRadius
    property real tournamentsDelegateButtonBackgroundBorderWidth
    property real tournamentsDelegateButtonBackgroundBorderWidthAnnounced
    property real tournamentsDelegateButtonBackgroundBorderWidthRegistering
    property real tournamentsDelegateButtonBackgroundBorderWidthRegisteringFree
    property real tournamentsDelegateButtonBackgroundBorderWidthRegisteringMultiFlightsFinal
    property real tournamentsDelegateButtonBackgroundBorderWidthRegistered
    property real tournamentsDelegateButtonBackgroundBorderWidthSeating
    property real tournamentsDelegateButtonBackgroundBorderWidthRunning
    property real tournamentsDelegateButtonBackgroundBorderWidthRegisteringLate
    property real tournamentsDelegateButtonBackgroundBorderWidthRunningOpen
    property real tournamentsDelegateButtonBackgroundBorderWidthRegisteringReEntry
    property real tournamentsDelegateButtonBackgroundBorderWidthCancelled
    property real tournamentsDelegateButtonBackgroundBorderWidthDone
    property real tournamentsDelegateButtonBackgroundBorderWidthUnfinished

    // TournamentsListDelegate
    property real tournamentsListDelegateHeight

    // JackpotTablePanel
    property real jackpotTablePanelBackgroundRadius

    // BuyIn
    property real buyInSliderValueHorzPadding
    property real buyInRootLayoutLeftMargin
    property real buyInRootLayoutRightMargin
    property real buyInRootLayoutTopPadding
    property real buyInRootLayoutBottomPadding
    property real buyInRootLayoutSpacing
    property real buyInBonusUsageColumnSpacing
    property real buyInBonusUsageColumnRummySpacing
    property real buyInBonusUsageColumnBottomPadding
    property real buyInBonusUsageRowLeftMargin
    property real buyInBonusUsageRowRightMargin
    property real buyInBonusUsageSpacing
    property real buyInInfoLeftMargin
    property real buyInInfoRightMargin
    property real buyInInfoLayoutSpacing
    property real buyInInfoLayoutRummySpacing
    property real buyInInfoBalancesBackgroundRadius
    property real buyInInfoBalancesLayoutLeftMargin
    property real buyInInfoBalancesLayoutRightMargin
    property real buyInInfoBalancesLayoutTopMargin
    property real buyInInfoBalancesLayoutBottomMargin
    property real buyInInfoBalancesLayoutSpacing
    property real buyInAmountControlsColumnSpacing
    property real buyInAmountControlsRowSpacing
    property real buyInAmountTextFieldWidth
    property real buyInEntriesCountContainerHeight
    property real buyInEntriesCountRowSpacing
    property real buyInEntriesCountTextFieldWidth
    property real buyInButtonsTopPadding
    property real buyInButtonsBottomPadding
    property real buyInButtonsLeftPadding
    property real buyInButtonsRightPadding
    property real buyInButtonBoxLeftPadding
    property real buyInButtonBoxRightPadding
    property real buyInButtonBoxLayoutSpacing
    property real buyInButtonBoxLayoutTopMargin
    property real buyInButtonBoxLayoutBottomMargin

    // ReturnMoney
    property real returnMoneySliderValueHorzPadding

    // TextFieldWithButton
    property real textFieldWithButtonTopPadding
    property real textFieldWithButtonBottomPadding
    property real textFieldWithButtonLeftPadding
    property real textFieldWithButtonRightPadding
    property real textFieldWithButtonImplicitWidth
    property real textFieldWithButtonRowLayoutSpacing

    // TextFieldWithButtonBackground
    property real textFieldWithButtonBackgroundTopPadding
    property real textFieldWithButtonBackgroundBottomPadding
    property real textFieldWithButtonBackgroundLeftPadding
    property real textFieldWithButtonBackgroundRightPadding
    property real textFieldWithButtonBackgroundBackgroundRadius
    property real textFieldWithButtonBackgroundBackgroundBorderWidth

    // TextFieldWithButtonTextField
    property real textFieldWithButtonTextFieldLeftPadding
    property real textFieldWithButtonTextFieldRightPadding

    // TextFieldWithButtonButton
    property real textFieldWithButtonButtonBackgroundImplicitWidth
    property real textFieldWithButtonButtonBackgroundImplicitHeight

    // ChatButton
    property real chatButtonBackgroundImplicitWidth
    property real chatButtonBackgroundImplicitHeight

    // ChatTextField
    property real chatTextFieldLeftPadding
    property real chatTextFieldRightPadding

    // ChatTextFieldBackground
    property real chatTextFieldBackgroundTopPadding
    property real chatTextFieldBackgroundBottomPadding
    property real chatTextFieldBackgroundLeftPadding
    property real chatTextFieldBackgroundRightPadding
    property real chatTextFieldBackgroundRadius

    // ChatTextFieldSeparator
    property real chatTextFieldSeparatorWidthVertical
    property real chatTextFieldSeparatorHeightVertical

    // ChatTextFieldPane
    property real chatTextFieldPaneTopPadding
    property real chatTextFieldPaneBottomPadding
    property real chatTextFieldPaneLeftPadding
    property real chatTextFieldPaneRightPadding
    property real chatTextFieldPaneImplicitWidth
    property real chatTextFieldPaneRowLayoutSpacing

    // FilterBar
    property real filterBarImplicitHeight
    property real filterBarBackgroundRadius

    // FilterBarSwitchDelegate
    property real filterBarSwitchDelegateTopPadding
    property real filterBarSwitchDelegateBottomPadding
    property real filterBarSwitchDelegateLeftPadding
    property real filterBarSwitchDelegateRightPadding
    property real filterBarSwitchDelegateSpacing
    property real filterBarSwitchDelegateBackgroundImplicitHeight

    // FilterBarComboBox
    property real filterBarComboBoxTopInset
    property real filterBarComboBoxBottomInset
    property real filterBarComboBoxLeftInset
    property real filterBarComboBoxRightInset
    property real filterBarComboBoxTopPadding
    property real filterBarComboBoxBottomPadding
    property real filterBarComboBoxLeftPadding
    property real filterBarComboBoxRightPadding
    property real filterBarComboBoxSpacing
    property real filterBarComboBoxDelegateLeftMargin
    property real filterBarComboBoxDelegateRightMargin
    property real filterBarComboBoxDelegateLeftPadding
    property real filterBarComboBoxDelegateRightPadding
    property real filterBarComboBoxDelegateLineHeight
    property int filterBarComboBoxDelegateMinimumPixelSize
    property real filterBarComboBoxIndicatorWidth
    property real filterBarComboBoxIndicatorHeight
    property real filterBarComboBoxContentItemTopPadding
    property real filterBarComboBoxContentItemBottomPadding
    property real filterBarComboBoxContentItemLeftPadding
    property real filterBarComboBoxContentItemLeftPaddingEditable
    property real filterBarComboBoxContentItemRightPadding
    property real filterBarComboBoxContentItemRightPaddingEditable
    property real filterBarComboBoxBackgroundImplicitWidth
    property real filterBarComboBoxBackgroundImplicitHeight
    property real filterBarComboBoxBackgroundRadius
    property real filterBarComboBoxBackgroundBorderWidth
    property real filterBarComboBoxPopupHeight
    property real filterBarComboBoxPopupTopMargin
    property real filterBarComboBoxPopupBottomMargin
    property real filterBarComboBoxPopupTopPadding
    property real filterBarComboBoxPopupBottomPadding
    property real filterBarComboBoxPopupLeftPadding
    property real filterBarComboBoxPopupRightPadding
    property real filterBarComboBoxPopupBackgroundRadius

    // TournamentLobby
    property real tournamentTableViewHighlightedDelegateBackgroundRadius
    property real tournamentTableViewHighlightedDelegateBackgroundBorderWidth

    // Spins
    property real spinsListViewTopPadding
    property real spinsListViewBottomPadding
    property real spinsListViewLeftPadding
    property real spinsListViewRightPadding
    property real spinsListViewCellWidth
    property real spinsListViewCellHeight
    property real spinsViewSliderBackgroundWidth
    property real spinsViewSliderBackgroundHeight
    property real spinsViewSliderWidth
    property real spinsViewSliderHeight
    property real spinsListDelegateTextBuyInEntryFeeTopMargin
    property real spinsListDelegateIconTopMargin
    property real spinsListDelegateTextPrizeTopMargin
    property real spinsListDelegateTextMaxPrizeTopMargin
    property real spinsListDelegateShadowVerticalCenterOffset
    property real spinsListDelegateShadowTopMargin
    property real spinsListDelegateShadowLeftMargin
    property size spinsListDelegateBackgroundImageSize

    // MyGames
    property real myGamesMyStatisticsDelegateTopPadding
    property real myGamesMyStatisticsDelegateRightPadding
    property real myGamesMyStatisticsDelegateBottomPadding
    property real myGamesMyStatisticsDelegateLeftPadding
    property real myGamesMyStatisticsDelegateBarMeaningHeight
    property real myGamesMyStatisticsDelegateBarMeaningRadius
    property real myGamesMyStatisticsDelegateBarMeaningLeftHeight
    property real myGamesMyStatisticsDelegateBarMeaningLeftWidth
    property real myGamesMyStatisticsDelegateBarMeaningRightHeight
    property real myGamesMyStatisticsDelegateBarMeaningRightWidth
    property real myGamesListViewSpacing
    property real myGamesListViewHeaderHeight

    // TablePresetsCheckBoxPanel
    property real presetsCheckIndicatorImplicitWidth
    property real presetsCheckIndicatorImplicitHeight
    property real presetsCheckIndicatorRadius
    property real presetsCheckIndicatorBorderWidth
    property real presetsCheckIndicatorImageWidth
    property real presetsCheckIndicatorImageHeight

    // FiltersPanel
    property real filtersPanelSeparatorHorizontalPadding

    // TournamentLobbyAboutInfoDelegate
    property real tournamentLobbyAboutInfoDelegateWidth
    property real tournamentLobbyAboutInfoDelegateHeight
    property real tournamentLobbyAboutInfoDelegateValueBottomMargin
    property real tournamentLobbyAboutInfoDelegateTextIconsSpacing
    property real tournamentLobbyAboutInfoDelegateTextValueSpacing

    // PFullscreenDialogImpl
    property real fullscreenDialogBackgroundRadius
    property real fullscreenDialogBackgroundBorderWidth

    // PersonalThemeMenuDialog
    property real personalThemeMenuDialogTopPadding
    property real personalThemeMenuDialogBottomPadding
    property real personalThemeMenuDialogLeftPadding
    property real personalThemeMenuDialogRightPadding
    property real personalThemeMenuDialogBackgroundRadius
    property real personalThemeMenuDialogHeaderTopPadding
    property real personalThemeMenuDialogHeaderBottomPadding
    property real personalThemeMenuDialogHeaderCloseButtonTopMargin
    property real personalThemeMenuDialogHeaderCloseButtonRightMargin
    property real personalThemeMenuDialogHeaderCloseButtonWidth
    property real personalThemeMenuDialogHeaderCloseButtonHeight
    property real personalThemeMenuDialogHeaderCloseButtonIconWidth
    property real personalThemeMenuDialogHeaderCloseButtonIconHeight

    // PersonalThemeMenuPanel
    property real personalThemeMenuPanelThemeItemBackgroundWidth
    property real personalThemeMenuPanelThemeItemBackgroundHeight
    property real personalThemeMenuPanelThemeItemFeltWidth
    property real personalThemeMenuPanelThemeItemFeltHeight
    property real personalThemeMenuPanelThemeItemBorderWidth
    property real personalThemeMenuPanelGridColumnSpacing
    property real personalThemeMenuPanelGridRowSpacing
    property real personalThemeMenuPanelGridBackgroundLeftPadding
    property real personalThemeMenuPanelGridBackgroundRightPadding
    property real personalThemeMenuPanelGridFeltLeftPadding
    property real personalThemeMenuPanelGridFeltRightPadding

    // MysteryBountyRewardsForm
    property real mysteryBountyRewardsFormContentItemTopPadding
    property real mysteryBountyRewardsFormContentItemLeftPadding
    property real mysteryBountyRewardsFormContentItemRightPadding
    property real mysteryBountyRewardsFormContentItemSpacing
    property real mysteryBountyRewardsFormListOriginalWidth
    property real mysteryBountyRewardsFormRibbonItemHeight
    property real mysteryBountyRewardsFormRibbonTextVerticalOffset
    property real mysteryBountyRewardsFormListItemDelegateRadius
    property real mysteryBountyRewardsFormListItemDelegateBorderWidth
    property real mysteryBountyRewardsFormListTopItemDelegateHeight
    property int mysteryBountyRewardsFormListTopItemDelegatePrizeFontPixelSize
    property real mysteryBountyRewardsFormListTopItemDelegateImageLeftMargin
    property real mysteryBountyRewardsFormListTopItemDelegateImageVerticalOffset
    property real mysteryBountyRewardsFormListTopItemDelegatePrizeTextLeftMargin
    property real mysteryBountyRewardsFormListTopItemDelegatePrizeTextRightMargin
    property real mysteryBountyRewardsFormListMiddleItemDelegateHeight
    property int mysteryBountyRewardsFormListMiddleItemDelegateOriginalAmoutFontPixelSize
    property int mysteryBountyRewardsFormListMiddleItemDelegatePrizeFontPixelSize
    property real mysteryBountyRewardsFormListMiddleItemDelegateAmoutLabelWidth
    property real mysteryBountyRewardsFormListMiddleItemDelegateImageLeftMargin
    property real mysteryBountyRewardsFormListMiddleItemDelegateImageVerticalOffset
    property real mysteryBountyRewardsFormListMiddleItemDelegatePrizeTextLeftMargin
    property real mysteryBountyRewardsFormListMiddleItemDelegateAmoutLabelRightMargin
    property real mysteryBountyRewardsFormListMiddleItemDelegateAmoutLabelPadding
    property real mysteryBountyRewardsFormListMiddleItemDelegateAmoutLabelBackgroundRadius
    property real mysteryBountyRewardsFormListBottomItemGridDelegateHeight
    property real mysteryBountyRewardsFormListBottomItemGridDelegateWidth
    property int mysteryBountyRewardsFormListBottomItemGridDelegatePrizeFontPixelSize
    property real mysteryBountyRewardsFormListBottomItemGridDelegateAmoutLabelWidth
    property real mysteryBountyRewardsFormListBottomItemGridDelegateImageLeftMargin
    property real mysteryBountyRewardsFormListBottomItemGridDelegateImageVerticalOffset
    property real mysteryBountyRewardsFormListBottomItemGridDelegatePrizeTextLeftMargin

    // MysteryBountyPhaseActivationInfoPanel
    property real mysteryBountyPhaseActivationPanelSpriteFrameWidth
    property real mysteryBountyPhaseActivationPanelSpriteFrameHeight
    property real mysteryBountyPhaseActivationPanelRootColumnTopMargin
    property real mysteryBountyPhaseActivationPanelRootColumnForSmallQuantitySpacing
    property real mysteryBountyPhaseActivationPanelRootColumnForAverageQuantitySpacing
    property real mysteryBountyPhaseActivationPanelRootColumnForLargeQuantitySpacing
    property real mysteryBountyPhaseActivationPanelRibbonItemHeight
    property real mysteryBountyPhaseActivationPanelRibbonTextVerticalOffset
    property real mysteryBountyPhaseActivationPanelTotalPrizeItemHeight
    property real mysteryBountyPhaseActivationPanelTotalPrizeItemBorderWidth
    property real mysteryBountyPhaseActivationPanelChestColumnSpacing
    property real mysteryBountyPhaseActivationPanelChestRowSpacing
    property real mysteryBountyPhaseActivationPanelPrizeCountRectangleWidth
    property real mysteryBountyPhaseActivationPanelPrizeCountRectangleRightMargin
    property real mysteryBountyPhaseActivationPanelPrizeExtraChestWidthRatio
    property real mysteryBountyPhaseActivationPanelPrizeExtraChestHeightRatio

    // MysteryBountyKnockoutInfoPanel
    property real mysteryBountyKnockoutInfoPanelSpriteFrameWidth
    property real mysteryBountyKnockoutInfoPanelSpriteFrameHeight

    // CucuruchoPotHandInfoPanel
    property real cucuruchoPotHandInfoPanelSpriteFrameWidth
    property real cucuruchoPotHandInfoPanelSpriteFrameHeight

    // TableSeatAvatarChestKeyAnimation
    property real tableSeatAvatarChestKeyAnimationMargins

    // PSettingsPopup
    property real settingsPopupTopPadding
    property real settingsPopupBottomPadding
    property real settingsPopupLeftPadding
    property real settingsPopupRightPadding
    property real settingsPopupBackgroundRadius
    property real settingsPopupY
    property real settingsPopupWidth

    // PSettingsPopupHeader
    property real settingsPopupHeaderHeight
    property real settingsPopupHeaderTitleTopMargin
    property real settingsPopupHeaderTitleLeftMargin

    // PSettingsPopupItem
    property real settingsPopupItemHeight

    // MyTablesPanel
    property real myTablesPanelWidth

    // MyTablesListDelegate
    property real myTablesListDelegateTopPadding
    property real myTablesListDelegateBottomPadding
    property real myTablesListDelegateLeftPadding
    property real myTablesListDelegateRightPadding
    property real myTablesListDelegateLeftInset
    property real myTablesListDelegateRightInset
    property real myTablesListDelegateDividerSpacing

    // MyTournamentsListDelegate
    property real myTournamentsListDelegateLeftInset
    property real myTournamentsListDelegateRightInset

    // ColorCompoundComboBox
    property real colorCompoundComboBoxPopupTopPadding
    property real colorCompoundComboBoxPopupBottomPadding
    property real colorCompoundComboBoxPopupLeftPadding
    property real colorCompoundComboBoxPopupRightPadding
    property real colorCompoundComboBoxGridViewSpacing
    property real colorCompoundComboBoxDelegateRadius
    property real colorCompoundComboBoxDelegateSpacing

    // PParticipantCards
    property real participantCardsTableCardWidth
    property real participantCardsTableCardHeight
    property real participantCardsPlayerCardWidth
    property real participantCardsPlayerCardHeight
    property real participantCardsBackgroundClipClassicWidth
    property real participantCardsBackgroundClipClassicHeight
    property real participantCardsBackgroundClipRITWidth
    property real participantCardsBackgroundClipRITHeight
    property real participantCardsBackgroundClipChineseWidth
    property real participantCardsBackgroundClipChineseHeight
    property real participantCardsTableCardsSpacing
    property real participantCardsCardsLayoutSpacing
    property real participantCardsCardsLayoutReducedSpacing
    property real participantCardsGroupsLayoutSpacing
    property real participantCardsCardsRITLayoutSpacing
    property real participantCardsCardsRITLayoutReducedSpacing
    property real participantCardsCardRepeaterRITColumnLayoutSpacing
    property real participantCardsCardRepeaterRITHalfCardsColumnLayoutSpacing: participantCardsCardRepeaterRITColumnLayoutSpacing
    property real participantCardsCardRepeaterChineseColumnLayoutSpacing
    property real participantCardsPlayerCardsSpacing
    property real participantCardsPlayerRummyCardsSpacing
    property real participantCardsCardRepeaterLayoutRITSpacing
    property real participantCardsDefaultFirstCardsRepeaterSpacing
    property real participantCardsDefaultSecondCardsRepeaterSpacing
    property real participantCardsDefaultThirdCardsRepeaterSpacing
    property real participantCardsDefaultFourthCardsRepeaterSpacing
    property real participantCardsWidthUseTheFirstSpacing
    property real participantCardsWidthUseTheSecondSpacing
    property real participantCardsWidthUseTheThirdSpacing
    property real participantCardsWidthUseTheFourthSpacing
    property real participantCardsRITWidthUseTheFirstSpacing
    property real participantCardsRITWidthUseTheSecondSpacing
    property real participantCardsRITWidthUseTheThirdSpacing
    property real participantCardsRITWidthUseTheFourthSpacing
    property real participantCardsTableCardRowsRepeaterColumnSpacing
    property real participantCardsTableCardRowsRepeaterRowSpacing
    property real tableRunItTwiceCardsMainRowSpacing
    property real tableRunItTwiceCardsCommonRowSpacing

    // PlayerItemTableMenuForm
    property real playerItemTableMenuFormLateralIndentation
    property real playerItemTableMenuFormPlayerStatisticInfoTableMenuRightMargin
    property real playerItemTableMenuFormHeaderRectangleHeight
    property real playerItemTableMenuFormCloseDrawerButtonHeight
    property real playerItemTableMenuFormCloseDrawerButtonWidth
    property real playerItemTableMenuFormPlayerPopupFlickableTopMargin
    property real playerItemTableMenuFormColumnLayoutSpacing

    // PlayerTableMenuForm
    property real playerTableMenuFormDrawerWidth

    // PlayerSelectColorTableMenuForm
    property real playerSelectColorTableMenuFormWidth
    property real playerSelectColorTableMenuFormX
    property real playerSelectColorTableMenuFormY
    property real playerSelectColorTableMenuFormColumnLayoutSpacing
    property real playerSelectColorTableMenuFormContentColumnSpacing
    property real playerSelectColorTableMenuFormPlayerNotesTextAreaBackgroundClipX
    property real playerSelectColorTableMenuFormPlayerNotesTextAreaBackgroundClipTopMargin
    property real playerSelectColorTableMenuFormPlayerNotesTextAreaBackgroundClipRightMargin
    property real playerSelectColorTableMenuFormPlayerNotesTextAreaBackgroundClipImplicitWidth
    property real playerSelectColorTableMenuFormPlayerNotesTextAreaBackgroundClipImplicitHeight
    property real playerSelectColorTableMenuFormPlayerNotesTextAreaPadding
    property real playerSelectColorTableMenuFormPlayerNotesTextAreaRightInset
    property real playerSelectColorTableMenuFormPlayerNotesTextAreaTextMargin
    property real playerSelectColorTableMenuFormPlayerNotesTextAreaBackgroundImplicitHeight
    property real playerSelectColorTableMenuFormPlayerNotesTextAreaBackgroundRadius
    property real playerSelectColorTableMenuFormPlayerColorButtonsViewTopMargin
    property real playerSelectColorTableMenuFormPlayerColorButtonsLayout

    // PlayerButtonBoxTableMenuForm
    property real playerButtonBoxTableMenuFormIndentation
    property real playerButtonBoxTableMenuFormWidth
    property real playerButtonBoxTableMenuFormAxisX
    property real playerButtonBoxTableMenuFormAxisY
    property real playerButtonBoxTableMenuFormHideMessagesCheckBoxTopInset
    property real playerButtonBoxTableMenuFormHideMessagesCheckBoxBottomInset
    property real playerButtonBoxTableMenuFormHideMessagesCheckBoxTopPadding
    property real playerButtonBoxTableMenuFormHideMessagesCheckBoxBottomPadding
    property real playerButtonBoxTableMenuFormHideMessagesCheckBoxLeftPadding
    property real playerButtonBoxTableMenuFormHideMessagesCheckBoxRightPadding
    property real playerButtonBoxTableMenuFormHideMessagesCheckBoxIndicatorImplicitWidth
    property real playerButtonBoxTableMenuFormHideMessagesCheckBoxIndicatorImplicitHeight
    property real playerButtonBoxTableMenuFormHideMessagesCheckBoxIndicatorImageWidth
    property real playerButtonBoxTableMenuFormDisableMessagesCheckBoxTopInset
    property real playerButtonBoxTableMenuFormDisableMessagesCheckBoxBottomInset
    property real playerButtonBoxTableMenuFormDisableMessagesCheckBoxTopPadding
    property real playerButtonBoxTableMenuFormDisableMessagesCheckBoxBottomPadding
    property real playerButtonBoxTableMenuFormDisableMessagesCheckBoxLeftPadding
    property real playerButtonBoxTableMenuFormDisableMessagesCheckBoxRightPadding
    property real playerButtonBoxTableMenuFormDisableMessagesCheckBoxIndicatorImplicitWidth
    property real playerButtonBoxTableMenuFormDisableMessagesCheckBoxIndicatorImplicitHeight
    property real playerButtonBoxTableMenuFormDisableMessagesCheckBoxIndicatorImageWidth

    // PlayerSelectColorRadioButtonDelegate
    property real playerSelectColorRadioButtonDelegateImplicitWidth
    property real playerSelectColorRadioButtonDelegateBorderWidth
    property real playerSelectColorRadioButtonDelegateContentItemRectangleImplicitWidth
    property real playerSelectColorRadioButtonDelegateContentItemRectangleCheckedImplicitWidth
    property real playerSelectColorRadioButtonDelegateContentItemRectangleImplicitHeight
    property real playerSelectColorRadioButtonDelegateContentItemRectangleCheckedImplicitHeight
    property real playerSelectColorRadioButtonDelegateContentItemRectangleImageWidth
    property real playerSelectColorRadioButtonDelegateCheckedImageIndicatorWidth
    property real playerSelectColorRadioButtonDelegateCheckedImageIndicatorHeight

    // PurchaseSuccessForm
    property real purchaseSuccessFormImplicitHeight
    property real purchaseSuccessFormImplicitWidth
    property real purchaseSuccessFormContentColumnSpacing
    property real purchaseSuccessFormContentColumnBottomPadding
    property real purchaseSuccessFormContentTextLeftMargin
    property real purchaseSuccessFormContentTextRightMargin
    property real purchaseSuccessFormIconWidth
    property real purchaseSuccessFormIconHeight

    // MiniGamesForm
    property real miniGamesFormHeaderColumnTopPadding
    property real miniGamesFormHeaderColumnBottomPadding
    property real miniGamesFormHeaderColumnLeftPadding
    property real miniGamesFormHeaderBackgroundBorderWidth

    // InsufficientFundsForm
    property real insufficientFundsFormImplicitWidth
    property real insufficientFundsFormContentColumnSpacing
    property real insufficientFundsFormContentTitleLeftMargin
    property real insufficientFundsFormContentTitleRightMargin
    property real insufficientFundsFormContentRowLeftMargin
    property real insufficientFundsFormContentRowRightMargin
    property real insufficientFundsFormContentRowSpacing

    // TournamentLobbyForm
    property real tournamentLobbyFormRegisterButtonTopPadding
    property real tournamentLobbyFormRegisterButtonBottomPadding
    property real tournamentLobbyFormRegisterButtonLeftPadding
    property real tournamentLobbyFormRegisterButtonRightPadding

    // LobbyUserInfo
    property real lobbyUserInfoChangeDisplayNameTopMargin

    // TournamentRegistrationInfoDelegate
    property real tournamentRegistrationInfoDelegateBaseInfoRowTopPadding
    property real tournamentRegistrationInfoDelegateBaseInfoRowLeftPadding
    property real tournamentRegistrationInfoDelegateBaseInfoRowRightPadding
    property real tournamentRegistrationInfoDelegateBaseInfoRowBottomPadding
    property real tournamentRegistrationInfoDelegateSubItemsBlockLayoutTopPadding
    property real tournamentRegistrationInfoDelegateSubItemsBlockLayoutLeftPadding
    property real tournamentRegistrationInfoDelegateSubItemsBlockLayoutRightPadding
    property real tournamentRegistrationInfoDelegateSubItemsBlockLayoutBottomPadding
    property real tournamentRegistrationInfoDelegateSubItemsBlockLayoutSpacing
    property real tournamentRegistrationInfoDelegateInfoDelegateSpacing

    // TournamentRegistrationInfoDelegateDataRow
    property real tournamentRegistrationInfoDelegateDataRowInfoNameWidthPart

    // TournamentRegistrationViewForm
    property real tournamentRegistrationViewFormTopPadding
    property real tournamentRegistrationViewFormBottomPadding
    property real tournamentRegistrationViewFormLeftPadding
    property real tournamentRegistrationViewFormRightPadding

    // TournamentRegistrationInitialItem
    property real tournamentRegistrationRadioButtonSpacing
    property real costInfoRowRightMargin
    property real costInfoRowLeftMargin
    property real tournamentRegistrationColumnRightMargin
    property real tournamentRegistrationColumnLeftMargin
    property real tournamentRegistrationRadioButtonsColumnRightMargin
    property real tournamentRegistrationRadioButtonsColumnLeftMargin
    property real tournamentRegistrationBaseColumnSpacing
    property real tournamentRegistrationRadioButtonsGridSpacing
    property real tournamentRegistrationCostInfoRowSpacing

    // TournamentRegistrationDialog
    property real tournamentRegistrationDialogMinHeight

    // MyResultsPParticipantCards
    property real myResultsParticipantCardsImplicitWidth
    property real myResultsParticipantCardsTableCardWidth
    property real myResultsParticipantCardsTableCardHeight
    property real myResultsParticipantCardsPlayerCardWidth
    property real myResultsParticipantCardsPlayerCardHeight
    property real myResultsParticipantCardsBackgroundClipRITWidth
    property real myResultsParticipantCardsBackgroundClipRITHeight
    property real myResultsParticipantCardsBackgroundClipChineseWidth
    property real myResultsParticipantCardsBackgroundClipChineseHeight
    property real myResultsParticipantCardsTableCardsSpacing
    property real myResultsParticipantCardsCardsLayoutSpacing
    property real myResultsParticipantCardsGroupsLayoutSpacing
    property real myResultsParticipantCardsCardsRITLayoutSpacing
    property real myResultsParticipantCardsCardRepeaterRITColumnLayoutSpacing
    property real myResultsParticipantCardsCardRepeaterRITHalfCardsColumnLayoutSpacing: myResultsParticipantCardsCardRepeaterRITColumnLayoutSpacing
    property real myResultsParticipantCardsCardRepeaterChineseColumnLayoutSpacing
    property real myResultsParticipantCardsPlayerCardsSpacing
    property real myResultsParticipantCardsPlayerRummyCardsSpacing
    property real myResultsParticipantCardsCardRepeaterLayoutRITSpacing
    property real myResultsParticipantCardsDefaultFirstCardsRepeaterSpacing
    property real myResultsParticipantCardsDefaultSecondCardsRepeaterSpacing
    property real myResultsParticipantCardsDefaultThirdCardsRepeaterSpacing
    property real myResultsParticipantCardsDefaultFourthCardsRepeaterSpacing
    property real myResultsParticipantCardsWidthUseTheFirstSpacing
    property real myResultsParticipantCardsWidthUseTheSecondSpacing
    property real myResultsParticipantCardsWidthUseTheThirdSpacing
    property real myResultsParticipantCardsWidthUseTheFourthSpacing
    property real myResultsParticipantCardsRITWidthUseTheFirstSpacing
    property real myResultsParticipantCardsRITWidthUseTheSecondSpacing
    property real myResultsParticipantCardsRITWidthUseTheThirdSpacing
    property real myResultsParticipantCardsRITWidthUseTheFourthSpacing

    // HandsListForReplayDelegate
    property real handsListForReplayDelegateTableCardWidth
    property real handsListForReplayDelegateTableCardHeight
    property real handsListForReplayDelegatePlayerCardWidth
    property real handsListForReplayDelegatePlayerCardHeight

    // HandsListForReplayItemDelegate
    property real handsListForReplayItemDelegateParticipantCardsTableCardRowsRepeaterColumnSpacing
    property real handsListForReplayItemDelegateParticipantCardsTableCardRowsRepeaterRowSpacing
    property real handsListForReplayItemDelegateTableRunItTwiceCardsMainRowSpacing
    property real handsListForReplayItemDelegateTableRunItTwiceCardsCommonRowSpacing
    property real handsListForReplayItemDelegateCardsRITLayoutReducedSpacing
    property real handsListForReplayItemDelegateParticipantCardsRITWidthUseTheFirstSpacing
    property real handsListForReplayItemDelegateParticipantCardsRITWidthUseTheSecondSpacing
    property real handsListForReplayItemDelegateParticipantCardsRITWidthUseTheThirdSpacing
    property real handsListForReplayItemDelegateParticipantCardsRITWidthUseTheFourthSpacing
    property real handsListForReplayItemDelegateCardsRITLayoutSpacing
    property real handsListForReplayItemDelegateCardsLayoutSpacing
    property real handsListForReplayItemDelegateTableCardsSpacing
    property real handsListForReplayItemDelegatePlayerCardsSpacing

    // TableAnnouncements
    property real tableAnnouncementsMessageTextTopPadding
    property real tableAnnouncementsMessageTextBottomPadding
    property real tableAnnouncementsMessageTextLeftPadding
    property real tableAnnouncementsMessageTextRightPadding

    // TournamentPrizeTabPayoutsPane
    property real tournamentPrizeTabPayoutsPaneIconWidthDelegateCell
    property real tournamentPrizeTabPayoutsPaneIconHeighttDelegateCell

    // TournamentTableInfoExtendedDrawer
    property real tournamentTableInfoExtendedDrawerImplicitWidth
    property real tournamentTableInfoExtendedDrawerTopPadding
    property real tournamentTableInfoExtendedDrawerBottomPadding
    property real tournamentTableInfoExtendedDrawerLeftPadding
    property real tournamentTableInfoExtendedDrawerRightPadding

    // TournamentTableInfoExtendedForm
    property real tournamentTableInfoExtendedFormTopRowSpacing
    property real tournamentTableInfoExtendedFormTopRowTopPadding
    property real tournamentTableInfoExtendedFormTopRowBottomPadding
    property real tournamentTableInfoExtendedFormSecondRowSpacing
    property real tournamentTableInfoExtendedFormSecondRowTopPadding
    property real tournamentTableInfoExtendedFormSecondRowBottomPadding
    property real tournamentTableInfoExtendedFormLevelDetailsPaneTopPadding
    property real tournamentTableInfoExtendedFormLevelDetailsPaneBottomPadding
    property real tournamentTableInfoExtendedFormNextBreakRowSpacing
    property real tournamentTableInfoExtendedFormNextBreakRowTopPadding
    property real tournamentTableInfoExtendedFormNextBreakRowBottomPadding
    property real tournamentTableInfoExtendedFormSideColumnWidth
    property real tournamentTableInfoExtendedPrizeInfoColumnSpacing

    // PCardRadioButton
    property real cardRadioButtonSpacing
    property real cardRadioButtonLeftPadding
    property real cardRadioButtonRightPadding
    property real cardRadioButtonTopPadding
    property real cardRadioButtonBottomPadding
    property real cardRadioButtonContentItemIndicatorRadius
    property real cardRadioButtonContentItemIndicatorVertSpacing
    property real cardRadioButtonContentItemIndicatorHorzSpacing
    property real cardRadioButtonContentItemRectangleImplicitWidth
    property real cardRadioButtonContentItemRectangleImplicitHeight

    // TournamentRegistrationViewDefaultHeader
    property real tournamentRegistrationDefaultHeaderPrizeImageLeftMargin
    property real tournamentRegistrationDefaultHeaderInfoBlockLeftMargin
    property real tournamentRegistrationDefaultHeaderInfoBlockRightMargin
    property real tournamentRegistrationDefaultHeaderInfoBlockSpacing
    property size tournamentRegistrationDefaultHeaderSize

    // TournamentRegistrationViewSpinsHeader
    property size tournamentRegistrationSpinsHeaderSize

    // TournamentTabButton
    property real tournamentTabButtonTopPadding
    property real tournamentTabButtonBottomPadding
    property real tournamentTabButtonLeftPadding
    property real tournamentTabButtonRightPadding

    // MessageBox
    property real messageBoxVersionTextBottomPadding

    // TermsOfUseAcceptanceForm
    property real termsOfUseAcceptanceFormImplicitWidth
    property real termsOfUseAcceptanceFormImplicitHeight
    property real termsOfUseAcceptanceFormTopPadding
    property real termsOfUseAcceptanceFormLeftPadding
    property real termsOfUseAcceptanceFormRightPadding
    property real termsOfUseAcceptanceFormHeaderLayoutColumnTopPadding
    property real termsOfUseAcceptanceFormHeaderLayoutColumnBotomPadding
    property real termsOfUseAcceptanceFormContentItemSpacing
    property real termsOfUseAcceptanceFormWebViewHeight
    property real termsOfUseAcceptanceFormButtonBoxLeftPadding
    property real termsOfUseAcceptanceFormButtonBoxRightPadding

    // InternalPushNotificationItem
    property real internalPushNotificationItemLeftMargin
    property real internalPushNotificationItemRightMargin
    property real internalPushNotificationItemTopMargin
    property real internalPushNotificationItemBottomMargin
    property real internalPushNotificationItemImplicitHeight
    property real internalPushNotificationItemBackgroundRadius
    property real internalPushNotificationItemRowSpacing
    property real internalPushNotificationItemColumnSpacing

    // DragDrawerHandle
    property real dragDrawerHandleRadius
    property real dragDrawerHandleBorderWidth
    property real dragDrawerHandleWidth
    property real dragDrawerHandleHeight

    // TableExtendedMainToolBar
    property real tableExtendedMainToolBarDragDrawerHandleRadius
    property real tableExtendedMainToolBarDragDrawerHandleWidth
    property real tableExtendedMainToolBarDragDrawerHandleHeight
    property real tableExtendedMainToolBarDragDrawerHandleButtonWidth
    property real tableExtendedMainToolBarDragDrawerHandleButtonHeight

    // MyGamesHandsDelegate
    property real myGamesHandsDelegatePlayerCardWidth
    property real myGamesHandsDelegatePlayerCardHeight
    property real myGamesHandsDelegateTableCardWidth
    property real myGamesHandsDelegateTableCardHeight
    property real myGamesHandsDelegateBackgroundClipRITWidth
    property real myGamesHandsDelegateBackgroundClipRITHeight
    property real myGamesHandsDelegateCardRepeaterLayoutRITSpacing

    // HistoryItemListDelegate
    property real historyItemListDelegateCardRepeaterLayoutRITSpacing
    property real historyItemListDelegateBackgroundClipRITHeight

    // MessagesListViewDelegate
    property real messagesListViewDelegateContainerLeftPadding
    property real messagesListViewDelegateContainerRightPadding
    property real messagesListViewDelegateContainerTopPadding
    property real messagesListViewDelegateContainerBottomPadding
    property real messagesListViewDelegateContainerBottomPaddingLast
    property real messagesListViewDelegateInnerContainerSpacing
    property real messagesListViewDelegateAvatarSize
    property real messagesListViewDelegateBalloonRadius
    property real messagesListViewDelegateBalloonLeftPadding
    property real messagesListViewDelegateBalloonRightPadding
    property real messagesListViewDelegateBalloonTopPadding
    property real messagesListViewDelegateBalloonBottomPadding
    property real messagesListViewDelegateBalloonRowSpacing
    property real messagesListViewDelegateBalloonColumnSpacing

    // FastMessages
    property real fastMessagesPaneMaxHeight
    property real fastMessagesGridLeftMargin
    property real fastMessagesGridRightMargin
    property real fastMessagesGridTopPadding
    property real fastMessagesGridBottomPadding
    property real fastMessagesGridSpacing
    property real fastMessagesButtonHeight
    property real fastMessagesButtonBackgroundRadius

    // InfoBar
    property real infoBarTopPadding
    property real infoBarBottomPadding
    property real infoBarLeftPadding
    property real infoBarRightPadding
    property real infoBarContentLoaderHeight

    // BaseFilterBarPane
    property real baseFilterBarPaneContentItemImlicitHeight
    property real baseFilterBarPaneContentItemRowLeftPadding
    property real baseFilterBarPaneContentItemRowRightPadding
    property real baseFilterBarPaneContentItemRowSpacing

    // TableThemesPage
    property size tableThemesPagePreviewTable

    // PokerLobbyMainViewTabButton
    property real pokerLobbyMainViewTabButtonIconWidth
    property real pokerLobbyMainViewTabButtonIconHeight
    property real pokerLobbyMainViewTabButtonLeftPadding
    property real pokerLobbyMainViewTabButtonRightPadding

    // PRangeSlider
    property real rangeSliderTopPadding
    property real rangeSliderBottomPadding
    property real rangeSliderLeftPadding
    property real rangeSliderRightPadding
    property real rangeSliderBackgroundImplicitWidth
    property real rangeSliderBackgroundImplicitHeight
    property real rangeSliderBackgroundRectangleHeight
    property real rangeSliderBackgroundRectangleRadius
    property real rangeSliderBackgroundRangeRectangleHeight
    property real rangeSliderBackgroundRangeRectangleRadius

    // NavigationBar
    property real navigationBarLayoutLeftMargin
    property real navigationBarLayoutLeftMarginWithButtons
    property real navigationBarLayoutRightMargin
    property real navigationBarLayoutSpacing
    property real navigationBarLayoutTitleLeftPadding

    // PCollapsingItem
    property real collapsingItemTitleLeftMargin
    property real collapsingItemRotationIndicatorWidth
    property real collapsingItemRotationIndicatorHeight
    property real collapsingItemRotationIndicatorRightMargin

    // MenuDelegate
    property real menuDelegateRotationIndicatorRightMargin

    // ResponsibleGamingCurrenciesComboBox
    property real responsibleGamingCurrenciesComboBoxPopupHeight
    property real responsibleGamingCurrenciesComboBoxPopupWidth
    property real responsibleGamingCurrenciesComboBoxContentItemLeftPadding
    property real responsibleGamingCurrenciesComboBoxContentItemRightPadding
    property real responsibleGamingCurrenciesComboBoxBackgroundImplicitWidth
    property real responsibleGamingCurrenciesComboBoxBackgroundBorderWidth

    // ResponsibleGamingTournamentsCustomRestriction
    property real responsibleGamingTournamentsCustomRestrictionColumnSpacing
    property real responsibleGamingTournamentsCustomRestrictionRowSpacing
    property real responsibleGamingTournamentsCustomRestrictionTextFieldWidth

    // ResponsibleGamingTournamentsButtons
    property real responsibleGamingTournamentsButtonsContentLeftMargin
    property real responsibleGamingTournamentsButtonsContentRightMargin

    // ResponsibleGamingTournamentsRadioDelegate
    property real responsibleGamingTournamentsRadioDelegateLeftPadding
    property real responsibleGamingTournamentsRadioDelegateRightPadding
    property real responsibleGamingTournamentsRadioDelegateTopPadding
    property real responsibleGamingTournamentsRadioDelegateBottomPadding
    property real responsibleGamingTournamentsRadioDelegateBackgroundImplicitHeight

    // ResponsibleGamingLabel
    property real responsibleGamingLabelColumnSpacing
    property real responsibleGamingLabelColumnTopPadding
    property real responsibleGamingLabelColumnBottomPadding
    property real responsibleGamingLabelColumnLeftPadding
    property real responsibleGamingLabelColumnRightPadding

    // ResponsibleGaming
    property real responsibleGamingLabelItemLeftMargin
    property real responsibleGamingLabelItemRightMargin
    property real responsibleGamingContentItemLeftPadding
    property real responsibleGamingContentItemRightPadding
    property real responsibleGamingContentLayoutTopPadding
    property real responsibleGamingContentLayoutSpacing

    // BaseListWithInfoBarPane
    property real baseListWithInfoBarPaneContainerSpacing
    property real baseListWithInfoBarPaneRowContentSpacing
    property real baseListWithInfoBarPaneResultRowSpacing

    // MyGamesTournamentsDetailsForm
    property real myGamesTournamentsDetailsFormInfoBarLabelWidth
    property real myGamesTournamentsDetailsFormInfoBarImplicitHeight
    property real myGamesTournamentsDetailsFormInfoBarContentMargins
    property real myGamesTournamentsDetailsFormInfoBarContentSpacing

    // SquidResultsDelegate
    property real squidResultsDelegateLeftPadding
    property real squidResultsDelegateRightPadding
    property real squidResultsDelegateTopPadding
    property real squidResultsDelegateBottomPadding
    property real squidResultsDelegateBackgroundRadius
    property real squidResultsDelegateBackgroundBorderWidth
    property real squidResultsDelegateBackgroundImplicitHeight
    property real squidResultsDelegateContentItemLayoutSpacing
    property real squidResultsDelegateAvatarFrameSize
    property real squidResultsDelegateAvatarBorderWidth
    property real squidResultsDelegatePrizeRowSpacing
    property real squidResultsDelegatePrizeCountTextMinWidth

    // SquidResultsFormLayout
    property real squidResultsFormTopPadding
    property real squidResultsFormHeaderTopPadding
    property real squidResultsFormHeaderBottomPadding
    property real squidResultsFormHeaderTextVerticalOffset
    property real squidResultsFormListViewSpacing
    property real squidResultsFormListViewDelegateLeftMargin
    property real squidResultsFormListViewDelegateRightMargin
    property real squidResultsFormButtonBoxLeftPadding
    property real squidResultsFormButtonBoxRightPadding

    // LanguageSelectionForm
    property real languageSelectionFormLeftPadding
    property real languageSelectionFormRightPadding
    property real languageSelectionFormContentItemLeftMargin
    property real languageSelectionFormContentItemRightMargin

    // LanguageSelectionDelegate
    property real languageSelectionDelegateLeftPadding
    property real languageSelectionDelegateRightPadding
    property real languageSelectionDelegateTopPadding
    property real languageSelectionDelegateBottomPadding
    property real languageSelectionDelegateBackgroundRadius
    property real languageSelectionDelegateSimpleIndicatorWidth
    property real languageSelectionDelegateSimpleIndicatorHeight

    // LanguageSelectionDialog
    property real languageSelectionDialogWidth
    property real languageSelectionDialogMaxHeight
    property real languageSelectionDialogHeaderColumnBottomPadding
    property real languageSelectionDialogHeaderColumnSpacing

    // TournamentLobbyPrizePoolMQTItem
    property real tournamentLobbyPrizeMQTItemRootSpacing
    property real tournamentLobbyPrizeMQTItemTopColumnSpacing
    property real tournamentLobbyPrizeMQTItemTopColumnTopPadding
    property real tournamentLobbyPrizeMQTItemTopColumnBottomPadding
    property real tournamentLobbyPrizeMQTItemPrizePoolTextColumnSpacing
    property real tournamentLobbyPrizeMQTItemSeparatorLeftMargin
    property real tournamentLobbyPrizeMQTItemSeparatorRightMargin
    property real tournamentLobbyPrizeMQTItemTargetEventRowSpacing
    property real tournamentLobbyPrizeMQTItemLeftMargin
    property real tournamentLobbyPrizeMQTItemRightMargin

    // TournamentSharePrizeDecisionForm
    property real tournamentSharePrizeDecisionFormImplicitWidth
    property real tournamentSharePrizeDecisionFormTopPadding
    property real tournamentSharePrizeDecisionFormBottomPadding
    property real tournamentSharePrizeDecisionFormLeftPadding
    property real tournamentSharePrizeDecisionFormRightPadding
    property real tournamentSharePrizeDecisionFormButtonBoxLeftPadding
    property real tournamentSharePrizeDecisionFormButtonBoxRightPadding
    property real tournamentSharePrizeDecisionFormContentLeftMargin
    property real tournamentSharePrizeDecisionFormContentRightMargin
    property real tournamentSharePrizeDecisionFormContentSpacing
    property real tournamentSharePrizeDecisionFormTopColumnSpacing
    property real tournamentSharePrizeDecisionFormPrizesTableMaxHeight

    // NumPad
    property real numPadDelegateWidth
    property real numPadDelegateHeight
    property real numPadLayoutRowSpacing
    property real numPadLayoutColumnSpacing

    // NumPadDigitButton
    property real numPadDigitButtonBackgroundImplicitWidth
    property real numPadDigitButtonBackgroundImplicitHeight
    property real numPadDigitButtonBackgroundRadius
    property real numPadDigitButtonBackgroundBorderWidth

    // NumPadButtonWithIcon
    property real numPadButtonWithIconBackgroundImplicitWidth
    property real numPadButtonWithIconBackgroundImplicitHeight

    // NumPadImprintButton
    property real numPadImprintButtonIconWidth
    property real numPadImprintButtonIconHeight

    // NumPadDeleteButton
    property real numPadDeleteButtonIconWidth
    property real numPadDeleteButtonIconHeight

    // NumPadTextButton
    property real numPadTextButtonWidth
    property real numPadTextButtonHeight
    property real numPadTextButtonBackgroundBorderWidth
    property real numPadTextButtonTopPadding
    property real numPadTextButtonBottomPadding
    property real numPadTextButtonLeftPadding
    property real numPadTextButtonRightPadding

    // NumPadViewPinDelegate
    property real numPadViewPinDelegateWidth
    property real numPadViewPinDelegateHeight
    property real numPadViewPinDelegateIndicatorTopMargin
    property real numPadViewPinDelegateIndicatorBottomMargin
    property real numPadViewPinDelegateIndicatorLeftMargin
    property real numPadViewPinDelegateIndicatorRightMargin
    property real numPadViewPinDelegateIndicatorBorderWidthDefault
    property real numPadViewPinDelegateIndicatorBorderWidthEnteredMode
    property real numPadViewPinDelegateIndicatorBorderWidthErrorMode

    // NumpadView
    property real numpadViewContentTopPadding
    property real numpadViewContentBottomPadding
    property real numpadViewContentColumnSpacing
    property real numpadViewCodeIndicatorColumnSpacing
    property real numpadViewCodeIndicatorColumnTopPadding
    property real numpadViewCodeIndicatorColumnBottomPadding
    property real numpadViewCodeIndicatorsRowSpacing

    // PincodeSettingsForm
    property real pincodeSettingsFormTopPadding
    property real pincodeSettingsFormBottomPadding
    property real pincodeSettingsFormLeftPadding
    property real pincodeSettingsFormRightPadding
    property real pincodeSettingsFormContentSpacing

    // MenuItemDelegate
    property real menuItemDelegateLeftPadding
    property real menuItemDelegateRightPadding
    property real menuItemDelegateLayoutSpacing
    property real menuItemDelegateIconWidth
    property real menuItemDelegateIconHeight

    // MenuItemSmallDelegate
    property real menuItemSmallDelegateLeftPadding
    property real menuItemSmallDelegateRightPadding
}
