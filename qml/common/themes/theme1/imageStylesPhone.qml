import QtQuick
import AbstractTheme

// Picture folders and names of the phone.
ImageStyles {

    // PButton
    buttonType: "close"
    buttonIconSourcePath: ""
    buttonIconSourceFormat: ".svg"
    buttonFileNameSuffixHovered: "-hovered"
    buttonFileNameSuffixPressed: "-pressed"
    buttonFileNameSuffixActiveFocus: "-focused"
    buttonFileNameSuffixDisabled: "-disabled"

    // FilterButton
    filterButtonType: "button_icon"
    filterButtonIconSourcePath: "qrc:/qml/common/controls/images/filterbutton/"
    filterButtonIconSourceFormat: ".svg"

    // PButtonWithIcon
    buttonWithIconIconSourcePath: "qrc:/qml/common/components/images/button_with_icon/"
    buttonWithIconIconSourceFormat: ".svg"

    // UserInfoBalanceSwitchButton
    userInfoBalanceSwitchButtonIconSourceOpened: _resolved("qrc:/qml/common/components/user_info/images/balance/p_icon_close_eye.svg")
    userInfoBalanceSwitchButtonIconSourceClosed: _resolved("qrc:/qml/common/components/user_info/images/balance/p_icon_open_eye.svg")

    // UserInfoBalanceArrow
    userInfoBalanceArrowSource: _resolved("qrc:/qml/common/components/user_info/images/balance/p_arrow_down.svg")

    // PMenuItem: one arrow picture for every state
    menuItemArrowType: "arrow-indicator"
    menuItemArrowSourcePath: "qrc:/qml/common/controls/images/"
    menuItemArrowSourceFormat: ".svg"
    menuItemArrowFileNameSuffixHovered: ""
    menuItemArrowFileNameSuffixPressed: menuItemArrowFileNameSuffixHovered
    menuItemArrowFileNameSuffixHighlighted: menuItemArrowFileNameSuffixHovered
    menuItemArrowFileNameSuffixDisabled: menuItemArrowFileNameSuffixHovered

    // PComboBox: indicator
    comboBoxIndicatorType: "indicator-down"
    comboBoxIndicatorSourcePath: "qrc:/qml/common/controls/images/combobox/"
    comboBoxIndicatorSourceFormat: ".svg"
    comboBoxIndicatorFileNameSuffixHovered: "-hovered"
    comboBoxIndicatorFileNameSuffixPressed: comboBoxIndicatorFileNameSuffixHovered
    comboBoxIndicatorFileNameSuffixActiveFocus: comboBoxIndicatorFileNameSuffixHovered
    comboBoxIndicatorFileNameSuffixDisabled: "-disabled"

    // PToolBar: background
    toolBarImageBackgroundSource: "qrc:/qml/common/controls/images/toolbar/background.png"

    // HeaderDialog: background
    headerDialogBackgroundImageSource: _resolved("qrc:/qml/common/components/images/header_dialog/background.png")

    // CompactHeaderDialog: content
    compactHeaderDialogIconImageSource: _resolved("qrc:/qml/common-desktop-tablet/components/images/compact_header_dialog/icons/logo.svg")
    compactHeaderDialogCloseButtonIconSource: _resolved("qrc:/qml/common-desktop-tablet/components/images/compact_header_dialog/icons/close.svg")

    // TextFieldWithButtonButton
    textFieldWithButtonButtonType1: "search"
    textFieldWithButtonButtonType2: "clear"
    textFieldWithButtonButtonIconSourcePath1: "qrc:/qml/common/components/images/text_field_with_button/icons/"
    textFieldWithButtonButtonIconSourcePath2: "qrc:/qml/common/components/images/text_field_with_button/icons/"
    textFieldWithButtonButtonIconSourceFormat1: ".svg"
    textFieldWithButtonButtonIconSourceFormat2: ".svg"
    textFieldWithButtonButtonFileNameSuffixDisabled: ""
    textFieldWithButtonButtonFileNameSuffixPressed: ""
    textFieldWithButtonButtonFileNameSuffixHovered: ""

    // CompoundTextFieldButton
    compoundTextFieldButtonType: "clear"
    compoundTextFieldButtonIconSourcePath: "qrc:/qml/common/controls/images/compound_textfield_button/"
    compoundTextFieldButtonIconSourceFormat: ".svg"
    compoundTextFieldButtonFileNameSuffixHovered: "-hovered"
    compoundTextFieldButtonFileNameSuffixPressed: compoundTextFieldButtonFileNameSuffixHovered
    compoundTextFieldButtonFileNameSuffixActiveFocus: compoundTextFieldButtonFileNameSuffixHovered
    compoundTextFieldButtonFileNameSuffixDisabled: compoundTextFieldButtonFileNameSuffixHovered

    // ChatButton
    chatButtonIconSourcePath: "qrc:/qml/common/components/chat/images/icons/"
    chatButtonIconSourceFormat: ".svg"
    chatButtonFileNameSuffixDisabled: ""
    chatButtonFileNameSuffixPressed: ""
    chatButtonFileNameSuffixHovered: ""

    // Spins: list delegate pictures
    spinsDelegateBackgroundImageSource: _resolved("qrc:/qml/mobile/forms/lobby/home/spins/images/spins_list_delegate/background.svg")
    spinsDelegateBackgroundCheckedImageSource: _resolved("qrc:/qml/mobile/forms/lobby/home/spins/images/spins_list_delegate/background-checked.svg")
    spinsDelegateBackgroundShadowImageSource: _resolved("qrc:/qml/mobile/forms/lobby/home/spins/images/spins_list_delegate/drop_shadow.png")
    spinsDelegateBackgroundMaskImageSource: spinsDelegateBackgroundImageSource
    spinsDelegateIconImageSource: _resolved("qrc:/qml/mobile/forms/lobby/home/spins/images/spins_list_delegate/icon.svg")
    spinsDelegateIndicatorImageSource: _resolved("qrc:/qml/mobile/forms/lobby/home/spins/images/spins_list_delegate/indicator.svg")
    spinsDelegateIndicatorCheckedImageSource: _resolved("qrc:/qml/mobile/forms/lobby/home/spins/images/spins_list_delegate/indicator-checked.svg")
    spinsDelegateImageSourceFormat: ".svg"

    // MysteryBountyRewardsForm
    mysteryBountyRewardsFormImagesSourcePath: "qrc:/qml/common/forms/table/panels/mystery_bounty_rewards/images/"
    mysteryBountyRewardsFormListItemDelegateIconFormat: ".png"
    mysteryBountyRewardsFormListTopItemDelegateIconName: "chest-icon-top"
    mysteryBountyRewardsFormListMiddleItemDelegateIconName: "chest-icon-middle"
    mysteryBountyRewardsFormListBottomItemGridDelegateIconName: "chest-icon-bottom"
    mysteryBountyRewardsFormRibbonImageFormat: ".png"
    mysteryBountyRewardsFormRibbonImageName: "ribbon"

    // MysteryBountyPhaseActivationInfoPanel
    mysteryBountyPhaseActivationInfoPanelSpriteSource: "qrc:/qml/common/forms/table/panels/mystery_bounty_phase_activation/images/close-chest-sprite.png"
    mysteryBountyPhaseActivationInfoPanelRibbonImageSource: "qrc:/qml/common/forms/table/panels/mystery_bounty_phase_activation/images/ribbon.svg"
    mysteryBountyPhaseActivationInfoPanelChestImageSource: "qrc:/qml/common/forms/table/panels/mystery_bounty_phase_activation/images/chest.png"

    // MysteryBountyKnockoutInfoPanel
    mysteryBountyKnockoutInfoPanelSpriteSource: "qrc:/qml/common/forms/table/panels/mystery_bounty_knockout/images/open-chest-sprite.png"

    // CucuruchoPotHandInfoPanel
    cucuruchoPotHandInfoPanelRaysImageSource: "qrc:/qml/common/forms/table/panels/cucurucho_pot_hand/images/cucurucho-pot-hand-rays.png"
    cucuruchoPotHandInfoPanelLightsImageSource: "qrc:/qml/common/forms/table/panels/cucurucho_pot_hand/images/cucurucho-pot-hand-lights-mobile.png"
    cucuruchoPotHandInfoPanelSpriteSource: "qrc:/qml/common/forms/table/panels/cucurucho_pot_hand/images/cucurucho-pot-hand-sprite.png"

    // TournamentResultWithPrizeForm: folder + base name + suffix + format
    tournamentResultWithPrizeBackgroundPrizeSource: "qrc:/qml/common/forms/tournament/tournament_result/images/"
    tournamentResultWithPrizeBackgroundPrizeType: ".svg"
    tournamentResultWithPrizeBackgroundPrizeFileName: "prize_bg"
    tournamentResultWithPrizeBackgroundPrizeFileNameSuffix: "_v"
    tournamentResultWithPrizeTourneySource: "qrc:/qml/common/forms/tournament/tournament_result/images/"
    tournamentResultWithPrizeTourneyType: ".png"
    tournamentResultWithPrizeTourneyFileName: "prize"
    tournamentResultWithPrizeTourneyFileNameSuffix: "_v"
    tournamentResultWithPrizeLightSource: "qrc:/qml/common/forms/tournament/tournament_result/images/"
    tournamentResultWithPrizeLightType: ".png"
    tournamentResultWithPrizeLightFileName: "prize_light"
    tournamentResultWithPrizeLightFileNameSuffix: "_v"
    tournamentResultWithPrizeRibbonSource: "qrc:/qml/common/forms/tournament/tournament_result/images/"
    tournamentResultWithPrizeRibbonType: ".png"
    tournamentResultWithPrizeRibbonFileName: "ribbon"
    tournamentResultWithPrizeRibbonFileNameSuffix: "_v"

    // TournamentResultWithoutPrizeForm
    tournamentResultWithoutPrizeFormHeaderIconSource: "qrc:/qml/common/forms/tournament/tournament_result/images/"
    tournamentResultWithoutPrizeFormHeaderIconType: ".svg"
    tournamentResultWithoutPrizeFormHeaderIconFileName: "title_icon"

    // UserInfoChangeDisplayName
    userInfoChangeDisplayNameIconSourceFormat: ".svg"
    userInfoChangeDisplayNameIconSourcePath: "qrc:/qml/common/components/user_info/images/display_name/"
    userInfoChangeDisplayNameIconType: "display_name_edit"

    // TableSettingsModel: formats of the skin previews
    tableSettingsModelCardFaceThemesListBlockCardSourceType: ".svg"
    tableSettingsModelCardFaceThemesListSourceType: ".svg"
    tableSettingsModelCardBackThemesListSourceType: ".svg"

    // TournamentLobbyPayoutsPlacePrizesStructure
    tournamentLobbyPayoutsPlacePrizesStructureIconURL: "qrc:/qml/mobile/forms/tournament_lobby/tabs/prize/images/"
    tournamentLobbyPayoutsPlacePrizesStructureIconType: ".svg"

    // TournamentPlayersTableViewStructure
    tournamentPlayersTableViewStructurePlayerIconSource: "qrc:/qml/mobile/forms/tournament_lobby/icons/players/my_player.svg"

    // JackpotRulesForm: header picture by jackpot type (readers fall back to "jpt.bad-beat")
    jackpotRulesFormHeaderBackgroundImageMap: ({ "jpt.smart": "qrc:/qml/mobile/forms/jackpot_rules/images/gift-red.png", "jpt.bad-beat": "qrc:/qml/mobile/forms/jackpot_rules/images/gift-yellow.png", "jpt.monte-carlo": "qrc:/qml/mobile/forms/jackpot_rules/images/gift-green.png", "jpt.monte-carlo-aof": "qrc:/qml/mobile/forms/jackpot_rules/images/gift-blue.png" })

    // JackpotCardCombination
    jackpotCardCombinationBackgroundImageSource: "qrc:/qml/mobile/forms/jackpot_rules/images/cards-background.png"

    // SquidResultsFormLayout
    squidResultsFormImageSourcePath: "qrc:/qml/common/forms/table/panels/squid_results/images/"
    squidResultsFormHeaderImageName: "ribbon_small.png"

    // TournamentRegistrationModel
    tournamentRegistrationDefaultBackgroundBannerSource: "qrc:/qml/common/forms/tournament_registration/images/Gold.png"
    tournamentRegistrationSpinBackgroundBannerSource: "qrc:/qml/common/forms/tournament_registration/images/Orange.png"
    tournamentRegistrationTourneyIconSource: "qrc:/qml/common/forms/tournament_registration/images/pict/pict.png"

    // A picture of the resources, or its replacement in the content folder when the global model knows one.
    function _resolved(path) {
        return typeof pokerGlobalsModel !== "undefined" && pokerGlobalsModel !== null
               ? pokerGlobalsModel.resolvedUrl(path).toString() : path
    }
}
