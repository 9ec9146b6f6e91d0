#pragma once

#include "protocol/serialization/ISerializable.h"

namespace Poker {

// One line of the old lobby statistics. Servers stopped filling it long ago: the record has no
// fields, so a list of them carries only its count.
class CLobbyStatDetail : public ISerializable {
public:
    static constexpr const char* kWireName = "CLobbyStatDetail";
    static constexpr const char* kListWireName = "CLobbyStatDetail";

    void write(COutStream&) const override {}
    void read(CInStream&) override {}
    std::uint64_t size(std::uint32_t) const override { return 0; }
    vex::base::CStringUtf8 toString(std::uint32_t) const override { return {}; }

    bool operator==(const CLobbyStatDetail&) const noexcept { return true; }
};

} // namespace Poker
