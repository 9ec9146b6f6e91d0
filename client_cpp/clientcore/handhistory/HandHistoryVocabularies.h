#pragma once

#include "protocol/converters/CValueTextConverter.h"

namespace Poker::cc::hh {

// The fixed English words of hand-history files, independent of the user's language. The item
// arrays are built once per process; each writer registers them into converters of its own.
struct HandHistoryVocabularies {
    HandHistoryVocabularies();

    CValueTextConverter moneyType;
    CValueTextConverter playerAction;
    CValueTextConverter gameType;
    CValueTextConverter potType;
};

} // namespace Poker::cc::hh
