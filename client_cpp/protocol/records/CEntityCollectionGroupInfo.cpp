#include "protocol/records/CEntityCollectionGroupInfo.h"

#include "protocol/records/RecordText.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using vex::base::CStringUtf8;
using R = CEntityCollectionGroupInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

namespace {

// The member list has no count limit. Its count is never trusted for an allocation: the
// identifiers are appended one by one while the data lasts, so a huge count in a short
// message costs nothing but the read error.
struct UnlimitedIds {
    static void write(COutStream& out, const std::vector<std::uint64_t>& items)
    {
        codec::VarUInt<std::uint32_t>::write(out, static_cast<std::uint32_t>(items.size()));
        for (std::uint64_t id : items)
            rec::Id::write(out, id);
    }
    static void read(CInStream& in, std::vector<std::uint64_t>& items)
    {
        items.clear();
        std::uint32_t n = 0;
        codec::VarUInt<std::uint32_t>::read(in, n);
        for (std::uint32_t i = 0; i < n && !in.isFailed(); ++i) {
            std::uint64_t id = 0;
            rec::Id::read(in, id);
            if (!in.isFailed())
                items.push_back(id);
        }
    }
    static std::uint64_t size(const std::vector<std::uint64_t>& items, std::uint32_t pv)
    {
        std::uint64_t total = codec::VarUInt<std::uint32_t>::size(static_cast<std::uint32_t>(items.size()));
        for (std::uint64_t id : items)
            total += rec::Id::size(id, pv);
        return total;
    }
};

void appendItems(const R& r, CStringUtf8& out, std::uint32_t)
{
    out.appendUInt64(r.items.size()).append("]={");
    for (std::size_t i = 0; i < r.items.size(); ++i) {
        if (i != 0)
            out.append(',');
        out.appendUInt64(r.items[i]);
    }
    out.append('}');
}

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "CEntityCollectionGroupInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::id, rec::Id>("id"),
        F::field<&R::type, rec::VarU32>("type"),
        F::field<&R::name, rec::Text>("name"),
        F::field<&R::system, rec::Bool8>("system"),
        F::field<&R::items, UnlimitedIds>("items"),
    };
    static constexpr const char* kTextOpen = "CEntityCollectionGroupInfo";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::id>("( id="),
        T::show<&R::type>(", type="),
        T::show<&R::name>(", name="),
        T::show<&R::system>(", system="),
        T::piece<&R::items>(", items[", &appendItems),
    };
    static constexpr const char* kTextClose = ")";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
