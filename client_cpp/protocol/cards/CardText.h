#pragma once

#include "base/CStringUtf8.h"

#include <cstdint>
#include <vector>

namespace Poker {

class CCardsSet;

// Name tables; an index outside a table gives the empty text.
vex::base::CStringUtf8 cardRankSymbol(std::uint32_t rank);
vex::base::CStringUtf8 cardSuitLetter(std::uint32_t suit);
vex::base::CStringUtf8 cardSuitName(std::uint32_t suit);
vex::base::CStringUtf8 cardRankName(std::uint32_t rank);
vex::base::CStringUtf8 cardRankNamePlural(std::uint32_t rank);

// Output: "Ah", "10s", "##" for a hidden card, "**" masked, "Joker".
vex::base::CStringUtf8 cardToText(int code, bool masked = false);
vex::base::CStringUtf8 cardsToText(const std::vector<int>& codes);
vex::base::CStringUtf8 cardsToSemicolonText(const std::vector<int>& codes);
vex::base::CStringUtf8 cardsSetToText(const CCardsSet& set, bool masked = false);
vex::base::CStringUtf8 cardsSetToCodes(const CCardsSet& set);
vex::base::CStringUtf8 intListToText(const std::vector<std::int32_t>& values);

// Input. cardFromText raises ELogicError "Decode card error" / "Decode card suit error" /
// "Decode card value error"; the numeric readers never raise and keep what they have read.
int cardFromText(const vex::base::CStringUtf8& text);
void readCardsFromText(const vex::base::CStringUtf8& text, CCardsSet& set);
void readCardsSetFromCodes(const vex::base::CStringUtf8& text, CCardsSet& set);
void readIntList(const vex::base::CStringUtf8& text, std::vector<std::int32_t>& values);

} // namespace Poker
