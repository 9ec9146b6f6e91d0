function configurePoker(config, idiom) {
    config.useAutoUpdate = true
    return "Poker features have been successfully configured."
}
