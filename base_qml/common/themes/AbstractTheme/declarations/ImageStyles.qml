import QtQuick

// Where the pictures of the controls and forms lie and how their file names are composed:
// folders, base names ("types"), state suffixes and formats. Declared without values.
QtObject {

    // PButton
    property string buttonType
    property string buttonIconSourcePath
    property string buttonIconSourceFormat
    property string buttonFileNameSuffixHovered
    property string buttonFileNameSuffixPressed
    property string buttonFileNameSuffixActiveFocus
    property string buttonFileNameSuffixDisabled

    // FilterButton
    property string filterButtonType
    property string filterButtonIconSourcePath
    property string filterButtonIconSourceFormat

    // PButtonWithIcon
    property string buttonWithIconIconSourcePath
    property string buttonWithIconIconSourceFormat

    // UserInfoBalanceSwitchButton
    property url userInfoBalanceSwitchButtonIconSourceOpened
    property url userInfoBalanceSwitchButtonIconSourceClosed

    // UserInfoBalanceArrow
    property url userInfoBalanceArrowSource

    // PMenuItem: one arrow picture for every state
    property string menuItemArrowType
    property string menuItemArrowSourcePath
    property string menuItemArrowSourceFormat
    property string menuItemArrowFileNameSuffixHovered
    property string menuItemArrowFileNameSuffixPressed
    property string menuItemArrowFileNameSuffixHighlighted
    property string menuItemArrowFileNameSuffixDisabled

    // PComboBox: indicator
    property string comboBoxIndicatorType
    property string comboBoxIndicatorSourcePath
    property string comboBoxIndicatorSourceFormat
    property string comboBoxIndicatorFileNameSuffixHovered
    property string comboBoxIndicatorFileNameSuffixPressed
    property string comboBoxIndicatorFileNameSuffixActiveFocus
    property string comboBoxIndicatorFileNameSuffixDisabled

    // PToolBar: background
    property url toolBarImageBackgroundSource

    // HeaderDialog: background
    property url headerDialogBackgroundImageSource

    // CompactHeaderDialog: content
    property url compactHeaderDialogIconImageSource
    property url compactHeaderDialogCloseButtonIconSource

    // TextFieldWithButtonButton
    property string textFieldWithButtonButtonType1
    property string textFieldWithButtonButtonType2
    property url textFieldWithButtonButtonIconSourcePath1
    property url textFieldWithButtonButtonIconSourcePath2
    property string textFieldWithButtonButtonIconSourceFormat1
    property string textFieldWithButtonButtonIconSourceFormat2
    property string textFieldWithButtonButtonFileNameSuffixDisabled
    property string textFieldWithButtonButtonFileNameSuffixPressed
    property string textFieldWithButtonButtonFileNameSuffixHovered

    // CompoundTextFieldButton
    property string compoundTextFieldButtonType
    property string compoundTextFieldButtonIconSourcePath
    property string compoundTextFieldButtonIconSourceFormat
    property string compoundTextFieldButtonFileNameSuffixHovered
    property string compoundTextFieldButtonFileNameSuffixPressed
    property string compoundTextFieldButtonFileNameSuffixActiveFocus
    property string compoundTextFieldButtonFileNameSuffixDisabled

    // ChatButton
    property url chatButtonIconSourcePath
    property string chatButtonIconSourceFormat
    property string chatButtonFileNameSuffixDisabled
    property string chatButtonFileNameSuffixPressed
    property string chatButtonFileNameSuffixHovered

    // Spins: list delegate pictures
    property string spinsDelegateBackgroundImageSource
    property string spinsDelegateBackgroundCheckedImageSource
    property string spinsDelegateBackgroundShadowImageSource
    property string spinsDelegateBackgroundMaskImageSource
    property string spinsDelegateIconImageSource
    property string spinsDelegateIndicatorImageSource
    property string spinsDelegateIndicatorCheckedImageSource
    property string spinsDelegateImageSourceFormat

    // MysteryBountyRewardsForm
    property string mysteryBountyRewardsFormImagesSourcePath
    property string mysteryBountyRewardsFormListItemDelegateIconFormat
    property string mysteryBountyRewardsFormListTopItemDelegateIconName
    property string mysteryBountyRewardsFormListMiddleItemDelegateIconName
    property string mysteryBountyRewardsFormListBottomItemGridDelegateIconName
    property string mysteryBountyRewardsFormRibbonImageFormat
    property string mysteryBountyRewardsFormRibbonImageName

    // MysteryBountyPhaseActivationInfoPanel
    property string mysteryBountyPhaseActivationInfoPanelSpriteSource
    property string mysteryBountyPhaseActivationInfoPanelRibbonImageSource
    property string mysteryBountyPhaseActivationInfoPanelChestImageSource

    // MysteryBountyKnockoutInfoPanel
    property string mysteryBountyKnockoutInfoPanelSpriteSource

    // CucuruchoPotHandInfoPanel
    property string cucuruchoPotHandInfoPanelRaysImageSource
    property string cucuruchoPotHandInfoPanelLightsImageSource
    property string cucuruchoPotHandInfoPanelSpriteSource

    // TournamentResultWithPrizeForm: folder + base name + suffix + format
    property string tournamentResultWithPrizeBackgroundPrizeSource
    property string tournamentResultWithPrizeBackgroundPrizeType
    property string tournamentResultWithPrizeBackgroundPrizeFileName
    property string tournamentResultWithPrizeBackgroundPrizeFileNameSuffix
    property string tournamentResultWithPrizeTourneySource
    property string tournamentResultWithPrizeTourneyType
    property string tournamentResultWithPrizeTourneyFileName
    property string tournamentResultWithPrizeTourneyFileNameSuffix
    property string tournamentResultWithPrizeLightSource
    property string tournamentResultWithPrizeLightType
    property string tournamentResultWithPrizeLightFileName
    property string tournamentResultWithPrizeLightFileNameSuffix
    property string tournamentResultWithPrizeRibbonSource
    property string tournamentResultWithPrizeRibbonType
    property string tournamentResultWithPrizeRibbonFileName
    property string tournamentResultWithPrizeRibbonFileNameSuffix

    // TournamentResultWithoutPrizeForm
    property string tournamentResultWithoutPrizeFormHeaderIconSource
    property string tournamentResultWithoutPrizeFormHeaderIconType
    property string tournamentResultWithoutPrizeFormHeaderIconFileName

    // UserInfoChangeDisplayName
    property string userInfoChangeDisplayNameIconSourceFormat
    property string userInfoChangeDisplayNameIconSourcePath
    property string userInfoChangeDisplayNameIconType

    // TableSettingsModel: formats of the skin previews
    property string tableSettingsModelCardFaceThemesListBlockCardSourceType
    property string tableSettingsModelCardFaceThemesListSourceType
    property string tableSettingsModelCardBackThemesListSourceType

    // TournamentLobbyPayoutsPlacePrizesStructure
    property string tournamentLobbyPayoutsPlacePrizesStructureIconURL
    property string tournamentLobbyPayoutsPlacePrizesStructureIconType

    // TournamentPlayersTableViewStructure
    property string tournamentPlayersTableViewStructurePlayerIconSource

    // JackpotRulesForm: header picture by jackpot type (readers fall back to "jpt.bad-beat")
    property var jackpotRulesFormHeaderBackgroundImageMap

    // JackpotCardCombination
    property string jackpotCardCombinationBackgroundImageSource

    // SquidResultsFormLayout
    property string squidResultsFormImageSourcePath
    property string squidResultsFormHeaderImageName

    // TournamentRegistrationModel
    property string tournamentRegistrationDefaultBackgroundBannerSource
    property string tournamentRegistrationSpinBackgroundBannerSource
    property string tournamentRegistrationTourneyIconSource
}
