function configurePoker(config, idiom) {
    config.useAutoUpdate = false
    return "Configuration ERROR: no lobby for " + idiom
}
