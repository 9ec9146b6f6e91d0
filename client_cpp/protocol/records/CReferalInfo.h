#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/ISerializable.h"

#include <cstdint>
#include <vector>

namespace Poker {

// One referral link between two players ("referalsList").
class CReferalInfo : public ISerializable {
public:
    std::uint64_t rrplr = 0; // the referring player
    std::uint64_t rlplr = 0; // the referred player
    std::uint64_t iplr = 0;
    vex::base::CStringUtf8 rrplrn; // name of the referring player
    vex::base::CStringUtf8 rlplnr; // name of the referred player

    using ISerializable::read;
    void write(COutStream& out) const override;
    void read(CInStream& in) override;
    std::uint64_t size(std::uint32_t protocolVersion) const override;
    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
    static std::vector<std::uint32_t> versionEdges();
    // The fields part of the text form (the names, then the tagged id).
    void appendFields(vex::base::CStringUtf8& out, std::uint32_t protocolVersion) const;
};

} // namespace Poker
