#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace Poker::cc::hh {

// Fills a line template in one left-to-right pass: "%1".."%9" take the arguments, "%" before any
// other character gives that character alone ("%%" gives "%"), a "%" at the very end is dropped.
// Inserted texts are never scanned again.
std::string fillTemplate(std::string_view pattern, std::initializer_list<std::string_view> args);
// Same, appending to `out`.
void appendTemplate(std::string& out, std::string_view pattern, std::initializer_list<std::string_view> args);

// "[As Kd]": rank and suit per card, "##" for a hidden card, a joker's suit character alone.
std::string cardsText(std::span<const int> cards);
// "1st", "2nd", "11th", "22nd", "111th".
std::string toOrdinal(std::int64_t n);
// Roman numeral of 1..3999; "" for 0; the decimal text for anything else.
std::string toRomanNumeral(std::int64_t n);
// The capitalised-first ordinal word of index 0..4 ("First".."Fifth"); further indexes the
// ordinal number of index + 1.
std::string ordinalWord(std::size_t index);
// "One".."Five" for 1..5; the decimal text beyond.
std::string countWord(std::int64_t n);
std::string upperAscii(std::string_view text);

// A name from the server as it may stand in a line: every C0 control character and DEL becomes a
// blank, so a name can never start a line of its own that a reader would take for the writer's.
std::string lineSafe(std::string_view name);

// "2024-03-07 09:05:02" -> "2024/03/07 9:05:02": dashes to slashes, the hour's leading zero dropped.
std::string startTimeText(std::string_view utcDateTime);

} // namespace Poker::cc::hh
