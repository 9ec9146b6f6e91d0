#pragma once

namespace Poker {

// A card is one small integer: rank * 4 + suit. Ranks run from the deuce (0) to the ace (12),
// suits are clubs, diamonds, hearts, spades (0..3); 52..55 are jokers and -1 a card whose face
// is not known.
constexpr int kHiddenCard = -1;
constexpr int kFirstJoker = 52;
constexpr int kLastJoker = 55;
constexpr int kJokerRank = 13;
constexpr int kAceRank = 12;
constexpr int kDeuceRank = 0;
constexpr int kStandardDeckSize = 52;

constexpr int cardRank(int code) noexcept { return code >> 2; }
constexpr int cardSuit(int code) noexcept { return code & 3; }
constexpr int makeCard(int rank, int suit) noexcept { return rank * 4 + suit; }
constexpr bool isJoker(int code) noexcept { return code >= kFirstJoker && code <= kLastJoker; }
constexpr bool isStandardCard(int code) noexcept { return code >= 0 && code < kStandardDeckSize; }

} // namespace Poker
