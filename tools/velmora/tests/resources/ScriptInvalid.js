function configurePoker(config, idiom) {
    // Card squeeze without any card to squeeze: validation refuses it.
    config.cardSqueezeFeatureEnabled = true
    config.cardSqueezeMaxCards = 0
    return "Poker features have been successfully configured."
}
