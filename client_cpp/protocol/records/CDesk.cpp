#include "protocol/records/CDesk.h"

#include "base/Exceptions.h"
#include "protocol/cards/CardText.h"
#include "protocol/records/RecordFields.h"
#include "protocol/records/RecordText.h"

namespace Poker {

using vex::base::CStringUtf8;

namespace {

using D = CDesk;
using F = rec::FieldsOf<D>;
// A card code travels as a signed byte (0xFF is a hidden card, -1).
using CardList = rec::List<rec::I8, rec::CountU8>;

template <int Row>
void writeRow(const D& d, COutStream& out)
{
    CardList::write(out, d.m_rows[Row]);
}
template <int Row>
void readRow(D& d, CInStream& in)
{
    CardList::read(in, d.m_rows[Row]);
}
template <int Row>
std::uint64_t sizeRow(const D& d, std::uint32_t pv)
{
    return CardList::size(d.m_rows[Row], pv);
}
template <int Row>
void checkRow(const D& d)
{
    CardList::check(d.m_rows[Row]);
}
template <int Row>
constexpr rec::Field<D> row(rec::Gate gate)
{
    return F::custom("row", gate, &writeRow<Row>, &readRow<Row>, &sizeRow<Row>, nullptr, &checkRow<Row>);
}

// Before 472 only the first lower row travels; the others keep what they hold.
constexpr rec::Field<D> kFields[] = {
    F::field<&D::m_boardCards, CardList>("board"),
    row<0>(rec::always),
    row<1>(rec::from(472)),
    row<2>(rec::from(472)),
    F::field<&D::m_pot, rec::Packed>("pot"),
    F::field<&D::m_rake, rec::Packed>("rake"),
    F::field<&D::m_rakeHandle, rec::Bool8>("rh"),
    F::field<&D::m_accumulatedAnte, rec::Packed, rec::zero>("acc_ante", rec::from(638)),
    F::field<&D::m_bpam, rec::Packed, rec::zero>("bpam", rec::from(675)),
};

std::size_t rowIndex(int row)
{
    if (row < 1 || row > CDesk::kRowCount) {
        CStringUtf8 text("CDesk: lower row out of range 1..3: ");
        text.appendInt64(row);
        throw vex::base::ELogicError(text);
    }
    return static_cast<std::size_t>(row - 1);
}

} // namespace

CDesk::CDesk()
{
    m_boardCards.reserve(5);
    for (auto& r : m_rows)
        r.reserve(5);
}

void CDesk::addFundsToPot(Funds funds)
{
    if (funds < 0)
        throw vex::base::ELogicError("CDesk::addFundsToPot funds < 0");
    m_pot += funds;
}

void CDesk::moveFundsFromPot(Funds funds)
{
    if (funds < 0)
        throw vex::base::ELogicError("CDesk::moveFundsFromPot funds < 0");
    if (funds > m_pot)
        throw vex::base::ELogicError("CDesk::moveFundsFromPot funds > m_pot");
    m_pot -= funds;
}

void CDesk::addRowCard(int row, int code)
{
    m_rows[rowIndex(row)].push_back(code);
}

void CDesk::setRowCards(int row, const Cards& cards)
{
    m_rows[rowIndex(row)] = cards;
}

const CDesk::Cards& CDesk::rowCards(int row) const
{
    return m_rows[rowIndex(row)];
}

bool CDesk::hasRowCards(int row) const
{
    return !m_rows[rowIndex(row)].empty();
}

const CDesk::Cards& CDesk::boardCards(int row) const noexcept
{
    return (row >= 1 && row <= kRowCount) ? m_rows[static_cast<std::size_t>(row - 1)] : m_boardCards;
}

void CDesk::clearCards() noexcept
{
    m_boardCards.clear();
    for (auto& r : m_rows)
        r.clear();
}

void CDesk::write(COutStream& out) const
{
    rec::writeFields<D>(kFields, *this, out);
}

void CDesk::read(CInStream& in)
{
    rec::readFields<D>(kFields, *this, in);
}

std::uint64_t CDesk::size(std::uint32_t protocolVersion) const
{
    return rec::sizeFields<D>(kFields, *this, protocolVersion);
}

std::vector<std::uint32_t> CDesk::versionEdges()
{
    return rec::gateEdges<D>(kFields);
}

CStringUtf8 CDesk::toString(std::uint32_t protocolVersion) const
{
    CStringUtf8 out(256);
    out.append("CDesk(").append(cardsToText(m_boardCards)).append(", {");
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (i != 0)
            out.append(", ");
        out.append(cardsToText(m_rows[i]));
    }
    out.append("}, pot = ").append(rec::plainMoney(m_pot));
    out.append(", rake = ").append(rec::plainMoney(m_rake));
    out.append(", rh = ");
    rec::appendBit(out, m_rakeHandle);
    if (protocolVersion >= 638)
        out.append(", acc_ante = ").append(rec::plainMoney(m_accumulatedAnte));
    if (protocolVersion >= 675)
        out.append(", bpam = ").append(rec::plainMoney(m_bpam));
    out.append(")");
    return out;
}

bool CDesk::operator==(const CDesk& other) const
{
    return m_boardCards == other.m_boardCards && m_pot == other.m_pot && m_rake == other.m_rake &&
           m_rakeHandle == other.m_rakeHandle && m_rows == other.m_rows;
}

} // namespace Poker
