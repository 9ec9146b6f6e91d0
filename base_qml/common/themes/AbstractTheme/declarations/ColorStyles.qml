import QtQuick

// The colour vocabulary of the user interface: every name declared, none bound.
// Values come from the theme layers (qml/common/themes/theme1), which derive from this type.
QtObject {

    // Base Color: main colours
    property color font_main_color_1
    property color font_main_color_2
    property color main_color_1
    property color main_color_2
    property color main_color_3

    // Base Color: numbered colours (color_27..color_31 text fields, color_32..color_33 switches)
    property color color_1
    property color color_2
    property color color_3
    property color color_4
    property color color_5
    property color color_6
    property color color_7
    property color color_8
    property color color_9
    property color color_10
    property color color_11
    property color color_12
    property color color_13
    property color color_14
    property color color_15
    property color color_16
    property color color_17
    property color color_18
    property color color_19
    property color color_20
    property color color_21
    property color color_22
    property color color_23
    property color color_24
    property color color_25
    property color color_26
    property color color_27
    property color color_28
    property color color_29
    property color color_30
    property color color_31
    property color color_32
    property color color_33
    property color color_34
    property color color_35
    property color color_36
    property color color_37
    property color color_38
    property color color_39
    property color color_40
    property color color_41
    property color color_42
    property color color_43
    property color color_44
    property color color_45
    property color color_46
    property color color_47
    property color color_48
    property color color_49
    property color color_50
    property color color_51
    property color color_52
    property color color_53
    property color color_54
    property color color_55
    property color color_56
    property color color_57
    property color color_58
    property color color_59
    property color color_60
    property color color_61
    property color color_62
    property color color_63
    property color color_64
    property color color_65
    property color color_66
    property color color_67
    property color color_68
    property color color_69
    property color color_70
    property color color_71
    property color color_72
    property color color_73
    property color color_74
    property color color_75
    property color color_76
    property color color_77
    property color color_78
    property color color_79
    property color color_80
    property color color_81
    property color color_82
    property color color_83
    property color color_84
    property color color_85
    property color color_86
    property color color_87
    property color color_88
    property color color_89
    property color color_90
    property color color_91
    property color color_92
    property color color_93
    property color color_94
    property color color_95
    property color color_96
    property color color_97
    property color color_98
    property color color_99
    property color color_100
    property color color_101
    property color color_102
    property color color_103
    property color color_104
    property color color_105
    property color color_106
    property color color_107
    property color color_108
    property color color_109
    property color color_110
    property color color_111
    property color color_112
    property color color_113
    property color color_114
    property color color_115
    property color color_116
    property color color_117
    property color color_118
    property color color_119
    property color color_120
    property color color_121
    property color color_122
    property color color_123
    property color color_124
    property color color_125
    property color color_126
    property color color_127
    property color color_128
    property color color_129
    property color color_130
    property color color_131

    // Base Color: gradients

    // JackpotColorsMap (bound by no layer)
    property color jackpotGradientText
    property color jackpotGradient1
    property color jackpotGradient2
    property color jackpotGradient3

    // Customer colours: free for a customer-specific layer
    property color customer_color_1
    property color customer_color_2
    property color customer_color_3
    property color customer_color_4
    property color customer_color_5

    // Base Color: design palette
    property color black
    property color tabs_main_color
    property color panels_color
    property color tabs_color
    property color tabs1_color
    property color tabs2_color
    property color popup_color
    property color bg_color
    property color primary_color
    property color secondary_color
    property color tertiary_color
    property color addition1_color
    property color addition2_color
    property color datagrid_name_color
    property color datagrid_stroke_color
    property color datagrid_row_normal_color
    property color datagrid_row_selected_color
    property color datagrid_row_hover_color
    property color datagrid_row_pressed_color
    property color datagrid_name_color_light
    property color datagrid_stroke_color_light
    property color table_panels_color
    property color link_text_color
    property color link_text_color_dark
    property color text_color_1
    property color text_color_2
    property color text_color_2dark
    property color text_color_3
    property color text_color_4
    property color text_warning
    property color hover_style
    property color pressed_style
    property color green_gradient
    property color bg
    property color bg_pict
    property color bg_picture_m

    // Maps Color: text key to colour
    property var gamesListBackgroundGradientColorsMap
    property var tournamentsDelegatePaddedRectangleColorsMap
    property var cashGamesGameTypeColorsMap
    property var jackpotRulesJackpotTypeColorsMap
    property var jackpotRulesJackpotInfoColorsMap

    // Controls: PText
    property color textColor
    property color textLinkColor
    property color textDealer
    property color textAdmin

    // PLabel
    property color labelColor
    property color labelColorDisabled
    property color labelLinkColor

    // PButton
    property color buttonIconColor
    property color buttonIconColorHovered
    property color buttonIconColorPressed
    property color buttonIconColorActiveFocus
    property color buttonIconColorDisabled
    property color buttonContentItemColor
    property color buttonContentItemColorHovered
    property color buttonContentItemColorPressed
    property color buttonContentItemColorActiveFocus
    property color buttonContentItemColorDisabled
    property color buttonContentItemColorFlat
    property color buttonContentItemColorFlatHovered
    property color buttonContentItemColorFlatPressed
    property color buttonContentItemColorFlatActiveFocus
    property color buttonContentItemColorFlatDisabled
    property color buttonBackgroundColor
    property color buttonBackgroundColorHovered
    property color buttonBackgroundColorPressed
    property color buttonBackgroundColorDisabled
    property color buttonBackgroundColorFlat
    property color buttonBackgroundColorFlatHovered
    property color buttonBackgroundColorFlatPressed
    property color buttonBackgroundColorFlatDisabled
    property color buttonBackgroundBorderColor
    property color buttonBackgroundBorderColorHovered
    property color buttonBackgroundBorderColorPressed
    property color buttonBackgroundBorderColorDisabled
    property color buttonBackgroundBorderColorFlat
    property color buttonBackgroundBorderColorFlatHovered
    property color buttonBackgroundBorderColorFlatPressed
    property color buttonBackgroundBorderColorFlatDisabled
    property color buttonBackgroundRectangleColorHovered
    property color buttonBackgroundRectangleColorPressed
    property color buttonBackgroundRectangleColorFlatHovered
    property color buttonBackgroundRectangleColorFlatPressed
    property color buttonBackgroundShadowColor

    // PButtonBackgroundRadialGradient
    property color buttonBackgroundRadialGradientColor
    property color buttonBackgroundRadialGradientColorDisabled
    property color buttonBackgroundRadialGradientColorHighlightedChecked
    property color buttonBackgroundRadialGradientColorHighlighted
    property color buttonBackgroundRadialGradientBorderColor
    property color buttonBackgroundRadialGradientBorderColorDisabled
    property color buttonBackgroundRadialGradientBorderColorHighlightedChecked
    property color buttonBackgroundRadialGradientBorderColorHighlighted
    property color buttonBackgroundRadialGradientPaddedRectangleColor
    property color buttonBackgroundRadialGradientPaddedRectangleColorDisabled
    property color buttonBackgroundRadialGradientPaddedRectangleColorChecked
    property color buttonBackgroundRadialGradientRadialGradientGradientGradientStop1Color
    property color buttonBackgroundRadialGradientRippleColor
    property color buttonBackgroundRadialGradientRippleColorHighlighted

    // PApplicationWindow
    property color applicationWindowColor

    // PToolButton
    property color toolButtonIconColor
    property color toolButtonIconColorHovered
    property color toolButtonIconColorPressed
    property color toolButtonIconColorActiveFocus
    property color toolButtonIconColorDisabled
    property color toolButtonContentItemColor
    property color toolButtonContentItemColorDisabled
    property color toolButtonContentItemColorHighlighted
    property color toolButtonBackgroundRippleColor

    // PTabButton
    property color tabButtonIconColor
    property color tabButtonIconColorHovered
    property color tabButtonIconColorPressed
    property color tabButtonIconColorActiveFocus
    property color tabButtonIconColorChecked
    property color tabButtonIconColorDisabled
    property color tabButtonContentItemColor
    property color tabButtonContentItemColorHovered
    property color tabButtonContentItemColorPressed
    property color tabButtonContentItemColorChecked
    property color tabButtonContentItemColorDisabled
    property color tabButtonContentItemColorCheckedDisabled
    property color tabButtonBackgroundRectangleColorColor
    property color tabButtonBackgroundRectangleColorColorHovered
    property color tabButtonBackgroundRectangleColorColorPressed
    property color tabButtonBackgroundRectangleColorColorChecked
    property color tabButtonBackgroundRectangleColorColorDisabled
    property color tabButtonBackgroundRectangleColorColorCheckedDisabled

    // LobbyTabBarButton
    property color lobbyTabBarButtonContentItemColor
    property color lobbyTabBarButtonContentItemColorDisabled
    property color lobbyTabBarButtonContentItemColorChecked
    property color lobbyTabBarButtonIconColorCheckedColor

    // PButtonSecondary
    property color buttonSecondaryContentItemColorFlat
    property color buttonSecondaryContentItemColorFlatHovered
    property color buttonSecondaryContentItemColorFlatPressed
    property color buttonSecondaryContentItemColorFlatActiveFocus
    property color buttonSecondaryContentItemColorFlatDisabled
    property color buttonSecondaryBackgroundColor
    property color buttonSecondaryBackgroundColorHovered
    property color buttonSecondaryBackgroundColorPressed
    property color buttonSecondaryBackgroundColorDisabled
    property color buttonSecondaryBackgroundBorderColorFlat
    property color buttonSecondaryBackgroundBorderColorFlatHovered
    property color buttonSecondaryBackgroundBorderColorFlatPressed
    property color buttonSecondaryBackgroundBorderColorFlatDisabled

    // PButtonQuaternary
    property color buttonQuaternaryContentItemColorFlat
    property color buttonQuaternaryContentItemColorFlatHovered
    property color buttonQuaternaryContentItemColorFlatPressed
    property color buttonQuaternaryContentItemColorFlatActiveFocus
    property color buttonQuaternaryContentItemColorFlatDisabled
    property color buttonQuaternaryBackgroundColor
    property color buttonQuaternaryBackgroundColorHovered
    property color buttonQuaternaryBackgroundColorPressed
    property color buttonQuaternaryBackgroundColorDisabled
    property color buttonQuaternaryBackgroundBorderColorFlat
    property color buttonQuaternaryBackgroundBorderColorFlatHovered
    property color buttonQuaternaryBackgroundBorderColorFlatPressed
    property color buttonQuaternaryBackgroundBorderColorFlatDisabled

    // PButtonTertiary
    property color buttonTertiaryContentItemColorFlat
    property color buttonTertiaryContentItemColorFlatHovered
    property color buttonTertiaryContentItemColorFlatPressed
    property color buttonTertiaryContentItemColorFlatActiveFocus
    property color buttonTertiaryContentItemColorFlatDisabled
    property color buttonTertiaryBackgroundColor
    property color buttonTertiaryBackgroundColorHovered
    property color buttonTertiaryBackgroundColorPressed
    property color buttonTertiaryBackgroundColorDisabled
    property color buttonTertiaryBackgroundBorderColorFlat
    property color buttonTertiaryBackgroundBorderColorFlatHovered
    property color buttonTertiaryBackgroundBorderColorFlatPressed
    property color buttonTertiaryBackgroundBorderColorFlatDisabled

    // PToolTip
    property color toolTipBackgroundColor
    property color toolTipContentItemColor

    // PCheckBox
    property color checkBoxContentItemColor
    property color checkBoxContentItemColorHovered
    property color checkBoxContentItemColorPressed
    property color checkBoxContentItemColorDisabled

    // PWrapCheckBox
    property color wrapCheckBoxContentItemColor
    property color wrapCheckBoxContentItemColorDisabled

    // PCheckIndicator
    property color checkIndicatorBorderColor
    property color checkIndicatorBorderColorHovered
    property color checkIndicatorBorderColorPressed
    property color checkIndicatorBorderColorDisabled
    property color checkIndicatorBorderColorChecked
    property color checkIndicatorBorderColorCheckedHovered
    property color checkIndicatorBorderColorCheckedPressed
    property color checkIndicatorBorderColorCheckedDisabled
    property color checkIndicatorRectangleColor
    property color checkIndicatorRectangleColorHovered
    property color checkIndicatorRectangleColorPressed
    property color checkIndicatorRectangleColorDisabled

    // PProgressBar
    property color progressBarContentItemRectangleColor
    property color progressBarContentItemProgressBarImplColor
    property color progressBarBackgroundColor

    // PSlider
    property color sliderBackgroundColor
    property color sliderBackgroundColorDisabled
    property color sliderBackgroundRectangleColor
    property color sliderBackgroundRectangleColorDisabled

    // PSliderValue
    property color sliderValueBackgroundColor
    property color sliderValueBackgroundColorDisabled
    property color sliderValueBackgroundRectangleColor
    property color sliderValueBackgroundRectangleColorDisabled
    property color sliderValueBackgroundValueCircleRectangleColor
    property color sliderValueBackgroundValueCircleRectangleColorDisabled

    // PRangeSlider
    property color rangeSliderBackgroundRectangleColor
    property color rangeSliderBackgroundRectangleColorDisabled
    property color rangeSliderBackgroundRangeRectangleColor
    property color rangeSliderBackgroundRangeRectangleColorDisabled

    // PSliderHandle
    property color sliderHandleRectangleColor
    property color sliderHandleRectangleColorDisabled
    property color sliderHandleRippleColor

    // PRadioButton
    property color radioButtonContentItemColor
    property color radioButtonContentItemColorHovered
    property color radioButtonContentItemColorPressed
    property color radioButtonContentItemColorDisabled

    // PRadioIndicator
    property color radioIndicatorBorderColor
    property color radioIndicatorBorderColorHovered
    property color radioIndicatorBorderColorPressed
    property color radioIndicatorBorderColorDisabled
    property color radioIndicatorBorderColorChecked
    property color radioIndicatorBorderColorCheckedHovered
    property color radioIndicatorBorderColorCheckedPressed
    property color radioIndicatorBorderColorCheckedDisabled

    // PSwitch
    property color switchContentItemColor
    property color switchContentItemColorHovered
    property color switchContentItemColorPressed
    property color switchContentItemColorDisabled

    // PSwitchIndicator
    property color switchIndicatorTrackColor
    property color switchIndicatorTrackColorHovered
    property color switchIndicatorTrackColorPressed
    property color switchIndicatorTrackColorDisabled
    property color switchIndicatorTrackColorChecked
    property color switchIndicatorTrackColorCheckedHovered
    property color switchIndicatorTrackColorCheckedPressed
    property color switchIndicatorTrackColorCheckedDisabled
    property color switchIndicatorHandleColor
    property color switchIndicatorHandleColorHovered
    property color switchIndicatorHandleColorPressed
    property color switchIndicatorHandleColorDisabled
    property color switchIndicatorHandleColorChecked
    property color switchIndicatorHandleColorCheckedHovered
    property color switchIndicatorHandleColorCheckedPressed
    property color switchIndicatorHandleColorCheckedDisabled

    // PComboBox
    property color comboBoxDelegateContentItemColor
    property color comboBoxDelegateContentItemColorHighlighted
    property color comboBoxContentItemColor
    property color comboBoxContentItemColorHovered
    property color comboBoxContentItemColorActiveFocus
    property color comboBoxContentItemColorDisabled
    property color comboBoxContentItemColorError
    property color comboBoxContentItemSelectionColor
    property color comboBoxContentItemSelectedTextColor
    property color comboBoxBackgroundBorderColor
    property color comboBoxBackgroundBorderColorHovered
    property color comboBoxBackgroundBorderColorActiveFocus
    property color comboBoxBackgroundBorderColorDisabled
    property color comboBoxBackgroundBorderColorError
    property color comboBoxBackgroundColor
    property color comboBoxBackgroundColorHovered
    property color comboBoxBackgroundColorActiveFocus
    property color comboBoxBackgroundColorDisabled
    property color comboBoxBackgroundColorError
    property color comboBoxPopupBackgroundColor

    // PComboBoxLanguagesFlagOnly
    property color comboBoxLanguagesFlagOnlyBackgroundBorderColor
    property color comboBoxLanguagesFlagOnlyBackgroundColor

    // PTextArea
    property color textAreaCursorDelegateColor
    property color textAreaColorEnabled
    property color textAreaColorDisabled
    property color textAreaPlaceholderTextColorEnabled
    property color textAreaPlaceholderTextColorDisabled
    property color textAreaBackgroundBorderColor
    property color textAreaBackgroundBorderColorHovered
    property color textAreaBackgroundBorderColorActiveFocus
    property color textAreaBackgroundColor
    property color textAreaBackgroundColorHovered
    property color textAreaBackgroundColorActiveFocus
    property color textAreaSelectedTextColor
    property color textAreaSelectionColor

    // PTextField
    property color textFieldCursorDelegateColor
    property color textFieldColorEnabled
    property color textFieldColorHovered
    property color textFieldColorActiveFocus
    property color textFieldColorDisabled
    property color textFieldColorError
    property color textFieldSelectedTextColor
    property color textFieldSelectionColor
    property color textFieldPlaceholderTextColorEnabled
    property color textFieldPlaceholderTextColorHovered
    property color textFieldPlaceholderTextColorActiveFocus
    property color textFieldPlaceholderTextColorDisabled
    property color textFieldPlaceholderTextColorError
    property color textFieldLabelRectangleColor
    property color textFieldLabelRectangleColorDisabled
    property color textFieldLabelRectangleColorActiveFocus
    property color textFieldLabelRectangleColorActiveFocusDisabled
    property color textFieldLabelColor
    property color textFieldLabelColorHovered
    property color textFieldLabelColorActiveFocus
    property color textFieldLabelColorDisabled
    property color textFieldLabelColorError

    // PTextFieldBackground
    property color textFieldBackgroundBorderColor
    property color textFieldBackgroundBorderColorHovered
    property color textFieldBackgroundBorderColorActiveFocus
    property color textFieldBackgroundBorderColorDisabled
    property color textFieldBackgroundBorderColorError
    property color textFieldBackgroundColor
    property color textFieldBackgroundColorHovered
    property color textFieldBackgroundColorActiveFocus
    property color textFieldBackgroundColorDisabled
    property color textFieldBackgroundColorError

    // PTextFieldInfo
    property color textFieldInfoColor
    property color textFieldInfoColorHovered
    property color textFieldInfoColorActiveFocus
    property color textFieldInfoColorDisabled
    property color textFieldInfoColorError

    // PToolBar
    property color toolBarBackgroundColor

    // PTabBar
    property color tabBarContentItemHighlightRectangleColor
    property color tabBarBackgroundColor

    // PTabBarHeader
    property color tabBarHeaderBackgroundColor

    // PMenu
    property color menuBackgroundColor
    property color menuOverlayModalRectangleColor
    property color menuOverlayModelessRectangleColor

    // PMenuItem
    property color menuItemIconColor
    property color menuItemIconColorHovered
    property color menuItemIconColorPressed
    property color menuItemIconColorActiveFocus
    property color menuItemIconColorDisabled
    property color menuItemContentItemColor
    property color menuItemContentItemColorHovered
    property color menuItemContentItemColorPressed
    property color menuItemContentItemColorHighlighted
    property color menuItemContentItemColorDisabled
    property color menuItemBackgroundColor
    property color menuItemBackgroundColorHovered
    property color menuItemBackgroundColorFocus
    property color menuItemBackgroundColorPressed
    property color menuItemBackgroundColorHighlighted
    property color menuItemBackgroundColorDisabled
    property color menuItemBackgroundBorderColor
    property color menuItemBackgroundBorderColorFocus

    // PItemDelegate
    property color itemDelegateIconColor
    property color itemDelegateIconColorHovered
    property color itemDelegateIconColorPressed
    property color itemDelegateIconColorActiveFocus
    property color itemDelegateIconColorDisabled
    property color itemDelegateContentItemColor
    property color itemDelegateContentItemColorDisabled
    property color itemDelegateBackgroundColor
    property color itemDelegateBackgroundColorHighlighted
    property color itemDelegateBackgroundRectangleColor
    property color itemDelegateBackgroundRectangleColorHovered
    property color itemDelegateBackgroundRectangleColorPressed

    // PCheckDelegate
    property color checkDelegateIconColor
    property color checkDelegateIconColorHovered
    property color checkDelegateIconColorPressed
    property color checkDelegateIconColorActiveFocus
    property color checkDelegateIconColorDisabled
    property color checkDelegateContentItemColor
    property color checkDelegateContentItemColorDisabled
    property color checkDelegateBackgroundColor
    property color checkDelegateBackgroundColorHighlighted
    property color checkDelegateBackgroundRectangleColor
    property color checkDelegateBackgroundRippleColor

    // PRadioDelegate
    property color radioDelegateIconColor
    property color radioDelegateIconColorHovered
    property color radioDelegateIconColorPressed
    property color radioDelegateIconColorActiveFocus
    property color radioDelegateIconColorDisabled
    property color radioDelegateContentItemColor
    property color radioDelegateContentItemColorDisabled
    property color radioDelegateBackgroundColor
    property color radioDelegateBackgroundColorHighlighted
    property color radioDelegateBackgroundRectangleColor
    property color radioDelegateBackgroundRippleColor

    // PSwitchDelegate
    property color switchDelegateIconColor
    property color switchDelegateIconColorHovered
    property color switchDelegateIconColorPressed
    property color switchDelegateIconColorActiveFocus
    property color switchDelegateIconColorDisabled
    property color switchDelegateContentItemColor
    property color switchDelegateContentItemColorDisabled
    property color switchDelegateBackgroundColor
    property color switchDelegateBackgroundColorHighlighted
    property color switchDelegateBackgroundRectangleColor
    property color switchDelegateBackgroundRippleColor

    // PToolSeparator
    property color toolSeparatorContentItemColor

    // PScrollIndicator
    property color scrollIndicatorContentItemColor
    property color scrollIndicatorContentItemColorHovered
    property color scrollIndicatorBackgroundColor
    property color scrollIndicatorBackgroundColorHovered

    // PScrollBar
    property color scrollBarContentItemColorInteractive
    property color scrollBarContentItemColorInteractiveHovered
    property color scrollBarContentItemColorInteractivePressed
    property color scrollBarContentItemColor
    property color scrollBarContentItemColorHovered
    property color scrollBarContentItemColorPressed
    property color scrollBarBackgroundColorInteractive
    property color scrollBarBackgroundColorInteractiveHovered
    property color scrollBarBackgroundColorInteractivePressed
    property color scrollBarBackgroundColor
    property color scrollBarBackgroundColorHovered
    property color scrollBarBackgroundColorPressed

    // BuyInPanelSliderValuesTextColor
    property color buyInPanelSliderValuesTextColor

    // PDrawer
    property color drawerBackgroundColor
    property color drawerBackgroundDividerColor
    property color drawerOverlayModalRectangleColor
    property color drawerOverlayModelessRectangleColor

    // PPopup
    property color popupOverlayModalRectangleColor
    property color popupOverlayModelessRectangleColor
    property color popupBackgroundColor

    // PDialogImpl
    property color dialogOverlayRectangleColor
    property color dialogHeaderTitleColor
    property color dialogBackgroundColor
    property color dialogBackgroundBorderColor
    property color dialogBackgroundLayerEffectColor

    // PDialogButtonBox
    property color dialogButtonBoxBackgroundColor
    property color dialogButtonBoxBackgroundBorderColor

    // PButtonPrimary
    property color buttonPrimaryBackgroundColor
    property color buttonPrimaryBackgroundColorDisabled
    property color buttonPrimaryBackgroundColorHighlightedChecked
    property color buttonPrimaryBackgroundColorHighlighted
    property color buttonPrimaryBackgroundBorderColor
    property color buttonPrimaryBackgroundBorderColorDisabled
    property color buttonPrimaryBackgroundBorderColorHighlightedChecked
    property color buttonPrimaryBackgroundBorderColorHighlighted

    // StakesFilterButton
    property color stakesFilterButtonContentItemText2Color

    // PFullscreenDialogImpl
    property color fullscreenDialogBackgroundColor
    property color fullscreenDialogBackgroundBorderColor

    // TableAutoActionCheckBoxIndicator

    // TableMainToolBarButton

    // Components: PLoginButton
    property color loginButtonBackgroundColor

    // CashierButton
    property color cashierButtonBackgroundColor
    property color cashierButtonContentItemColor

    // PButtonWithIcon
    property color buttonWithIconBackgroundColor
    property color buttonWithIconBackgroundColorHovered
    property color buttonWithIconBackgroundColorPressed
    property color buttonWithIconBackgroundColorDisabled
    property color buttonWithIconBackgroundRectangleColorHovered
    property color buttonWithIconBackgroundRectangleColorPressed

    // PButtonWithIndicator
    property color buttonWithIndicatorButtonIndicatorColor

    // LobbyTabBar
    property color lobbyTabBarContentItemHighlightRectangleColor

    // FiltersButton
    property color filtersButtonBackgroundColor
    property color filtersButtonBackgroundColorDisabled

    // FilterButton
    property color filterButtonContentItemColorFlat
    property color filterButtonContentItemColorFlatHovered
    property color filterButtonContentItemColorFlatPressed
    property color filterButtonContentItemColorFlatActiveFocus
    property color filterButtonContentItemColorFlatDisabled
    property color filterButtonContentItemColorFlatChecked
    property color filterButtonContentItemColorFlatHoveredChecked
    property color filterButtonContentItemColorFlatPressedChecked
    property color filterButtonContentItemColorFlatActiveFocusChecked
    property color filterButtonContentItemColorFlatDisabledChecked
    property color filterButtonBackgroundColorFlat
    property color filterButtonBackgroundColorFlatHovered
    property color filterButtonBackgroundColorFlatPressed
    property color filterButtonBackgroundColorFlatDisabled
    property color filterButtonBackgroundColorFlatChecked
    property color filterButtonBackgroundColorFlatCheckedHovered
    property color filterButtonBackgroundColorFlatCheckedPressed
    property color filterButtonBackgroundColorFlatCheckedDisabled
    property color filterButtonBackgroundGlowEffectColor

    // PColorRadioButton
    property color colorRadioButtonIndicatorRippleColor
    property color colorRadioButtonIndicatorRippleColorChecked
    property color colorRadioButtonContentItemRectangleColor

    // PColorRadioIndicator
    property color colorRadioIndicatorBorderColor
    property color colorRadioIndicatorBorderColorDisabled
    property color colorRadioIndicatorBorderColorChecked

    // TextFieldWithButton
    property color textFieldWithButtonBackgroundColor

    // TextFieldWithButtonBackground
    property color textFieldWithButtonBackgroundBackgroundColor
    property color textFieldWithButtonBackgroundBackgroundColorHovered
    property color textFieldWithButtonBackgroundBackgroundColorActiveFocus
    property color textFieldWithButtonBackgroundBackgroundBorderColor
    property color textFieldWithButtonBackgroundBackgroundBorderColorHovered
    property color textFieldWithButtonBackgroundBackgroundBorderColorActiveFocus
    property color textFieldWithButtonBackgroundBackgroundPaddedColor

    // TextFieldWithButtonTextField
    property color textFieldWithButtonTextFieldColorEnabled
    property color textFieldWithButtonTextFieldColorDisabled
    property color textFieldWithButtonTextFieldPlaceholderTextColorEnabled
    property color textFieldWithButtonTextFieldPlaceholderTextColorDisabled

    // ChatTextField
    property color chatTextFieldColorEnabled
    property color chatTextFieldColorDisabled
    property color chatTextFieldPlaceholderTextColorEnabled
    property color chatTextFieldPlaceholderTextColorDisabled

    // ChatTextFieldBackground
    property color chatTextFieldBackgroundColor
    property color chatTextFieldBackgroundColorHovered
    property color chatTextFieldBackgroundColorActiveFocus

    // PFormTitle
    property color formTitleColor

    // PErrorLabel
    property color errorLabelColor
    property color errorLabelColorDisabled
    property color errorLabelLinkColor

    // PCollapsibleItemDelegate
    property color collapsibleItemDelegateTextColor
    property color collapsibleItemDelegateTextColorDisabled
    property color collapsibleItemDelegateTextColorPressed
    property color collapsibleItemDelegateTextColorHovered
    property color collapsibleItemDelegateTextColorSelected

    // TextDelegate
    property color textDelegateContentItemText1Color
    property color textDelegateContentItemText2Color

    // TextArrowDelegate
    property color textArrowDelegateBackgroundRectangleColorActiveFocus
    property color textArrowDelegateBackgroundRectangleColor
    property color textArrowDelegateContentItemText1Color
    property color textArrowDelegateContentItemText2Color
    property color textArrowDelegateContentItemPlaceholderText2Color
    property color textArrowDelegateContentItemTextFieldColorEnabled
    property color textArrowDelegateContentItemTextFieldColorDisabled
    property color textArrowDelegateContentItemTextFieldPlaceholderTextColorEnabled
    property color textArrowDelegateContentItemTextFieldPlaceholderTextColorDisabled

    // TextArrowDelegate2
    property color textArrowDelegate2ContentItemText1Color
    property color textArrowDelegate2ContentItemText2Color

    // IconTextArrowDelegate
    property color iconTextArrowDelegateContentItemText1Color

    // TextFieldDelegate
    property color textFieldDelegateBackgroundRectangleColorActiveFocus
    property color textFieldDelegateBackgroundRectangleColor
    property color textFieldDelegateContentItemText1Color
    property color textFieldDelegateContentItemTextFieldColorEnabled
    property color textFieldDelegateContentItemTextFieldColorDisabled
    property color textFieldDelegateContentItemTextFieldPlaceholderTextColorEnabled
    property color textFieldDelegateContentItemTextFieldPlaceholderTextColorDisabled

    // TableDelegate
    property color tableDelegateBackgroundColor
    property color tableDelegatePressedStyle

    // TableHeaderDelegate
    property color tableHeaderDelegateContentItemText1Color
    property color tableHeaderDelegateBackgroundColor

    // PSeparator
    property color separatorColor

    // CountIndicator
    property color countIndicatorColor
    property color countIndicatorRectangleColor
    property color countIndicatorTextColor

    // NavigationBar
    property color navigationBarTitleColor
    property color navigationBarButtonIconColor
    property color navigationBarButtonIconColorHovered
    property color navigationBarButtonIconColorPressed
    property color navigationBarButtonIconColorActiveFocus
    property color navigationBarButtonIconColorDisabled

    // HeaderPanel
    property color headerPanelTitleColor
    property color headerPanelIconColor
    property color headerPanelIconColorHovered
    property color headerPanelIconColorPressed
    property color headerPanelIconColorActiveFocus
    property color headerPanelIconColorDisabled

    // InfoBar
    property color infoBarBackgroundColor
    property color infoBarTitleColor

    // ListDelegateContainer
    property color listDelegateContainerColorBackgroundColor

    // PLobbyStatePanel
    property color lobbyStatePanelColor

    // Stub
    property color stubStubTextColor
    property color stubBackgroundColor

    // PPane
    property color paneBackgroundColor
    property color paneBackgroundBorderColor

    // ContainerBox
    property color containerBoxBackgroundColor
    property color containerBoxBackgroundBorderColor

    // PageButtonBox
    property color pageButtonBoxBackgroundColor
    property color pageButtonBoxBtnResetBackgroundColor
    property color pageButtonBoxBtnResetBackgroundColorDisabled
    property color pageButtonBoxBtnResetTextColor
    property color pageButtonBoxBtnResetTextColorDisabled
    property color pageButtonBoxBtnResetTextColorHovered

    // ButtonBoxWindow
    property color buttonBoxWindowBackgroundColor
    property color buttonBoxWindowBackgroundBorderColor

    // InfoLabel
    property color infoLabelColor

    // Info1Label
    property color info1LabelColor

    // NameLabel
    property color nameLabelColor

    // ResultLabel
    property color resultLabelPositiveColor
    property color resultLabelNegativeColor

    // GameTypeLabel
    property color gameTypeLabelRectangleColor
    property color gameTypeLabelRectangleBorderColor

    // ChatTextFieldSeparator
    property color chatTextFieldSeparatorColor

    // MessagesListViewDelegate
    property color messagesListViewDelegateAuthorColor
    property color messagesListViewDelegateTimeColor
    property color messagesListViewDelegateMessageColor
    property color messagesListViewOwnDelegateMessageColor
    property color messagesListViewDelegateBalloonBackgroundAdminColor
    property color messagesListViewDelegateBalloonBackgroundDealerColor
    property color messagesListViewDelegateBalloonBackgroundColor
    property color messagesListViewDelegateAvatarDefaultAdminColor
    property color messagesListViewDelegateAvatarDefaultDealerColor

    // MessagesListViewOwnDelegate
    property color messagesListViewOwnDelegateBalloonBackgroundColor

    // UserInfoName
    property color userInfoNameColor

    // UserInfoBalance
    property color userInfoBalanceButtonContentItemColor
    property color userInfoBalanceButtonContentItemColorHovered
    property color userInfoBalanceButtonContentItemColorPressed
    property color userInfoBalanceButtonContentItemColorActiveFocus
    property color userInfoBalanceButtonContentItemColorDisabled

    // UserInfoBalanceSwitchButton
    property color userInfoBalanceSwitchButtonBackgroundColor
    property color userInfoBalanceSwitchButtonBackgroundColorHovered
    property color userInfoBalanceSwitchButtonBackgroundColorPressed
    property color userInfoBalanceSwitchButtonBackgroundColorDisabled
    property color userInfoBalanceSwitchButtonContentItemColor
    property color userInfoBalanceSwitchButtonContentItemColorHovered
    property color userInfoBalanceSwitchButtonContentItemColorPressed
    property color userInfoBalanceSwitchButtonContentItemColorActiveFocus
    property color userInfoBalanceSwitchButtonContentItemColorDisabled

    // UserInfoBalancePopup
    property color userInfoBalancePopupBackgroundColor

    // UserInfoBalancePopupDelegate
    property color userInfoBalancePopupDelegateText1Color
    property color userInfoBalancePopupDelegateText2Color

    // PullToRefreshIndicator
    property color pullToRefreshIndicatorColor
    property color pullToRefreshIndicatorColorDisabled
    property color pullToRefreshIndicatorBackgroundColor

    // PCardRadioButton
    property color cardRadioButtonContentItemRectangleColor
    property color cardRadioButtonContentItemRectangleColorHovered
    property color cardRadioButtonContentItemRectangleColorDisabled

    // PJackpotPanel
    property color jackpotPanelJackpotTypeText1Color
    property color jackpotPanelJackpotTypeText2Color
    property var jackpotPanelColorsGradientMap

    // JackpotTablePanel
    property color jackpotTablePanelJackpotTypeText1Color
    property color jackpotTablePanelJackpotTypeText2Color

    // PSettingsPopupTemplate
    property color settingsPopupBackgroundColor
    property color settingsPopupOverlayModalRectangleColor
    property color settingsPopupOverlayModelessRectangleColor

    // HeaderDialog
    property color headerDialogTitleColor
    property color headerDialogBackgroundRectangleColor
    property color headerDialogBackgroundRectangleBorderColor

    // HeaderDialogDivider
    property color headerDialogDividerRectangleColor

    // CompactHeaderDialog
    property color compactHeaderDialogTitleColor
    property color compactHeaderDialogBackgroundRectangleColor
    property color compactHeaderDialogBackgroundRectangleBorderColor

    // CashTablesDelegateButton
    property color cashTablesDelegateButtonContentItemText1Color
    property color cashTablesDelegateButtonContentItemText1ColorDisabled
    property color cashTablesDelegateButtonContentItemText2Color
    property color cashTablesDelegateButtonContentItemText2ColorDisabled

    // TournamentsDelegateButton
    property color tournamentsDelegateButtonContentItemText1Color
    property color tournamentsDelegateButtonContentItemText2Color
    property color tournamentsDelegateButtonBackgroundColor
    property color tournamentsDelegateButtonBackgroundBorderColor

    // Text color states
    property color tournamentsDelegateButtonContentItemText1ColorAnnounced
    property color tournamentsDelegateButtonContentItemText2ColorAnnounced
    property color tournamentsDelegateButtonContentItemText1ColorRegistering
    property color tournamentsDelegateButtonContentItemText2ColorRegistering
    property color tournamentsDelegateButtonContentItemText1ColorRegisteringFree
    property color tournamentsDelegateButtonContentItemText2ColorRegisteringFree
    property color tournamentsDelegateButtonContentItemText1ColorRegisteringMultiFlightsFinal
    property color tournamentsDelegateButtonContentItemText2ColorRegisteringMultiFlightsFinal
    property color tournamentsDelegateButtonContentItemText1ColorRegistered
    property color tournamentsDelegateButtonContentItemText2ColorRegistered
    property color tournamentsDelegateButtonContentItemText1ColorSeating
    property color tournamentsDelegateButtonContentItemText2ColorSeating
    property color tournamentsDelegateButtonContentItemText1ColorRunning
    property color tournamentsDelegateButtonContentItemText2ColorRunning
    property color tournamentsDelegateButtonContentItemText1ColorRegisteringLate
    property color tournamentsDelegateButtonContentItemText2ColorRegisteringLate
    property color tournamentsDelegateButtonContentItemText1ColorRunningOpen
    property color tournamentsDelegateButtonContentItemText2ColorRunningOpen
    property color tournamentsDelegateButtonContentItemText1ColorRegisteringReEntry
    property color tournamentsDelegateButtonContentItemText2ColorRegisteringReEntry
    property color tournamentsDelegateButtonContentItemText1ColorCancelled
    property color tournamentsDelegateButtonContentItemText2ColorCancelled
    property color tournamentsDelegateButtonContentItemText1ColorDone
    property color tournamentsDelegateButtonContentItemText2ColorDone
    property color tournamentsDelegateButtonContentItemText1ColorUnfinished
    property color tournamentsDelegateButtonContentItemText2ColorUnfinished

    // Background color states
    property color tournamentsDelegateButtonBackgroundColorAnnounced
    property color tournamentsDelegateButtonBackgroundColorRegistering
    property color tournamentsDelegateButtonBackgroundColorRegisteringFree
    property color tournamentsDelegateButtonBackgroundColorRegisteringMultiFlightsFinal
    property color tournamentsDelegateButtonBackgroundColorRegistered
    property color tournamentsDelegateButtonBackgroundColorSeating
    property color tournamentsDelegateButtonBackgroundColorRunning
    property color tournamentsDelegateButtonBackgroundColorRegisteringLate
    property color tournamentsDelegateButtonBackgroundColorRunningOpen
    property color tournamentsDelegateButtonBackgroundColorRegisteringReEntry
    property color tournamentsDelegateButtonBackgroundColorCancelled
    property color tournamentsDelegateButtonBackgroundColorDone
    property color tournamentsDelegateButtonBackgroundColorUnfinished

    // Border color states
    property color tournamentsDelegateButtonBackgroundBorderColorAnnounced
    property color tournamentsDelegateButtonBackgroundBorderColorRegistering
    property color tournamentsDelegateButtonBackgroundBorderColorRegisteringFree
    property color tournamentsDelegateButtonBackgroundBorderColorRegisteringMultiFlightsFinal
    property color tournamentsDelegateButtonBackgroundBorderColorRegistered
    property color tournamentsDelegateButtonBackgroundBorderColorSeating
    property color tournamentsDelegateButtonBackgroundBorderColorRunning
    property color tournamentsDelegateButtonBackgroundBorderColorRegisteringLate
    property color tournamentsDelegateButtonBackgroundBorderColorRunningOpen
    property color tournamentsDelegateButtonBackgroundBorderColorRegisteringReEntry
    property color tournamentsDelegateButtonBackgroundBorderColorCancelled
    property color tournamentsDelegateButtonBackgroundBorderColorDone
    property color tournamentsDelegateButtonBackgroundBorderColorUnfinished

    // ChatTextFieldPane
    property color chatTextFieldPaneBackgroundColor

    // DatePicker
    property color datePickerPopupBackgroundColor
    property color datePickerSelectedItemColor
    property color datePickerCurrentItemColor
    property color datePickerNormalItemColor
    property color datePickerHeaderLabelColor
    property color datePickerHeaderBackgroundColor

    // FilterBarComboBox
    property color filterBarComboBoxBackgroundBorderColor
    property color filterBarComboBoxContentItemSelectedColor
    property color filterBarComboBoxContentItemColor

    // FilterBarGameTypeComboBox
    property color filterBarGameTypeComboBoxGroupPathStrokeColor

    // FilterBarSearchTextField
    property color filterBarSearchTextBackgroundBorderColor
    property color filterBarSearchTextPlaceholderTextColor

    // TextWithComboBoxRow
    property color textWithComboBoxRowTitleColor

    // TextWithTextFieldRow
    property color textWithTextFiledRowTitleColor

    // TablesTableView
    property color tablesTableViewSelectionColor

    // TournamentsTableView
    property color tournamentsTableViewSelectionColor

    // TableJackpotPanel
    property color tableJackpotPanelBackgroundColor
    property color tableJackpotPanelTypeTextColor
    property color tableJackpotPanelAmountTextColor
    property color tableJackpotPanelAmountValueTextColor
    property color tableJackpotPanelPrizeTextColor
    property color tableJackpotPanelPrizeValueTextColor

    // FilterBar
    property color filterBarBackgroundColor

    // DataPicker
    property color dataPickerBackgroundYearsCellColor
    property color dataPickerSelectYearsCellColor
    property color dataPickerLabelYearsCellColor
    property color dataPickerIsOtherMonthDayColor
    property color dataPickerCurrentDayCellBackgroundColor
    property color dataPickerCurrentDayCellColor
    property color dataPickerIsOtherHoverDayColor
    property color dataPickerIsOtherHoverDayBorderColor
    property color dataPickerLabelWeekCellIsWeekEndColor
    property color dataPickerLabelWeekCellColor

    // LobbyChatDrawer
    property color lobbyChatBackgroundColor

    // CircularProgressBar
    property color circularProgressBarFillColor
    property color circularProgressBarArcColor
    property color circularProgressBarArcBackgroundColor
    property color circularProgressBarTextColor

    // RoundedProgressBar
    property color roundedProgressBarBorderColor
    property color roundedProgressBarTimerRectangleColor
    property color roundedProgressBarShapePathFillColor

    // TournamentStatusTimeBar
    property color tournamentStatusTimeBarProgressBarAnnouncedColor
    property color tournamentStatusTimeBarProgressBarRegisteringColor
    property color tournamentStatusTimeBarProgressBarSeatingColor
    property color tournamentStatusTimeBarProgressBarRunningColor
    property color tournamentStatusTimeBarProgressBarCancelledColor
    property color tournamentStatusTimeBarProgressBarDoneColor
    property color tournamentStatusTimeBarProgressBarUnfinishedColor
    property color tournamentStatusTimeBarProgressBarLateRegColor
    property color tournamentStatusTimeBarProgressBarDefaultColor
    property color tournamentStatusTimeBarProgressBarAnnouncedShadowColor
    property color tournamentStatusTimeBarProgressBarRegisteringShadowColor
    property color tournamentStatusTimeBarProgressBarSeatingShadowColor
    property color tournamentStatusTimeBarProgressBarRunningShadowColor
    property color tournamentStatusTimeBarProgressBarCancelledShadowColor
    property color tournamentStatusTimeBarProgressBarDoneShadowColor
    property color tournamentStatusTimeBarProgressBarUnfinishedShadowColor
    property color tournamentStatusTimeBarProgressBarLateRegShadowColor
    property color tournamentStatusTimeBarProgressBarDefaultShadowColor
    property color tournamentStatusBackgroundRectColor
    property color tournamentStatusBackgroundRectBorderColor

    // EmojiPanel
    property color emojiPanelToolTipBackgroundColor

    // PJackpotTablePanel
    property color jackpotTablePanelBackgroundColor
    property color jackpotTablePanelAmountColor

    // TimePickerHourCell
    property color timePickerHourCellCheckedBackgroundColor
    property color timePickerHourCellUncheckedBackgroundColor
    property color timePickerHourCellTextValueColor

    // TimePicker
    property color timePickerHeaderRectangleColor
    property color timePickerCustomTimeBackground
    property color timePickerRadioButtonIndicatorCheckedColor
    property color timePickerButtonAMTextColor
    property color timePickerButtonPMTextColor
    property color timePickerButtonsBoxBackgroundColor
    property color timePickerRadioButtonCheckedIndicatorColor

    // UserInfoName
    property color userInfoNameTextColor
    property color userInfoNameBackgroundColor

    // LobbyTabButton
    property color lobbyTabButtonGradientStartColor
    property color lobbyTabButtonGradientEndColor
    property color lobbyTabButtonContentItemColor
    property color lobbyTabButtonContentItemColorHovered
    property color lobbyTabButtonContentItemColorPressed
    property color lobbyTabButtonContentItemColorChecked
    property color lobbyTabButtonHighlightRectangleColorChecked

    // SideBar
    property color sideBarColor
    property color sideBarBorderColor

    // SideBarTabButton
    property color sideBarTabButtonContentItemColor
    property color sideBarTabButtonContentItemColorHovered
    property color sideBarTabButtonContentItemColorPressed
    property color sideBarTabButtonContentItemColorChecked
    property color sideBarTabButtonContentItemColorDisabled
    property color sideBarTabButtonContentItemColorCheckedDisabled

    // SideBarTabButtonBackground
    property color sideBarTabButtonBackgroundColorColor
    property color sideBarTabButtonBackgroundColorHovered
    property color sideBarTabButtonBackgroundColorPressed
    property color sideBarTabButtonBackgroundColorDisabled
    property color sideBarTabButtonBackgroundColorChecked
    property color sideBarTabButtonBackgroundColorCheckedHovered
    property color sideBarTabButtonBackgroundColorCheckedPressed
    property color sideBarTabButtonBackgroundColorCheckedDisabled
    property color sideBarTabButtonBackgroundRectangleColor
    property color sideBarTabButtonBackgroundRectangleColorHovered
    property color sideBarTabButtonBackgroundRectangleColorPressed
    property color sideBarTabButtonBackgroundRectangleColorDisabled
    property color sideBarTabButtonBackgroundRectangleColorChecked
    property color sideBarTabButtonBackgroundRectangleColorCheckedHovered
    property color sideBarTabButtonBackgroundRectangleColorCheckedPressed
    property color sideBarTabButtonBackgroundRectangleColorCheckedDisabled

    // SideBarTabButtonHighlight
    property color sideBarTabButtonHighlightColor
    property color sideBarTabButtonHighlightRectangleColor

    // TimePickerDialog
    property color timePickerDialogOverlayModalRectangleColor
    property color timePickerDialogHeaderRectangleColor
    property color timePickerDialogCustomTimeBackgroundColor
    property color timePickerDialogButtonAMContentItemColor
    property color timePickerDialogButtonPMContentItemColor
    property color timePickerDialogButtonsBoxBackgroundColor

    // CardsRepeater2
    property color cardsRepeaterSelectMaskColor

    // AvatarView
    property color avatarViewBackgroundColor_1
    property color avatarViewBackgroundColor_2
    property color avatarViewBackgroundColor_3
    property color avatarViewBackgroundColor_4
    property color avatarViewBackgroundColor_5
    property color avatarViewBackgroundColor_6
    property color avatarViewBackgroundColor_7
    property color avatarViewBackgroundColor_8
    property color avatarViewBackgroundColor_9
    property color avatarViewBackgroundColor_10
    property color avatarViewBackgroundColor_11
    property color avatarViewBackgroundColor_12
    property color avatarViewBackgroundColor_13
    property color avatarViewBackgroundColor_14
    property color avatarViewDefaultItemTextColor
    property color avatarViewBorderColor

    // ChatHeader
    property color chatHeaderBackgroundColor
    property color chatHeaderButtonIconColor
    property color chatHeaderButtonIconColorHovered
    property color chatHeaderButtonIconColorPressed
    property color chatHeaderButtonIconColorActiveFocus
    property color chatHeaderButtonIconColorDisabled
    property color chatHeaderContentItemColor
    property color chatHeaderContentItemColorHovered
    property color chatHeaderContentItemColorPressed
    property color chatHeaderContentItemColorActiveFocus
    property color chatHeaderContentItemColorDisabled

    // TournamentsDelegate
    property color tournamentsDelegatePlayersTextColor
    property color tournamentsDelegatePrizeTextColor
    property color tournamentsDelegateGameTypeTextBackgroundRectangleColor

    // TournamentLobbyButtonsBox
    property color tournamentLobbyButtonsBoxBackgroundColor

    // SmartFoldButton
    property color smartFoldButtonBackgroundColor
    property color smartFoldButtonBackgroundColorChecked

    // PopoverHeader
    property color popoverHeaderTitleColor
    property color popoverHeaderBackgroundPaddedRectangleColor
    property color popoverHeaderBackgroundTopRectangleColor
    property color popoverHeaderBackgroundBottomRectangleColor

    // BaseHandsListDelegate
    property color baseHandsListDelegateGameLabelColor
    property color baseHandsListDelegateHandIdColor
    property color baseHandsListDelegateCombinationColor
    property color baseHandsListDelegateDateAndTimeColor
    property color baseHandsListDelegateResultColor
    property color baseHandsListDelegatePositiveResultIndicatorColor
    property color baseHandsListDelegateNegativeResultIndicatorColor

    // MyGamesTotalHeaderItem
    property color myGamesTotalHeaderItemBackgroundColor

    // InsufficientFundsRow
    property color insufficientFundsRowTitleTextColor

    // FilterBarComboBoxDelegate
    property color filterBarComboBoxDelegateContentItem2Color
    property color filterBarComboBoxDelegateContentItem2ColorHovered
    property color filterBarComboBoxDelegateContentItem2ColorPressed
    property color filterBarComboBoxDelegateContentItem2ColorHighlighted
    property color filterBarComboBoxDelegateContentItem2ColorDisabled

    // TimePickerClockFace
    property color timePickerClockFaceClockFaceColor
    property color timePickerClockFaceCenterClockFaceColor

    // TimePickerMinuteNeedle
    property color timePickerMinuteNeedleLineColor
    property color timePickerMinuteNeedleSelectorColor

    // TimePickerHourNeedle
    property color timePickerHourNeedleLineColor
    property color timePickerHourNeedleSelectorColor

    // TimePicker
    property color timePickerHeaderLabel

    // TablesAdditionsDelegate
    property color tablesAdditionsDelegateTopTextColor
    property color tablesAdditionsDelegateBottomTextColor
    property color tablesAdditionsDelegateTimeTextColor
    property color tablesAdditionsDelegateBackgroundColor
    property color tablesAdditionsDelegateBackgroundBorderColor
    property color tablesAdditionsDelegateBackgroundBorderColorSelected

    // TablesAdditionsButton
    property color tablesAdditionsButtonLabelColor

    // TableMainToolBar
    property color tableMainToolBarBackgroundColor

    // InternalPushNotificationItem
    property color internalPushNotificationItemTitleColor
    property color internalPushNotificationItemTextColor
    property color internalPushNotificationItemBackgroundColor

    // DragDrawer
    property color dragDrawerBackgroundColor
    property color dragDrawerBackgroundBorderColor

    // DragDrawerHandle
    property color dragDrawerHandleColor
    property color dragDrawerHandleBorderColor

    // FastMessages
    property color fastMessagesButtonBackgroundColor

    // FiltersCollapsedItem
    property color filtersCollapsedItemHeaderTitleColor
    property color filtersCollapsedItemHeaderBackgroundColor

    // ResponsibleGamingLabel
    property color responsibleGamingLabelTextColor

    // RectangularProgressBar
    property color rectangularProgressBarContentItemTextColor
    property color rectangularProgressBarBackgroundColor
    property color rectangularProgressBarBackgroundBorderColor
    property color rectangularProgressBarStrokeStyleColor
    property color rectangularProgressBarShadowColor
    property color rectangularProgressBarFractionTextLineColor
    property color rectangularProgressBarFractionTextNumeratorTextColor
    property color rectangularProgressBarFractionTextDenominatorTextColor

    // FractionText
    property color fractionTextLineColor
    property color fractionTextNumeratorTextColor
    property color fractionTextDenominatorTextColor

    // SquidResultsDelegate
    property color squidResultsDelegateBackgroundColor
    property color squidResultsDelegateClientBackgroundColor
    property color squidResultsDelegateBackgroundBorderColor
    property color squidResultsDelegateClienBackgroundBorderColor
    property color squidResultsDelegateEntryFeeTextPositiveColor
    property color squidResultsDelegateEntryFeeTextNegativeColor

    // NumPadDigitButton
    property color numPadDigitButtonBackgroundColor
    property color numPadDigitButtonBackgroundColorHovered
    property color numPadDigitButtonBackgroundColorPressed
    property color numPadDigitButtonBackgroundColorDisabled
    property color numPadDigitButtonContentItemColor
    property color numPadDigitButtonContentItemColorHovered
    property color numPadDigitButtonContentItemColorPressed
    property color numPadDigitButtonContentItemColorDisabled
    property color numPadDigitButtonContentItemColorActiveFocus

    // NumPadTextButton
    property color numPadTextButtonContentItemColor
    property color numPadTextButtonContentItemColorHovered
    property color numPadTextButtonContentItemColorPressed
    property color numPadTextButtonContentItemColorDisabled
    property color numPadTextButtonContentItemColorActiveFocus

    // NumPadViewPinDelegate
    property color numPadViewPinDelegateIndicatorColorDefault
    property color numPadViewPinDelegateIndicatorBorderColorDefault
    property color numPadViewPinDelegateIndicatorColorEnteredMode
    property color numPadViewPinDelegateIndicatorBorderColorEnteredMode
    property color numPadViewPinDelegateIndicatorColorErrorMode
    property color numPadViewPinDelegateIndicatorBorderColorErrorMode

    // NumpadView
    property color numpadViewErrorTextColor

    // Forms: AbounInfoBlockHeader
    property color aboutInfoBlockHeaderTitleTextColor
    property color aboutInfoBlockHeaderTitleLinesColor

    // About
    property color aboutVersionLabelTextColor
    property color aboutCopyrightsTextColor
    property color aboutCopyrightsLinkColor
    property color aboutHelpFeedbackTextColor
    property color aboutHelpFeedbackEmailLinkColor
    property color aboutHelpFeedbackSupportChatLinkColor
    property color aboutHelpFeedbackSuggestFeatureLinkColor
    property color aboutCertificatesTextColor
    property color aboutCertificatesAnimationEmojiLinkColor
    property color aboutFollowUsWebSiteLinkColor

    // Login
    property color loginLinkColor

    // LoginButtonGoogle
    property color loginButtonGoogleBackgroundColor
    property color loginButtonGoogleBackgroundColorDisabled

    // LoginButtonFacebook
    property color loginButtonFacebookBackgroundColor
    property color loginButtonFacebookBackgroundColorDisabled

    // LoginButtonsGap
    property color loginButtonsGapTextColor

    // LoginButtonsGapStripe
    property color loginButtonsGapStripeGradientStop1
    property color loginButtonsGapStripeGradientStop2

    // MenuItemDelegate
    property color menuItemDelegateTextColor
    property color menuItemDelegateTextColorDisabled
    property color menuItemDelegateTextColorPressed
    property color menuItemDelegateTextColorHovered
    property color menuItemDelegateTextColorSelected

    // MainMenuDelegate
    property color mainMenuDelegateTextColorSelected

    // MyTablesListDelegate
    property color myTablesListDelegateContentItemText1Color
    property color myTablesListDelegateBackgroundRectangleColor

    // HomeHeaderTopBar
    property color homeHeaderTopBarBackgroundColor

    // HomeHeaderBottomBar
    property color homeHeaderBottomBarBackgroundColor
    property color homeHeaderBottomBarLoginButtonContentItemColor
    property color homeHeaderBottomBarLoginButtonContentItemColorHovered
    property color homeHeaderBottomBarLoginButtonContentItemColorPressed
    property color homeHeaderBottomBarLoginButtonContentItemColorActiveFocus
    property color homeHeaderBottomBarLoginButtonContentItemColorDisabled
    property color homeHeaderBottomBarLoginButtonBackgroundColor
    property color homeHeaderBottomBarLoginButtonBackgroundColorHovered
    property color homeHeaderBottomBarLoginButtonBackgroundColorPressed
    property color homeHeaderBottomBarLoginButtonBackgroundColorDisabled
    property color homeHeaderBottomBarSignUpButtonContentItemColor
    property color homeHeaderBottomBarSignUpButtonContentItemColorHovered
    property color homeHeaderBottomBarSignUpButtonContentItemColorPressed
    property color homeHeaderBottomBarSignUpButtonContentItemColorActiveFocus
    property color homeHeaderBottomBarSignUpButtonContentItemColorDisabled
    property color homeHeaderBottomBarSignUpButtonBackgroundColor
    property color homeHeaderBottomBarSignUpButtonBackgroundColorHovered
    property color homeHeaderBottomBarSignUpButtonBackgroundColorPressed
    property color homeHeaderBottomBarSignUpButtonBackgroundColorDisabled

    // HomeForm
    property color homeFormBackgroundColor
    property color homeFormHeaderContainerBackgroundColor
    property color homeFormHeaderRectangleBackgroundColor
    property color homeFormBackgroundRadialGradientColor

    // HomeChatButton
    property color homeChatButtonBackgroundColor
    property color background1GradientColor
    property color homeChatButtonTextColor
    property color homeChatButtonTextColorDisabled

    // GamesList
    property color gamesListBackgroundColor
    property color gamesListTitleColor
    property color gamesListIfnoTitleColor
    property color gamesListIfnoValueColor

    // BaseFilterBarPane
    property color baseFilterBarPaneBackgroundColor

    // CashGamesList
    property color cashGamesListColor
    property color cashGamesListContainerColor
    property color cashGamesListBacgroundColor
    property color cashGamesListBacgroundOpenedTableColor
    property color cashGamesListBacgroundRippleColor
    property color cashGamesListGameTypeLabelColor
    property color cashGamesListGameTypeTagColor
    property color cashGamesListTableNameColor
    property color cashGamesListTableInfoColor

    // SpinsList
    property color spinsListLabelValueTextColor

    // SpinsListDelegate
    property color spinsDelegateBuyInEntryFeeColor
    property color spinsDelegateTextPrizeColor
    property color spinsDelegatetextMaxPrizeColor

    // TournamentResultWithPrizeForm
    property color tournamentResultWithPrizeInfoLabelTextColor

    // TournamentResultWithPrizeBackgroundColor
    property color tournamentResultWithPrizeBackgroundColor

    // TournamentResultWithoutPrizeBackgroundColor
    property color tournamentResultWithoutPrizeBackgroundColor

    // TournamentResultTitle
    property color tournamentResultWithPrizeTitleColor
    property color tournamentResultWithoutPrizeTitleColor

    // TournamentResultPlayerPlaceText
    property color tournamentResultPlayerPlaceText1Place1Color
    property color tournamentResultPlayerPlaceText2Place1Color
    property color tournamentResultPlayerPlaceText1Place2Color
    property color tournamentResultPlayerPlaceText2Place2Color
    property color tournamentResultPlayerPlaceText1Place3Color
    property color tournamentResultPlayerPlaceText2Place3Color
    property color tournamentResultPlayerPlaceText1Color
    property color tournamentResultPlayerPlaceText2Color

    // TournamentResultPrizeText
    property color tournamentResultPrizeText1Color
    property color tournamentResultPrizeText2Color

    // TournamentResultText
    property color tournamentResultTextColor

    // TournamentStatusTab
    property color tournamentStatusShortInfoBackgroundColor
    property color tournamentStatusShortInfoBorderColor
    property color tournamentStatusBarBackgroundColor
    property color tournamentStatusBorderColor

    // TournamentPrizeTab
    property color tournamentPrizeTabTitleTextColor
    property color tournamentPrizeTabValueTextColor
    property color tournamentPrizeTabValueCustomTextColor
    property color tournamentPrizeTabValueCustomPercentsTextColor
    property color tournamentPrizeTabPlaceBackgroundColor
    property color tournamentPrizeTabToolTipNameTextColor
    property color tournamentPrizeTabToolTipValueTextColor
    property color tournamentPrizeTabFirstPlaceGradientStartColor
    property color tournamentPrizeTabFirstPlaceGradientIntermediateColor
    property color tournamentPrizeTabFirstPlaceGradientEndColor
    property color tournamentPrizeTabSecondPlaceGradientStartColor
    property color tournamentPrizeTabSecondPlaceGradientIntermediateColor
    property color tournamentPrizeTabSecondPlaceGradientEndColor
    property color tournamentPrizeTabThirdPlaceGradientStartColor
    property color tournamentPrizeTabThirdPlaceGradientIntermediateColor
    property color tournamentPrizeTabThirdPlaceGradientEndColor

    // FiltersPanel
    property color filtersPanelBackgroundColor
    property color filtersPanelSeparatorColor

    // BuyIn
    property color buyInFormRadioButtonsContentItemColor
    property color buyInInfoLabelTitleColor
    property color buyInInfoLabelValueColor
    property color buyInBackgroundColor

    // BuyInInfo
    property color buyInInfoRealPartTextColor
    property color buyInInfoPlayPartTextColor
    property color buyInInfoBalancesInfoBackgroundColor
    property color buyInInfoLabelDimColor
    property color buyInInfoBalancesLabelTitleColor
    property color buyInInfoBalancesLabelBonusValueColor
    property color buyInInfoBalancesLabelRealValueColor

    // ReturnMoney
    property color returnMoneyInfoLabelTitleColor
    property color returnMoneyInfoLabelValueColor
    property color returnMoneyBackgroundColor

    // MyGamesMyStatisticsListDelegate
    property color myGamesMyStatisticsListDelegateNameColor
    property color myGamesMyStatisticsListDelegateOptimalMeaningColor
    property color myGamesMyStatisticsListDelegateMeaningIndicatorColor
    property color myGamesMyStatisticsListDelegateIndicatorColorOptimal
    property color myGamesMyStatisticsListDelegateIndicatorColorNotOptimal
    property color myGamesMyStatisticsListDelegateBarColor
    property color myGamesMyStatisticsListDelegateBarMeaningColor

    // MyGamesBaseHandsListDelegate
    property color myGamesBaseHandsListDelegateGameLabelColor
    property color myGamesBaseHandsListDelegateHandIDColor
    property color myGamesBaseHandsListDelegateDateAndTimeColor
    property color myGamesBaseHandsListDelegateResultColor

    // MyGamesTournamentsDetailsForm
    property color myGamesTournamentsDetailsFormDetailLabel
    property color myGamesTournamentsDetailsFormDetailValue

    // ActionTableMenuItem
    property color actionTableMenuItemButtonAddMoney

    // MyTablesPanel
    property color myTablesPanelSeparatorColor
    property color myTablesPanelTongueColor
    property color myTablesPanelStubColor
    property color myTablesPanelBackgroundDelegateColor
    property color myTablesPanelBackgroundDrawerColor

    // MyTablesForm
    property color myTablesFormBackgroundColor

    // InfoTableMenuForm
    property color infoTableMenuFormBackgroundColor
    property color infoTableMenuFormTabBarBackgroundColor

    // TableInfoItemsRepeater
    property color tableInfoItemCaptionTextColor
    property color tableInfoItemValueTextColor

    // TableReplaySpeedSelection
    property color speedButtonBackgroundColor
    property color speedButtonBackgroundColorChecked

    // TournamentLobby
    property color tournamentLobbyPanelBackgroundColor
    property color tournamentTableViewDelegateBackgroundColor
    property color tournamentTableViewHighlightedDelegateBackgroundColor
    property color tournamentTableViewHighlightedDelegateBackgroundBorderColor
    property color tournamentLobbyPlayersButtonBackgroundColor
    property color tournamentLobbyPlayersButtonContentColor
    property color tournamentLobbyPlayersButtonContentColorPressed
    property color tournamentLobbyButtonsBoxButtonUnregTextColor
    property color tournamentLobbyPrizeInfoNameColumnTextColor
    property color tournamentLobbyPrizeInfoValueColumnTextColor
    property color tournamentLobbyStatusTextColor
    property color tournamentLobbyDelegateBackgroundSeparatorColor

    // TableAnnouncements
    property color tableAnnouncementsMessageTextColor

    // RunItTwice
    property color runItTwiceOutsTextLabelColor
    property color runItTwiceOutsTextValueColor
    property color runItTwiceTimeoutTextLabelColor
    property color runItTwiceTimeoutTextValueColor
    property color runItTwiceDeskCardsLabelColor
    property color runItTwicePotTextLabelColor
    property color runItTwicePotTextValueColor
    property color runItTwiceClientHeaderLabelColor
    property color runItTwiceClientNameLabelColor
    property color runItTwiceClientChanceColor
    property color runItTwiceEnemyHeaderLabelColor
    property color runItTwiceEnemyNameLabelColor
    property color runItTwiceEnemyChanceLabelColor
    property color runItTwiceEachWinGetOfPotTextLabelColor
    property color runItTwiceBgFormColor
    property color runItTwicePaneBackgroundColor

    // All-In Insurance
    property color insuranceMainPotTextLabelColor
    property color insuranceMainPotTextValueColor
    property color insuranceInvestmentTextLabelColor
    property color insuranceInvestmentTextValueColor
    property color insuranceDeskCardsLabelColor
    property color insuranceYourHeaderTextLabelColor
    property color insuranceYourNameTextLabelColor
    property color insuranceYourChanceLabelColor
    property color insuranceYourChanceBackgroundColor
    property color insuranceClientHeaderTextLabelColor
    property color insuranceClientNameTextLabelColor
    property color insuranceClientChanceTextLabelColor
    property color insuranceClientChanceBackgroundColor
    property color insuranceDeskCardsBackgroundColor
    property color insuranceOutsOddsLabelBackgroundColor
    property color insuranceTimerBackgroundColor
    property color insuranceTimerArcColor
    property color insuranceTimerFillColor
    property color insuranceTimerArcBackgroundColor
    property color insuranceTimerFormBarGradientColor1
    property color insuranceTimerFormBarGradientColor2
    property color insuranceTimerFormBarGradientColor3
    property color insuranceYourHandSeparatorColor

    // Responsible Gaming
    property color responsibleGamingTextColor
    property color responsibleGamingTextWithValuesColor
    property color responsibleGamingLabelBackgroundColor
    property color responsibleGamingContainerTitleTextColor
    property color responsibleGamingWrapCheckBoxContentItemColor
    property color responsibleGamingWarningLabelColor

    // ResponsibleGamingCurrenciesComboBox
    property color responsibleGamingCurrenciesComboBoxBackgroundColor
    property color responsibleGamingCurrenciesComboBoxBackgroundColorHovered
    property color responsibleGamingCurrenciesComboBoxBackgroundColorActiveFocus
    property color responsibleGamingCurrenciesComboBoxBackgroundColorDisabled
    property color responsibleGamingCurrenciesComboBoxContentItemColor
    property color responsibleGamingCurrenciesComboBoxContentItemColorHovered
    property color responsibleGamingCurrenciesComboBoxContentItemColorActiveFocus
    property color responsibleGamingCurrenciesComboBoxContentItemColorDisabled

    // SelectGameToReplay
    property color selectGameToReplayBacgroundColor

    // MyTournamentsPanel
    property color delegateTournamentNameColor
    property color delegateTournamentTimeColor
    property color delegateTournamentBuyInTextPartsColor
    property color delegateTournamentBackgroundColorSelected
    property color delegateTournamentBackgroundRectangleColor
    property color myTournamentsPanelBackgroundDrawerColor
    property color myTournamentsPanelHeaderTextColor

    // Chat
    property color chatMessageBackgroundColor

    // ReturnMoneyButton
    property color returnMoneyBackgroundRadialGradientColor
    property color returnMoneyBackgroundGradientColor1
    property color returnMoneyBackgroundGradientColor2

    // Tournament Registration
    property color tournamentRegistrationIdInfoTextColor
    property color tournamentRegistrationInfoTextColor
    property color tournamentRegistrationChargedCostTextColor
    property color tournamentRegistrationChargedTitleTextColor
    property color tournamentRegistrationChargedValueTextColor
    property color tournamentRegistrationBuyInBonusPartTextColor

    // TournamentRegistrationInfoDelegate
    property color tournamentRegistrationInfoDelegateBaseInfoRowTitleColor
    property color tournamentRegistrationInfoDelegateBaseInfoRowValueColor
    property color tournamentRegistrationInfoDelegateSubInfoRowTitleColor
    property color tournamentRegistrationInfoDelegateSubInfoRowValueColor
    property color tournamentRegistrationInfoDelegateSubInfoItemsBackgroundColor

    // PlayerTableMenu
    property color playerTableMenuHeaderColor

    // SeatMenuPanel
    property color seatMenuPanelButtonContentColor

    // SeatMenuDialog
    property color seatMenuDialogBackgroundColor

    // ThrowableObjectsPopup
    property color throwableObjectsPopupBackgroundColor
    property color throwableObjectsPopupBackgroundBorderColor
    property color throwableObjectsPopupOverlayModalRectangleColor
    property color throwableObjectsPopupOverlayModelessRectangleColor
    property color throwableObjectsPopupInionImageEffectColor
    property color throwableObjectsPopupLeftButtonEffectColor
    property color throwableObjectsPopupRightButtonEffectColor

    // MyGamesTournamentsListDelegate
    property color myGamesTournamentsListDelegateNameColor

    // TournamentAddonRebuyToolTip
    property color rebuyAddonLabelColor
    property color rebuyAddonValueColor

    // LobbyPageSelector
    property color lobbyPageSelectorBackgroundGradientColor1
    property color lobbyPageSelectorBackgroundGradientColor2
    property color lobbyPageSelectorSourceRectangleColor

    // DesktopSettingsInitialItem
    property color settingsInitialItemTabButtonBackground

    // FormContainer
    property color formContainerBackgroundColor

    // TournamentLobbyHeaderBar
    property color tournamentLobbyHeaderBackgroundColor

    // TournamentInfo
    property color tournamentInfoBackgroundColor

    // PanelPageTableThemesForm
    property color tableThemesDelegateBackgroundColor

    // PanelPageChatSettingsForm
    property color panelPageChatSettingsForPopupBackgroundColor

    // PanelPageRatesSliderForm
    property color panelPageRatesSliderFormButtonsLabelTextColor
    property color panelPageRatesSliderFormLabelTextColor
    property color panelPageRatesSliderFormLabelEnabledTextColor

    // LobbyFooter
    property color lobbyFooterBackgroundColor
    property color lobbyFooterSocialPanelBackgroundColor
    property color lobbyFooterSocialPanelBackgroundBorderColor
    property color lobbyFooterLangComboBackgroundColor
    property color lobbyFooterLangComboBackgroundBorderColor
    property color lobbyFooterVersionTextColor

    // LobbyFooterButton
    property color lobbyFooterButtonBackgroundColor
    property color lobbyFooterButtonBackgroundDisabledColor

    // LobbyUserInfo
    property color lobbyUserInfoAvatarBorderColor

    // PokerLobbySpinsView
    property color pokerLobbySpinsViewSliderBackgroundColor

    // PreferencesDialog
    property color preferencesDialogOverlayRectangleColor

    // PreferencesForm
    property color preferencesFormBackgroundColor

    // HandsListForReplayDialog
    property color handsListForReplayDialogOverlayRectangleColor

    // TableArrangementsItemDelegate
    property color tableArrangementsItemBackgroundColor
    property color tableArrangementsItemBackgroundColorHovered
    property color tableArrangementsItemBackgroundColorPressed
    property color tableArrangementsItemTextColor

    // TableArrangementsItemButton
    property color tableArrangementsItemButtonBackgroundColor
    property color tableArrangementsItemButtonBackgroundColorHovered
    property color tableArrangementsItemButtonBackgroundColorPressed
    property color tableArrangementsItemButtonBackgroundColorDisabled

    // TournamentDetailsListDelegate
    property color tournamentDetailsListDelegateNameTextColor
    property color tournamentDetailsListDelegateValueTextColor

    // short TournamentDetailsListDelegate
    property color shortTournamentDetailsListDelegateTitleTextColor
    property color shortTournamentDetailsListDelegateSubTitleTextColor
    property color shortTournamentDetailsListDelegateValueTextColor

    // TournamentDetailsPane
    property color tournamentDetailsPaneBackgroundColor
    property color tournamentDetailsPaneTimeInfoBackgroundColor
    property color tournamentDetailsPaneTimeInfoBackgroundBorderColor
    property color tournamentDetailsPaneTimeInfoRegisteringTextColor
    property color tournamentDetailsPaneTimeInfoAnnouncedTextColor
    property color tournamentDetailsPaneTimeInfoRunningTextColor
    property color tournamentDetailsPaneTimeInfoFinishedTextColor
    property color tournamentDetailsPaneNameLabelTextColor
    property color tournamentDetailsPaneTypeLabelTextColor
    property color tournamentDetailsPanePrizePoolTextColor
    property color tournamentDetailsPaneInfoRowTextColor
    property color tournamentDetailsPaneInfoRowTextLabelColor

    // ActionTableMenuFormTemplate
    property color actionTableMenuFormHeaderColor

    // LobbyForm
    property color lobbyFormBackgroundColor

    // MyGamesLobbyPage
    property color myGamesLobbyPageBackgroundColor

    // PokerLobbyMainView
    property color pokerLobbyMainViewBackgroundColor

    // PokerLobbyCashTablePlayersViewStructure
    property color cashColumnHeaderTextColor

    // RangeFiltersCollapsedItem
    property color rangeFiltersCollapsedItemDashColor

    // TournamentLobbyCollapsingItem
    property color tournamentLobbyCollapsingItemHeaderBackgroundColor
    property color tournamentLobbyCollapsingItemTitleTextColor

    // TournamentLobbyLevelDetailsPane
    property color tournamentLobbyLevelDetailsPaneDelegateTitleTextColor
    property color tournamentLobbyLevelDetailsPaneDelegateValueTextColor
    property color tournamentLobbyLevelDetailsPaneSeparatorColor

    // TournamentLobbyCompletedDetailsPane
    property color tournamentLobbyDetailsWinnerInfoBackgroundColor
    property color tournamentLobbyDetailsWinnerInfoSeparatorColor
    property color tournamentLobbyDetailsWinnerInfoPrizeTextColor
    property color tournamentLobbyDetailsDelegateTitleTextColor

    // RatesSliderInitialItem
    property color ratesSliderPreFlopLabelColor
    property color ratesSliderPostFlopLabelColor
    property color ratesSliderIncreaseStepLabelColor

    // PlayerSelectColorTableMenu
    property color playerSelectColorTableMenuPlayerNotesTextAreaColor
    property color playerSelectColorTableMenuPlayerNotesTextAreaBackgroundColor

    // PlayerUserInfoTableMenuForm
    property color playerUserInfoTableMenuFormColorLabel
    property color playerUserInfoTableMenuFormHideAvatarButtonBackgroundColorCheked
    property color playerUserInfoTableMenuFormHideAvatarButtonBackgroundColorUncheked
    property color playerUserInfoTableMenuFormHideAvatarButtonBackgroundColorDisabledChecked
    property color playerUserInfoTableMenuFormHideAvatarButtonBackgroundColorDisabledUnchecked
    property color playerUserInfoTableMenuFormNickNameTextColor
    property color playerUserInfoTableMenuFormStackTextColor

    // RummyGameResults
    property color rummyGameResultsHeaderBgColor
    property color rummyGameResultsWinnerColor
    property color rummyGameResultsFooterTopLineColor
    property color rummyGameResultsCellBackgroundRectangleColor
    property color rummyGameResultsCellBackgroundRectangleBorderIsWinnerColor
    property color rummyGameResultsCellBackgroundRectangleBorderNoWinnerColor

    // RummyScoreboardForm
    property color rummyScoreboardFormListHeaderRectUnscoreboardPanelColor
    property color rummyScoreboardFormCellBackgroundRectangleColor
    property color rummyScoreboardFormRoundNumberBackgroundRectangleColor
    property color rummyScoreboardFormStartLabelColor

    // TournamentLobbyAboutInfoDelegate
    property color tournamentLobbyAboutInfoDelegateTextColor
    property color tournamentLobbyAboutInfoDelegateValueColor
    property color tournamentLobbyAboutInfoDelegateToolTipTextColor
    property color tournamentLobbyAboutInfoDelegateToolTipDelegateLabelTextColor
    property color tournamentLobbyAboutInfoDelegateToolTipDelegateValueTextColor

    // TournamentLobbyPrizePoolDelegate
    property color tournamentLobbyPrizePoolDelegateGradientStartColor
    property color tournamentLobbyPrizePoolDelegateGradientIntermediateColor
    property color tournamentLobbyPrizePoolDelegateGradientEndColor
    property color tournamentLobbyPrizePoolDelegateTextColor
    property color tournamentLobbyPrizePoolDelegateSourceRectangleBackgeoundColor

    // PokerLobbyMainViewTabButton
    property color pokerLobbyMainViewTabButtonGradientStartColor
    property color pokerLobbyMainViewTabButtonGradientEndColor

    // PokerLobbyCashTableDetailsView
    property color pokerLobbyCashTableDetailsViewFormTitleBackgroundColor

    // PokerLobbySpinsTopWinnersView
    property color pokerLobbySpinsTopWinnersViewBackgroundColor

    // TablePreviewBasePanel
    property color tablePreviewBasePanelValueTextColor
    property color tablePreviewBasePanelBackgroundColor

    // TournamentLobbyAbout
    property color tournamentLobbyAboutTypeImageBorderColor
    property color tournamentLobbyAboutTypeImageColor
    property color tournamentLobbyAboutBackgroundColor

    // TournamentLobbyFlights
    property color tournamentLobbyFlightsBackgroundColor

    // TournamentLobbyInfo
    property color tournamentLobbyInfoNameColor
    property color tournamentLobbyInfoValueColor
    property color tournamentLobbyInfoStatusRegisteringBackgroundColor
    property color tournamentLobbyInfoStatusAnnouncedBackgroundColor
    property color tournamentLobbyInfoStatusRunningBackgroundColor
    property color tournamentLobbyInfoStatusFinishedBackgroundColor
    property color tournamentLobbyInfoBackgroundColor

    // TournamentLobbyMainInformationContainer
    property color tournamentLobbyMainInformationContainerBackgroundColor
    property color tournamentLobbyMainInformationContainerTabBarColor

    // TournamentLobbyPayouts
    property color tournamentLobbyPayoutsInfoNameColor
    property color tournamentLobbyPayoutsInfoValueColor
    property color tournamentLobbyPayoutsStatusRegisteringBackgroundColor
    property color tournamentLobbyPayoutsStatusAnnouncedBackgroundColor
    property color tournamentLobbyPayoutsStatusRunningBackgroundColor
    property color tournamentLobbyPayoutsStatusFinishedBackgroundColor
    property color tournamentLobbyPayoutsBackgroundColor
    property color tournamentLobbyPayoutsHeaderBackgroundRectangleColor
    property color tournamentLobbyPayoutsClueText
    property color tournamentLobbyPayoutsToolTipContentItemColor
    property color tournamentLobbyPayoutsPlacesPaidText
    property color tournamentLobbyPayoutsFuturePrizesPaneBackgroundColor
    property color tournamentLobbyPayoutsPlacePrizesPaneBackgroundColor

    // TournamentLobbyPlayersTablesContainer
    property color tournamentLobbyPlayersTablesContainerInfoNameColor
    property color tournamentLobbyPlayersTablesContainerInfoValueColor
    property color tournamentLobbyPlayersTablesContainerStatusRegisteringBackgroundColor
    property color tournamentLobbyPlayersTablesContainerStatusAnnouncedBackgroundColor
    property color tournamentLobbyPlayersTablesContainerStatusRunningBackgroundColor
    property color tournamentLobbyPlayersTablesContainerStatusFinishedBackgroundColor
    property color tournamentLobbyPlayersTablesContainerBackgroundColor
    property color tournamentLobbyPlayersTablesContainerPlayerAndTablesTabBar

    // TournamentLobbyPrizePool
    property color tournamentLobbyPrizePoolTotalPrizeNameTextColor
    property color tournamentLobbyPrizePoolTotalPrizeValueNameColor
    property color tournamentLobbyPrizePoolGuaranteedNameTextColor
    property color tournamentLobbyPrizePoolGuaranteedValueNameColor
    property color tournamentLobbyPrizePoolInfoValueColor
    property color tournamentLobbyPrizePoolPrizeDetailsColor
    property color tournamentLobbyPrizePoolTotalPrizeToolTipNameColor
    property color tournamentLobbyPrizePoolTotalPrizeToolTipValueColor
    property color tournamentLobbyPrizePoolTotalPrizeToolTipValueCustomColor
    property color tournamentLobbyPrizePoolTournamentLobbyPlaceFirstGradientStartColor
    property color tournamentLobbyPrizePoolTournamentLobbyPlaceFirstGradientIntermediateColor
    property color tournamentLobbyPrizePoolTournamentLobbyPlaceFirstGradientEndColor
    property color tournamentLobbyPrizePoolTournamentLobbyPlaceSecondGradientStartColor
    property color tournamentLobbyPrizePoolTournamentLobbyPlaceSecondGradientIntermediateColor
    property color tournamentLobbyPrizePoolTournamentLobbyPlaceSecondGradientEndColor
    property color tournamentLobbyPrizePoolTournamentLobbyPlaceThirdGradientStartColor
    property color tournamentLobbyPrizePoolTournamentLobbyPlaceThirdGradientIntermediateColor
    property color tournamentLobbyPrizePoolTournamentLobbyPlaceThirdGradientEndColor
    property color tournamentLobbyPrizePoolMQTPrizePoolTextColor
    property color tournamentLobbyPrizePoolMQTPrizePoolValueTextColor
    property color tournamentLobbyPrizePoolMQTStageTextColor
    property color tournamentLobbyPrizePoolMQTStageNumberTextColor
    property color tournamentLobbyPrizePoolMQTInfoTextColor
    property color tournamentLobbyPrizePoolBackgroundColor

    // TournamentLobbyState
    property color tournamentLobbyStateInfoNameColor
    property color tournamentLobbyStateInfoValueColor
    property color tournamentLobbyStateStatusRegisteringBackgroundColor
    property color tournamentLobbyStateStatusLateRegustationBackgroundColor
    property color tournamentLobbyStateStatusAnnouncedBackgroundColor
    property color tournamentLobbyStateStatusRunningBackgroundColor
    property color tournamentLobbyStateStatusCompletedBackgroundColor
    property color tournamentLobbyStateStatusCanceledBackgroundColor
    property color tournamentLobbyStateMultiPrizeStateTournamentLobbyNickNameColorText
    property color tournamentLobbyStateMultiPrizeStateTournamentLobbySeparator
    property color tournamentLobbyStateMultiPrizeStateTournamentLobbyPrizeTextColor
    property color tournamentLobbyStateBackgroundColor

    // TournamentLobbyStructure
    property color tournamentLobbyStructureBackgroundColor

    // ApplicationLoaderForm
    property color applicationLoaderProgressBarContentItemColor
    property color applicationLoaderProgressBarBackgroundColor
    property color applicationLoaderStatusTextColor

    // RummySplitPrizeForm
    property color rummySplitPrizeFormHeaderBgColor
    property color rummySplitPrizeFormFooterTopLine

    // TournamentFlightsTab
    property color tournamentFlightsTabSourceComponentColor
    property color tournamentFlightsTabSourceComponentTextColor

    // TournamentLobbyHeaderForm
    property color tournamentLobbyHeaderFormInfoBarBackgroundColor
    property color tournamentLobbyHeaderFormTournamentStateTextColor
    property color tournamentLobbyHeaderFormGameTypeTextBackgroundRectangleBorderColor
    property color tournamentLobbyHeaderFormGameTypeTextBackgroundRectangleColor
    property color tournamentLobbyHeaderFormGameTypeTextColorAboutTournamentTypeImageBorderColor
    property color tournamentLobbyHeaderFormAboutTournamentTypeImageBorderColor
    property color tournamentLobbyHeaderFormAboutTournamentTypeImageBackgroundColor
    property color tournamentLobbyHeaderFormTournamentNameColor
    property color tournamentLobbyHeaderFormTournamentStartDateColor
    property color tournamentLobbyHeaderFormTournamentPrizeColor

    // RummySplitPrizeDialog
    property color rummySplitPrizeDialogBackgroundColor

    // TableSettingsInitialItem
    property color tableSettingsInitialItemBackgroundColor
    property color tableSettingsInitialItemButtonsBackgroundColor
    property color tableSettingsInitialItemButtonsBackgroundRectangularGlowColor
    property color tableSettingsInitialItemButtonResetBackgroundColor

    // SystemSettingsSelectTextColorPage
    property color systemSettingsSelectTextColorPageBackgroundColor
    property color systemSettingsSelectTextColorPageDelegateIndicatorRippleColor
    property color systemSettingsSelectTextColorPageDelegateIndicatorRippleCheckedColor
    property color systemSettingsSelectTextColorPageButtonsBoxBackgroundColor

    // SettingsTableMenuForm
    property color settingsTableMenuFormButtonsBackgroundRectangularGlowColor
    property color settingsTableMenuFormButtonsResetBackgroundColor

    // BuyInRebuyTextFieldDelegate
    property color buyInRebuyTextFieldDelegateTextFieldBackgroundColor
    property color buyInRebuyTextFieldDelegateTextFieldBackgroundColorHovered
    property color buyInRebuyTextFieldDelegateTextFieldBackgroundColorActiveFocus
    property color buyInRebuyTextFieldDelegateText2Color

    // GamesListDelegateBackground
    property color gamesListDelegateBackgroundListElementBackgroundColor
    property color gamesListDelegateBackgroundListElementBackgroundBorderColor

    // ResponsibleGamingTournamentsPane
    property color responsibleGamingTournamentsPaneLabelPromtBackgroundColor
    property color responsibleGamingTournamentsPaneLabelRestrictionBackgroundColor

    // ResponsibleGamingDurationButtonPane
    property color responsibleGamingDurationButtonPaneBackgroundColor

    // ResponsibleGamingInitialItem
    property color responsibleGamingInitialItemTabBarBackgroundColor

    // LobbyFormsContainer
    property color lobbyFormsContainerBackgroundColor

    // LobbySpinsPanel
    property color lobbySpinsPanelSliderTextColor

    // AccountInformationForm
    property color accountInformationTextDelegateTitleColor

    // ChangeAddressForm
    property color changeAddressFormSupportLinkTextColor

    // TableStakeControlsPanel
    property color tableStakeControlsPanelStakeTextFieldColor
    property color tableStakeControlsPanelStakeTextFieldLayerEffectColor

    // PersonalThemeMenuPanel
    property color personalThemeMenuDialogBackgroundColor
    property color personalThemeMenuPanelSelectedFrameColor
    property color personalThemeMenuPanelPressedFrameColor
    property color personalThemeMenuPanelItemFrameColor

    // PokerLobbyCashTableDetailsView
    property color pokerLobbyCashTableDetailsViewHeaderBackgroundColor

    // PokerLobbyCashTablePlayersView
    property color pokerLobbyCashTablePlayersViewCustomHeaderBackgroundColor

    // TableJackpotWinningForm
    property color tableJackpotWinningFormBackgroundColor

    // StatsItemTableMenuForm
    property color statsItemTableMenuFormBackgroundColor
    property color statsItemTableMenuFormHeaderBackgroundColor
    property color statsItemTableMenuFormHeaderCellBackgroundRectangleColor
    property color statsItemTableMenuFormHeaderCellBackgroundColor
    property color statsItemTableMenuFormDelegateBackgroundColor
    property color statsItemTableMenuFormDelegateWinningsPositiveColor
    property color statsItemTableMenuFormDelegateWinningsNegativeColor
    property color statsItemTableMenuFormStubBackgroundColor

    // ReportBugForm
    property color reportBugFornHeaderTextColor

    // SmartFoldPanel
    property color smartFoldPanelTitleColor
    property color smartFoldPanelPercentColor

    // MysteryBountyRewardsForm
    property color mysteryBountyRewardsFormDelegateBackgroundColor
    property color mysteryBountyRewardsFormDelegateBackgroundBorderColor
    property color mysteryBountyRewardsFormGridDelegateBackgroundColor
    property color mysteryBountyRewardsFormPrizeTextColor
    property color mysteryBountyRewardsFormLabelTextColor
    property color mysteryBountyRewardsFormLabelBackgroundColor
    property color mysteryBountyRewardsFormPrizeTextShadowColor
    property color mysteryBountyRewardsFormRefreshIndicatorColor
    property color mysteryBountyRewardsFormRibbonTextShadowColor

    // MysteryBountyPhaseActivationInfoPanel
    property color mysteryBountyPhaseActivationPanelBackgroundColor
    property color mysteryBountyPhaseActivationPanelPrizeTextColor
    property color mysteryBountyPhaseActivationPanelPrizeTextBorderColor
    property color mysteryBountyPhaseActivationPanelPrizeCountBackgroundColor

    // MysteryBountyKnockoutInfoPanel
    property color mysteryBountyKnockoutInfoPanelBackgroundColor
    property color mysteryBountyKnockoutInfoPanelPrizeTextColor
    property color mysteryBountyKnockoutInfoPanelPrizeTextBorderColor

    // CucuruchoPotHandInfoPanel
    property color cucuruchoPotHandInfoPanelBackgroundColor

    // HistoryItemListDelegate
    property color historyItemListDelegateNameLabelGameIdColor
    property color historyItemListDelegateDateAndTimeLabelColor
    property color historyItemListDelegateCombinationsTextColor
    property color historyItemListDelegateListDelegateContainerBackgroundColor
    property color historyItemListDelegateSeparatorColor

    // WaitingListItemTableMenuForm
    property color waitingListItemTableMenuFormStubBackgroundColor

    // ObserversItemTableMenuForm
    property color observersItemTableMenuFormStubBackgroundColor

    // HistoryItemTableMenuForm
    property color historyItemTableMenuFormHandListBackgroundColor
    property color historyItemTableMenuFormStubBackgroundColor

    // PokerLobbyCashTablePreviewAndPlayesTabbedView
    property color pokerLobbyCashTableTabbedViewPlayersStubBackgroundColor

    // ResponsibleGamingCashGamesMaxLimits
    property color responsibleGamingCashGamesMaxLimitsLabelColor

    // ResponsibleGamingCashGamesPane
    property color responsibleGamingCashGamesPanePromtAndRestrictionBackgroundColor

    // TFALoginVerificationForm
    property color tfaLoginVerificationFormDidntReceiveTextColor
    property color tfaLoginVerificationFormResendCodeButtonContentItemColor
    property color tfaLoginVerificationFormResendCodeButtonContentItemColorHovered
    property color tfaLoginVerificationFormResendCodeButtonContentItemColorPressed
    property color tfaLoginVerificationFormResendCodeButtonContentItemColorDisabled

    // RakebackPane
    property color rakebackPaneToolTipBackgroundColor

    // TablesAdditionsPanel
    property color tablesAdditionsPanelJoinSimilarButtonTextColor

    // HotButtonContextMenuPanel
    property color hotButtonContextMenuPanelButtonsContentItemColor
    property color hotButtonContextMenuPanelButtonsBackgroundColor
    property color hotButtonContextMenuPanelButtonsBackgroundRectangleColorPressed
    property color hotButtonContextMenuPanelButtonsBackgroundRectangleColorHovered

    // TablesAdditionsDialog
    property color tablesAdditionsDialogBackgroundColor

    // MessageBox
    property color messageBoxTextLabelColor
    property color messageBoxVersionTextColor

    // TermsOfUseAcceptanceForm
    property color termsOfUseAcceptanceContinueUsingLabelColor
    property color termsOfUseAcceptanceAgreeCheckBoxContentItemColor

    // LobbyMiniGamesPanel
    property color lobbyMiniGamesPanelButtonCaptionTextColor

    // JackpotRulesDialog
    property color jackpotRulesDialogBackgroundColor

    // JackpotRulesForm
    property color jackpotRulesFormHeaderTitleTextColor
    property color jackpotRulesFormHeaderGradientBaseColor
    property color jackpotRulesFormHeaderTabBarBackgroundColor
    property color jackpotRulesFormContentItemInfoPlateTextColor
    property color jackpotRulesFormGameBlindsPlateColor
    property color jackpotRulesFormGameBlindsPlateGradientLastColor
    property color jackpotRulesFormGameTypePlateColor
    property color jackpotRulesFormGameTypePlateGradientLastColor

    // JackpotPagePayouts
    property color jackpotPagePayoutsDistributionsTextColor
    property color jackpotPagePayoutsDistributionsDelegateBackgroundColor
    property color jackpotPagePayoutsDistributionsDelegateNameTextColor
    property color jackpotPagePayoutsDistributionsDelegateValueTextColor

    // JackpotCardCombination
    property color jackpotCardCombinationNameTextColor
    property color jackpotCardCombinationInfoBackgroundColor
    property color jackpotCardCombinationInfoPercentTextColor
    property color jackpotCardCombinationInfoAmountTextColor

    // JackpotPageConditions
    property color jackpotPageConditionsTextColor

    // JackpotPageWinners
    property color jackpotPageWinnersDelegateNickColor
    property color jackpotPageWinnersDelegatePrizeColor
    property color jackpotPageWinnersDelegateDateColor

    // HotButtonContextMenuDialog
    property color hotButtonContextMenuDialogBackgroundColor

    // LanguageSelectionForm
    property color languageSelectionFormLabelColor
    property color languageSelectionDelegateContentItemColor
    property color languageSelectionDelegateSubContentItemColor
    property color languageSelectionDelegateBackgroundRectangleColorHovered
    property color languageSelectionDelegateBackgroundRectangleColorPressed

    // TournamentSharePrizeDecisionForm
    property color tournamentSharePrizeDecisionFormTotalPrizeTextColor
    property color tournamentSharePrizeDecisionFormTournNameTextColor
    property color tournamentSharePrizeDecisionFormYourPrizeTextColor
    property color tournamentSharePrizeDecisionFormPrizesTableHeaderTextColor

    // MiniGamesFormContainer
    property color miniGamesFormContainerColor
}
