#pragma once

// The definitions of the makers declared in RecordHolders.h; included only by the units that
// instantiate them for their own records.

#include "protocol/serialization/CSelfFieldDescriptor.h"
#include "protocol/serialization/CVecHolder.h"
#include "protocol/serialization/RecordHolders.h"

namespace Poker {

template <class T>
std::unique_ptr<CHolder> OneHolderMaker<T>::make(const RecordBinding&, bool removed, ProtocolVersion version)
{
    return makeSelfHolder<T>(removed, version);
}

template <class T>
std::unique_ptr<CHolder> ListHolderMaker<T>::make(const RecordBinding&, bool removed, ProtocolVersion version)
{
    return std::make_unique<CVecHolder<T>>(removed, version);
}

} // namespace Poker
