#include "protocol/gamestates/ResultRecordsStandIn.h"

#include "protocol/cards/CardText.h"
#include "protocol/gamestates/GameStateWire.h"

namespace Poker::gs {

using vex::base::CStringUtf8;

namespace {

using I16 = rec::As<std::int16_t>;

using P2P = CChineseP2PResult;
constexpr rec::Field<P2P> kP2PFields[] = {
    rec::FieldsOf<P2P>::field<&P2P::playerId, rec::Id>("playerId"),
    rec::FieldsOf<P2P>::field<&P2P::opponentId, rec::Id>("opponentId"),
    rec::FieldsOf<P2P>::field<&P2P::points, I16>("points"),
};

using PHR = CChinesePlayerHandResult;
constexpr rec::Field<PHR> kPHRFields[] = {
    rec::FieldsOf<PHR>::field<&PHR::handType, rec::I8>("handType"),
    rec::FieldsOf<PHR>::field<&PHR::points, I16>("points"),
    rec::FieldsOf<PHR>::field<&PHR::bonusPoints, I16>("bonusPoints"),
};

using PHRS = CChinesePlayerHandResults;
constexpr rec::Field<PHRS> kPHRSFields[] = {
    rec::FieldsOf<PHRS>::field<&PHRS::playerId, rec::Id>("playerId"),
    rec::FieldsOf<PHRS>::field<&PHRS::extraPoints, I16>("extraPoints"),
    rec::FieldsOf<PHRS>::field<&PHRS::handResults, ByteList<rec::Nested>>("handResults"),
};

// One player's points of a hand: id, then the points in 16 bits.
struct PlayerPoints {
    static void write(COutStream& out, const std::pair<std::uint64_t, std::int32_t>& v)
    {
        rec::Id::write(out, v.first);
        I16::write(out, v.second);
    }
    static void read(CInStream& in, std::pair<std::uint64_t, std::int32_t>& v)
    {
        rec::Id::read(in, v.first);
        I16::read(in, v.second);
    }
    static std::uint64_t size(const std::pair<std::uint64_t, std::int32_t>& v, std::uint32_t pv)
    {
        return rec::Id::size(v.first, pv) + 2;
    }
};

using CHR = CChineseHandResults;
constexpr rec::Field<CHR> kCHRFields[] = {
    rec::FieldsOf<CHR>::field<&CHR::handNumber, rec::I8>("handNumber"),
    rec::FieldsOf<CHR>::field<&CHR::playerPoints, ByteList<PlayerPoints>>("playerPoints"),
};

} // namespace

// --- Chinese poker ------------------------------------------------------------------------------

void CChineseP2PResult::write(COutStream& out) const { rec::writeFields<P2P>(kP2PFields, *this, out); }
void CChineseP2PResult::read(CInStream& in) { rec::readFields<P2P>(kP2PFields, *this, in); }
std::uint64_t CChineseP2PResult::size(std::uint32_t pv) const { return rec::sizeFields<P2P>(kP2PFields, *this, pv); }
CStringUtf8 CChineseP2PResult::toString(std::uint32_t) const
{
    CStringUtf8 out("CChineseP2PResult( playerId=");
    out.append(playerId).append(", opponentId=").append(opponentId).append(", points=").append(points).append(" )");
    return out;
}
bool CChineseP2PResult::operator==(const CChineseP2PResult& o) const
{
    return playerId == o.playerId && opponentId == o.opponentId && points == o.points;
}

void CChinesePlayerHandResult::write(COutStream& out) const { rec::writeFields<PHR>(kPHRFields, *this, out); }
void CChinesePlayerHandResult::read(CInStream& in) { rec::readFields<PHR>(kPHRFields, *this, in); }
std::uint64_t CChinesePlayerHandResult::size(std::uint32_t pv) const
{
    return rec::sizeFields<PHR>(kPHRFields, *this, pv);
}
CStringUtf8 CChinesePlayerHandResult::toString(std::uint32_t) const
{
    CStringUtf8 out("CChinesePlayerHandResult( handType=");
    out.append(handType).append(", points=").append(points).append(", bonusPoints=").append(bonusPoints).append(" )");
    return out;
}
bool CChinesePlayerHandResult::operator==(const CChinesePlayerHandResult& o) const
{
    return handType == o.handType && points == o.points && bonusPoints == o.bonusPoints;
}

void CChinesePlayerHandResults::write(COutStream& out) const { rec::writeFields<PHRS>(kPHRSFields, *this, out); }
void CChinesePlayerHandResults::read(CInStream& in) { rec::readFields<PHRS>(kPHRSFields, *this, in); }
std::uint64_t CChinesePlayerHandResults::size(std::uint32_t pv) const
{
    return rec::sizeFields<PHRS>(kPHRSFields, *this, pv);
}
CStringUtf8 CChinesePlayerHandResults::toString(std::uint32_t pv) const
{
    CStringUtf8 out("CChinesePlayerHandResults( playerId=");
    out.append(playerId).append(", extraPoints=").append(extraPoints).append(" )");
    for (const auto& r : handResults)
        out.append("\n    ").append(r.toString(pv));
    return out;
}
bool CChinesePlayerHandResults::operator==(const CChinesePlayerHandResults& o) const
{
    return playerId == o.playerId && extraPoints == o.extraPoints && handResults == o.handResults;
}

void CChineseHandResults::write(COutStream& out) const { rec::writeFields<CHR>(kCHRFields, *this, out); }
void CChineseHandResults::read(CInStream& in) { rec::readFields<CHR>(kCHRFields, *this, in); }
std::uint64_t CChineseHandResults::size(std::uint32_t pv) const { return rec::sizeFields<CHR>(kCHRFields, *this, pv); }
CStringUtf8 CChineseHandResults::toString(std::uint32_t) const
{
    CStringUtf8 out("CChineseHandResults( handNumber=");
    out.append(handNumber).append(" )");
    for (std::size_t i = 0; i < playerPoints.size(); ++i)
        out.append("\n    ").append(i).append(". ").append(playerPoints[i].first).append(": ").append(
            playerPoints[i].second);
    return out;
}
bool CChineseHandResults::operator==(const CChineseHandResults& o) const
{
    return handNumber == o.handNumber && playerPoints == o.playerPoints;
}

// --- rummy ----------------------------------------------------------------------------------------

void CRummyHandResults::write(COutStream& out) const
{
    rec::Counted<ByteCount>::check(seatResults);
    rec::U8::write(out, handNumber);
    if (out.atLeast(447)) {
        rec::I8::write(out, chs);
        if (chs != 1)
            return;
    }
    if (out.atLeast(368))
        rec::I8::write(out, wildJoker);
    ByteCount::write(out, static_cast<std::uint32_t>(seatResults.size()));
    for (const auto& [seat, r] : seatResults) {
        rec::U8::write(out, seat);
        I16::write(out, r.won);
        I16::write(out, r.score);
        rec::Packed::write(out, r.funds);
        rec::U8::write(out, r.type);
        rec::Bool8::write(out, r.lostBatch);
        if (out.atLeast(447)) {
            I16::write(out, r.total);
            rec::Text::write(out, r.name);
            rec::Id::write(out, r.avatar);
            r.cards.write(out);
        }
        if (out.atLeast(464)) {
            rec::VarU64::write(out, r.playerId);
            rec::VarU64::write(out, r.countryId);
        }
    }
}

void CRummyHandResults::read(CInStream& in)
{
    rec::U8::read(in, handNumber);
    chs = 1;
    if (in.atLeast(447)) {
        rec::I8::read(in, chs);
        if (chs != 1)
            return;
    }
    wildJoker = -1;
    if (in.atLeast(368))
        rec::I8::read(in, wildJoker);
    const std::uint32_t n = rec::Counted<ByteCount>::readCount(in);
    for (std::uint32_t i = 0; i < n && !in.isFailed(); ++i) {
        std::uint64_t seat = 0;
        rec::U8::read(in, seat);
        SeatResult r;
        I16::read(in, r.won);
        I16::read(in, r.score);
        rec::Packed::read(in, r.funds);
        rec::U8::read(in, r.type);
        rec::Bool8::read(in, r.lostBatch);
        if (in.atLeast(447)) {
            I16::read(in, r.total);
            rec::Text::read(in, r.name);
            rec::Id::read(in, r.avatar);
            r.cards.read(in);
        }
        if (in.atLeast(464)) {
            rec::VarU64::read(in, r.playerId);
            rec::VarU64::read(in, r.countryId);
        }
        seatResults[seat] = std::move(r);
    }
}

std::uint64_t CRummyHandResults::size(std::uint32_t pv) const
{
    std::uint64_t total = 1;
    if (pv >= 447) {
        ++total;
        if (chs != 1)
            return total;
    }
    if (pv >= 368)
        ++total;
    ++total;
    for (const auto& [seat, r] : seatResults) {
        total += 1 + 2 + 2 + rec::Packed::size(r.funds, pv) + 1 + 1;
        if (pv >= 447)
            total += 2 + rec::Text::size(r.name, pv) + rec::Id::size(r.avatar, pv) + r.cards.size(pv);
        if (pv >= 464)
            total += rec::VarU64::size(r.playerId, pv) + rec::VarU64::size(r.countryId, pv);
    }
    return total;
}

CStringUtf8 CRummyHandResults::toString(std::uint32_t pv) const
{
    CStringUtf8 out("CRummyHandResults( handNumber=");
    out.append(handNumber).append(", chs=").append(chs);
    if (chs == 1) {
        if (pv >= 368)
            out.append(", wildJoker=").append(cardToText(wildJoker));
        for (const auto& [seat, r] : seatResults) {
            out.append(", [seat=").append(seat).append(", type=").append(r.type).append(", score=").append(r.score);
            out.append(", won=").append(r.won).append(", total=").append(r.total).append(", funds=").append(r.funds);
            out.append(", lostBatch=").append(r.lostBatch ? '1' : '0').append(", playerId=").append(r.playerId);
            out.append(", name=").append(r.name).append(", avatar=").append(r.avatar);
            out.append(", countryId=").append(r.countryId).append(", cards=").append(cardsSetToText(r.cards));
            out.append(']');
        }
    }
    out.append(" )");
    return out;
}

bool CRummyHandResults::operator==(const CRummyHandResults& o) const
{
    return handNumber == o.handNumber && chs == o.chs && wildJoker == o.wildJoker && seatResults == o.seatResults;
}

// --- call break -----------------------------------------------------------------------------------

void CallBreakGameResults::write(COutStream& out) const
{
    rec::Counted<ByteCount>::check(results);
    for (const auto& round : results)
        rec::Counted<ByteCount>::check(round);
    ByteCount::write(out, static_cast<std::uint32_t>(results.size()));
    for (const auto& round : results) {
        ByteCount::write(out, static_cast<std::uint32_t>(round.size()));
        for (const auto& [seat, r] : round) {
            rec::U8::write(out, seat);
            rec::Raw::write(out, r.pointsX10);
            rec::Raw::write(out, r.numDeclaredTricks);
            rec::Raw::write(out, r.numTakenTricks);
            rec::Packed::write(out, r.winAmount);
            if (out.atLeast(281))
                ZigZag32::write(out, r.rank);
        }
    }
    rec::Bool8::write(out, aa);
}

void CallBreakGameResults::read(CInStream& in)
{
    const std::uint32_t rounds = rec::Counted<ByteCount>::readCount(in);
    for (std::uint32_t i = 0; i < rounds && !in.isFailed(); ++i) {
        auto& round = results.emplace_back();
        const std::uint32_t n = rec::Counted<ByteCount>::readCount(in);
        for (std::uint32_t j = 0; j < n && !in.isFailed(); ++j) {
            std::uint64_t seat = 0;
            rec::U8::read(in, seat);
            SeatResult r;
            rec::Raw::read(in, r.pointsX10);
            rec::Raw::read(in, r.numDeclaredTricks);
            rec::Raw::read(in, r.numTakenTricks);
            rec::Packed::read(in, r.winAmount);
            if (in.atLeast(281))
                ZigZag32::read(in, r.rank);
            round[seat] = r;
        }
    }
    rec::Bool8::read(in, aa);
}

std::uint64_t CallBreakGameResults::size(std::uint32_t pv) const
{
    std::uint64_t total = 2;
    for (const auto& round : results) {
        ++total;
        for (const auto& [seat, r] : round) {
            total += 1 + 12 + rec::Packed::size(r.winAmount, pv);
            if (pv >= 281)
                total += ZigZag32::size(r.rank, pv);
        }
    }
    return total;
}

CStringUtf8 CallBreakGameResults::toString(std::uint32_t) const
{
    CStringUtf8 out("CallBreakGameResults( ");
    for (const auto& round : results) {
        out.append('{');
        for (const auto& [seat, r] : round) {
            out.append(' ').append(seat).append(": CallBreakSeatResult( pointsX10=").append(r.pointsX10);
            out.append(" numDeclaredTricks=").append(r.numDeclaredTricks);
            out.append(" numTakenTricks=").append(r.numTakenTricks);
            out.append(" winAmount=").append(r.winAmount).append(" rank=").append(r.rank).append(')');
        }
        out.append(" } ");
    }
    out.append(" aa=").append(aa ? '1' : '0').append(" )");
    return out;
}

bool CallBreakGameResults::operator==(const CallBreakGameResults& o) const
{
    return results == o.results && aa == o.aa;
}

} // namespace Poker::gs
