import QtQuick

// Settings of the tablet: the phone values with the tablet switches and overrides.
SettingStylesPhone {
    popoverHeaderBackgroundTopRectangleVisible: false
    popoverHeaderCloseButtonType: "close"
    myTablesListDelegateHotButtonScaleFactor: 1.45
    responsibleGamingTournamentsRadioDelegateBackgroundRippleVisible: false
    responsibleGamingTournamentsCustomRestrictionUseTextFieldClearButton: false
    settingsPageContainerVisibleHeader: true
    tableThemesPageVisibleHeader: settingsPageContainerVisibleHeader
    tableSettingsPageVisibleHeader: settingsPageContainerVisibleHeader
    systemSettingsPageVisibleHeader: settingsPageContainerVisibleHeader
    soundsSettingsPageVisibleHeader: settingsPageContainerVisibleHeader
    ratesSliderPageVisibleHeader: settingsPageContainerVisibleHeader
    chatSettingsPageVisibleHeader: settingsPageContainerVisibleHeader
    buyInRebuyPagePageVisibleHeader: settingsPageContainerVisibleHeader
    showInSeparateWindowRakeback: true
    useSquidResultsFormHeaderCloseButon: true
    useSquidResultsDialogTrasparentBackground: false
    tournamentSharePrizeDecisionFormTextHorzAlignment: Text.AlignHCenter
}
