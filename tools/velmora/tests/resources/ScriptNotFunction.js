"a configuration text, not a function"
