import QtQuick
import AbstractTheme

// The skin layer: the whole design, every component colour bound to the base palette.
ColorStyles {

    // Base Color: main colours
    font_main_color_1: "#ffffff"
    font_main_color_2: "#000000"
    main_color_1: "#ffffff"
    main_color_2: "#000000"
    main_color_3: "transparent"

    // Base Color: numbered colours (color_27..color_31 text fields, color_32..color_33 switches)
    color_1: "#539B40"
    color_2: "#889792"
    color_3: "#3B7D9D"
    color_4: "#5DA447"
    color_5: "#315EA1"
    color_6: "#5B6258"
    color_7: "#8E4C39"
    color_8: "#BD988D"
    color_9: "#141518"
    color_10: "#e8e8e8"
    color_11: "#7e7e7e"
    color_12: "#FFDE6A"
    color_13: "#BABABA"
    color_14: "#E2CBBE"
    color_15: "#DC372C"
    color_16: "#7660A6"
    color_17: "#232428"
    color_18: Qt.tint(color_17, Qt.alpha("#ffffff", 0.05))
    color_19: "#978A15"
    color_20: "#5D936B"
    color_21: "#F3B53F"
    color_22: "#393A3E"
    color_23: "#141414"
    color_24: "#FABE49"
    color_25: "#4AB49E"
    color_26: "#8C7A9A"
    color_27: "#868686"
    color_28: "#434343"
    color_29: "#FF8882"
    color_30: "#BFAAB8"
    color_31: "#1A1B1F"
    color_32: "#4D4F54"
    color_33: "#80838B"
    color_34: "#4197AB"
    color_35: "#6F4D88"
    color_36: "#7C4D79"
    color_37: "#52736D"
    color_38: "#AFBA92"
    color_39: "#B6707B"
    color_40: "#69699A"
    color_41: "#A68F3D"
    color_42: "#589740"
    color_43: "#9F827F"
    color_44: "#6EADB8"
    color_45: "#54819E"
    color_46: "#7F4E9C"
    color_47: "#455335"
    color_48: "#A35798"
    color_49: "#878D7B"
    color_50: "#5863B0"
    color_51: "#B2B8C6"
    color_52: "#609290"
    color_53: "#5D9177"
    color_54: "#3DB883"
    color_55: "#4B8775"
    color_56: "#78837A"
    color_57: "#4E3D88"
    color_58: "#386572"
    color_59: "#A54395"
    color_60: "#907BA5"
    color_61: "#593A37"
    color_62: "#9A524E"
    color_63: "#51879E"
    color_64: "#CC8700"
    color_65: "#553D94"
    color_66: "#65658E"
    color_67: "#7E4A7F"
    color_68: "#5D6750"
    color_69: "#4F4735"
    color_70: "#9B314D"
    color_71: "#56A55D"
    color_72: "#505B98"
    color_73: "#519A3B"
    color_74: "#475B43"
    color_75: "#7EB364"
    color_76: "#63B4BB"
    color_77: "#7D6970"
    color_78: "#AC314D"
    color_79: "#733569"
    color_80: "#5D6C41"
    color_81: "#3E8949"
    color_82: "#974644"
    color_83: "#3B6862"
    color_84: "#979872"
    color_85: "#88826C"
    color_86: "#6B8A48"
    color_87: "#37493E"
    color_88: "#00A624"
    color_89: "#232429"
    color_90: "#082E23"
    color_91: "#4BDE3E"
    color_92: "#47A489"
    color_93: "#989E92"
    color_94: "#4E709B"
    color_95: "#859C98"
    color_96: "#549152"
    color_97: "#508E35"
    color_98: "#52553B"
    color_99: "#338183"
    color_100: "#6C897C"
    color_101: "#9C6030"
    color_102: Qt.alpha("#18A748", 0.8)
    color_103: "#006DD1"
    color_104: "#767676"
    color_105: "#80A940"
    color_106: "#966A4D"
    color_107: "#3F8D3A"
    color_108: "#628048"
    color_109: "#867794"
    color_110: "#373660"
    color_111: "#58A4BB"
    color_112: "#8F708A"
    color_113: "#924D6E"
    color_114: "#8A7691"
    color_115: "#7B8F33"
    color_116: "#54384D"
    color_117: "#7B5D49"
    color_118: "#7DA6A7"
    color_119: "#8FBDA5"
    color_120: "#0C8836"
    color_121: "#B63B40"
    color_122: "#823D6E"
    color_123: "#74AB88"
    color_124: "#55B37A"
    color_125: "#707D46"
    color_126: "#328047"
    color_127: "#555E98"
    color_128: "#774A8D"
    color_129: "#4E8A97"
    color_130: "#8B4B4E"
    color_131: "#4A3547"

    // Base Color: gradients
    gradient_1: Gradient {
        orientation: Gradient.Vertical
        GradientStop { position: 0.0; color: Qt.alpha("#ffffff", 0.3) }
        GradientStop { position: 1.0; color: Qt.alpha("#ffffff", 0.0) }
    }
    gradient_2: Gradient {
        orientation: Gradient.Vertical
        GradientStop { position: 0.0; color: Qt.alpha("#000000", 0.0) }
        GradientStop { position: 1.0; color: Qt.alpha("#000000", 0.4) }
    }
    gradient_3: Gradient {
        orientation: Gradient.Vertical
        GradientStop { position: 0.0; color: Qt.alpha(primary_color, 1.0) }
        GradientStop { position: 0.22; color: Qt.alpha(primary_color, 0.47) }
        GradientStop { position: 0.43; color: Qt.alpha(primary_color, 0.20) }
        GradientStop { position: 0.65; color: Qt.alpha(primary_color, 0.07) }
        GradientStop { position: 1.0; color: Qt.alpha(primary_color, 0.0) }
    }
    gradient_4: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0.0; color: Qt.alpha("#ffffff", 0.0) }
        GradientStop { position: 0.13; color: Qt.alpha("#ffffff", 0.15) }
        GradientStop { position: 0.87; color: Qt.alpha("#ffffff", 0.15) }
        GradientStop { position: 1.0; color: Qt.alpha("#ffffff", 0.0) }
    }
    gradient_5: Gradient {
        orientation: Gradient.Vertical
        GradientStop { position: 0.0; color: "#18A748" }
        GradientStop { position: 0.16; color: "#106A35" }
        GradientStop { position: 0.31; color: "#0B462A" }
        GradientStop { position: 0.48; color: "#093625" }
        GradientStop { position: 1.0; color: "#082E23" }
    }
    gradient_6: Gradient {
        orientation: Gradient.Vertical
        GradientStop { position: 0.0; color: "#D3C47E" }
        GradientStop { position: 0.26; color: "#FAE39F" }
        GradientStop { position: 0.54; color: "#DCB765" }
        GradientStop { position: 1.0; color: "#906B40" }
    }
    gradient_7: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0.0; color: "#1D1E22" }
        GradientStop { position: 0.51; color: "#3C2B00" }
        GradientStop { position: 1.02; color: "#1D1E22" }
    }
    gradient_8: Gradient {
        orientation: Gradient.Vertical
        GradientStop { position: 0.01; color: Qt.alpha("#FFCC4A", 0.7) }
        GradientStop { position: 0.25; color: Qt.alpha("#FFCC4A", 0.33) }
        GradientStop { position: 0.6; color: Qt.alpha("#FFCC4A", 0.1) }
        GradientStop { position: 0.81; color: Qt.alpha("#FFCC4A", 0.03) }
        GradientStop { position: 0.88; color: Qt.alpha("#FFCC4A", 0.0) }
    }
    gradient_9: Gradient {
        orientation: Gradient.Vertical
        GradientStop { position: 0.0; color: "#F8C768" }
        GradientStop { position: 0.45; color: "transparent" }
    }
    gradient_10: Gradient {
        orientation: Gradient.Vertical
        GradientStop { position: 0.1; color: "#FFCC4A" }
        GradientStop { position: 0.5; color: Qt.alpha("#FFCC4A", 0.3) }
        GradientStop { position: 0.8; color: Qt.alpha("#FFCC4A", 0.1) }
        GradientStop { position: 1.0; color: "transparent" }
    }
    gradient_11: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0.2; color: "#2A2B2F" }
        GradientStop { position: 0.5; color: "#F8C768" }
        GradientStop { position: 0.8; color: "#2A2B2F" }
    }
    gradient_12: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0.2; color: "#141518" }
        GradientStop { position: 0.5; color: "#3C2B00" }
        GradientStop { position: 0.8; color: "#141518" }
    }
    gradient_13: Gradient {
        orientation: Gradient.Vertical
        GradientStop { position: 0.0; color: Qt.alpha("#FFCC4A", 0.8) }
        GradientStop { position: 0.11; color: Qt.alpha("#FFCC4A", 0.44) }
        GradientStop { position: 0.35; color: Qt.alpha("#FFCC4A", 0.20) }
        GradientStop { position: 0.57; color: Qt.alpha("#FFCC4A", 0.07) }
        GradientStop { position: 1.0; color: Qt.alpha("#FFCC4A", 0.00) }
    }
    gradient_14: Gradient {
        orientation: Gradient.Vertical
        GradientStop { position: 0.02; color: "#FFF2CC" }
        GradientStop { position: 0.46; color: "#DCB765" }
        GradientStop { position: 0.55; color: "#906B40" }
        GradientStop { position: 1.00; color: "#DCB765" }
    }

    // Customer colours: free for a customer-specific layer
    customer_color_1: "#ffffff"
    customer_color_2: "#ffffff"
    customer_color_3: "#ffffff"
    customer_color_4: "#ffffff"
    customer_color_5: "#ffffff"

    // Base Color: design palette
    black: "#111111"
    tabs_main_color: "#303339"
    panels_color: "#ff00ff"
    tabs1_color: "#282A30"
    popup_color: "#373A40"
    bg_color: "#1d1e22"
    primary_color: "#18a748"
    secondary_color: "#585f6c"
    tertiary_color: "#CF9420"
    datagrid_name_color: "#282A30"
    datagrid_row_normal_color: "#303339"
    datagrid_row_selected_color: "#2b4a3c"
    table_panels_color: "#E5141414"
    link_text_color: "#3af463"
    link_text_color_dark: "#007b2a"
    text_color_1: "#ffca61"
    text_color_2: "#ff370c"
    text_color_2dark: "#DC372C"
    text_color_3: "#2C9AFF"
    text_color_4: "#67dc54"
    text_warning: "#FFEA48"
    hover_style: Qt.alpha("#ffffff", 0.15)
    pressed_style: Qt.alpha("#000000", 0.3)

    // Maps Color: text key to colour
    gamesListBackgroundGradientColorsMap: ({
        "promo": color_92,
        "cash-tables": color_19,
        "tournaments": color_87,
        "sit-and-go": color_93,
        "rapid": color_94,
        "spins": color_95,
        "casino": color_96,
        "my-game": color_97,
        "sportsbook": color_98,
        "holdem": color_99,
        "plo": color_100,
        "store": color_101
    })
    tournamentsDelegatePaddedRectangleColorsMap: ({
        "ts.announced": color_64,
        "ts.registering": color_102,
        "ts.seating": color_103,
        "ts.running": color_103,
        "ts.cancelled": color_104,
        "ts.done": color_104,
        "ts.unfinished": color_104,
        "ts.preseating": color_102,
        "late_reg": color_15
    })
    cashGamesGameTypeColorsMap: ({
        "gt.omaha": color_105,
        "gt.omaha-hl": color_105,
        "gt.omaha-5": color_105,
        "gt.omaha-5-hl": color_105,
        "gt.omaha-6": color_105,
        "gt.omaha-6-hl": color_105,
        "gt.courchevel": color_105,
        "gt.stud": color_106,
        "gt.stud-hl": color_106,
        "gt.razz": color_106,
        "gt.telesina": color_106,
        "gt.telesina-vela": color_106,
        "gt.7A-telesina": color_106,
        "gt.7A-telesina-vela": color_106,
        "gt.holdem": color_107,
        "gt.chinese-of-pineapple": color_108,
        "gt.chinese-of-27-pineapple": color_108,
        "gt.chinese-of-progr-pineapple": color_108,
        "gt.chinese": color_108,
        "gt.chinese-of": color_108,
        "gt.chinese-of-turbo": color_108,
        "gt.27td": color_109,
        "gt.27sd": color_109,
        "gt.badacey": color_109,
        "gt.badeucy": color_109,
        "gt.badugi": color_109,
        "gt.7A-draw": color_109,
        "gt.turkish": color_109,
        "gt.rummy.points": color_110,
        "gt.rummy.deals": color_110,
        "gt.rummy.pool": color_110,
        "gt.pineapple-holdem": color_111,
        "gt.triton-holdem": color_112,
        "gt.sixplus-holdem": color_113,
        "gt.mixed": color_114
    })
    jackpotRulesJackpotTypeColorsMap: ({
        "jpt.smart": color_124,
        "jpt.bad-beat": color_123,
        "jpt.monte-carlo": color_125,
        "jpt.monte-carlo-aof": color_126
    })
    jackpotRulesJackpotInfoColorsMap: ({
        "jpt.smart": color_127,
        "jpt.bad-beat": color_128,
        "jpt.monte-carlo": color_129,
        "jpt.monte-carlo-aof": color_130
    })

    // Controls: PText
    textColor: font_main_color_1
    textLinkColor: font_main_color_1

    // PLabel
    labelColor: font_main_color_1
    labelColorDisabled: Qt.alpha(font_main_color_1, 0.3)
    labelLinkColor: font_main_color_1

    // PButton
    buttonIconColor: main_color_3
    buttonIconColorHovered: buttonIconColor
    buttonIconColorPressed: buttonIconColor
    buttonIconColorActiveFocus: buttonIconColor
    buttonIconColorDisabled: buttonIconColor
    buttonContentItemColor: font_main_color_1
    buttonContentItemColorHovered: buttonContentItemColor
    buttonContentItemColorPressed: Qt.alpha(buttonContentItemColor, 0.5)
    buttonContentItemColorActiveFocus: buttonContentItemColor
    buttonContentItemColorDisabled: buttonContentItemColor
    buttonContentItemColorFlat: primary_color
    buttonContentItemColorFlatHovered: buttonContentItemColorFlat
    buttonContentItemColorFlatPressed: Qt.alpha(buttonContentItemColorFlat, 0.5)
    buttonContentItemColorFlatActiveFocus: buttonContentItemColorFlat
    buttonContentItemColorFlatDisabled: buttonContentItemColorFlat
    buttonBackgroundColor: primary_color
    buttonBackgroundColorHovered: buttonBackgroundColor
    buttonBackgroundColorPressed: buttonBackgroundColor
    buttonBackgroundColorDisabled: buttonBackgroundColor
    buttonBackgroundColorFlat: main_color_3
    buttonBackgroundColorFlatHovered: buttonBackgroundColorFlat
    buttonBackgroundColorFlatPressed: buttonBackgroundColorFlat
    buttonBackgroundColorFlatDisabled: buttonBackgroundColorFlat
    buttonBackgroundBorderColor: primary_color
    buttonBackgroundBorderColorHovered: buttonBackgroundBorderColor
    buttonBackgroundBorderColorPressed: buttonBackgroundBorderColor
    buttonBackgroundBorderColorDisabled: buttonBackgroundBorderColor
    buttonBackgroundBorderColorFlat: primary_color
    buttonBackgroundBorderColorFlatHovered: buttonBackgroundBorderColorFlat
    buttonBackgroundBorderColorFlatPressed: buttonBackgroundBorderColorFlat
    buttonBackgroundBorderColorFlatDisabled: buttonBackgroundBorderColorFlat
    buttonBackgroundRectangleColorHovered: hover_style
    buttonBackgroundRectangleColorPressed: pressed_style
    buttonBackgroundRectangleColorFlatHovered: hover_style
    buttonBackgroundRectangleColorFlatPressed: pressed_style
    buttonBackgroundGradient1: gradient_1
    buttonBackgroundGradient2: gradient_2
    buttonBackgroundShadowColor: Qt.alpha(main_color_2, 0.25)

    // PButtonBackgroundRadialGradient
    buttonBackgroundRadialGradientColor: color_18
    buttonBackgroundRadialGradientColorDisabled: Qt.alpha(color_18, 0.3)
    buttonBackgroundRadialGradientColorHighlightedChecked: color_18
    buttonBackgroundRadialGradientColorHighlighted: color_18
    buttonBackgroundRadialGradientBorderColor: color_18
    buttonBackgroundRadialGradientBorderColorDisabled: Qt.alpha(color_18, 0.3)
    buttonBackgroundRadialGradientBorderColorHighlightedChecked: color_18
    buttonBackgroundRadialGradientBorderColorHighlighted: color_18
    buttonBackgroundRadialGradientPaddedRectangleColor: color_17
    buttonBackgroundRadialGradientPaddedRectangleColorDisabled: Qt.alpha(color_17, 0.3)
    buttonBackgroundRadialGradientPaddedRectangleColorChecked: color_17
    buttonBackgroundRadialGradientRadialGradientGradientGradientStop1Color: color_19
    buttonBackgroundRadialGradientRadialGradientGradient: Gradient {
        orientation: Gradient.Vertical
        GradientStop { position: 0.0; color: Qt.alpha(buttonBackgroundRadialGradientRadialGradientGradientGradientStop1Color, 0.6) }
        GradientStop { position: 1.0; color: main_color_3 }
    }
    buttonBackgroundRadialGradientRippleColor: Qt.alpha(pressed_style, 0.15)
    buttonBackgroundRadialGradientRippleColorHighlighted: Qt.alpha(pressed_style, 0.15)

    // PApplicationWindow
    applicationWindowColor: black

    // PToolButton
    toolButtonIconColor: main_color_3
    toolButtonIconColorHovered: toolButtonIconColor
    toolButtonIconColorPressed: toolButtonIconColor
    toolButtonIconColorActiveFocus: toolButtonIconColor
    toolButtonIconColorDisabled: toolButtonIconColor
    toolButtonContentItemColor: font_main_color_1
    toolButtonContentItemColorDisabled: Qt.alpha(font_main_color_1, 0.3)
    toolButtonContentItemColorHighlighted: font_main_color_1
    toolButtonBackgroundRippleColor: Qt.alpha(pressed_style, 0.15)

    // PTabButton
    tabButtonIconColor: main_color_3
    tabButtonIconColorHovered: tabButtonIconColor
    tabButtonIconColorPressed: tabButtonIconColor
    tabButtonIconColorActiveFocus: tabButtonIconColor
    tabButtonIconColorChecked: link_text_color
    tabButtonIconColorDisabled: tabButtonIconColor
    tabButtonContentItemColor: Qt.alpha(font_main_color_1, 0.7)
    tabButtonContentItemColorHovered: Qt.alpha(font_main_color_1, 1.0)
    tabButtonContentItemColorPressed: Qt.alpha(font_main_color_1, 0.5)
    tabButtonContentItemColorChecked: link_text_color
    tabButtonContentItemColorDisabled: Qt.alpha(font_main_color_1, 0.3)
    tabButtonContentItemColorCheckedDisabled: Qt.alpha(font_main_color_1, 0.3)
    tabButtonBackgroundRectangleColorColor: main_color_3
    tabButtonBackgroundRectangleColorColorHovered: hover_style
    tabButtonBackgroundRectangleColorColorPressed: main_color_3
    tabButtonBackgroundRectangleColorColorChecked: primary_color
    tabButtonBackgroundRectangleColorColorDisabled: main_color_3
    tabButtonBackgroundRectangleColorColorCheckedDisabled: Qt.alpha(primary_color, 0.3)

    // LobbyTabBarButton
    lobbyTabBarButtonContentItemColor: Qt.alpha(font_main_color_1, 0.5)
    lobbyTabBarButtonContentItemColorDisabled: Qt.alpha(font_main_color_1, 0.15)
    lobbyTabBarButtonContentItemColorChecked: link_text_color
    lobbyTabBarButtonIconColorCheckedColor: link_text_color

    // PButtonSecondary
    buttonSecondaryContentItemColorFlat: font_main_color_1
    buttonSecondaryContentItemColorFlatHovered: buttonSecondaryContentItemColorFlat
    buttonSecondaryContentItemColorFlatPressed: Qt.alpha(buttonSecondaryContentItemColorFlat, 0.5)
    buttonSecondaryContentItemColorFlatActiveFocus: buttonSecondaryContentItemColorFlat
    buttonSecondaryContentItemColorFlatDisabled: buttonSecondaryContentItemColorFlat
    buttonSecondaryBackgroundColor: secondary_color
    buttonSecondaryBackgroundColorHovered: buttonSecondaryBackgroundColor
    buttonSecondaryBackgroundColorPressed: buttonSecondaryBackgroundColor
    buttonSecondaryBackgroundColorDisabled: buttonSecondaryBackgroundColor
    buttonSecondaryBackgroundBorderColorFlat: secondary_color
    buttonSecondaryBackgroundBorderColorFlatHovered: buttonSecondaryBackgroundBorderColorFlat
    buttonSecondaryBackgroundBorderColorFlatPressed: buttonSecondaryBackgroundBorderColorFlat
    buttonSecondaryBackgroundBorderColorFlatDisabled: buttonSecondaryBackgroundBorderColorFlat

    // PButtonQuaternary
    buttonQuaternaryContentItemColorFlat: font_main_color_1
    buttonQuaternaryContentItemColorFlatHovered: buttonQuaternaryContentItemColorFlat
    buttonQuaternaryContentItemColorFlatPressed: Qt.alpha(buttonQuaternaryContentItemColorFlat, 0.5)
    buttonQuaternaryContentItemColorFlatActiveFocus: buttonQuaternaryContentItemColorFlat
    buttonQuaternaryContentItemColorFlatDisabled: buttonQuaternaryContentItemColorFlat
    buttonQuaternaryBackgroundColor: text_color_2dark
    buttonQuaternaryBackgroundColorHovered: buttonQuaternaryBackgroundColor
    buttonQuaternaryBackgroundColorPressed: buttonQuaternaryBackgroundColor
    buttonQuaternaryBackgroundColorDisabled: buttonQuaternaryBackgroundColor
    buttonQuaternaryBackgroundBorderColorFlat: text_color_2dark
    buttonQuaternaryBackgroundBorderColorFlatHovered: buttonQuaternaryBackgroundBorderColorFlat
    buttonQuaternaryBackgroundBorderColorFlatPressed: buttonQuaternaryBackgroundBorderColorFlat
    buttonQuaternaryBackgroundBorderColorFlatDisabled: buttonQuaternaryBackgroundBorderColorFlat

    // PButtonTertiary
    buttonTertiaryContentItemColorFlat: font_main_color_1
    buttonTertiaryContentItemColorFlatHovered: buttonTertiaryContentItemColorFlat
    buttonTertiaryContentItemColorFlatPressed: Qt.alpha(buttonTertiaryContentItemColorFlat, 0.5)
    buttonTertiaryContentItemColorFlatActiveFocus: buttonTertiaryContentItemColorFlat
    buttonTertiaryContentItemColorFlatDisabled: buttonTertiaryContentItemColorFlat
    buttonTertiaryBackgroundColor: tertiary_color
    buttonTertiaryBackgroundColorHovered: buttonTertiaryBackgroundColor
    buttonTertiaryBackgroundColorPressed: buttonTertiaryBackgroundColor
    buttonTertiaryBackgroundColorDisabled: buttonTertiaryBackgroundColor
    buttonTertiaryBackgroundBorderColorFlat: tertiary_color
    buttonTertiaryBackgroundBorderColorFlatHovered: buttonTertiaryBackgroundBorderColorFlat
    buttonTertiaryBackgroundBorderColorFlatPressed: buttonTertiaryBackgroundBorderColorFlat
    buttonTertiaryBackgroundBorderColorFlatDisabled: buttonTertiaryBackgroundBorderColorFlat

    // PToolTip
    toolTipBackgroundColor: main_color_1
    toolTipContentItemColor: Qt.alpha(font_main_color_2, 0.7)

    // PCheckBox
    checkBoxContentItemColor: Qt.alpha(font_main_color_1, 0.7)
    checkBoxContentItemColorHovered: font_main_color_1
    checkBoxContentItemColorPressed: Qt.alpha(font_main_color_1, 0.5)
    checkBoxContentItemColorDisabled: font_main_color_1

    // PWrapCheckBox
    wrapCheckBoxContentItemColor: font_main_color_1
    wrapCheckBoxContentItemColorDisabled: Qt.alpha(font_main_color_1, 0.7)

    // PCheckIndicator
    checkIndicatorBorderColor: Qt.alpha(main_color_1, 0.5)
    checkIndicatorBorderColorHovered: Qt.alpha(main_color_1, 0.8)
    checkIndicatorBorderColorPressed: Qt.tint(checkIndicatorBorderColor, pressed_style)
    checkIndicatorBorderColorDisabled: Qt.alpha(main_color_1, 0.3)
    checkIndicatorBorderColorChecked: primary_color
    checkIndicatorBorderColorCheckedHovered: Qt.tint(checkIndicatorBorderColorChecked, hover_style)
    checkIndicatorBorderColorCheckedPressed: Qt.tint(checkIndicatorBorderColorChecked, pressed_style)
    checkIndicatorBorderColorCheckedDisabled: Qt.alpha(primary_color, 0.5)
    checkIndicatorRectangleColor: checkIndicatorBorderColor
    checkIndicatorRectangleColorHovered: checkIndicatorBorderColorHovered
    checkIndicatorRectangleColorPressed: checkIndicatorBorderColorPressed
    checkIndicatorRectangleColorDisabled: checkIndicatorBorderColorDisabled

    // PProgressBar
    progressBarContentItemRectangleColor: link_text_color
    progressBarContentItemRectangleGradient: null
    progressBarContentItemProgressBarImplColor: link_text_color
    progressBarBackgroundColor: main_color_1

    // PSlider
    sliderBackgroundColor: hover_style
    sliderBackgroundColorDisabled: Qt.alpha(main_color_1, 0.07)
    sliderBackgroundRectangleColor: primary_color
    sliderBackgroundRectangleColorDisabled: Qt.tint(primary_color, Qt.alpha(main_color_2, 0.4))

    // PSliderValue
    sliderValueBackgroundColor: Qt.alpha(font_main_color_1, 1.0)
    sliderValueBackgroundColorDisabled: Qt.alpha(font_main_color_1, 1.0)
    sliderValueBackgroundRectangleColor: primary_color
    sliderValueBackgroundRectangleColorDisabled: Qt.alpha(font_main_color_1, 1.0)
    sliderValueBackgroundValueCircleRectangleColor: primary_color
    sliderValueBackgroundValueCircleRectangleColorDisabled: Qt.alpha(font_main_color_1, 1.0)

    // PRangeSlider
    rangeSliderBackgroundRectangleColor: hover_style
    rangeSliderBackgroundRectangleColorDisabled: Qt.alpha(main_color_1, 0.07)
    rangeSliderBackgroundRangeRectangleColor: primary_color
    rangeSliderBackgroundRangeRectangleColorDisabled: Qt.tint(primary_color, Qt.alpha(main_color_2, 0.4))

    // PSliderHandle
    sliderHandleRectangleColor: primary_color
    sliderHandleRectangleColorDisabled: Qt.tint(primary_color, Qt.alpha(main_color_2, 0.4))
    sliderHandleRippleColor: Qt.alpha(primary_color, 0.15)

    // PRadioButton
    radioButtonContentItemColor: Qt.alpha(font_main_color_1, 0.7)
    radioButtonContentItemColorHovered: font_main_color_1
    radioButtonContentItemColorPressed: Qt.alpha(font_main_color_1, 0.5)
    radioButtonContentItemColorDisabled: font_main_color_1

    // PRadioIndicator
    radioIndicatorBorderColor: Qt.alpha(main_color_1, 0.3)
    radioIndicatorBorderColorHovered: Qt.alpha(main_color_1, 0.5)
    radioIndicatorBorderColorPressed: Qt.tint(radioIndicatorBorderColor, pressed_style)
    radioIndicatorBorderColorDisabled: Qt.alpha(radioIndicatorBorderColor, 0.15)
    radioIndicatorBorderColorChecked: primary_color
    radioIndicatorBorderColorCheckedHovered: Qt.tint(radioIndicatorBorderColorChecked, hover_style)
    radioIndicatorBorderColorCheckedPressed: Qt.tint(radioIndicatorBorderColorChecked, pressed_style)
    radioIndicatorBorderColorCheckedDisabled: Qt.alpha(radioIndicatorBorderColorChecked, 0.3)

    // PSwitch
    switchContentItemColor: Qt.alpha(font_main_color_1, 0.7)
    switchContentItemColorHovered: font_main_color_1
    switchContentItemColorPressed: Qt.alpha(font_main_color_1, 0.5)
    switchContentItemColorDisabled: font_main_color_1

    // PSwitchIndicator
    switchIndicatorTrackColor: color_32
    switchIndicatorTrackColorHovered: switchIndicatorTrackColor
    switchIndicatorTrackColorPressed: switchIndicatorTrackColor
    switchIndicatorTrackColorDisabled: switchIndicatorTrackColor
    switchIndicatorTrackColorChecked: Qt.tint(primary_color, Qt.alpha(main_color_2, 0.5))
    switchIndicatorTrackColorCheckedHovered: switchIndicatorTrackColorChecked
    switchIndicatorTrackColorCheckedPressed: switchIndicatorTrackColorChecked
    switchIndicatorTrackColorCheckedDisabled: switchIndicatorTrackColorChecked
    switchIndicatorHandleColor: color_33
    switchIndicatorHandleColorHovered: Qt.tint(switchIndicatorHandleColor, hover_style)
    switchIndicatorHandleColorPressed: Qt.tint(switchIndicatorHandleColor, pressed_style)
    switchIndicatorHandleColorDisabled: switchIndicatorHandleColor
    switchIndicatorHandleColorChecked: primary_color
    switchIndicatorHandleColorCheckedHovered: Qt.tint(switchIndicatorHandleColorChecked, hover_style)
    switchIndicatorHandleColorCheckedPressed: Qt.tint(switchIndicatorHandleColorChecked, pressed_style)
    switchIndicatorHandleColorCheckedDisabled: switchIndicatorHandleColorChecked

    // PComboBox
    comboBoxDelegateContentItemColor: font_main_color_1
    comboBoxDelegateContentItemColorHighlighted: link_text_color
    comboBoxContentItemColor: font_main_color_1
    comboBoxContentItemColorHovered: font_main_color_1
    comboBoxContentItemColorActiveFocus: font_main_color_1
    comboBoxContentItemColorDisabled: Qt.alpha(font_main_color_1, 0.3)
    comboBoxContentItemColorError: font_main_color_1
    comboBoxContentItemSelectionColor: link_text_color
    comboBoxContentItemSelectedTextColor: font_main_color_2
    comboBoxBackgroundBorderColor: color_28
    comboBoxBackgroundBorderColorHovered: color_27
    comboBoxBackgroundBorderColorActiveFocus: link_text_color
    comboBoxBackgroundBorderColorDisabled: Qt.alpha(color_28, 0.3)
    comboBoxBackgroundBorderColorError: color_29
    comboBoxBackgroundColor: color_31
    comboBoxBackgroundColorHovered: color_31
    comboBoxBackgroundColorActiveFocus: color_31
    comboBoxBackgroundColorDisabled: Qt.alpha(color_31, 0.3)
    comboBoxBackgroundColorError: color_31
    comboBoxPopupBackgroundColor: datagrid_name_color

    // PComboBoxLanguagesFlagOnly
    comboBoxLanguagesFlagOnlyBackgroundBorderColor: Qt.alpha(main_color_1, 0.3)
    comboBoxLanguagesFlagOnlyBackgroundColor: main_color_3

    // PTextArea
    textAreaCursorDelegateColor: primary_color
    textAreaColorEnabled: font_main_color_1
    textAreaColorDisabled: Qt.alpha(font_main_color_1, 0.3)
    textAreaPlaceholderTextColorEnabled: Qt.alpha(font_main_color_1, 0.3)
    textAreaPlaceholderTextColorDisabled: Qt.alpha(font_main_color_1, 0.1)
    textAreaBackgroundBorderColor: hover_style
    textAreaBackgroundBorderColorHovered: secondary_color
    textAreaBackgroundBorderColorActiveFocus: primary_color
    textAreaBackgroundColor: pressed_style
    textAreaBackgroundColorHovered: pressed_style
    textAreaBackgroundColorActiveFocus: Qt.alpha(main_color_2, 0.4)
    textAreaSelectedTextColor: font_main_color_2
    textAreaSelectionColor: link_text_color

    // PTextField
    textFieldCursorDelegateColor: font_main_color_1
    textFieldColorEnabled: font_main_color_1
    textFieldColorHovered: font_main_color_1
    textFieldColorActiveFocus: font_main_color_1
    textFieldColorDisabled: Qt.alpha(font_main_color_1, 0.3)
    textFieldColorError: font_main_color_1
    textFieldSelectedTextColor: color_31
    textFieldSelectionColor: link_text_color
    textFieldPlaceholderTextColorEnabled: color_27
    textFieldPlaceholderTextColorHovered: color_27
    textFieldPlaceholderTextColorActiveFocus: color_27
    textFieldPlaceholderTextColorDisabled: Qt.alpha(color_27, 0.3)
    textFieldPlaceholderTextColorError: color_27
    textFieldLabelRectangleColor: main_color_3
    textFieldLabelRectangleColorDisabled: main_color_3
    textFieldLabelRectangleColorActiveFocus: bg_color
    textFieldLabelRectangleColorActiveFocusDisabled: bg_color
    textFieldLabelColor: color_27
    textFieldLabelColorHovered: color_27
    textFieldLabelColorActiveFocus: link_text_color
    textFieldLabelColorDisabled: Qt.alpha(color_27, 0.3)
    textFieldLabelColorError: color_29

    // PTextFieldBackground
    textFieldBackgroundBorderColor: color_28
    textFieldBackgroundBorderColorHovered: color_27
    textFieldBackgroundBorderColorActiveFocus: link_text_color
    textFieldBackgroundBorderColorDisabled: Qt.alpha(color_28, 0.3)
    textFieldBackgroundBorderColorError: color_29
    textFieldBackgroundColor: color_31
    textFieldBackgroundColorHovered: color_31
    textFieldBackgroundColorActiveFocus: color_31
    textFieldBackgroundColorDisabled: Qt.alpha(color_31, 0.3)
    textFieldBackgroundColorError: color_31

    // PTextFieldInfo
    textFieldInfoColor: color_27
    textFieldInfoColorHovered: color_27
    textFieldInfoColorActiveFocus: color_27
    textFieldInfoColorDisabled: Qt.alpha(color_27, 0.3)
    textFieldInfoColorError: color_29

    // PToolBar
    toolBarBackgroundColor: color_90
    toolBarBackgroundGradient: gradient_5

    // PTabBar
    tabBarContentItemHighlightRectangleColor: primary_color
    tabBarBackgroundColor: table_panels_color

    // PTabBarHeader
    tabBarHeaderBackgroundColor: tabs1_color

    // PMenu
    menuBackgroundColor: popup_color
    menuOverlayModalRectangleColor: Qt.alpha(main_color_2, 0.3)
    menuOverlayModelessRectangleColor: Qt.alpha(main_color_2, 0.3)

    // PMenuItem
    menuItemIconColor: main_color_3
    menuItemIconColorHovered: menuItemIconColor
    menuItemIconColorPressed: menuItemIconColor
    menuItemIconColorActiveFocus: menuItemIconColor
    menuItemIconColorDisabled: menuItemIconColor
    menuItemContentItemColor: font_main_color_1
    menuItemContentItemColorHovered: menuItemContentItemColor
    menuItemContentItemColorPressed: menuItemContentItemColor
    menuItemContentItemColorHighlighted: menuItemContentItemColor
    menuItemContentItemColorDisabled: menuItemContentItemColor
    menuItemBackgroundColor: datagrid_name_color
    menuItemBackgroundColorHovered: Qt.alpha(main_color_1, 0.03)
    menuItemBackgroundColorFocus: Qt.alpha(main_color_1, 0.03)
    menuItemBackgroundColorPressed: Qt.alpha(main_color_2, 0.15)
    menuItemBackgroundColorHighlighted: color_30
    menuItemBackgroundColorDisabled: popup_color
    menuItemBackgroundBorderColor: main_color_3
    menuItemBackgroundBorderColorFocus: main_color_3

    // PItemDelegate
    itemDelegateIconColor: main_color_3
    itemDelegateIconColorHovered: itemDelegateIconColor
    itemDelegateIconColorPressed: itemDelegateIconColor
    itemDelegateIconColorActiveFocus: itemDelegateIconColor
    itemDelegateIconColorDisabled: itemDelegateIconColor
    itemDelegateContentItemColor: font_main_color_1
    itemDelegateContentItemColorDisabled: Qt.alpha(font_main_color_1, 0.3)
    itemDelegateBackgroundColor: main_color_3
    itemDelegateBackgroundColorHighlighted: hover_style
    itemDelegateBackgroundRectangleColor: hover_style
    itemDelegateBackgroundRectangleColorHovered: hover_style
    itemDelegateBackgroundRectangleColorPressed: pressed_style

    // PCheckDelegate
    checkDelegateIconColor: main_color_3
    checkDelegateIconColorHovered: checkDelegateIconColor
    checkDelegateIconColorPressed: checkDelegateIconColor
    checkDelegateIconColorActiveFocus: checkDelegateIconColor
    checkDelegateIconColorDisabled: checkDelegateIconColor
    checkDelegateContentItemColor: font_main_color_1
    checkDelegateContentItemColorDisabled: Qt.alpha(font_main_color_1, 0.3)
    checkDelegateBackgroundColor: main_color_3
    checkDelegateBackgroundColorHighlighted: hover_style
    checkDelegateBackgroundRectangleColor: hover_style
    checkDelegateBackgroundRippleColor: hover_style

    // PRadioDelegate
    radioDelegateIconColor: main_color_3
    radioDelegateIconColorHovered: radioDelegateIconColor
    radioDelegateIconColorPressed: radioDelegateIconColor
    radioDelegateIconColorActiveFocus: radioDelegateIconColor
    radioDelegateIconColorDisabled: radioDelegateIconColor
    radioDelegateContentItemColor: font_main_color_1
    radioDelegateContentItemColorDisabled: Qt.alpha(font_main_color_1, 0.3)
    radioDelegateBackgroundColor: main_color_3
    radioDelegateBackgroundColorHighlighted: hover_style
    radioDelegateBackgroundRectangleColor: hover_style
    radioDelegateBackgroundRippleColor: hover_style

    // PSwitchDelegate
    switchDelegateIconColor: main_color_3
    switchDelegateIconColorHovered: switchDelegateIconColor
    switchDelegateIconColorPressed: switchDelegateIconColor
    switchDelegateIconColorActiveFocus: switchDelegateIconColor
    switchDelegateIconColorDisabled: switchDelegateIconColor
    switchDelegateContentItemColor: font_main_color_1
    switchDelegateContentItemColorDisabled: Qt.alpha(font_main_color_1, 0.3)
    switchDelegateBackgroundColor: main_color_3
    switchDelegateBackgroundColorHighlighted: hover_style
    switchDelegateBackgroundRectangleColor: hover_style
    switchDelegateBackgroundRippleColor: hover_style

    // PToolSeparator
    toolSeparatorContentItemColor: hover_style

    // PScrollIndicator
    scrollIndicatorContentItemColor: color_10
    scrollIndicatorContentItemColorHovered: color_10
    scrollIndicatorBackgroundColor: Qt.alpha(color_11, 0.2)
    scrollIndicatorBackgroundColorHovered: Qt.alpha(color_11, 0.2)

    // PScrollBar
    scrollBarContentItemColorInteractive: Qt.alpha(color_10, 0.8)
    scrollBarContentItemColorInteractiveHovered: Qt.alpha(color_10, 0.8)
    scrollBarContentItemColorInteractivePressed: Qt.alpha(color_10, 0.8)
    scrollBarContentItemColor: color_10
    scrollBarContentItemColorHovered: color_10
    scrollBarContentItemColorPressed: color_10
    scrollBarBackgroundColorInteractive: Qt.alpha(color_11, 0.2)
    scrollBarBackgroundColorInteractiveHovered: Qt.alpha(color_11, 0.2)
    scrollBarBackgroundColorInteractivePressed: Qt.alpha(color_11, 0.2)
    scrollBarBackgroundColor: Qt.alpha(color_11, 0.2)
    scrollBarBackgroundColorHovered: Qt.alpha(color_11, 0.2)
    scrollBarBackgroundColorPressed: Qt.alpha(color_11, 0.2)

    // BuyInPanelSliderValuesTextColor
    buyInPanelSliderValuesTextColor: main_color_1

    // PDrawer
    drawerBackgroundColor: table_panels_color
    drawerBackgroundDividerColor: table_panels_color
    drawerOverlayModalRectangleColor: Qt.alpha(main_color_2, 0.3)
    drawerOverlayModelessRectangleColor: Qt.alpha(main_color_2, 0.3)

    // PPopup
    popupOverlayModalRectangleColor: Qt.alpha(main_color_2, 0.3)
    popupOverlayModelessRectangleColor: Qt.alpha(main_color_2, 0.3)
    popupBackgroundColor: datagrid_name_color

    // PDialogImpl
    dialogOverlayRectangleColor: Qt.alpha(main_color_2, 0.6)
    dialogHeaderTitleColor: font_main_color_1
    dialogBackgroundColor: bg_color
    dialogBackgroundBorderColor: Qt.tint(dialogBackgroundColor, Qt.alpha(main_color_1, 0.1))
    dialogBackgroundLayerEffectColor: Qt.alpha(main_color_2, 0.5)

    // PDialogButtonBox
    dialogButtonBoxBackgroundColor: bg_color
    dialogButtonBoxBackgroundBorderColor: Qt.tint(dialogButtonBoxBackgroundColor, Qt.alpha(main_color_1, 0.1))

    // StakesFilterButton
    stakesFilterButtonContentItemText2Color: Qt.alpha("#ffffff", 0.5)

    // PFullscreenDialogImpl
    fullscreenDialogBackgroundColor: main_color_2
    fullscreenDialogBackgroundBorderColor: main_color_3

    // TableAutoActionCheckBoxIndicator
    tableAutoActionCheckBoxIndicatorCircleGradient: Gradient {
        orientation: Gradient.Vertical
        GradientStop { position: 0.0; color: color_69 }
        GradientStop { position: 0.72; color: color_1 }
    }
    tableAutoActionCheckBoxIndicatorCircleGradientChecked: Gradient {
        orientation: Gradient.Vertical
        GradientStop { position: 0.0; color: color_68 }
        GradientStop { position: 0.72; color: primary_color }
    }
    tableAutoActionCheckBoxIndicatorCircleGradientHovered: Gradient {
        orientation: Gradient.Vertical
        GradientStop { position: 0.0; color: color_121 }
        GradientStop { position: 0.72; color: color_122 }
    }
    tableAutoActionCheckBoxGradient: Gradient {
        orientation: Gradient.Vertical
        GradientStop { position: 0.0; color: Qt.alpha(main_color_2, 0.3) }
        GradientStop { position: 0.5; color: Qt.alpha(main_color_2, 0.3) }
        GradientStop { position: 1.0; color: color_67 }
    }

    // TableMainToolBarButton
    tableMainToolBarButtonBackgroundGradient: Gradient {
        orientation: Gradient.Vertical
        GradientStop { position: 0.11; color: returnMoneyBackgroundGradientColor1 }
        GradientStop { position: 1.0; color: returnMoneyBackgroundGradientColor2 }
    }
    tableMainToolBarButtonBackgroundGradientPressed: Gradient {
        orientation: Gradient.Vertical
        GradientStop { position: 0.11; color: returnMoneyBackgroundGradientColor2 }
        GradientStop { position: 1.0; color: returnMoneyBackgroundGradientColor1 }
    }
    tableMainToolBarButtonBackgroundGradientHovered: Gradient {
        orientation: Gradient.Vertical
        GradientStop { position: 0.0; color: "#5A5B5D" }
        GradientStop { position: 0.71; color: "#343538" }
    }

    // Components: PLoginButton
    loginButtonBackgroundColor: color_22

    // CashierButton
    cashierButtonBackgroundColor: color_22
    cashierButtonContentItemColor: font_main_color_1

    // PButtonWithIcon
    buttonWithIconBackgroundColor: main_color_3
    buttonWithIconBackgroundColorHovered: buttonWithIconBackgroundColor
    buttonWithIconBackgroundColorPressed: buttonWithIconBackgroundColor
    buttonWithIconBackgroundColorDisabled: buttonWithIconBackgroundColor
    buttonWithIconBackgroundRectangleColorHovered: main_color_3
    buttonWithIconBackgroundRectangleColorPressed: main_color_3

    // PButtonWithIndicator
    buttonWithIndicatorButtonIndicatorColor: link_text_color

    // LobbyTabBar
    lobbyTabBarContentItemHighlightRectangleColor: text_color_1

    // FiltersButton
    filtersButtonBackgroundColor: tabs_main_color
    filtersButtonBackgroundColorDisabled: Qt.alpha(tabs_main_color, 0.3)

    // FilterButton
    filterButtonContentItemColorFlat: font_main_color_1
    filterButtonContentItemColorFlatHovered: filterButtonContentItemColorFlat
    filterButtonContentItemColorFlatPressed: Qt.alpha(filterButtonContentItemColorFlat, 0.5)
    filterButtonContentItemColorFlatActiveFocus: filterButtonContentItemColorFlat
    filterButtonContentItemColorFlatDisabled: filterButtonContentItemColorFlat
    filterButtonContentItemColorFlatChecked: font_main_color_1
    filterButtonContentItemColorFlatHoveredChecked: filterButtonContentItemColorFlatChecked
    filterButtonContentItemColorFlatPressedChecked: Qt.alpha(filterButtonContentItemColorFlatChecked, 0.5)
    filterButtonContentItemColorFlatActiveFocusChecked: filterButtonContentItemColorFlatChecked
    filterButtonContentItemColorFlatDisabledChecked: filterButtonContentItemColorFlatChecked
    filterButtonBackgroundColorFlat: tabs_main_color
    filterButtonBackgroundColorFlatHovered: filterButtonBackgroundColorFlat
    filterButtonBackgroundColorFlatPressed: filterButtonBackgroundColorFlat
    filterButtonBackgroundColorFlatDisabled: filterButtonBackgroundColorFlat
    filterButtonBackgroundColorFlatChecked: primary_color
    filterButtonBackgroundColorFlatCheckedHovered: filterButtonBackgroundColorFlatChecked
    filterButtonBackgroundColorFlatCheckedPressed: filterButtonBackgroundColorFlatChecked
    filterButtonBackgroundColorFlatCheckedDisabled: filterButtonBackgroundColorFlatChecked
    filterButtonBackgroundGlowEffectColor: Qt.alpha(color_91, 0.5)

    // PColorRadioButton
    colorRadioButtonIndicatorRippleColor: Qt.alpha(pressed_style, 0.15)
    colorRadioButtonIndicatorRippleColorChecked: Qt.alpha(primary_color, 0.15)
    colorRadioButtonContentItemRectangleColor: color_1

    // PColorRadioIndicator
    colorRadioIndicatorBorderColor: Qt.alpha(main_color_1, 0.3)
    colorRadioIndicatorBorderColorDisabled: Qt.alpha(main_color_1, 0.1)
    colorRadioIndicatorBorderColorChecked: link_text_color

    // TextFieldWithButton
    textFieldWithButtonBackgroundColor: main_color_3

    // TextFieldWithButtonBackground
    textFieldWithButtonBackgroundBackgroundColor: pressed_style
    textFieldWithButtonBackgroundBackgroundColorHovered: pressed_style
    textFieldWithButtonBackgroundBackgroundColorActiveFocus: pressed_style
    textFieldWithButtonBackgroundBackgroundBorderColor: main_color_3
    textFieldWithButtonBackgroundBackgroundBorderColorHovered: main_color_3
    textFieldWithButtonBackgroundBackgroundBorderColorActiveFocus: primary_color
    textFieldWithButtonBackgroundBackgroundPaddedColor: primary_color

    // TextFieldWithButtonTextField
    textFieldWithButtonTextFieldColorEnabled: font_main_color_1
    textFieldWithButtonTextFieldColorDisabled: Qt.alpha(font_main_color_1, 0.3)
    textFieldWithButtonTextFieldPlaceholderTextColorEnabled: Qt.alpha(font_main_color_1, 0.3)
    textFieldWithButtonTextFieldPlaceholderTextColorDisabled: Qt.alpha(font_main_color_1, 0.1)

    // ChatTextField
    chatTextFieldColorEnabled: font_main_color_2
    chatTextFieldColorDisabled: Qt.alpha(font_main_color_2, 0.3)
    chatTextFieldPlaceholderTextColorEnabled: Qt.alpha(font_main_color_2, 0.5)
    chatTextFieldPlaceholderTextColorDisabled: Qt.alpha(font_main_color_2, 0.3)

    // ChatTextFieldBackground
    chatTextFieldBackgroundColor: main_color_1
    chatTextFieldBackgroundColorHovered: main_color_1
    chatTextFieldBackgroundColorActiveFocus: main_color_1

    // PFormTitle
    formTitleColor: font_main_color_1

    // PErrorLabel
    errorLabelColor: text_color_2
    errorLabelColorDisabled: Qt.alpha(text_color_2, 0.3)
    errorLabelLinkColor: text_color_2

    // PCollapsibleItemDelegate
    collapsibleItemDelegateTextColor: Qt.alpha(font_main_color_1, 0.7)
    collapsibleItemDelegateTextColorDisabled: Qt.alpha(font_main_color_1, 0.5)
    collapsibleItemDelegateTextColorPressed: Qt.alpha(font_main_color_1, 0.5)
    collapsibleItemDelegateTextColorHovered: font_main_color_1
    collapsibleItemDelegateTextColorSelected: link_text_color

    // TextDelegate
    textDelegateContentItemText1Color: Qt.alpha(font_main_color_1, 0.7)
    textDelegateContentItemText2Color: font_main_color_1

    // TextArrowDelegate
    textArrowDelegateBackgroundRectangleColorActiveFocus: primary_color
    textArrowDelegateBackgroundRectangleColor: hover_style
    textArrowDelegateContentItemText1Color: Qt.alpha(font_main_color_1, 0.5)
    textArrowDelegateContentItemText2Color: font_main_color_1
    textArrowDelegateContentItemPlaceholderText2Color: Qt.alpha(font_main_color_1, 0.5)
    textArrowDelegateContentItemTextFieldColorEnabled: font_main_color_1
    textArrowDelegateContentItemTextFieldColorDisabled: Qt.alpha(font_main_color_1, 0.7)
    textArrowDelegateContentItemTextFieldPlaceholderTextColorEnabled: Qt.alpha(font_main_color_1, 0.3)
    textArrowDelegateContentItemTextFieldPlaceholderTextColorDisabled: Qt.alpha(font_main_color_1, 0.3)

    // TextArrowDelegate2
    textArrowDelegate2ContentItemText1Color: Qt.alpha(font_main_color_1, 0.5)
    textArrowDelegate2ContentItemText2Color: link_text_color

    // IconTextArrowDelegate
    iconTextArrowDelegateContentItemText1Color: font_main_color_1

    // TextFieldDelegate
    textFieldDelegateBackgroundRectangleColorActiveFocus: primary_color
    textFieldDelegateBackgroundRectangleColor: hover_style
    textFieldDelegateContentItemText1Color: color_27
    textFieldDelegateContentItemTextFieldColorEnabled: font_main_color_1
    textFieldDelegateContentItemTextFieldColorDisabled: Qt.alpha(font_main_color_1, 0.7)
    textFieldDelegateContentItemTextFieldPlaceholderTextColorEnabled: Qt.alpha(font_main_color_1, 0.3)
    textFieldDelegateContentItemTextFieldPlaceholderTextColorDisabled: Qt.alpha(font_main_color_1, 0.3)

    // TableDelegate
    tableDelegateBackgroundColor: datagrid_row_normal_color
    tableDelegatePressedStyle: pressed_style

    // TableHeaderDelegate
    tableHeaderDelegateContentItemText1Color: Qt.alpha(font_main_color_1, 0.7)
    tableHeaderDelegateBackgroundColor: datagrid_name_color

    // PSeparator
    separatorColor: hover_style

    // CountIndicator
    countIndicatorColor: Qt.tint(countIndicatorRectangleColor, Qt.alpha(main_color_1, 0.2))
    countIndicatorRectangleColor: color_15
    countIndicatorTextColor: font_main_color_1

    // NavigationBar
    navigationBarTitleColor: font_main_color_1
    navigationBarButtonIconColor: main_color_3
    navigationBarButtonIconColorHovered: navigationBarButtonIconColor
    navigationBarButtonIconColorPressed: navigationBarButtonIconColor
    navigationBarButtonIconColorActiveFocus: navigationBarButtonIconColor
    navigationBarButtonIconColorDisabled: navigationBarButtonIconColor

    // HeaderPanel
    headerPanelTitleColor: font_main_color_1
    headerPanelIconColor: main_color_3
    headerPanelIconColorHovered: headerPanelIconColor
    headerPanelIconColorPressed: headerPanelIconColor
    headerPanelIconColorActiveFocus: headerPanelIconColor
    headerPanelIconColorDisabled: headerPanelIconColor

    // InfoBar
    infoBarBackgroundColor: bg_color
    infoBarTitleColor: Qt.alpha(font_main_color_1, 0.7)

    // ListDelegateContainer
    listDelegateContainerColorBackgroundColor: datagrid_row_normal_color

    // PLobbyStatePanel
    lobbyStatePanelColor: font_main_color_1

    // Stub
    stubStubTextColor: Qt.alpha(font_main_color_1, 0.7)
    stubBackgroundColor: bg_color

    // PPane
    paneBackgroundColor: bg_color
    paneBackgroundBorderColor: main_color_3

    // ContainerBox
    containerBoxBackgroundColor: bg_color
    containerBoxBackgroundBorderColor: datagrid_row_normal_color

    // PageButtonBox
    pageButtonBoxBackgroundColor: bg_color
    pageButtonBoxBtnResetBackgroundColor: main_color_3
    pageButtonBoxBtnResetBackgroundColorDisabled: main_color_3
    pageButtonBoxBtnResetTextColor: Qt.alpha(font_main_color_1, 0.7)
    pageButtonBoxBtnResetTextColorDisabled: Qt.alpha(font_main_color_1, 0.3)
    pageButtonBoxBtnResetTextColorHovered: font_main_color_1

    // ButtonBoxWindow
    buttonBoxWindowBackgroundColor: bg_color
    buttonBoxWindowBackgroundBorderColor: Qt.tint(buttonBoxWindowBackgroundColor, Qt.alpha(main_color_1, 0.1))

    // InfoLabel
    infoLabelColor: Qt.alpha(font_main_color_1, 0.7)

    // Info1Label
    info1LabelColor: font_main_color_1

    // NameLabel
    nameLabelColor: font_main_color_1

    // ResultLabel
    resultLabelPositiveColor: text_color_4
    resultLabelNegativeColor: text_color_2

    // GameTypeLabel
    gameTypeLabelRectangleColor: main_color_3
    gameTypeLabelRectangleBorderColor: Qt.alpha(font_main_color_1, 0.7)

    // ChatTextFieldSeparator
    chatTextFieldSeparatorColor: color_4

    // MessagesListViewDelegate
    messagesListViewDelegateAuthorColor: Qt.alpha(font_main_color_1, 0.7)
    messagesListViewDelegateTimeColor: Qt.alpha(font_main_color_1, 0.5)
    messagesListViewDelegateMessageColor: font_main_color_1
    messagesListViewOwnDelegateMessageColor: font_main_color_1
    messagesListViewDelegateBalloonBackgroundAdminColor: color_26
    messagesListViewDelegateBalloonBackgroundDealerColor: color_8
    messagesListViewDelegateBalloonBackgroundColor: tabs_main_color
    messagesListViewDelegateAvatarDefaultAdminColor: "#773A86"
    messagesListViewDelegateAvatarDefaultDealerColor: "#9A6900"

    // MessagesListViewOwnDelegate
    messagesListViewOwnDelegateBalloonBackgroundColor: color_5

    // UserInfoName
    userInfoNameColor: Qt.alpha(font_main_color_1, 0.7)

    // UserInfoBalance
    userInfoBalanceButtonContentItemColor: font_main_color_1
    userInfoBalanceButtonContentItemColorHovered: userInfoBalanceButtonContentItemColor
    userInfoBalanceButtonContentItemColorPressed: userInfoBalanceButtonContentItemColor
    userInfoBalanceButtonContentItemColorActiveFocus: userInfoBalanceButtonContentItemColor
    userInfoBalanceButtonContentItemColorDisabled: userInfoBalanceButtonContentItemColor

    // UserInfoBalanceSwitchButton
    userInfoBalanceSwitchButtonBackgroundColor: main_color_3
    userInfoBalanceSwitchButtonBackgroundColorHovered: userInfoBalanceSwitchButtonBackgroundColor
    userInfoBalanceSwitchButtonBackgroundColorPressed: userInfoBalanceSwitchButtonBackgroundColor
    userInfoBalanceSwitchButtonBackgroundColorDisabled: userInfoBalanceSwitchButtonBackgroundColor
    userInfoBalanceSwitchButtonContentItemColor: font_main_color_1
    userInfoBalanceSwitchButtonContentItemColorHovered: userInfoBalanceSwitchButtonContentItemColor
    userInfoBalanceSwitchButtonContentItemColorPressed: userInfoBalanceSwitchButtonContentItemColor
    userInfoBalanceSwitchButtonContentItemColorActiveFocus: userInfoBalanceSwitchButtonContentItemColor
    userInfoBalanceSwitchButtonContentItemColorDisabled: userInfoBalanceSwitchButtonContentItemColor

    // UserInfoBalancePopup
    userInfoBalancePopupBackgroundColor: datagrid_name_color

    // UserInfoBalancePopupDelegate
    userInfoBalancePopupDelegateText1Color: Qt.alpha(font_main_color_1, 0.7)
    userInfoBalancePopupDelegateText2Color: font_main_color_1

    // PullToRefreshIndicator
    pullToRefreshIndicatorColor: primary_color
    pullToRefreshIndicatorColorDisabled: Qt.alpha(main_color_1, 0.3)
    pullToRefreshIndicatorBackgroundColor: main_color_3

    // PCardRadioButton
    cardRadioButtonContentItemRectangleColor: color_1
    cardRadioButtonContentItemRectangleColorHovered: Qt.alpha(primary_color, 0.15)
    cardRadioButtonContentItemRectangleColorDisabled: Qt.alpha(primary_color, 0.15)

    // PJackpotPanel
    jackpotPanelJackpotTypeText1Color: color_16
    jackpotPanelJackpotTypeText2Color: font_main_color_1

    // JackpotTablePanel
    jackpotTablePanelJackpotTypeText1Color: color_16
    jackpotTablePanelJackpotTypeText2Color: font_main_color_1

    // PSettingsPopupTemplate
    settingsPopupBackgroundColor: tabs1_color
    settingsPopupOverlayModalRectangleColor: Qt.alpha(main_color_2, 0.3)
    settingsPopupOverlayModelessRectangleColor: Qt.alpha(main_color_2, 0.3)

    // HeaderDialog
    headerDialogTitleColor: font_main_color_1
    headerDialogBackgroundRectangleColor: bg_color
    headerDialogBackgroundRectangleBorderColor: Qt.tint(headerDialogBackgroundRectangleColor, Qt.alpha(main_color_1, 0.1))
    headerDialogBackgroundGradient: gradient_3

    // HeaderDialogDivider
    headerDialogDividerRectangleColor: bg_color
    headerDialogDividerRectangleGradient: gradient_4

    // CompactHeaderDialog
    compactHeaderDialogTitleColor: font_main_color_1
    compactHeaderDialogBackgroundRectangleColor: bg_color
    compactHeaderDialogBackgroundRectangleBorderColor: Qt.tint(compactHeaderDialogBackgroundRectangleColor, Qt.alpha(main_color_1, 0.1))

    // CashTablesDelegateButton
    cashTablesDelegateButtonContentItemText1Color: font_main_color_1
    cashTablesDelegateButtonContentItemText1ColorDisabled: Qt.alpha(font_main_color_1, 0.3)
    cashTablesDelegateButtonContentItemText2Color: font_main_color_1
    cashTablesDelegateButtonContentItemText2ColorDisabled: Qt.alpha(font_main_color_1, 0.3)

    // TournamentsDelegateButton
    tournamentsDelegateButtonContentItemText1Color: font_main_color_1
    tournamentsDelegateButtonContentItemText2Color: Qt.alpha(tournamentsDelegateButtonContentItemText1Color, 0.7)
    tournamentsDelegateButtonBackgroundColor: primary_color
    tournamentsDelegateButtonBackgroundBorderColor: primary_color

    // Text color states
    tournamentsDelegateButtonContentItemText1ColorAnnounced: text_color_1
    tournamentsDelegateButtonContentItemText2ColorAnnounced: Qt.alpha(tournamentsDelegateButtonContentItemText1ColorAnnounced, 0.7)
    tournamentsDelegateButtonContentItemText1ColorRegistering: font_main_color_1
    tournamentsDelegateButtonContentItemText2ColorRegistering: Qt.alpha(tournamentsDelegateButtonContentItemText1ColorRegistering, 0.7)
    tournamentsDelegateButtonContentItemText1ColorRegisteringFree: font_main_color_1
    tournamentsDelegateButtonContentItemText2ColorRegisteringFree: Qt.alpha(tournamentsDelegateButtonContentItemText1ColorRegistering, 0.7)
    tournamentsDelegateButtonContentItemText1ColorRegisteringMultiFlightsFinal: font_main_color_1
    tournamentsDelegateButtonContentItemText2ColorRegisteringMultiFlightsFinal: Qt.alpha(tournamentsDelegateButtonContentItemText1ColorRegistering, 0.7)
    tournamentsDelegateButtonContentItemText1ColorRegistered: font_main_color_1
    tournamentsDelegateButtonContentItemText2ColorRegistered: Qt.alpha(tournamentsDelegateButtonContentItemText1ColorRegistered, 0.7)
    tournamentsDelegateButtonContentItemText1ColorSeating: font_main_color_1
    tournamentsDelegateButtonContentItemText2ColorSeating: Qt.alpha(tournamentsDelegateButtonContentItemText1ColorSeating, 0.7)
    tournamentsDelegateButtonContentItemText1ColorRunning: font_main_color_1
    tournamentsDelegateButtonContentItemText2ColorRunning: Qt.alpha(tournamentsDelegateButtonContentItemText1ColorRunning, 0.7)
    tournamentsDelegateButtonContentItemText1ColorRegisteringLate: font_main_color_1
    tournamentsDelegateButtonContentItemText2ColorRegisteringLate: Qt.alpha(tournamentsDelegateButtonContentItemText1ColorRegisteringLate, 0.7)
    tournamentsDelegateButtonContentItemText1ColorRunningOpen: font_main_color_1
    tournamentsDelegateButtonContentItemText2ColorRunningOpen: Qt.alpha(tournamentsDelegateButtonContentItemText1ColorRunningOpen, 0.7)
    tournamentsDelegateButtonContentItemText1ColorRegisteringReEntry: font_main_color_1
    tournamentsDelegateButtonContentItemText2ColorRegisteringReEntry: Qt.alpha(tournamentsDelegateButtonContentItemText1ColorRegisteringReEntry, 0.7)
    tournamentsDelegateButtonContentItemText1ColorCancelled: font_main_color_1
    tournamentsDelegateButtonContentItemText2ColorCancelled: Qt.alpha(tournamentsDelegateButtonContentItemText1ColorCancelled, 0.7)
    tournamentsDelegateButtonContentItemText1ColorDone: font_main_color_1
    tournamentsDelegateButtonContentItemText2ColorDone: Qt.alpha(tournamentsDelegateButtonContentItemText1ColorDone, 0.7)
    tournamentsDelegateButtonContentItemText1ColorUnfinished: font_main_color_1
    tournamentsDelegateButtonContentItemText2ColorUnfinished: Qt.alpha(tournamentsDelegateButtonContentItemText1ColorUnfinished, 0.7)

    // Background color states
    tournamentsDelegateButtonBackgroundColorAnnounced: Qt.alpha(color_20, 0.3)
    tournamentsDelegateButtonBackgroundColorRegistering: primary_color
    tournamentsDelegateButtonBackgroundColorRegisteringFree: tertiary_color
    tournamentsDelegateButtonBackgroundColorRegisteringMultiFlightsFinal: primary_color
    tournamentsDelegateButtonBackgroundColorRegistered: primary_color
    tournamentsDelegateButtonBackgroundColorSeating: primary_color
    tournamentsDelegateButtonBackgroundColorRunning: primary_color
    tournamentsDelegateButtonBackgroundColorRegisteringLate: text_color_2dark
    tournamentsDelegateButtonBackgroundColorRunningOpen: color_57
    tournamentsDelegateButtonBackgroundColorRegisteringReEntry: primary_color
    tournamentsDelegateButtonBackgroundColorCancelled: primary_color
    tournamentsDelegateButtonBackgroundColorDone: primary_color
    tournamentsDelegateButtonBackgroundColorUnfinished: primary_color

    // Border color states
    tournamentsDelegateButtonBackgroundBorderColorAnnounced: tournamentsDelegateButtonBackgroundColorAnnounced
    tournamentsDelegateButtonBackgroundBorderColorRegistering: tournamentsDelegateButtonBackgroundColorRegistering
    tournamentsDelegateButtonBackgroundBorderColorRegisteringFree: tournamentsDelegateButtonBackgroundColorRegisteringFree
    tournamentsDelegateButtonBackgroundBorderColorRegisteringMultiFlightsFinal: tournamentsDelegateButtonBackgroundColorRegisteringMultiFlightsFinal
    tournamentsDelegateButtonBackgroundBorderColorRegistered: tournamentsDelegateButtonBackgroundColorRegistered
    tournamentsDelegateButtonBackgroundBorderColorSeating: tournamentsDelegateButtonBackgroundColorSeating
    tournamentsDelegateButtonBackgroundBorderColorRunning: tournamentsDelegateButtonBackgroundColorRunning
    tournamentsDelegateButtonBackgroundBorderColorRegisteringLate: tournamentsDelegateButtonBackgroundColorRegisteringLate
    tournamentsDelegateButtonBackgroundBorderColorRunningOpen: tournamentsDelegateButtonBackgroundColorRunningOpen
    tournamentsDelegateButtonBackgroundBorderColorRegisteringReEntry: tournamentsDelegateButtonBackgroundColorRegisteringReEntry
    tournamentsDelegateButtonBackgroundBorderColorCancelled: tournamentsDelegateButtonBackgroundColorCancelled
    tournamentsDelegateButtonBackgroundBorderColorDone: tournamentsDelegateButtonBackgroundColorDone
    tournamentsDelegateButtonBackgroundBorderColorUnfinished: tournamentsDelegateButtonBackgroundColorUnfinished

    // ChatTextFieldPane
    chatTextFieldPaneBackgroundColor: main_color_3

    // DatePicker
    datePickerPopupBackgroundColor: datagrid_name_color
    datePickerSelectedItemColor: primary_color
    datePickerCurrentItemColor: Qt.alpha(main_color_2, 0.3)
    datePickerNormalItemColor: font_main_color_1
    datePickerHeaderLabelColor: font_main_color_1
    datePickerHeaderBackgroundColor: primary_color

    // FilterBarComboBox
    filterBarComboBoxBackgroundBorderColor: primary_color
    filterBarComboBoxContentItemSelectedColor: font_main_color_1
    filterBarComboBoxContentItemColor: Qt.alpha(font_main_color_1, 0.6)

    // FilterBarGameTypeComboBox
    filterBarGameTypeComboBoxGroupPathStrokeColor: Qt.alpha(main_color_1, 0.4)

    // FilterBarSearchTextField
    filterBarSearchTextBackgroundBorderColor: primary_color
    filterBarSearchTextPlaceholderTextColor: Qt.alpha(font_main_color_1, 0.3)

    // TextWithComboBoxRow
    textWithComboBoxRowTitleColor: Qt.alpha(font_main_color_1, 0.7)

    // TextWithTextFieldRow
    textWithTextFiledRowTitleColor: Qt.alpha(font_main_color_1, 0.7)

    // TablesTableView
    tablesTableViewSelectionColor: hover_style

    // TournamentsTableView
    tournamentsTableViewSelectionColor: hover_style

    // TableJackpotPanel
    tableJackpotPanelBackgroundColor: Qt.alpha(main_color_2, 0.7)
    tableJackpotPanelTypeTextColor: color_12
    tableJackpotPanelAmountTextColor: Qt.alpha(font_main_color_1, 0.7)
    tableJackpotPanelAmountValueTextColor: font_main_color_1
    tableJackpotPanelPrizeTextColor: font_main_color_1
    tableJackpotPanelPrizeValueTextColor: font_main_color_1

    // FilterBar
    filterBarBackgroundColor: main_color_3

    // DataPicker
    dataPickerBackgroundYearsCellColor: popup_color
    dataPickerSelectYearsCellColor: primary_color
    dataPickerLabelYearsCellColor: font_main_color_1
    dataPickerIsOtherMonthDayColor: color_20
    dataPickerCurrentDayCellBackgroundColor: primary_color
    dataPickerCurrentDayCellColor: font_main_color_1
    dataPickerIsOtherHoverDayColor: Qt.alpha(main_color_1, 0.05)
    dataPickerIsOtherHoverDayBorderColor: Qt.alpha(main_color_1, 0.15)
    dataPickerLabelWeekCellIsWeekEndColor: color_75
    dataPickerLabelWeekCellColor: color_20

    // LobbyChatDrawer
    lobbyChatBackgroundColor: Qt.alpha(bg_color, 0.9)

    // CircularProgressBar
    circularProgressBarFillColor: main_color_3
    circularProgressBarArcColor: color_34
    circularProgressBarArcBackgroundColor: main_color_3
    circularProgressBarTextColor: font_main_color_1

    // RoundedProgressBar
    roundedProgressBarBorderColor: color_34
    roundedProgressBarTimerRectangleColor: main_color_3
    roundedProgressBarShapePathFillColor: main_color_3

    // TournamentStatusTimeBar
    tournamentStatusTimeBarProgressBarAnnouncedColor: text_color_1
    tournamentStatusTimeBarProgressBarRegisteringColor: link_text_color
    tournamentStatusTimeBarProgressBarSeatingColor: color_57
    tournamentStatusTimeBarProgressBarRunningColor: color_57
    tournamentStatusTimeBarProgressBarCancelledColor: color_51
    tournamentStatusTimeBarProgressBarDoneColor: color_51
    tournamentStatusTimeBarProgressBarUnfinishedColor: color_51
    tournamentStatusTimeBarProgressBarLateRegColor: text_color_2dark
    tournamentStatusTimeBarProgressBarDefaultColor: link_text_color
    tournamentStatusTimeBarProgressBarAnnouncedShadowColor: Qt.alpha(color_74, 0.9)
    tournamentStatusTimeBarProgressBarRegisteringShadowColor: Qt.alpha(color_70, 0.9)
    tournamentStatusTimeBarProgressBarSeatingShadowColor: Qt.alpha(color_73, 0.9)
    tournamentStatusTimeBarProgressBarRunningShadowColor: Qt.alpha(color_73, 0.9)
    tournamentStatusTimeBarProgressBarCancelledShadowColor: Qt.alpha(color_72, 0.9)
    tournamentStatusTimeBarProgressBarDoneShadowColor: Qt.alpha(color_72, 0.9)
    tournamentStatusTimeBarProgressBarUnfinishedShadowColor: Qt.alpha(color_72, 0.9)
    tournamentStatusTimeBarProgressBarLateRegShadowColor: Qt.alpha(color_71, 0.9)
    tournamentStatusTimeBarProgressBarDefaultShadowColor: Qt.alpha(color_70, 0.9)
    tournamentStatusBackgroundRectColor: bg_color
    tournamentStatusBackgroundRectBorderColor: secondary_color

    // EmojiPanel
    emojiPanelToolTipBackgroundColor: main_color_2

    // PJackpotTablePanel
    jackpotTablePanelBackgroundColor: main_color_2
    jackpotTablePanelAmountColor: font_main_color_1

    // TimePickerHourCell
    timePickerHourCellCheckedBackgroundColor: primary_color
    timePickerHourCellUncheckedBackgroundColor: main_color_3
    timePickerHourCellTextValueColor: font_main_color_1

    // TimePicker
    timePickerHeaderRectangleColor: primary_color
    timePickerCustomTimeBackground: Qt.alpha(color_60, 1.0)
    timePickerRadioButtonIndicatorCheckedColor: link_text_color
    timePickerButtonAMTextColor: font_main_color_1
    timePickerButtonPMTextColor: font_main_color_1
    timePickerButtonsBoxBackgroundColor: main_color_3

    // UserInfoName
    userInfoNameTextColor: font_main_color_1
    userInfoNameBackgroundColor: main_color_2

    // LobbyTabButton
    lobbyTabButtonGradientStartColor: Qt.alpha(color_61, 0.4)
    lobbyTabButtonGradientEndColor: Qt.alpha(color_61, 0.0)
    lobbyTabButtonContentItemColor: text_color_1
    lobbyTabButtonContentItemColorHovered: text_color_1
    lobbyTabButtonContentItemColorPressed: Qt.alpha(text_color_1, 0.3)
    lobbyTabButtonContentItemColorChecked: text_color_1
    lobbyTabButtonHighlightRectangleColorChecked: Qt.alpha(main_color_1, 0.15)

    // SideBar
    sideBarColor: bg_color
    sideBarBorderColor: Qt.tint(sideBarColor, Qt.alpha(main_color_1, 0.1))

    // SideBarTabButton
    sideBarTabButtonContentItemColor: font_main_color_1
    sideBarTabButtonContentItemColorHovered: Qt.alpha(sideBarTabButtonContentItemColor, 1.0)
    sideBarTabButtonContentItemColorPressed: Qt.alpha(sideBarTabButtonContentItemColor, 0.5)
    sideBarTabButtonContentItemColorChecked: sideBarTabButtonContentItemColor
    sideBarTabButtonContentItemColorDisabled: Qt.alpha(sideBarTabButtonContentItemColor, 0.3)
    sideBarTabButtonContentItemColorCheckedDisabled: Qt.alpha(sideBarTabButtonContentItemColor, 0.3)

    // SideBarTabButtonBackground
    sideBarTabButtonBackgroundColorColor: "transparent"
    sideBarTabButtonBackgroundColorHovered: Qt.alpha(main_color_1, 0.03)
    sideBarTabButtonBackgroundColorPressed: Qt.alpha(main_color_2, 0.15)
    sideBarTabButtonBackgroundColorDisabled: "transparent"
    sideBarTabButtonBackgroundColorChecked: "transparent"
    sideBarTabButtonBackgroundColorCheckedHovered: Qt.alpha(main_color_1, 0.03)
    sideBarTabButtonBackgroundColorCheckedPressed: Qt.alpha(main_color_2, 0.15)
    sideBarTabButtonBackgroundColorCheckedDisabled: "transparent"
    sideBarTabButtonBackgroundRectangleColor: "transparent"
    sideBarTabButtonBackgroundRectangleColorHovered: "transparent"
    sideBarTabButtonBackgroundRectangleColorPressed: "transparent"
    sideBarTabButtonBackgroundRectangleColorDisabled: "transparent"
    sideBarTabButtonBackgroundRectangleColorChecked: "transparent"
    sideBarTabButtonBackgroundRectangleColorCheckedHovered: "transparent"
    sideBarTabButtonBackgroundRectangleColorCheckedPressed: "transparent"
    sideBarTabButtonBackgroundRectangleColorCheckedDisabled: "transparent"

    // SideBarTabButtonHighlight
    sideBarTabButtonHighlightColor: datagrid_name_color
    sideBarTabButtonHighlightRectangleColor: primary_color

    // TimePickerDialog
    timePickerDialogOverlayModalRectangleColor: main_color_3
    timePickerDialogHeaderRectangleColor: primary_color
    timePickerDialogCustomTimeBackgroundColor: Qt.alpha(color_60, 1.0)
    timePickerDialogButtonAMContentItemColor: font_main_color_1
    timePickerDialogButtonPMContentItemColor: font_main_color_1
    timePickerDialogButtonsBoxBackgroundColor: main_color_3

    // CardsRepeater2
    cardsRepeaterSelectMaskColor: color_50

    // AvatarView
    avatarViewBackgroundColor_1: color_49
    avatarViewBackgroundColor_2: color_48
    avatarViewBackgroundColor_3: color_47
    avatarViewBackgroundColor_4: color_46
    avatarViewBackgroundColor_5: color_45
    avatarViewBackgroundColor_6: color_44
    avatarViewBackgroundColor_7: color_43
    avatarViewBackgroundColor_8: color_42
    avatarViewBackgroundColor_9: color_41
    avatarViewBackgroundColor_10: color_40
    avatarViewBackgroundColor_11: color_39
    avatarViewBackgroundColor_12: color_38
    avatarViewBackgroundColor_13: color_37
    avatarViewBackgroundColor_14: color_36
    avatarViewDefaultItemTextColor: font_main_color_1
    avatarViewBorderColor: color_77
    avatarViewBorderGradient: lobbyUserInfoAvatarBorderGradient

    // ChatHeader
    chatHeaderBackgroundColor: color_23
    chatHeaderButtonIconColor: font_main_color_1
    chatHeaderButtonIconColorHovered: chatHeaderButtonIconColor
    chatHeaderButtonIconColorPressed: chatHeaderButtonIconColor
    chatHeaderButtonIconColorActiveFocus: chatHeaderButtonIconColor
    chatHeaderButtonIconColorDisabled: chatHeaderButtonIconColor
    chatHeaderContentItemColor: font_main_color_1
    chatHeaderContentItemColorHovered: chatHeaderContentItemColor
    chatHeaderContentItemColorPressed: chatHeaderContentItemColor
    chatHeaderContentItemColorActiveFocus: chatHeaderContentItemColor
    chatHeaderContentItemColorDisabled: chatHeaderContentItemColor

    // TournamentsDelegate
    tournamentsDelegatePlayersTextColor: font_main_color_1
    tournamentsDelegatePrizeTextColor: color_24
    tournamentsDelegateGameTypeTextBackgroundRectangleColor: main_color_3

    // TournamentLobbyButtonsBox
    tournamentLobbyButtonsBoxBackgroundColor: bg_color

    // SmartFoldButton
    smartFoldButtonBackgroundColor: color_60
    smartFoldButtonBackgroundColorChecked: color_120

    // PopoverHeader
    popoverHeaderTitleColor: font_main_color_1
    popoverHeaderBackgroundPaddedRectangleColor: tabs1_color
    popoverHeaderBackgroundTopRectangleColor: hover_style
    popoverHeaderBackgroundBottomRectangleColor: hover_style

    // BaseHandsListDelegate
    baseHandsListDelegateGameLabelColor: Qt.alpha(font_main_color_1, 0.7)
    baseHandsListDelegateHandIdColor: Qt.alpha(font_main_color_1, 0.5)
    baseHandsListDelegateCombinationColor: font_main_color_1
    baseHandsListDelegateDateAndTimeColor: font_main_color_1
    baseHandsListDelegateResultColor: font_main_color_1
    baseHandsListDelegatePositiveResultIndicatorColor: text_color_4
    baseHandsListDelegateNegativeResultIndicatorColor: text_color_2

    // MyGamesTotalHeaderItem
    myGamesTotalHeaderItemBackgroundColor: datagrid_row_normal_color

    // InsufficientFundsRow
    insufficientFundsRowTitleTextColor: color_27

    // TimePickerClockFace
    timePickerClockFaceClockFaceColor: tabs1_color
    timePickerClockFaceCenterClockFaceColor: primary_color

    // TimePickerMinuteNeedle
    timePickerMinuteNeedleLineColor: primary_color
    timePickerMinuteNeedleSelectorColor: primary_color

    // TimePickerHourNeedle
    timePickerHourNeedleLineColor: primary_color
    timePickerHourNeedleSelectorColor: primary_color

    // TimePicker
    timePickerHeaderLabel: font_main_color_1

    // TablesAdditionsDelegate
    tablesAdditionsDelegateTopTextColor: font_main_color_1
    tablesAdditionsDelegateBottomTextColor: text_color_1
    tablesAdditionsDelegateTimeTextColor: Qt.alpha(font_main_color_1, 0.7)
    tablesAdditionsDelegateBackgroundColor: main_color_3
    tablesAdditionsDelegateBackgroundBorderColor: main_color_3
    tablesAdditionsDelegateBackgroundBorderColorSelected: link_text_color

    // TablesAdditionsButton
    tablesAdditionsButtonLabelColor: font_main_color_1

    // TableMainToolBar
    tableMainToolBarBackgroundColor: black

    // InternalPushNotificationItem
    internalPushNotificationItemTitleColor: black
    internalPushNotificationItemTextColor: black
    internalPushNotificationItemBackgroundColor: Qt.alpha(main_color_1, 0.95)

    // DragDrawer
    dragDrawerBackgroundColor: black
    dragDrawerBackgroundBorderColor: hover_style

    // DragDrawerHandle
    dragDrawerHandleColor: main_color_3
    dragDrawerHandleBorderColor: main_color_3

    // FastMessages
    fastMessagesButtonBackgroundColor: tabs_main_color

    // FiltersCollapsedItem
    filtersCollapsedItemHeaderTitleColor: font_main_color_1
    filtersCollapsedItemHeaderBackgroundColor: bg_color

    // ResponsibleGamingLabel
    responsibleGamingLabelTextColor: color_27

    // RectangularProgressBar
    rectangularProgressBarContentItemTextColor: font_main_color_1
    rectangularProgressBarBackgroundColor: bg_color
    rectangularProgressBarBackgroundBorderColor: popup_color
    rectangularProgressBarStrokeStyleColor: primary_color
    rectangularProgressBarShadowColor: primary_color
    rectangularProgressBarFractionTextLineColor: main_color_1
    rectangularProgressBarFractionTextNumeratorTextColor: font_main_color_1
    rectangularProgressBarFractionTextDenominatorTextColor: font_main_color_1

    // FractionText
    fractionTextLineColor: main_color_1
    fractionTextNumeratorTextColor: font_main_color_1
    fractionTextDenominatorTextColor: font_main_color_1

    // SquidResultsDelegate
    squidResultsDelegateBackgroundColor: table_panels_color
    squidResultsDelegateClientBackgroundColor: Qt.alpha(primary_color, 0.15)
    squidResultsDelegateBackgroundBorderColor: Qt.alpha(font_main_color_1, 0.3)
    squidResultsDelegateClienBackgroundBorderColor: primary_color
    squidResultsDelegateEntryFeeTextPositiveColor: font_main_color_1
    squidResultsDelegateEntryFeeTextNegativeColor: text_color_2

    // NumPadDigitButton
    numPadDigitButtonBackgroundColor: hover_style
    numPadDigitButtonBackgroundColorHovered: hover_style
    numPadDigitButtonBackgroundColorPressed: pressed_style
    numPadDigitButtonBackgroundColorDisabled: hover_style
    numPadDigitButtonContentItemColor: font_main_color_1
    numPadDigitButtonContentItemColorHovered: font_main_color_1
    numPadDigitButtonContentItemColorPressed: font_main_color_1
    numPadDigitButtonContentItemColorDisabled: font_main_color_1
    numPadDigitButtonContentItemColorActiveFocus: font_main_color_1

    // NumPadTextButton
    numPadTextButtonContentItemColor: Qt.alpha(font_main_color_1, 0.5)
    numPadTextButtonContentItemColorHovered: Qt.alpha(font_main_color_1, 0.5)
    numPadTextButtonContentItemColorPressed: Qt.alpha(font_main_color_1, 0.5)
    numPadTextButtonContentItemColorDisabled: Qt.alpha(font_main_color_1, 0.5)
    numPadTextButtonContentItemColorActiveFocus: Qt.alpha(font_main_color_1, 0.5)

    // NumPadViewPinDelegate
    numPadViewPinDelegateIndicatorColorDefault: main_color_3
    numPadViewPinDelegateIndicatorBorderColorDefault: main_color_1
    numPadViewPinDelegateIndicatorColorEnteredMode: main_color_1
    numPadViewPinDelegateIndicatorBorderColorEnteredMode: main_color_3
    numPadViewPinDelegateIndicatorColorErrorMode: color_29
    numPadViewPinDelegateIndicatorBorderColorErrorMode: main_color_3

    // NumpadView
    numpadViewErrorTextColor: color_29

    // Forms: AbounInfoBlockHeader
    aboutInfoBlockHeaderTitleTextColor: font_main_color_1
    aboutInfoBlockHeaderTitleLinesColor: Qt.alpha(aboutInfoBlockHeaderTitleTextColor, 0.15)

    // About
    aboutVersionLabelTextColor: font_main_color_1
    aboutCopyrightsTextColor: color_51
    aboutCopyrightsLinkColor: color_51
    aboutHelpFeedbackTextColor: font_main_color_1
    aboutHelpFeedbackEmailLinkColor: link_text_color
    aboutHelpFeedbackSupportChatLinkColor: font_main_color_1
    aboutHelpFeedbackSuggestFeatureLinkColor: font_main_color_1
    aboutCertificatesTextColor: color_51
    aboutCertificatesAnimationEmojiLinkColor: color_51
    aboutFollowUsWebSiteLinkColor: link_text_color

    // Login
    loginLinkColor: link_text_color

    // LoginButtonGoogle
    loginButtonGoogleBackgroundColor: text_color_2
    loginButtonGoogleBackgroundColorDisabled: Qt.alpha(text_color_2, 0.3)

    // LoginButtonFacebook
    loginButtonFacebookBackgroundColor: color_2
    loginButtonFacebookBackgroundColorDisabled: Qt.alpha(color_2, 0.3)

    // LoginButtonsGap
    loginButtonsGapTextColor: font_main_color_1

    // LoginButtonsGapStripe
    loginButtonsGapStripeGradientStop1: main_color_3
    loginButtonsGapStripeGradientStop2: main_color_1

    // MenuItemDelegate
    menuItemDelegateTextColor: font_main_color_1
    menuItemDelegateTextColorDisabled: Qt.alpha(font_main_color_1, 0.3)
    menuItemDelegateTextColorPressed: Qt.alpha(font_main_color_1, 0.5)
    menuItemDelegateTextColorHovered: font_main_color_1
    menuItemDelegateTextColorSelected: link_text_color

    // MainMenuDelegate
    mainMenuDelegateTextColorSelected: text_color_1

    // MyTablesListDelegate
    myTablesListDelegateContentItemText1Color: font_main_color_1
    myTablesListDelegateBackgroundRectangleColor: hover_style

    // HomeHeaderTopBar
    homeHeaderTopBarBackgroundColor: color_9

    // HomeHeaderBottomBar
    homeHeaderBottomBarBackgroundColor: main_color_3
    homeHeaderBottomBarLoginButtonContentItemColor: font_main_color_1
    homeHeaderBottomBarLoginButtonContentItemColorHovered: homeHeaderBottomBarLoginButtonContentItemColor
    homeHeaderBottomBarLoginButtonContentItemColorPressed: Qt.alpha(homeHeaderBottomBarLoginButtonContentItemColor, 0.5)
    homeHeaderBottomBarLoginButtonContentItemColorActiveFocus: homeHeaderBottomBarLoginButtonContentItemColor
    homeHeaderBottomBarLoginButtonContentItemColorDisabled: homeHeaderBottomBarLoginButtonContentItemColor
    homeHeaderBottomBarLoginButtonBackgroundColor: color_22
    homeHeaderBottomBarLoginButtonBackgroundColorHovered: homeHeaderBottomBarLoginButtonBackgroundColor
    homeHeaderBottomBarLoginButtonBackgroundColorPressed: homeHeaderBottomBarLoginButtonBackgroundColor
    homeHeaderBottomBarLoginButtonBackgroundColorDisabled: Qt.alpha(homeHeaderBottomBarLoginButtonBackgroundColor, 0.3)
    homeHeaderBottomBarSignUpButtonContentItemColor: font_main_color_1
    homeHeaderBottomBarSignUpButtonContentItemColorHovered: homeHeaderBottomBarSignUpButtonContentItemColor
    homeHeaderBottomBarSignUpButtonContentItemColorPressed: Qt.alpha(homeHeaderBottomBarSignUpButtonContentItemColor, 0.5)
    homeHeaderBottomBarSignUpButtonContentItemColorActiveFocus: homeHeaderBottomBarSignUpButtonContentItemColor
    homeHeaderBottomBarSignUpButtonContentItemColorDisabled: homeHeaderBottomBarSignUpButtonContentItemColor
    homeHeaderBottomBarSignUpButtonBackgroundColor: primary_color
    homeHeaderBottomBarSignUpButtonBackgroundColorHovered: homeHeaderBottomBarSignUpButtonBackgroundColor
    homeHeaderBottomBarSignUpButtonBackgroundColorPressed: homeHeaderBottomBarSignUpButtonBackgroundColor
    homeHeaderBottomBarSignUpButtonBackgroundColorDisabled: homeHeaderBottomBarSignUpButtonBackgroundColor

    // HomeForm
    homeFormBackgroundColor: Qt.alpha(main_color_2, 0.9)
    homeFormHeaderContainerBackgroundColor: bg_color
    homeFormHeaderRectangleBackgroundColor: Qt.alpha(main_color_2, 0.3)
    homeFormBackgroundRadialGradientColor: Qt.alpha(color_88, 0.2)

    // HomeChatButton
    homeChatButtonBackgroundColor: color_18
    background1GradientColor: Qt.alpha(color_87, 0.6)
    homeChatButtonTextColor: Qt.alpha(font_main_color_1, 0.7)
    homeChatButtonTextColorDisabled: Qt.alpha(font_main_color_1, 0.4)

    // GamesList
    gamesListBackgroundColor: bg_color
    gamesListTitleColor: font_main_color_1
    gamesListIfnoTitleColor: Qt.alpha(font_main_color_1, 0.7)
    gamesListIfnoValueColor: font_main_color_1

    // BaseFilterBarPane
    baseFilterBarPaneBackgroundColor: bg_color

    // CashGamesList
    cashGamesListColor: bg_color
    cashGamesListContainerColor: bg_color
    cashGamesListBacgroundColor: datagrid_row_normal_color
    cashGamesListBacgroundOpenedTableColor: datagrid_row_selected_color
    cashGamesListBacgroundRippleColor: hover_style
    cashGamesListGameTypeLabelColor: font_main_color_1
    cashGamesListGameTypeTagColor: font_main_color_1
    cashGamesListTableNameColor: font_main_color_1
    cashGamesListTableInfoColor: font_main_color_1

    // SpinsList
    spinsListLabelValueTextColor: text_color_1

    // SpinsListDelegate
    spinsDelegateBuyInEntryFeeColor: font_main_color_2
    spinsDelegateTextPrizeColor: color_64
    spinsDelegatetextMaxPrizeColor: font_main_color_2

    // TournamentResultWithPrizeForm
    tournamentResultWithPrizeInfoLabelTextColor: Qt.alpha(font_main_color_1, 0.5)

    // TournamentResultWithPrizeBackgroundColor
    tournamentResultWithPrizeBackgroundColor: bg_color

    // TournamentResultWithoutPrizeBackgroundColor
    tournamentResultWithoutPrizeBackgroundColor: bg_color

    // TournamentResultTitle
    tournamentResultWithPrizeTitleColor: font_main_color_1
    tournamentResultWithoutPrizeTitleColor: text_color_1

    // TournamentResultPlayerPlaceText
    tournamentResultPlayerPlaceText1Place1Color: color_12
    tournamentResultPlayerPlaceText2Place1Color: color_12
    tournamentResultPlayerPlaceText1Place2Color: color_13
    tournamentResultPlayerPlaceText2Place2Color: color_13
    tournamentResultPlayerPlaceText1Place3Color: color_14
    tournamentResultPlayerPlaceText2Place3Color: color_14
    tournamentResultPlayerPlaceText1Color: color_12
    tournamentResultPlayerPlaceText2Color: color_12

    // TournamentResultPrizeText
    tournamentResultPrizeText1Color: font_main_color_1
    tournamentResultPrizeText2Color: font_main_color_1

    // TournamentResultText
    tournamentResultTextColor: font_main_color_1

    // TournamentStatusTab
    tournamentStatusShortInfoBackgroundColor: datagrid_row_normal_color
    tournamentStatusShortInfoBorderColor: datagrid_row_normal_color
    tournamentStatusBarBackgroundColor: datagrid_row_normal_color
    tournamentStatusBorderColor: datagrid_row_normal_color

    // TournamentPrizeTab
    tournamentPrizeTabTitleTextColor: Qt.alpha(font_main_color_1, 0.7)
    tournamentPrizeTabValueTextColor: text_color_1
    tournamentPrizeTabValueCustomTextColor: font_main_color_1
    tournamentPrizeTabValueCustomPercentsTextColor: Qt.alpha(font_main_color_1, 0.5)
    tournamentPrizeTabPlaceBackgroundColor: tabs_main_color
    tournamentPrizeTabToolTipNameTextColor: color_55
    tournamentPrizeTabToolTipValueTextColor: text_color_2dark
    tournamentPrizeTabFirstPlaceGradientStartColor: Qt.alpha(color_54, 0.15)
    tournamentPrizeTabFirstPlaceGradientIntermediateColor: Qt.alpha(color_54, 0.15)
    tournamentPrizeTabFirstPlaceGradientEndColor: Qt.alpha(color_54, 0.0)
    tournamentPrizeTabSecondPlaceGradientStartColor: Qt.alpha(color_53, 0.15)
    tournamentPrizeTabSecondPlaceGradientIntermediateColor: Qt.alpha(color_53, 0.15)
    tournamentPrizeTabSecondPlaceGradientEndColor: Qt.alpha(color_53, 0.0)
    tournamentPrizeTabThirdPlaceGradientStartColor: Qt.alpha(color_52, 0.15)
    tournamentPrizeTabThirdPlaceGradientIntermediateColor: Qt.alpha(color_52, 0.15)
    tournamentPrizeTabThirdPlaceGradientEndColor: Qt.alpha(color_52, 0.0)

    // FiltersPanel
    filtersPanelBackgroundColor: bg_color
    filtersPanelSeparatorColor: hover_style

    // BuyIn
    buyInFormRadioButtonsContentItemColor: font_main_color_1
    buyInInfoLabelTitleColor: color_27
    buyInInfoLabelValueColor: font_main_color_1
    buyInBackgroundColor: bg_color

    // BuyInInfo
    buyInInfoRealPartTextColor: font_main_color_1
    buyInInfoPlayPartTextColor: text_color_1
    buyInInfoBalancesInfoBackgroundColor: color_89
    buyInInfoLabelDimColor: color_27
    buyInInfoBalancesLabelTitleColor: Qt.alpha(font_main_color_1, 0.7)
    buyInInfoBalancesLabelBonusValueColor: text_color_1
    buyInInfoBalancesLabelRealValueColor: buyInInfoLabelValueColor

    // ReturnMoney
    returnMoneyInfoLabelTitleColor: color_27
    returnMoneyInfoLabelValueColor: font_main_color_1
    returnMoneyBackgroundColor: bg_color

    // MyGamesMyStatisticsListDelegate
    myGamesMyStatisticsListDelegateNameColor: font_main_color_1
    myGamesMyStatisticsListDelegateOptimalMeaningColor: Qt.alpha(font_main_color_1, 0.5)
    myGamesMyStatisticsListDelegateMeaningIndicatorColor: font_main_color_2
    myGamesMyStatisticsListDelegateIndicatorColorOptimal: link_text_color
    myGamesMyStatisticsListDelegateIndicatorColorNotOptimal: text_color_2
    myGamesMyStatisticsListDelegateBarColor: hover_style
    myGamesMyStatisticsListDelegateBarMeaningColor: link_text_color

    // MyGamesBaseHandsListDelegate
    myGamesBaseHandsListDelegateGameLabelColor: Qt.alpha(font_main_color_1, 0.7)
    myGamesBaseHandsListDelegateHandIDColor: Qt.alpha(font_main_color_1, 0.7)
    myGamesBaseHandsListDelegateDateAndTimeColor: font_main_color_1
    myGamesBaseHandsListDelegateResultColor: font_main_color_1

    // MyGamesTournamentsDetailsForm
    myGamesTournamentsDetailsFormDetailLabel: Qt.alpha(font_main_color_1, 0.5)
    myGamesTournamentsDetailsFormDetailValue: font_main_color_1

    // ActionTableMenuItem
    actionTableMenuItemButtonAddMoney: tertiary_color

    // MyTablesPanel
    myTablesPanelSeparatorColor: hover_style
    myTablesPanelTongueColor: pressed_style
    myTablesPanelStubColor: tabs1_color
    myTablesPanelBackgroundDelegateColor: tabs1_color
    myTablesPanelBackgroundDrawerColor: tabs1_color

    // MyTablesForm
    myTablesFormBackgroundColor: bg_color

    // InfoTableMenuForm
    infoTableMenuFormBackgroundColor: table_panels_color
    infoTableMenuFormTabBarBackgroundColor: tabBarBackgroundColor

    // TableInfoItemsRepeater
    tableInfoItemCaptionTextColor: Qt.alpha(font_main_color_1, 0.7)
    tableInfoItemValueTextColor: font_main_color_1

    // TableReplaySpeedSelection
    speedButtonBackgroundColor: main_color_3
    speedButtonBackgroundColorChecked: primary_color

    // TournamentLobby
    tournamentLobbyPanelBackgroundColor: popup_color
    tournamentTableViewDelegateBackgroundColor: datagrid_row_normal_color
    tournamentTableViewHighlightedDelegateBackgroundColor: Qt.alpha(primary_color, 0.15)
    tournamentTableViewHighlightedDelegateBackgroundBorderColor: primary_color
    tournamentLobbyPlayersButtonBackgroundColor: datagrid_row_normal_color
    tournamentLobbyPlayersButtonContentColor: link_text_color
    tournamentLobbyPlayersButtonContentColorPressed: Qt.alpha(link_text_color, 0.5)
    tournamentLobbyButtonsBoxButtonUnregTextColor: Qt.alpha(font_main_color_1, 0.7)
    tournamentLobbyPrizeInfoNameColumnTextColor: Qt.alpha(font_main_color_1, 0.7)
    tournamentLobbyPrizeInfoValueColumnTextColor: font_main_color_1
    tournamentLobbyStatusTextColor: font_main_color_1
    tournamentLobbyDelegateBackgroundSeparatorColor: color_89

    // TableAnnouncements
    tableAnnouncementsMessageTextColor: font_main_color_1

    // RunItTwice
    runItTwiceOutsTextLabelColor: font_main_color_1
    runItTwiceOutsTextValueColor: color_21
    runItTwiceTimeoutTextLabelColor: font_main_color_1
    runItTwiceTimeoutTextValueColor: color_21
    runItTwiceDeskCardsLabelColor: font_main_color_1
    runItTwicePotTextLabelColor: font_main_color_1
    runItTwicePotTextValueColor: color_21
    runItTwiceClientHeaderLabelColor: link_text_color
    runItTwiceClientNameLabelColor: font_main_color_1
    runItTwiceClientChanceColor: Qt.alpha(font_main_color_1, 0.7)
    runItTwiceEnemyHeaderLabelColor: text_color_2
    runItTwiceEnemyNameLabelColor: font_main_color_1
    runItTwiceEnemyChanceLabelColor: Qt.alpha(font_main_color_1, 0.7)
    runItTwiceEachWinGetOfPotTextLabelColor: font_main_color_1
    runItTwiceBgFormColor: color_89
    runItTwicePaneBackgroundColor: bg_color

    // All-In Insurance
    insuranceMainPotTextLabelColor: font_main_color_1
    insuranceMainPotTextValueColor: color_21
    insuranceInvestmentTextLabelColor: font_main_color_1
    insuranceInvestmentTextValueColor: color_21
    insuranceDeskCardsLabelColor: font_main_color_1
    insuranceYourHeaderTextLabelColor: link_text_color
    insuranceYourNameTextLabelColor: link_text_color
    insuranceYourChanceLabelColor: font_main_color_1
    insuranceYourChanceBackgroundColor: main_color_3
    insuranceClientHeaderTextLabelColor: text_color_2
    insuranceClientNameTextLabelColor: text_color_2
    insuranceClientChanceTextLabelColor: font_main_color_1
    insuranceClientChanceBackgroundColor: main_color_3
    insuranceDeskCardsBackgroundColor: color_89
    insuranceOutsOddsLabelBackgroundColor: popup_color
    insuranceTimerBackgroundColor: popup_color
    insuranceTimerArcColor: text_color_1
    insuranceTimerFillColor: color_64
    insuranceTimerArcBackgroundColor: hover_style
    insuranceTimerFormBarGradientColor1: color_86
    insuranceTimerFormBarGradientColor2: color_85
    insuranceTimerFormBarGradientColor3: color_84
    insuranceYourHandSeparatorColor: hover_style

    // Responsible Gaming
    responsibleGamingTextColor: font_main_color_1
    responsibleGamingTextWithValuesColor: text_color_1
    responsibleGamingLabelBackgroundColor: "transparent"
    responsibleGamingContainerTitleTextColor: Qt.alpha(font_main_color_1, 0.7)

    // ResponsibleGamingCurrenciesComboBox
    responsibleGamingCurrenciesComboBoxBackgroundColor: main_color_3
    responsibleGamingCurrenciesComboBoxBackgroundColorHovered: main_color_3
    responsibleGamingCurrenciesComboBoxBackgroundColorActiveFocus: pressed_style
    responsibleGamingCurrenciesComboBoxBackgroundColorDisabled: main_color_3
    responsibleGamingCurrenciesComboBoxContentItemColor: font_main_color_1
    responsibleGamingCurrenciesComboBoxContentItemColorHovered: font_main_color_1
    responsibleGamingCurrenciesComboBoxContentItemColorActiveFocus: font_main_color_1
    responsibleGamingCurrenciesComboBoxContentItemColorDisabled: Qt.alpha(font_main_color_1, 0.3)

    // SelectGameToReplay
    selectGameToReplayBacgroundColor: Qt.alpha(color_83, 0.0)

    // Chat
    chatMessageBackgroundColor: color_23

    // ReturnMoneyButton
    returnMoneyBackgroundRadialGradientColor: main_color_1
    returnMoneyBackgroundGradientColor1: color_82
    returnMoneyBackgroundGradientColor2: color_81

    // Tournament Registration
    tournamentRegistrationIdInfoTextColor: font_main_color_1
    tournamentRegistrationInfoTextColor: Qt.alpha(font_main_color_1, 0.5)
    tournamentRegistrationChargedCostTextColor: text_color_1
    tournamentRegistrationChargedTitleTextColor: color_27
    tournamentRegistrationChargedValueTextColor: font_main_color_1
    tournamentRegistrationBuyInBonusPartTextColor: text_color_1

    // TournamentRegistrationInfoDelegate
    tournamentRegistrationInfoDelegateBaseInfoRowTitleColor: color_27
    tournamentRegistrationInfoDelegateBaseInfoRowValueColor: font_main_color_1
    tournamentRegistrationInfoDelegateSubInfoRowTitleColor: color_27
    tournamentRegistrationInfoDelegateSubInfoRowValueColor: font_main_color_1
    tournamentRegistrationInfoDelegateSubInfoItemsBackgroundColor: color_89

    // PlayerTableMenu
    playerTableMenuHeaderColor: color_23

    // SeatMenuPanel
    seatMenuPanelButtonContentColor: Qt.alpha(font_main_color_1, 0.7)

    // SeatMenuDialog
    seatMenuDialogBackgroundColor: table_panels_color

    // ThrowableObjectsPopup
    throwableObjectsPopupBackgroundColor: Qt.alpha(color_23, 0.9)
    throwableObjectsPopupBackgroundBorderColor: Qt.alpha(main_color_1, 0.1)
    throwableObjectsPopupOverlayModalRectangleColor: main_color_3
    throwableObjectsPopupOverlayModelessRectangleColor: main_color_3
    throwableObjectsPopupInionImageEffectColor: main_color_1
    throwableObjectsPopupLeftButtonEffectColor: Qt.alpha(main_color_1, 0.25)
    throwableObjectsPopupRightButtonEffectColor: Qt.alpha(main_color_1, 0.25)

    // MyGamesTournamentsListDelegate
    myGamesTournamentsListDelegateNameColor: text_color_1

    // TournamentAddonRebuyToolTip
    rebuyAddonLabelColor: font_main_color_2
    rebuyAddonValueColor: font_main_color_2

    // LobbyPageSelector
    lobbyPageSelectorBackgroundGradientColor1: color_80
    lobbyPageSelectorBackgroundGradientColor2: color_79
    lobbyPageSelectorSourceRectangleColor: color_79

    // DesktopSettingsInitialItem
    settingsInitialItemTabButtonBackground: popup_color

    // FormContainer
    formContainerBackgroundColor: color_89

    // TournamentLobbyHeaderBar
    tournamentLobbyHeaderBackgroundColor: datagrid_row_normal_color

    // TournamentInfo
    tournamentInfoBackgroundColor: popup_color

    // PanelPageTableThemesForm
    tableThemesDelegateBackgroundColor: datagrid_name_color

    // PanelPageChatSettingsForm
    panelPageChatSettingsForPopupBackgroundColor: tabs_main_color

    // LobbyFooter
    lobbyFooterBackgroundColor: color_78
    lobbyFooterSocialPanelBackgroundColor: popup_color
    lobbyFooterSocialPanelBackgroundBorderColor: popup_color
    lobbyFooterLangComboBackgroundColor: popup_color
    lobbyFooterLangComboBackgroundBorderColor: popup_color
    lobbyFooterVersionTextColor: textColor

    // LobbyFooterButton
    lobbyFooterButtonBackgroundColor: popup_color
    lobbyFooterButtonBackgroundDisabledColor: lobbyFooterButtonBackgroundColor

    // LobbyUserInfo
    lobbyUserInfoAvatarBorderColor: color_77
    lobbyUserInfoAvatarBorderGradient: Gradient {
        orientation: Gradient.Vertical
        GradientStop { position: 0.36; color: color_77 }
        GradientStop { position: 0.67; color: color_67 }
    }

    // PokerLobbySpinsView
    pokerLobbySpinsViewSliderBackgroundColor: pressed_style

    // PreferencesDialog
    preferencesDialogOverlayRectangleColor: Qt.alpha(main_color_2, 0.5)

    // PreferencesForm
    preferencesFormBackgroundColor: popup_color

    // HandsListForReplayDialog
    handsListForReplayDialogOverlayRectangleColor: Qt.alpha(main_color_2, 0.5)

    // TableArrangementsItemDelegate
    tableArrangementsItemBackgroundColor: main_color_3
    tableArrangementsItemBackgroundColorHovered: hover_style
    tableArrangementsItemBackgroundColorPressed: pressed_style
    tableArrangementsItemTextColor: font_main_color_1

    // TableArrangementsItemButton
    tableArrangementsItemButtonBackgroundColor: main_color_3
    tableArrangementsItemButtonBackgroundColorHovered: main_color_3
    tableArrangementsItemButtonBackgroundColorPressed: pressed_style
    tableArrangementsItemButtonBackgroundColorDisabled: main_color_3

    // TournamentDetailsListDelegate
    tournamentDetailsListDelegateNameTextColor: Qt.alpha(font_main_color_1, 0.7)
    tournamentDetailsListDelegateValueTextColor: font_main_color_1

    // short TournamentDetailsListDelegate
    shortTournamentDetailsListDelegateTitleTextColor: font_main_color_1
    shortTournamentDetailsListDelegateSubTitleTextColor: Qt.alpha(font_main_color_1, 0.7)
    shortTournamentDetailsListDelegateValueTextColor: Qt.alpha(font_main_color_1, 0.7)

    // TournamentDetailsPane
    tournamentDetailsPaneBackgroundColor: datagrid_row_normal_color
    tournamentDetailsPaneTimeInfoBackgroundColor: datagrid_name_color
    tournamentDetailsPaneTimeInfoBackgroundBorderColor: color_76
    tournamentDetailsPaneTimeInfoRegisteringTextColor: link_text_color
    tournamentDetailsPaneTimeInfoAnnouncedTextColor: text_color_1
    tournamentDetailsPaneTimeInfoRunningTextColor: text_color_3
    tournamentDetailsPaneTimeInfoFinishedTextColor: color_51
    tournamentDetailsPaneNameLabelTextColor: font_main_color_1
    tournamentDetailsPaneTypeLabelTextColor: font_main_color_1
    tournamentDetailsPanePrizePoolTextColor: text_color_1
    tournamentDetailsPaneInfoRowTextColor: font_main_color_1
    tournamentDetailsPaneInfoRowTextLabelColor: Qt.alpha(font_main_color_1, 0.7)

    // ActionTableMenuFormTemplate
    actionTableMenuFormHeaderColor: color_23

    // LobbyForm
    lobbyFormBackgroundColor: color_9

    // MyGamesLobbyPage
    myGamesLobbyPageBackgroundColor: tabs_main_color

    // PokerLobbyMainView
    pokerLobbyMainViewBackgroundColor: tabs_main_color

    // PokerLobbyCashTablePlayersViewStructure
    cashColumnHeaderTextColor: link_text_color

    // RangeFiltersCollapsedItem
    rangeFiltersCollapsedItemDashColor: main_color_1

    // TournamentLobbyCollapsingItem
    tournamentLobbyCollapsingItemHeaderBackgroundColor: datagrid_name_color
    tournamentLobbyCollapsingItemTitleTextColor: font_main_color_1

    // TournamentLobbyLevelDetailsPane
    tournamentLobbyLevelDetailsPaneDelegateTitleTextColor: Qt.alpha(font_main_color_1, 0.7)
    tournamentLobbyLevelDetailsPaneDelegateValueTextColor: text_color_3
    tournamentLobbyLevelDetailsPaneSeparatorColor: popup_color

    // TournamentLobbyCompletedDetailsPane
    tournamentLobbyDetailsWinnerInfoBackgroundColor: datagrid_name_color
    tournamentLobbyDetailsWinnerInfoSeparatorColor: color_24
    tournamentLobbyDetailsWinnerInfoPrizeTextColor: text_color_1
    tournamentLobbyDetailsDelegateTitleTextColor: Qt.alpha(font_main_color_1, 0.7)

    // RatesSliderInitialItem
    ratesSliderPreFlopLabelColor: font_main_color_1
    ratesSliderPostFlopLabelColor: font_main_color_1
    ratesSliderIncreaseStepLabelColor: font_main_color_1

    // PlayerSelectColorTableMenu
    playerSelectColorTableMenuPlayerNotesTextAreaColor: main_color_2
    playerSelectColorTableMenuPlayerNotesTextAreaBackgroundColor: color_66
    playerSelectColorTableMenuPlayerNotesTextAreaBackgroundGradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0.8; color: main_color_3 }
        GradientStop { position: 1.0; color: (pokerGlobalsModel && pokerGlobalsModel.uiIdiomIsDesktop) ? color_65 : font_main_color_2 }
    }

    // PlayerUserInfoTableMenuForm
    playerUserInfoTableMenuFormColorLabel: main_color_3
    playerUserInfoTableMenuFormHideAvatarButtonBackgroundColorCheked: secondary_color
    playerUserInfoTableMenuFormHideAvatarButtonBackgroundColorUncheked: primary_color
    playerUserInfoTableMenuFormHideAvatarButtonBackgroundColorDisabledChecked: Qt.alpha(secondary_color, 0.7)
    playerUserInfoTableMenuFormHideAvatarButtonBackgroundColorDisabledUnchecked: Qt.alpha(primary_color, 0.7)
    playerUserInfoTableMenuFormNickNameTextColor: font_main_color_1
    playerUserInfoTableMenuFormStackTextColor: font_main_color_1

    // RummyGameResults
    rummyGameResultsHeaderBgColor: color_35
    rummyGameResultsWinnerColor: text_color_1
    rummyGameResultsFooterTopLineColor: main_color_1
    rummyGameResultsFooterTopLineGradient: Gradient {
        orientation: Gradient.Vertical
        GradientStop { position: 0.0; color: Qt.alpha("#000000", 0) }
        GradientStop { position: 1.0; color: Qt.alpha("#000000", 0.1) }
    }
    rummyGameResultsCellBackgroundRectangleColor: main_color_3
    rummyGameResultsCellBackgroundRectangleBorderIsWinnerColor: color_64
    rummyGameResultsCellBackgroundRectangleBorderNoWinnerColor: main_color_3

    // RummyScoreboardForm
    rummyScoreboardFormListHeaderRectUnscoreboardPanelColor: main_color_2
    rummyScoreboardFormCellBackgroundRectangleColor: color_64
    rummyScoreboardFormRoundNumberBackgroundRectangleColor: color_63
    rummyScoreboardFormStartLabelColor: main_color_1

    // TournamentLobbyAboutInfoDelegate
    tournamentLobbyAboutInfoDelegateTextColor: Qt.alpha(font_main_color_1, 0.7)
    tournamentLobbyAboutInfoDelegateValueColor: font_main_color_1
    tournamentLobbyAboutInfoDelegateToolTipTextColor: font_main_color_1
    tournamentLobbyAboutInfoDelegateToolTipDelegateLabelTextColor: font_main_color_2
    tournamentLobbyAboutInfoDelegateToolTipDelegateValueTextColor: color_15

    // TournamentLobbyPrizePoolDelegate
    tournamentLobbyPrizePoolDelegateGradientStartColor: Qt.alpha(color_62, 0.4)
    tournamentLobbyPrizePoolDelegateGradientIntermediateColor: Qt.alpha(color_62, 0.4)
    tournamentLobbyPrizePoolDelegateGradientEndColor: Qt.alpha(color_62, 0.0)
    tournamentLobbyPrizePoolDelegateTextColor: font_main_color_1
    tournamentLobbyPrizePoolDelegateSourceRectangleBackgeoundColor: main_color_2

    // PokerLobbyMainViewTabButton
    pokerLobbyMainViewTabButtonGradientStartColor: Qt.alpha(color_59, 0.4)
    pokerLobbyMainViewTabButtonGradientEndColor: Qt.alpha(color_58, 0.0)

    // PokerLobbyCashTableDetailsView
    pokerLobbyCashTableDetailsViewFormTitleBackgroundColor: tabs_main_color

    // PokerLobbySpinsTopWinnersView
    pokerLobbySpinsTopWinnersViewBackgroundColor: tabs_main_color

    // TablePreviewBasePanel
    tablePreviewBasePanelValueTextColor: font_main_color_1
    tablePreviewBasePanelBackgroundColor: table_panels_color

    // TournamentLobbyAbout
    tournamentLobbyAboutTypeImageBorderColor: Qt.alpha(color_24, 1.0)
    tournamentLobbyAboutTypeImageColor: main_color_3
    tournamentLobbyAboutBackgroundColor: color_89

    // TournamentLobbyFlights
    tournamentLobbyFlightsBackgroundColor: color_89

    // TournamentLobbyInfo
    tournamentLobbyInfoNameColor: font_main_color_1
    tournamentLobbyInfoValueColor: font_main_color_1
    tournamentLobbyInfoStatusRegisteringBackgroundColor: Qt.alpha(link_text_color, 1.0)
    tournamentLobbyInfoStatusAnnouncedBackgroundColor: Qt.alpha(text_color_1, 1.0)
    tournamentLobbyInfoStatusRunningBackgroundColor: Qt.alpha(color_57, 1.0)
    tournamentLobbyInfoStatusFinishedBackgroundColor: Qt.alpha(color_56, 1.0)
    tournamentLobbyInfoBackgroundColor: color_89

    // TournamentLobbyMainInformationContainer
    tournamentLobbyMainInformationContainerBackgroundColor: color_89
    tournamentLobbyMainInformationContainerTabBarColor: datagrid_name_color

    // TournamentLobbyPayouts
    tournamentLobbyPayoutsInfoNameColor: font_main_color_1
    tournamentLobbyPayoutsInfoValueColor: font_main_color_1
    tournamentLobbyPayoutsStatusRegisteringBackgroundColor: Qt.alpha(link_text_color, 1.0)
    tournamentLobbyPayoutsStatusAnnouncedBackgroundColor: Qt.alpha(text_color_1, 1.0)
    tournamentLobbyPayoutsStatusRunningBackgroundColor: Qt.alpha(color_57, 1.0)
    tournamentLobbyPayoutsStatusFinishedBackgroundColor: Qt.alpha(color_56, 1.0)
    tournamentLobbyPayoutsBackgroundColor: color_89
    tournamentLobbyPayoutsHeaderBackgroundRectangleColor: color_89
    tournamentLobbyPayoutsClueText: Qt.alpha(font_main_color_1, 0.7)
    tournamentLobbyPayoutsToolTipContentItemColor: main_color_2
    tournamentLobbyPayoutsPlacesPaidText: font_main_color_1
    tournamentLobbyPayoutsFuturePrizesPaneBackgroundColor: color_89
    tournamentLobbyPayoutsPlacePrizesPaneBackgroundColor: color_89

    // TournamentLobbyPlayersTablesContainer
    tournamentLobbyPlayersTablesContainerInfoNameColor: font_main_color_1
    tournamentLobbyPlayersTablesContainerInfoValueColor: font_main_color_1
    tournamentLobbyPlayersTablesContainerStatusRegisteringBackgroundColor: Qt.alpha(link_text_color, 1.0)
    tournamentLobbyPlayersTablesContainerStatusAnnouncedBackgroundColor: Qt.alpha(text_color_1, 1.0)
    tournamentLobbyPlayersTablesContainerStatusRunningBackgroundColor: Qt.alpha(color_57, 1.0)
    tournamentLobbyPlayersTablesContainerStatusFinishedBackgroundColor: Qt.alpha(color_56, 1.0)
    tournamentLobbyPlayersTablesContainerBackgroundColor: color_89
    tournamentLobbyPlayersTablesContainerPlayerAndTablesTabBar: datagrid_name_color

    // TournamentLobbyPrizePool
    tournamentLobbyPrizePoolTotalPrizeNameTextColor: Qt.alpha(font_main_color_1, 0.7)
    tournamentLobbyPrizePoolTotalPrizeValueNameColor: text_color_1
    tournamentLobbyPrizePoolGuaranteedNameTextColor: Qt.alpha(font_main_color_1, 0.7)
    tournamentLobbyPrizePoolGuaranteedValueNameColor: text_color_1
    tournamentLobbyPrizePoolInfoValueColor: font_main_color_1
    tournamentLobbyPrizePoolPrizeDetailsColor: font_main_color_1
    tournamentLobbyPrizePoolTotalPrizeToolTipNameColor: Qt.alpha(color_55, 0.7)
    tournamentLobbyPrizePoolTotalPrizeToolTipValueColor: color_15
    tournamentLobbyPrizePoolTotalPrizeToolTipValueCustomColor: color_55
    tournamentLobbyPrizePoolTournamentLobbyPlaceFirstGradientStartColor: Qt.alpha(color_54, 0.15)
    tournamentLobbyPrizePoolTournamentLobbyPlaceFirstGradientIntermediateColor: Qt.alpha(color_54, 0.15)
    tournamentLobbyPrizePoolTournamentLobbyPlaceFirstGradientEndColor: Qt.alpha(color_54, 0.0)
    tournamentLobbyPrizePoolTournamentLobbyPlaceSecondGradientStartColor: Qt.alpha(color_53, 0.15)
    tournamentLobbyPrizePoolTournamentLobbyPlaceSecondGradientIntermediateColor: Qt.alpha(color_53, 0.15)
    tournamentLobbyPrizePoolTournamentLobbyPlaceSecondGradientEndColor: Qt.alpha(color_53, 0.0)
    tournamentLobbyPrizePoolTournamentLobbyPlaceThirdGradientStartColor: Qt.alpha(color_52, 0.15)
    tournamentLobbyPrizePoolTournamentLobbyPlaceThirdGradientIntermediateColor: Qt.alpha(color_52, 0.15)
    tournamentLobbyPrizePoolTournamentLobbyPlaceThirdGradientEndColor: Qt.alpha(color_52, 0.0)
    tournamentLobbyPrizePoolMQTPrizePoolTextColor: Qt.alpha(font_main_color_1, 0.7)
    tournamentLobbyPrizePoolMQTPrizePoolValueTextColor: text_color_1
    tournamentLobbyPrizePoolMQTStageTextColor: Qt.alpha(font_main_color_1, 0.7)
    tournamentLobbyPrizePoolMQTStageNumberTextColor: font_main_color_1
    tournamentLobbyPrizePoolMQTInfoTextColor: Qt.alpha(font_main_color_1, 0.7)
    tournamentLobbyPrizePoolBackgroundColor: color_89

    // TournamentLobbyState
    tournamentLobbyStateInfoNameColor: Qt.alpha(font_main_color_1, 0.7)
    tournamentLobbyStateInfoValueColor: font_main_color_1
    tournamentLobbyStateStatusRegisteringBackgroundColor: Qt.alpha(link_text_color, 1.0)
    tournamentLobbyStateStatusLateRegustationBackgroundColor: Qt.alpha(text_color_2, 1.0)
    tournamentLobbyStateStatusAnnouncedBackgroundColor: Qt.alpha(text_color_1, 1.0)
    tournamentLobbyStateStatusRunningBackgroundColor: Qt.alpha(text_color_3, 1.0)
    tournamentLobbyStateStatusCompletedBackgroundColor: Qt.alpha(color_51, 1.0)
    tournamentLobbyStateStatusCanceledBackgroundColor: Qt.alpha(color_51, 1.0)
    tournamentLobbyStateMultiPrizeStateTournamentLobbyNickNameColorText: font_main_color_1
    tournamentLobbyStateMultiPrizeStateTournamentLobbySeparator: color_24
    tournamentLobbyStateMultiPrizeStateTournamentLobbyPrizeTextColor: text_color_1
    tournamentLobbyStateBackgroundColor: color_89

    // TournamentLobbyStructure
    tournamentLobbyStructureBackgroundColor: color_89

    // ApplicationLoaderForm
    applicationLoaderProgressBarContentItemColor: link_text_color
    applicationLoaderProgressBarBackgroundColor: main_color_1
    applicationLoaderStatusTextColor: font_main_color_1

    // RummySplitPrizeForm
    rummySplitPrizeFormHeaderBgColor: color_35
    rummySplitPrizeFormFooterTopLine: main_color_1

    // TournamentFlightsTab
    tournamentFlightsTabSourceComponentColor: bg_color
    tournamentFlightsTabSourceComponentTextColor: Qt.alpha(font_main_color_1, 0.7)

    // TournamentLobbyHeaderForm
    tournamentLobbyHeaderFormInfoBarBackgroundColor: bg_color
    tournamentLobbyHeaderFormTournamentStateTextColor: font_main_color_1
    tournamentLobbyHeaderFormGameTypeTextBackgroundRectangleBorderColor: Qt.alpha(main_color_1, 0.7)
    tournamentLobbyHeaderFormGameTypeTextBackgroundRectangleColor: main_color_3
    tournamentLobbyHeaderFormGameTypeTextColorAboutTournamentTypeImageBorderColor: Qt.alpha(main_color_1, 0.7)
    tournamentLobbyHeaderFormAboutTournamentTypeImageBorderColor: Qt.alpha(color_24, 1.0)
    tournamentLobbyHeaderFormAboutTournamentTypeImageBackgroundColor: main_color_3
    tournamentLobbyHeaderFormTournamentNameColor: font_main_color_1
    tournamentLobbyHeaderFormTournamentStartDateColor: font_main_color_1
    tournamentLobbyHeaderFormTournamentPrizeColor: color_24

    // RummySplitPrizeDialog
    rummySplitPrizeDialogBackgroundColor: bg_color

    // TableSettingsInitialItem
    tableSettingsInitialItemBackgroundColor: main_color_3
    tableSettingsInitialItemButtonsBackgroundColor: main_color_3
    tableSettingsInitialItemButtonsBackgroundRectangularGlowColor: main_color_3
    tableSettingsInitialItemButtonResetBackgroundColor: secondary_color

    // SystemSettingsSelectTextColorPage
    systemSettingsSelectTextColorPageBackgroundColor: popup_color
    systemSettingsSelectTextColorPageDelegateIndicatorRippleColor: main_color_3
    systemSettingsSelectTextColorPageDelegateIndicatorRippleCheckedColor: main_color_3
    systemSettingsSelectTextColorPageButtonsBoxBackgroundColor: Qt.alpha(popup_color, 1.0)

    // SettingsTableMenuForm
    settingsTableMenuFormButtonsBackgroundRectangularGlowColor: main_color_3
    settingsTableMenuFormButtonsResetBackgroundColor: secondary_color

    // BuyInRebuyTextFieldDelegate
    buyInRebuyTextFieldDelegateTextFieldBackgroundColor: main_color_3
    buyInRebuyTextFieldDelegateTextFieldBackgroundColorHovered: main_color_3
    buyInRebuyTextFieldDelegateTextFieldBackgroundColorActiveFocus: main_color_3
    buyInRebuyTextFieldDelegateText2Color: font_main_color_1

    // GamesListDelegateBackground
    gamesListDelegateBackgroundListElementBackgroundColor: color_34
    gamesListDelegateBackgroundListElementBackgroundBorderColor: main_color_3

    // ResponsibleGamingTournamentsPane
    responsibleGamingTournamentsPaneLabelPromtBackgroundColor: datagrid_name_color
    responsibleGamingTournamentsPaneLabelRestrictionBackgroundColor: datagrid_name_color

    // ResponsibleGamingDurationButtonPane
    responsibleGamingDurationButtonPaneBackgroundColor: bg_color

    // ResponsibleGamingInitialItem
    responsibleGamingInitialItemTabBarBackgroundColor: datagrid_name_color

    // LobbyFormsContainer
    lobbyFormsContainerBackgroundColor: color_9

    // LobbySpinsPanel
    lobbySpinsPanelSliderTextColor: Qt.alpha(font_main_color_1, 0.7)

    // AccountInformationForm
    accountInformationTextDelegateTitleColor: color_27

    // ChangeAddressForm
    changeAddressFormSupportLinkTextColor: link_text_color

    // TableStakeControlsPanel
    tableStakeControlsPanelStakeTextFieldColor: font_main_color_1
    tableStakeControlsPanelStakeTextFieldLayerEffectColor: Qt.alpha(tableStakeControlsPanelStakeTextFieldColor, 1.0)

    // PersonalThemeMenuPanel
    personalThemeMenuDialogBackgroundColor: table_panels_color
    personalThemeMenuPanelSelectedFrameColor: link_text_color
    personalThemeMenuPanelPressedFrameColor: pressed_style
    personalThemeMenuPanelItemFrameColor: hover_style

    // TableJackpotWinningForm
    tableJackpotWinningFormBackgroundColor: Qt.alpha(main_color_2, 1.0)

    // StatsItemTableMenuForm
    statsItemTableMenuFormBackgroundColor: main_color_3
    statsItemTableMenuFormHeaderBackgroundColor: Qt.alpha(color_23, 1.0)
    statsItemTableMenuFormHeaderCellBackgroundRectangleColor: Qt.alpha(main_color_1, 0.15)
    statsItemTableMenuFormHeaderCellBackgroundColor: main_color_3
    statsItemTableMenuFormDelegateBackgroundColor: main_color_3
    statsItemTableMenuFormDelegateWinningsPositiveColor: text_color_4
    statsItemTableMenuFormDelegateWinningsNegativeColor: text_color_2
    statsItemTableMenuFormStubBackgroundColor: main_color_3

    // ReportBugForm
    reportBugFornHeaderTextColor: font_main_color_1

    // SmartFoldPanel
    smartFoldPanelTitleColor: font_main_color_1
    smartFoldPanelPercentColor: font_main_color_1

    // MysteryBountyRewardsForm
    mysteryBountyRewardsFormDelegateBackgroundColor: bg_color
    mysteryBountyRewardsFormDelegateBackgroundBorderColor: color_115
    mysteryBountyRewardsFormGridDelegateBackgroundColor: color_116
    mysteryBountyRewardsFormDelegateBackgroundLinearGradient: gradient_7
    mysteryBountyRewardsFormDelegateBackgroundRadialGradient: gradient_8
    mysteryBountyRewardsFormDelegateBackgroundBorderRadialGradient: gradient_9
    mysteryBountyRewardsFormPrizeTextColor: text_color_1
    mysteryBountyRewardsFormLabelTextColor: font_main_color_1
    mysteryBountyRewardsFormLabelBackgroundColor: Qt.alpha(tertiary_color, 0.3)
    mysteryBountyRewardsFormPrizeTextLinearGradient: gradient_6
    mysteryBountyRewardsFormPrizeTextShadowColor: Qt.alpha(main_color_2, 0.25)
    mysteryBountyRewardsFormImageBackgroundGradient: gradient_10
    mysteryBountyRewardsFormRefreshIndicatorColor: color_115
    mysteryBountyRewardsFormRibbonTextShadowColor: Qt.alpha(font_main_color_2, 0.5)

    // MysteryBountyPhaseActivationInfoPanel
    mysteryBountyPhaseActivationPanelBackgroundColor: main_color_2
    mysteryBountyPhaseActivationPanelTotalPrizeBorderGradient: gradient_11
    mysteryBountyPhaseActivationPanelTotalPrizeGradient: gradient_12
    mysteryBountyPhaseActivationPanelTotalPrizeRadialGradient: gradient_13
    mysteryBountyPhaseActivationPanelPrizeTextGradient: gradient_6
    mysteryBountyPhaseActivationPanelPrizeTextColor: color_117
    mysteryBountyPhaseActivationPanelPrizeTextBorderColor: color_118
    mysteryBountyPhaseActivationPanelPrizeCountBackgroundColor: color_119

    // MysteryBountyKnockoutInfoPanel
    mysteryBountyKnockoutInfoPanelBackgroundColor: main_color_2
    mysteryBountyKnockoutInfoPanelPrizeTextColor: color_117
    mysteryBountyKnockoutInfoPanelPrizeTextBorderColor: color_118
    mysteryBountyKnockoutInfoPanelPrizeTextGradient: gradient_6

    // CucuruchoPotHandInfoPanel
    cucuruchoPotHandInfoPanelBackgroundColor: main_color_2

    // HistoryItemListDelegate
    historyItemListDelegateNameLabelGameIdColor: main_color_1
    historyItemListDelegateDateAndTimeLabelColor: main_color_1
    historyItemListDelegateCombinationsTextColor: Qt.alpha(main_color_1, 0.7)
    historyItemListDelegateListDelegateContainerBackgroundColor: main_color_3
    historyItemListDelegateSeparatorColor: Qt.alpha(main_color_1, 0.15)

    // WaitingListItemTableMenuForm
    waitingListItemTableMenuFormStubBackgroundColor: main_color_3

    // ObserversItemTableMenuForm
    observersItemTableMenuFormStubBackgroundColor: main_color_3

    // HistoryItemTableMenuForm
    historyItemTableMenuFormHandListBackgroundColor: main_color_3
    historyItemTableMenuFormStubBackgroundColor: main_color_3

    // PokerLobbyCashTablePreviewAndPlayesTabbedView
    pokerLobbyCashTableTabbedViewPlayersStubBackgroundColor: color_89

    // ResponsibleGamingCashGamesMaxLimits
    responsibleGamingCashGamesMaxLimitsLabelColor: main_color_1

    // ResponsibleGamingCashGamesPane
    responsibleGamingCashGamesPanePromtAndRestrictionBackgroundColor: main_color_2

    // TFALoginVerificationForm
    tfaLoginVerificationFormDidntReceiveTextColor: color_27
    tfaLoginVerificationFormResendCodeButtonContentItemColor: Qt.alpha(link_text_color, 0.7)
    tfaLoginVerificationFormResendCodeButtonContentItemColorHovered: link_text_color
    tfaLoginVerificationFormResendCodeButtonContentItemColorPressed: Qt.alpha(link_text_color, 0.5)
    tfaLoginVerificationFormResendCodeButtonContentItemColorDisabled: link_text_color

    // RakebackPane
    rakebackPaneToolTipBackgroundColor: popup_color

    // TablesAdditionsPanel
    tablesAdditionsPanelJoinSimilarButtonTextColor: font_main_color_1

    // HotButtonContextMenuPanel
    hotButtonContextMenuPanelButtonsContentItemColor: font_main_color_1
    hotButtonContextMenuPanelButtonsBackgroundColor: main_color_3
    hotButtonContextMenuPanelButtonsBackgroundRectangleColorPressed: pressed_style
    hotButtonContextMenuPanelButtonsBackgroundRectangleColorHovered: hover_style

    // TablesAdditionsDialog
    tablesAdditionsDialogBackgroundColor: black

    // MessageBox
    messageBoxTextLabelColor: font_main_color_1
    messageBoxVersionTextColor: color_27

    // TermsOfUseAcceptanceForm
    termsOfUseAcceptanceContinueUsingLabelColor: Qt.alpha(font_main_color_1, 0.8)
    termsOfUseAcceptanceAgreeCheckBoxContentItemColor: font_main_color_1

    // JackpotRulesDialog
    jackpotRulesDialogBackgroundColor: bg_color

    // JackpotRulesForm
    jackpotRulesFormHeaderTitleTextColor: font_main_color_1
    jackpotRulesFormHeaderAmountTextGradient: gradient_14
    jackpotRulesFormHeaderGradientBaseColor: color_9
    jackpotRulesFormHeaderTabBarBackgroundColor: tabs_main_color
    jackpotRulesFormContentItemInfoPlateTextColor: font_main_color_1
    jackpotRulesFormGameBlindsPlateColor: main_color_2
    jackpotRulesFormGameBlindsPlateGradientLastColor: color_131
    jackpotRulesFormGameTypePlateColor: main_color_2
    jackpotRulesFormGameTypePlateGradientLastColor: color_131

    // JackpotPagePayouts
    jackpotPagePayoutsDistributionsTextColor: font_main_color_1
    jackpotPagePayoutsDistributionsDelegateBackgroundColor: datagrid_name_color
    jackpotPagePayoutsDistributionsDelegateNameTextColor: Qt.alpha(font_main_color_1, 0.7)
    jackpotPagePayoutsDistributionsDelegateValueTextColor: font_main_color_1

    // JackpotCardCombination
    jackpotCardCombinationNameTextColor: font_main_color_1
    jackpotCardCombinationInfoBackgroundColor: datagrid_name_color
    jackpotCardCombinationInfoPercentTextColor: Qt.alpha(font_main_color_1, 0.7)
    jackpotCardCombinationInfoAmountTextColor: text_color_1

    // JackpotPageConditions
    jackpotPageConditionsTextColor: Qt.alpha(font_main_color_1, 0.7)

    // JackpotPageWinners
    jackpotPageWinnersDelegateNickColor: font_main_color_1
    jackpotPageWinnersDelegatePrizeColor: text_color_1
    jackpotPageWinnersDelegateDateColor: Qt.alpha(font_main_color_1, 0.5)

    // HotButtonContextMenuDialog
    hotButtonContextMenuDialogBackgroundColor: table_panels_color

    // LanguageSelectionForm
    languageSelectionFormLabelColor: Qt.alpha(font_main_color_1, 0.7)
    languageSelectionDelegateContentItemColor: font_main_color_1
    languageSelectionDelegateSubContentItemColor: Qt.alpha(font_main_color_1, 0.7)
    languageSelectionDelegateBackgroundRectangleColorHovered: hover_style
    languageSelectionDelegateBackgroundRectangleColorPressed: pressed_style

    // TournamentSharePrizeDecisionForm
    tournamentSharePrizeDecisionFormTotalPrizeTextColor: text_color_1
    tournamentSharePrizeDecisionFormTournNameTextColor: font_main_color_1
    tournamentSharePrizeDecisionFormYourPrizeTextColor: Qt.alpha(font_main_color_1, 0.7)
    tournamentSharePrizeDecisionFormPrizesTableHeaderTextColor: tableHeaderDelegateContentItemText1Color

    // MiniGamesFormContainer
    miniGamesFormContainerColor: bg_color
}
