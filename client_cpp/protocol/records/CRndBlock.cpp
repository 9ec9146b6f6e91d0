#include "protocol/records/CRndBlock.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using vex::base::CStringUtf8;
using R = CRndBlock;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

namespace {

void writeData(const R& r, COutStream& out)
{
    out.write(r.data.data(), R::kSize);
}

// A block read is fresh: nothing of it has been used.
void readData(R& r, CInStream& in)
{
    in.read(r.data.data(), R::kSize);
    r.offset = 0;
}

std::uint64_t dataSize(const R&, std::uint32_t)
{
    return R::kSize;
}

void appendHex(CStringUtf8& out, const std::uint8_t* bytes)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (int i = 0; i < 4; ++i)
        out.append(kDigits[bytes[i] >> 4]).append(kDigits[bytes[i] & 15]);
}

// The first and the last four bytes; the rest of the block stays out of the log.
void appendBlock(const R& r, CStringUtf8& out, std::uint32_t)
{
    if (r.wordsLeft() == 0) {
        out.append("empty");
        return;
    }
    appendHex(out, r.data.data());
    out.append("...");
    appendHex(out, r.data.data() + R::kSize - 4);
}

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "CRndBlock";
    static constexpr rec::Field<R> kFields[] = {
        F::custom<&R::data>("data", rec::always, &writeData, &readData, &dataSize),
    };
    static constexpr const char* kTextOpen = "CRndBlock( ";
    static constexpr rec::Show<R> kText[] = {
        T::piece("", &appendBlock),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
