.pragma library

// Card numbers: value * 4 + suit. Values 0 (deuce) to 12 (ace), 13 a joker; suits 0 to 3;
// -1 is a card lying face down.
function card_value(card) {
    return card >> 2
}

function card_suit(card) {
    return card & 3
}
