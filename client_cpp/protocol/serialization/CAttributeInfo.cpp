#include "protocol/serialization/CAttributeInfo.h"

#include "protocol/serialization/Codecs.h"

namespace Poker {

namespace {
constexpr std::uint32_t kAttributeIdVersion = 376;
}

CAttributeInfo::CAttributeInfo(uint64 id_, vex::base::CStringUtf8 name_, vex::base::CStringUtf8 value_)
    : id(id_)
    , name(std::move(name_))
    , value(std::move(value_))
{
}

void CAttributeInfo::write(COutStream& out) const
{
    codec::String::write(out, name);
    codec::String::write(out, value);
    if (out.atLeast(kAttributeIdVersion))
        codec::VarId::write(out, id);
}

void CAttributeInfo::read(CInStream& in)
{
    codec::String::read(in, name);
    codec::String::read(in, value);
    id = 0;
    if (in.atLeast(kAttributeIdVersion))
        codec::VarId::read(in, id);
}

std::uint64_t CAttributeInfo::size(std::uint32_t protocolVersion) const
{
    std::uint64_t total = codec::String::size(name) + codec::String::size(value);
    if (versionAtLeast(protocolVersion, kAttributeIdVersion))
        total += codec::VarId::size(id, protocolVersion);
    return total;
}

vex::base::CStringUtf8 CAttributeInfo::toString(std::uint32_t) const
{
    vex::base::CStringUtf8 text(name.size() + value.size() + 32);
    if (id != 0)
        text.append("[").append(id).append("] ");
    text.append("'").append(name).append("':'").append(value).append("'");
    return text;
}

} // namespace Poker
