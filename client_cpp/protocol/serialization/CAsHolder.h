#pragma once

#include "protocol/serialization/CVHolder.h"

namespace Poker {

// A value kept as T and carried on the wire as the narrower W; usable wherever a
// CVHolder<T> is expected.
template <class T, class W>
class CAsHolder : public CVHolder<T> {
public:
    using WireCodec = codec::As<T, W>;
    using CVHolder<T>::CVHolder;
    using CVHolder<T>::operator=;
    using ISerializable::read;

    void write(COutStream& out) const override
    {
        if (this->isPresent(out.protocolVersion()))
            WireCodec::write(out, this->m_value);
    }
    void read(CInStream& in) override
    {
        if (this->isPresent(in.protocolVersion()))
            WireCodec::read(in, this->m_value);
        this->m_isSet = true;
    }
    std::uint64_t size(std::uint32_t protocolVersion) const override
    {
        return this->isPresent(protocolVersion) ? WireCodec::size(this->m_value) : 0;
    }
};

} // namespace Poker
