#pragma once

#include <QList>

#include <cstdint>

namespace Poker::cc {

// The target of a CGuiCallMarshaller: performs a call named by an id on the GUI thread.
class IGuiCallMarshaller {
public:
    virtual int handleMarshalledCall(unsigned methodId, const QList<std::uint64_t>& arguments) = 0;

protected:
    ~IGuiCallMarshaller() = default;
};

} // namespace Poker::cc
