import QtQuick

// The tablet's larger pictures; the desktop uses the same.
ImageStylesPhone {
    userInfoBalanceSwitchButtonIconSourceOpened: _resolved("qrc:/qml/common/components/user_info/images/balance/t_icon_close_eye.svg")
    userInfoBalanceSwitchButtonIconSourceClosed: _resolved("qrc:/qml/common/components/user_info/images/balance/t_icon_open_eye.svg")
    chatButtonIconSourcePath: "qrc:/qml/common-desktop-tablet/components/chat/images/icons/"
    spinsDelegateBackgroundImageSource: _resolved("qrc:/qml/mobile/forms/lobby/home/spins/images/spins_list_delegate/background_large.svg")
    spinsDelegateBackgroundCheckedImageSource: spinsDelegateBackgroundImageSource
    spinsDelegateBackgroundShadowImageSource: _resolved("qrc:/qml/mobile/forms/lobby/home/spins/images/spins_list_delegate/drop_shadow_large.png")
    spinsDelegateIconImageSource: _resolved("qrc:/qml/mobile/forms/lobby/home/spins/images/spins_list_delegate/icon_large.svg")
    spinsDelegateIndicatorImageSource: _resolved("qrc:/qml/mobile/forms/lobby/home/spins/images/spins_list_delegate/indicator_large.svg")
    spinsDelegateIndicatorCheckedImageSource: _resolved("qrc:/qml/mobile/forms/lobby/home/spins/images/spins_list_delegate/indicator-checked_large.svg")
    mysteryBountyRewardsFormRibbonImageName: "ribbon-large"
    mysteryBountyPhaseActivationInfoPanelRibbonImageSource: "qrc:/qml/common/forms/table/panels/mystery_bounty_phase_activation/images/ribbon-large.svg"
    mysteryBountyPhaseActivationInfoPanelChestImageSource: "qrc:/qml/common/forms/table/panels/mystery_bounty_phase_activation/images/chest-large.png"
    cucuruchoPotHandInfoPanelLightsImageSource: "qrc:/qml/common/forms/table/panels/cucurucho_pot_hand/images/cucurucho-pot-hand-lights-desktop.png"
    tournamentResultWithPrizeBackgroundPrizeSource: "qrc:/qml/common-desktop-tablet/forms/tournament_result/images/"
    tournamentResultWithPrizeTourneySource: "qrc:/qml/common-desktop-tablet/forms/tournament_result/images/"
    tournamentResultWithPrizeTourneyFileNameSuffix: "_h"
    tournamentResultWithPrizeLightSource: "qrc:/qml/common-desktop-tablet/forms/tournament_result/images/"
    tournamentResultWithPrizeLightFileNameSuffix: "_h"
    tournamentResultWithPrizeRibbonSource: "qrc:/qml/common-desktop-tablet/forms/tournament_result/images/"
    tournamentResultWithPrizeRibbonFileNameSuffix: "_h"
    tournamentResultWithoutPrizeFormHeaderIconSource: "qrc:/qml/common-desktop-tablet/forms/tournament_result/images/"
    tournamentLobbyPayoutsPlacePrizesStructureIconURL: "qrc:/qml/common-desktop-tablet/forms/tournament_lobby/images/tournament_payouts/"
    tournamentPlayersTableViewStructurePlayerIconSource: "qrc:/qml/common-desktop-tablet/forms/tournament_lobby/images/player.svg"
    jackpotRulesFormHeaderBackgroundImageMap: ({ "jpt.smart": "qrc:/qml/common-desktop-tablet/forms/jackpot_rules/images/gift-red-large.png", "jpt.bad-beat": "qrc:/qml/common-desktop-tablet/forms/jackpot_rules/images/gift-yellow-large.png", "jpt.monte-carlo": "qrc:/qml/common-desktop-tablet/forms/jackpot_rules/images/gift-green-large.png", "jpt.monte-carlo-aof": "qrc:/qml/common-desktop-tablet/forms/jackpot_rules/images/gift-blue-large.png" })
    jackpotCardCombinationBackgroundImageSource: "qrc:/qml/common-desktop-tablet/forms/jackpot_rules/images/cards-background-large.png"
    squidResultsFormHeaderImageName: "ribbon.png"
    tournamentRegistrationDefaultBackgroundBannerSource: "qrc:/qml/common/forms/tournament_registration/images/gold_large.png"
    tournamentRegistrationSpinBackgroundBannerSource: "qrc:/qml/common/forms/tournament_registration/images/orange_large.png"
}
