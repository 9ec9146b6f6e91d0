#include "protocol/records/CDesk.h"

#include "base/Exceptions.h"
#include "protocol/cards/CardText.h"
#include "protocol/serialization/RecordSchema.h"
#include "protocol/records/RecordText.h"

namespace Poker {

using vex::base::CStringUtf8;

using D = CDesk;
using F = rec::FieldsOf<D>;
using T = rec::TextOf<D>;
// A card code travels as a signed byte (0xFF is a hidden card, -1); a list lying whole in
// memory is taken in one run (see rec::As::readRun).
using CardList = rec::List<rec::I8, rec::CountU8>;
template <std::size_t Row>
constexpr auto kRow = rec::Element<&D::m_rows, Row>{};

namespace {
// Every row is printed, also below 472 where rows 2 and 3 keep what they hold.
void appendRows(const D& d, CStringUtf8& out, std::uint32_t)
{
    for (std::size_t i = 0; i < d.m_rows.size(); ++i) {
        if (i != 0)
            out.append(", ");
        out.append(cardsToText(d.m_rows[i].toVector()));
    }
}
void appendBoard(const D& d, CStringUtf8& out, std::uint32_t)
{
    out.append(cardsToText(d.m_boardCards.toVector()));
}
} // namespace

// Before 472 only the first lower row travels; the others keep what they hold.
template <>
struct RecordSchema<D> {
    // Read with every game state, many times a second during a hand.
    static constexpr bool kCompiledRead = true;
    static constexpr rec::Field<D> kFields[] = {
        F::field<&D::m_boardCards, CardList>("board"),
        F::field<kRow<0>, CardList>("row"),
        F::field<kRow<1>, CardList>("row", rec::from(472)),
        F::field<kRow<2>, CardList>("row", rec::from(472)),
        F::field<&D::m_pot, rec::Packed>("pot"),
        F::field<&D::m_rake, rec::Packed>("rake"),
        F::field<&D::m_rakeHandle, rec::Bool8>("rh"),
        F::field<&D::m_accumulatedAnte, rec::Packed, rec::zero>("acc_ante", rec::from(638)),
        F::field<&D::m_bpam, rec::Packed, rec::zero>("bpam", rec::from(675)),
    };
    static constexpr const char* kTextOpen = "CDesk(";
    static constexpr rec::Show<D> kText[] = {
        T::piece<&D::m_boardCards>("", &appendBoard),
        T::piece(", {", &appendRows),
        T::show<&D::m_pot, rec::Money>("}, pot = "),
        T::show<&D::m_rake, rec::Money>(", rake = "),
        T::show<&D::m_rakeHandle>(", rh = "),
        T::show<&D::m_accumulatedAnte, rec::Money>(", acc_ante = "),
        T::show<&D::m_bpam, rec::Money>(", bpam = "),
    };
    static constexpr const char* kTextClose = ")";
};
template struct RecordCodec<D>;

namespace {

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

bool CDesk::operator==(const CDesk& other) const
{
    return m_boardCards == other.m_boardCards && m_pot == other.m_pot && m_rake == other.m_rake &&
           m_rakeHandle == other.m_rakeHandle && m_rows == other.m_rows;
}

} // namespace Poker
