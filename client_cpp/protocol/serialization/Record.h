#pragma once

// How a protocol record is declared.
//
// The header: the record derives from Record<itself> (or Record<itself, Base> when it
// extends another record) and lists its members, followed by one line that tells other
// files the record's operations are compiled in its own .cpp.
//
//     #include "protocol/serialization/Record.h"
//
//     class CTableSpectatorInfo : public Record<CTableSpectatorInfo> {
//     public:
//         std::uint64_t tableId = 0;
//         vex::base::CStringUtf8 nickName;
//         std::uint64_t playerCountryId = 0;
//     };
//     extern template struct RecordCodec<CTableSpectatorInfo>;
//
// The .cpp: the schema (wire names, wire fields in wire order, optionally a text form) and
// one explicit instantiation:
//
//     #include "protocol/records/CTableSpectatorInfo.h"
//     #include "protocol/serialization/RecordSchema.h"
//
//     namespace Poker {
//     using R = CTableSpectatorInfo;
//     using F = rec::FieldsOf<R>;
//
//     template <>
//     struct RecordSchema<R> {
//         static constexpr const char* kName = "CTableSpectatorInfo";      // one-record fields
//         static constexpr const char* kListName = "CTableSpectatorList";  // list fields
//         static constexpr rec::Field<R> kFields[] = {
//             F::field<&R::tableId, rec::Id>("tableId"),
//             F::field<&R::nickName, rec::Text>("nickName"),
//             F::field<&R::playerCountryId, rec::Id, rec::zero>("playerCountryId", rec::from(292)),
//         };
//     };
//     template struct RecordCodec<R>;
//     } // namespace Poker
//
// That gives write, read, size, toString and versionEdges(). The text form is, unless the
// schema says otherwise, "<kName>( label=value, label=value)" over the printable fields that
// are on the wire at the version asked for. A record with another text form adds
//
//         using T = rec::TextOf<R>;
//         static constexpr const char* kTextOpen = "CTablePlayerInfo( ";
//         static constexpr rec::Show<R> kText[] = {
//             T::show<&R::playerId>("playerId="),
//             T::show<&R::pro, rec::BoolWord>(", pro="),
//             T::show<&R::skillLevel>(", skillLevel="),   // printed where skillLevel travels
//         };
//         static constexpr const char* kTextClose = " )";
//
// A text piece never states a version: it is printed where its member is on the wire.
// Entry kinds, gates, read defaults and custom pieces: see RecordFields.h. A record that
// is carried only in list fields may leave kName out, and the other way round.

#include "base/CStringUtf8.h"
#include "protocol/serialization/ISerializable.h"

#include <cstdint>
#include <vector>

namespace Poker {

// The schema of record R: specialised in R's .cpp (see above).
template <class R>
struct RecordSchema;

// The walks over RecordSchema<R>; defined in RecordSchema.h and instantiated once, in R's .cpp.
template <class R>
struct RecordCodec {
    static void write(const R& r, COutStream& out);
    static void read(R& r, CInStream& in);
    static std::uint64_t size(const R& r, std::uint32_t protocolVersion);
    // Refuses what cannot be written at that version (an oversized list), before any byte.
    static void check(const R& r, std::uint32_t protocolVersion);
    // The text pieces, without the record's opening and closing.
    static void appendText(const R& r, vex::base::CStringUtf8& out, std::uint32_t protocolVersion);
    static vex::base::CStringUtf8 text(const R& r, std::uint32_t protocolVersion);
    static std::vector<std::uint32_t> edges();
    // The type names of the one-record and list field descriptors (null: none).
    static const char* name() noexcept;
    static const char* listName() noexcept;
};

// The base of a record R: the record operations over R's schema. `Bases` are the records R
// extends (none: R is a record of its own). They are virtual bases so that the parts of a
// record that share an identity (the table descriptor's parts and its table id) share one.
template <class R, class Base = ISerializable, class... More>
class Record : public virtual Base, public virtual More... {
public:
    using ISerializable::read;
    void write(COutStream& out) const override { RecordCodec<R>::write(self(), out); }
    void read(CInStream& in) override { RecordCodec<R>::read(self(), in); }
    std::uint64_t size(std::uint32_t protocolVersion) const override
    {
        return RecordCodec<R>::size(self(), protocolVersion);
    }
    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override
    {
        return RecordCodec<R>::text(self(), protocolVersion);
    }
    // Every version at which a field appears or disappears (the round-trip tests walk them).
    static std::vector<std::uint32_t> versionEdges() { return RecordCodec<R>::edges(); }

protected:
    Record() = default;
    Record(const Record&) = default;
    Record& operator=(const Record&) = default;

private:
    const R& self() const noexcept { return static_cast<const R&>(*this); }
    R& self() noexcept { return static_cast<R&>(*this); }
};

} // namespace Poker
