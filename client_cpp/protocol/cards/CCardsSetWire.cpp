// The card set as a protocol record.
#include "protocol/cards/CCardsSet.h"
#include "protocol/cards/CardsSetRead.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "protocol/cards/CardText.h"
#include "protocol/serialization/CInStream.h"
#include "protocol/serialization/COutStream.h"
#include "protocol/serialization/SerializationTypes.h"

#include <algorithm>

namespace Poker {

namespace {

// A count travels in one byte: anything the byte cannot carry is refused, never cut.
constexpr std::uint64_t kMaxWireCount = std::min<std::uint64_t>(255, kMaxListSize);

void checkCount(std::size_t count)
{
    if (count > kMaxWireCount)
        throw vex::base::EVectorMaxSizeExceed(vex::base::format("Vector size too long: write %1 of %2",
                                                                static_cast<std::uint64_t>(count), kMaxWireCount));
}

void writeCount(COutStream& out, std::size_t count) { out.writeByte(static_cast<int>(count)); }

std::size_t readCount(CInStream& in)
{
    std::uint8_t count = 0;
    in.readByte(&count);
    return count;
}

void writeCodes(COutStream& out, const std::vector<int>& codes)
{
    writeCount(out, codes.size());
    for (int code : codes)
        out.writeByte(static_cast<std::int8_t>(code));
}

template <class T>
[[gnu::noinline]] void reserveList(std::vector<T>& values, std::size_t count)
{
    values.reserve(count);
}

// Appends `count` values, each widened from Byte, to a list that the caller emptied. The
// lists hold a few values: a plain loop into the buffer the list already has, where the
// library's assign would widen in vector registers, much code for runs this short. In line
// in each reader: called apart, saving and restoring registers cost as much as the loop.
template <class Byte, class T>
[[gnu::always_inline]] inline void appendBytes(std::vector<T>& values, const std::uint8_t* bytes, std::size_t count)
{
    if (values.capacity() < count) [[unlikely]]
        reserveList(values, count);
    for (std::size_t i = 0; i < count; ++i)
        values.push_back(static_cast<T>(static_cast<Byte>(bytes[i])));
}

// A one-byte count and that many one-byte values, each widened from Byte (card codes are
// signed, group sizes unsigned). Most lists of a seat are empty and the rest hold a few
// cards, nearly always all in the buffer: then the count and the values are taken in one go
// instead of a read per byte. False, with nothing read, when the buffer holds fewer bytes.
template <class Byte, class T>
bool readByteListInBuffer(CInStream& in, std::vector<T>& values)
{
    const std::size_t available = in.available();
    if (available == 0)
        return false;
    const std::uint8_t* const bytes = in.cursor();
    const std::size_t count = bytes[0];
    if (count >= available)
        return false;
    values.clear();
    if (count != 0)
        appendBytes<Byte>(values, bytes + 1, count);
    in.advance(count + 1);
    return true;
}

// The same from a short or wrapped stream: byte by byte, so that it fails and fills exactly
// as single reads do.
template <class Byte, class T>
[[gnu::noinline]] void readByteListByBytes(CInStream& in, std::vector<T>& values)
{
    values.resize(readCount(in));
    for (T& value : values) {
        Byte byte = 0;
        in.readByte(&byte);
        value = byte;
    }
}

template <class Byte, class T>
void readByteList(CInStream& in, std::vector<T>& values)
{
    if (!readByteListInBuffer<Byte>(in, values))
        readByteListByBytes<Byte>(in, values);
}

// A set of cards with no groups and no auxiliary cards (a hand in nearly every game), all in
// the buffer: taken with one look at the counts instead of a read per list.
bool readUngroupedInBuffer(CInStream& in, std::vector<int>& cards, bool auxiliary)
{
    const std::size_t available = in.available();
    if (available == 0)
        return false;
    const std::uint8_t* const bytes = in.cursor();
    const std::size_t count = bytes[0];
    const std::size_t total = count + (auxiliary ? 3 : 2);
    if (total > available || bytes[count + 1] != 0 || (auxiliary && bytes[count + 2] != 0))
        return false;
    cards.clear();
    appendBytes<std::int8_t>(cards, bytes + 1, count);
    in.advance(total);
    return true;
}

} // namespace

void CCardsSet::write(COutStream& out) const
{
    const bool auxiliary = out.atLeast(kAuxiliaryCardsVersion);
    checkCount(m_cards.size());
    checkCount(m_groupSizes.size());
    if (auxiliary)
        checkCount(m_auxiliaryCards.size());

    writeCodes(out, m_cards);
    writeCount(out, m_groupSizes.size());
    for (auto size : m_groupSizes)
        out.writeByte(static_cast<int>(size & 0xFF));
    if (auxiliary)
        writeCodes(out, m_auxiliaryCards);
}

void CCardsSet::read(CInStream& in)
{
    if (!readIfEmpty(in))
        readNonEmpty(in);
}

void CCardsSet::readNonEmpty(CInStream& in)
{
    const bool auxiliary = in.atLeast(kAuxiliaryCardsVersion);
    if (readUngroupedInBuffer(in, m_cards, auxiliary)) {
        m_groupSizes.clear();
        if (auxiliary)
            m_auxiliaryCards.clear();
        return;
    }
    readByteList<std::int8_t>(in, m_cards);
    readByteList<std::uint8_t>(in, m_groupSizes);
    if (auxiliary)
        readByteList<std::int8_t>(in, m_auxiliaryCards);
}

std::uint64_t CCardsSet::size(std::uint32_t protocolVersion) const
{
    std::uint64_t bytes = 1 + m_cards.size() + 1 + m_groupSizes.size();
    if (versionAtLeast(protocolVersion, kAuxiliaryCardsVersion))
        bytes += 1 + m_auxiliaryCards.size();
    return bytes;
}

vex::base::CStringUtf8 CCardsSet::toString(std::uint32_t) const
{
    vex::base::CStringUtf8 text("CCardsSet( ");
    text.append(cardsSetToText(*this));
    text.append(")");
    return text;
}

} // namespace Poker
