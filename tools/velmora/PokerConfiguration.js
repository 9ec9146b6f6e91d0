// The client's product configuration, compiled into the program. It receives the configuration
// object and the idiom ("desktop", "tablet" or "phone") and returns a text; a text that is empty
// or mentions an error stops the start.
function configurePoker(config, idiom) {
    // Linux installs and updates come from the distribution's packages, not from the client.
    config.useAutoUpdate = false
    config.useEarlyAccessFeature = false

    config.clientSkinKey = "velmora"
    config.webApiClientId = "velmora-linux"
    config.wsUserAgent = "Velmora/25.12 (Linux)"
    config.lobbyWsURI = "/"
    config.mainCurrencyIsoCode = "USD"
    config.defaultCountryIsoCode = "US"

    config.checkServerCertificate = true
    config.useServersPing = true
    config.serversPingIntervalSecs = 30
    config.maxLoaderParallelDownloads = 4

    config.autoOpenDesktopLoginDialog = idiom === "desktop"
    config.autoOpenMobileLoginDialog = idiom !== "desktop"
    config.requireMobileInitialLogin = idiom !== "desktop"
    config.useRememberMeInsteadRememberPassword = true
    config.enableReportBug = true
    config.alwaysConfirmClosingApp = idiom === "desktop"

    config.maxTableDialogsNumber = idiom === "desktop" ? 12 : 4
    config.maxSpinAndGoRegistrationsNumber = 8

    return "Poker features have been successfully configured."
}
