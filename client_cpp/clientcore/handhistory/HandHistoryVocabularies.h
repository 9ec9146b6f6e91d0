#pragma once

#include "protocol/converters/CValueTextConverter.h"

namespace Poker::cc::hh {

// The fixed English words of hand-history files, independent of the user's language.
struct HandHistoryVocabularies {
    HandHistoryVocabularies();

    // The process's vocabularies, built at the first call. Filling the converters costs more than
    // writing a hand, and lookups take each converter's own lock, so every writer shares these.
    static const HandHistoryVocabularies& shared();

    CValueTextConverter moneyType;
    CValueTextConverter playerAction;
    CValueTextConverter gameType;
    CValueTextConverter potType;
};

} // namespace Poker::cc::hh
