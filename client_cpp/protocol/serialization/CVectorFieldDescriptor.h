#pragma once

#include "protocol/serialization/CFieldDescriptor.h"
#include "protocol/serialization/CVecHolder.h"
#include "protocol/serialization/Record.h"

namespace Poker {

// A field carrying a list of records T; its holder starts empty (no record is built). Its
// type name is the record's own (kListName of its schema).
template <class T>
class CVectorFieldDescriptor : public CFieldDescriptor {
public:
    using CFieldDescriptor::CFieldDescriptor;

    const char* typeName() const override { return RecordCodec<T>::listName(); }
    std::unique_ptr<CHolder> createHolder() const override { return makePlaced(placement()); }
    PlacedHolder placement() const override
    {
        return placedHolder<CVecHolder<T, CSerializer<ISerializable>>>(m_removed, m_version);
    }
};

} // namespace Poker
