import QtQuick
import AbstractTheme   // ColorStylesBase is a C++ type, registered under the module name only

// The colour set as QML sees it: the colours and maps come from ColorStylesBase, generated from
// declarations/ColorStyles.qml; the gradients are declared here. A gradient is an object, and the
// cache compiler of this Qt release types a gradient read from a C++ property of type QObject as
// Gradient, which fails when the binding runs, so the Gradient type must come from a QML declaration.
ColorStylesBase {
    property Gradient gradient_1
    property Gradient gradient_2
    property Gradient gradient_3
    property Gradient gradient_4
    property Gradient gradient_5
    property Gradient gradient_6
    property Gradient gradient_7
    property Gradient gradient_8
    property Gradient gradient_9
    property Gradient gradient_10
    property Gradient gradient_11
    property Gradient gradient_12
    property Gradient gradient_13
    property Gradient gradient_14
    property Gradient buttonBackgroundGradient1
    property Gradient buttonBackgroundGradient2
    property Gradient buttonBackgroundRadialGradientRadialGradientGradient
    property Gradient progressBarContentItemRectangleGradient
    property Gradient toolBarBackgroundGradient
    property Gradient tableAutoActionCheckBoxIndicatorCircleGradient
    property Gradient tableAutoActionCheckBoxIndicatorCircleGradientChecked
    property Gradient tableAutoActionCheckBoxIndicatorCircleGradientHovered
    property Gradient tableAutoActionCheckBoxGradient
    property Gradient tableMainToolBarButtonBackgroundGradient
    property Gradient tableMainToolBarButtonBackgroundGradientPressed
    property Gradient tableMainToolBarButtonBackgroundGradientHovered
    property Gradient headerDialogBackgroundGradient
    property Gradient headerDialogDividerRectangleGradient
    property Gradient avatarViewBorderGradient
    property Gradient lobbyUserInfoAvatarBorderGradient
    property Gradient playerSelectColorTableMenuPlayerNotesTextAreaBackgroundGradient
    property Gradient rummyGameResultsFooterTopLineGradient
    property Gradient mysteryBountyRewardsFormDelegateBackgroundLinearGradient
    property Gradient mysteryBountyRewardsFormDelegateBackgroundRadialGradient
    property Gradient mysteryBountyRewardsFormDelegateBackgroundBorderRadialGradient
    property Gradient mysteryBountyRewardsFormPrizeTextLinearGradient
    property Gradient mysteryBountyRewardsFormImageBackgroundGradient
    property Gradient mysteryBountyPhaseActivationPanelTotalPrizeBorderGradient
    property Gradient mysteryBountyPhaseActivationPanelTotalPrizeGradient
    property Gradient mysteryBountyPhaseActivationPanelTotalPrizeRadialGradient
    property Gradient mysteryBountyPhaseActivationPanelPrizeTextGradient
    property Gradient mysteryBountyKnockoutInfoPanelPrizeTextGradient
    property Gradient jackpotRulesFormHeaderAmountTextGradient
}
