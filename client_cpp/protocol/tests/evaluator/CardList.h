#pragma once

#include "protocol/cards/CardText.h"

#include <sstream>
#include <string>
#include <vector>

namespace Poker::evaluator_test {

// Card codes from blank-separated card texts ("As Kd 10h").
inline std::vector<int> cards(const std::string& text)
{
    std::vector<int> out;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        out.push_back(cardFromText(vex::base::CStringUtf8(word.c_str())));
    return out;
}

} // namespace Poker::evaluator_test
