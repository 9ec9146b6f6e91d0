// Whole messages and long lists: ours against Protocol Buffers with the same fields.
#include "SampleWide.pb.h"

#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/messages/SampleMessageTypes.h"
#include "protocol/serialization/CIdHolder.h"
#include "protocol/serialization/CVHolder.h"
#include "protocol/serialization/CVecHolder.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Poker;
using vex::base::CStringUtf8;

constexpr int kVersion = 677;
constexpr int kRecordsPerList = 4;
constexpr int kFundsPerList = 8;
constexpr int kLongList = 50000;

CMessageFactory& factory()
{
    static CMessageFactory* shared = [] {
        auto* f = new CMessageFactory(0);
        registerSampleMessageTypes(*f);
        return f;
    }();
    return *shared;
}

CSampleRecord sampleRecord(int i)
{
    CSampleRecord record(i);
    record.m_id = 1000000u + static_cast<unsigned>(i) * 7919u;
    record.m_name = CStringUtf8("player-nick");
    record.m_amount = -12345 * i;
    return record;
}

// The wide sample message, every field filled with a typical value.
std::shared_ptr<CMessage> wideMessage()
{
    auto m = factory().createInstance(kSampleWide);
    for (std::size_t i = 0; i < m->fieldCount(); ++i) {
        CHolder& h = m->holder(i);
        const int n = static_cast<int>(i);
        if (auto* id = dynamic_cast<CIdHolder*>(&h)) id->set(123456789u + i);
        else if (auto* v = dynamic_cast<CVHolder<int>*>(&h)) v->set(n * 1000);
        else if (auto* f = dynamic_cast<CVHolder<int64>*>(&h)) f->set(250000 + n);
        else if (auto* t = dynamic_cast<CVHolder<CStringUtf8>*>(&h)) t->set(CStringUtf8("table name 42"));
        else if (auto* b = dynamic_cast<CVHolder<bool>*>(&h)) b->set(true);
        else if (auto* u = dynamic_cast<CVHolder<unsigned>*>(&h)) u->set(0xABCDu + i);
        else if (auto* records = dynamic_cast<CVecHolder<CSampleRecord>*>(&h)) {
            for (int r = 0; r < kRecordsPerList; ++r)
                records->add(sampleRecord(r));
        } else if (auto* funds = dynamic_cast<CVecHolder<int64>*>(&h)) {
            for (int r = 0; r < kFundsPerList; ++r)
                funds->add(100 * r - 350);
        }
    }
    return m;
}

void fill(velmora::bench::SampleRecord* record, int i)
{
    const CSampleRecord sample = sampleRecord(i);
    record->set_a(sample.m_a);
    record->set_id(sample.m_id);
    record->set_name(sample.m_name.c_str());
    record->set_amount(sample.m_amount);
}

// The same content in the protobuf message (fields by number, in the same kind order).
velmora::bench::Wide wideProto()
{
    velmora::bench::Wide w;
    const auto* descriptor = w.GetDescriptor();
    const auto* reflection = w.GetReflection();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const auto* field = descriptor->field(i);
        switch (i % 8) {
        case 0: reflection->SetUInt64(&w, field, 123456789u + static_cast<unsigned>(i)); break;
        case 1: reflection->SetInt32(&w, field, i * 1000); break;
        case 2: reflection->SetInt64(&w, field, 250000 + i); break;
        case 3: reflection->SetString(&w, field, "table name 42"); break;
        case 4: reflection->SetBool(&w, field, true); break;
        case 5: reflection->SetUInt32(&w, field, 0xABCDu + static_cast<unsigned>(i)); break;
        case 6:
            for (int r = 0; r < kRecordsPerList; ++r)
                fill(static_cast<velmora::bench::SampleRecord*>(reflection->AddMessage(&w, field)), r);
            break;
        default:
            for (int r = 0; r < kFundsPerList; ++r)
                reflection->AddInt64(&w, field, 100 * r - 350);
            break;
        }
    }
    return w;
}

void BM_Wide_Size(benchmark::State& state)
{
    const auto message = wideMessage();
    for (auto _ : state)
        benchmark::DoNotOptimize(message->size(kVersion));
}
BENCHMARK(BM_Wide_Size);

void BM_Wide_Size_Protobuf(benchmark::State& state)
{
    const auto message = wideProto();
    for (auto _ : state)
        benchmark::DoNotOptimize(message.ByteSizeLong());
}
BENCHMARK(BM_Wide_Size_Protobuf);

// Encode as the frame writer does: size, then write into a block of exactly that size.
void BM_Wide_Encode(benchmark::State& state)
{
    const auto message = wideMessage();
    std::vector<std::uint8_t> buffer(message->size(kVersion));
    for (auto _ : state) {
        const auto size = message->size(kVersion);
        COutStream out(buffer.data(), static_cast<int>(size), kVersion);
        message->write(out);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(buffer.size()));
}
BENCHMARK(BM_Wide_Encode);

void BM_Wide_Encode_Protobuf(benchmark::State& state)
{
    const auto message = wideProto();
    std::vector<std::uint8_t> buffer(message.ByteSizeLong());
    for (auto _ : state) {
        const auto size = message.ByteSizeLong();
        message.SerializeWithCachedSizesToArray(buffer.data());
        benchmark::DoNotOptimize(size);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(buffer.size()));
}
BENCHMARK(BM_Wide_Encode_Protobuf);

// Decode into a new message, as a frame reader does.
void BM_Wide_Decode(benchmark::State& state)
{
    const auto message = wideMessage();
    COutStream out(kVersion);
    message->write(out);
    const std::string wire(out.bytes());
    for (auto _ : state) {
        CInStream in(wire.data(), static_cast<int>(wire.size()), kVersion);
        benchmark::DoNotOptimize(factory().createFromStream(nullptr, in));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(wire.size()));
}
BENCHMARK(BM_Wide_Decode);

void BM_Wide_Decode_Protobuf(benchmark::State& state)
{
    const std::string wire = wideProto().SerializeAsString();
    for (auto _ : state) {
        velmora::bench::Wide message;
        benchmark::DoNotOptimize(message.ParseFromArray(wire.data(), static_cast<int>(wire.size())));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(wire.size()));
}
BENCHMARK(BM_Wide_Decode_Protobuf);

// Decode again into the same message: holders, lists and texts reuse their storage.
void BM_Wide_DecodeReuse(benchmark::State& state)
{
    const auto message = wideMessage();
    COutStream out(kVersion);
    message->write(out);
    const std::string wire(out.bytes());
    auto target = factory().createInstance(kSampleWide);
    for (auto _ : state) {
        CInStream in(wire.data() + 2, static_cast<int>(wire.size() - 2), kVersion);
        target->read(in);
        benchmark::DoNotOptimize(target.get());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(wire.size()));
}
BENCHMARK(BM_Wide_DecodeReuse);

void BM_Wide_DecodeReuse_Protobuf(benchmark::State& state)
{
    const std::string wire = wideProto().SerializeAsString();
    velmora::bench::Wide message;
    for (auto _ : state)
        benchmark::DoNotOptimize(message.ParseFromArray(wire.data(), static_cast<int>(wire.size())));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(wire.size()));
}
BENCHMARK(BM_Wide_DecodeReuse_Protobuf);

void BM_Wide_Create(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(factory().createInstance(kSampleWide));
}
BENCHMARK(BM_Wide_Create);

void BM_Wide_Create_Protobuf(benchmark::State& state)
{
    for (auto _ : state) {
        velmora::bench::Wide message;
        benchmark::DoNotOptimize(&message);
    }
}
BENCHMARK(BM_Wide_Create_Protobuf);

// Sixteen messages alive at once: most of them cannot take the memory of a message just freed,
// so they start from the type's whole image. Per message.
constexpr int kAliveAtOnce = 16;

template <class Make>
void createManyAlive(benchmark::State& state, Make make)
{
    std::vector<decltype(make())> alive(kAliveAtOnce);
    for (auto _ : state) {
        for (auto& message : alive)
            message = make();
        benchmark::DoNotOptimize(alive.data());
        for (auto& message : alive)
            message.reset();
    }
    state.SetItemsProcessed(state.iterations() * kAliveAtOnce);
}

void BM_Wide_Create16(benchmark::State& state)
{
    createManyAlive(state, [] { return factory().createInstance(kSampleWide); });
}
BENCHMARK(BM_Wide_Create16);

void BM_Wide_Create16_Protobuf(benchmark::State& state)
{
    createManyAlive(state, [] { return std::make_unique<velmora::bench::Wide>(); });
}
BENCHMARK(BM_Wide_Create16_Protobuf);

// The common case: a new message with a few fields given, then dropped.
void BM_Wide_CreateSetFew(benchmark::State& state)
{
    constexpr FieldRef<CIdHolder> id{kSampleWide, 0};
    constexpr FieldRef<CVHolder<int>> number{kSampleWide, 1};
    constexpr FieldRef<CVHolder<CStringUtf8>> text{kSampleWide, 3};
    constexpr FieldRef<CVecHolder<int64>> funds{kSampleWide, 7};
    const CStringUtf8 name("table name 42");
    for (auto _ : state) {
        auto m = factory().createInstance(kSampleWide);
        m->at(id).set(123456789u);
        m->at(number).set(1000);
        m->at(text).set(name);
        m->at(funds).add(-350);
        benchmark::DoNotOptimize(m.get());
    }
}
BENCHMARK(BM_Wide_CreateSetFew);

void BM_Wide_CreateSetFew_Protobuf(benchmark::State& state)
{
    for (auto _ : state) {
        velmora::bench::Wide message;
        message.set_w00(123456789u);
        message.set_w01(1000);
        message.set_w03("table name 42");
        message.add_w07(-350);
        benchmark::DoNotOptimize(&message);
    }
}
BENCHMARK(BM_Wide_CreateSetFew_Protobuf);

// A list of 50000 amounts and one of 50000 records (the most a list may hold).
void fillList(CVecHolder<int64>& list)
{
    for (int i = 0; i < kLongList; ++i)
        list.add(static_cast<int64>(i) * 37 - 500000);
}

void fillList(CVecHolder<CSampleRecord>& list)
{
    for (int i = 0; i < kLongList; ++i)
        list.add(sampleRecord(i));
}

template <class List>
void encodeList(benchmark::State& state)
{
    List list(false, 0);
    fillList(list);
    std::vector<std::uint8_t> buffer(list.size(kVersion));
    for (auto _ : state) {
        COutStream out(buffer.data(), static_cast<int>(list.size(kVersion)), kVersion);
        list.write(out);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetItemsProcessed(state.iterations() * kLongList);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(buffer.size()));
}

template <class List>
void decodeList(benchmark::State& state)
{
    List list(false, 0);
    fillList(list);
    COutStream out(kVersion);
    list.write(out);
    const std::string wire(out.bytes());
    List target(false, 0);
    for (auto _ : state) {
        CInStream in(wire.data(), static_cast<int>(wire.size()), kVersion);
        target.read(in);
        benchmark::DoNotOptimize(target.m_value.data());
    }
    state.SetItemsProcessed(state.iterations() * kLongList);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(wire.size()));
}

void BM_List50000Funds_Encode(benchmark::State& state) { encodeList<CVecHolder<int64>>(state); }
void BM_List50000Funds_Decode(benchmark::State& state) { decodeList<CVecHolder<int64>>(state); }
void BM_List50000Records_Encode(benchmark::State& state) { encodeList<CVecHolder<CSampleRecord>>(state); }
void BM_List50000Records_Decode(benchmark::State& state) { decodeList<CVecHolder<CSampleRecord>>(state); }
BENCHMARK(BM_List50000Funds_Encode);
BENCHMARK(BM_List50000Funds_Decode);
BENCHMARK(BM_List50000Records_Encode);
BENCHMARK(BM_List50000Records_Decode);

velmora::bench::FundsList longFundsProto()
{
    velmora::bench::FundsList list;
    for (int i = 0; i < kLongList; ++i)
        list.add_values(static_cast<int64>(i) * 37 - 500000);
    return list;
}

velmora::bench::RecordList longRecordsProto()
{
    velmora::bench::RecordList list;
    for (int i = 0; i < kLongList; ++i)
        fill(list.add_items(), i);
    return list;
}

template <class Proto>
void encodeProto(benchmark::State& state, const Proto& message)
{
    std::vector<std::uint8_t> buffer(message.ByteSizeLong());
    for (auto _ : state) {
        benchmark::DoNotOptimize(message.ByteSizeLong());
        message.SerializeWithCachedSizesToArray(buffer.data());
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetItemsProcessed(state.iterations() * kLongList);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(buffer.size()));
}

template <class Proto>
void decodeProto(benchmark::State& state, const Proto& source)
{
    const std::string wire = source.SerializeAsString();
    Proto target;
    for (auto _ : state)
        benchmark::DoNotOptimize(target.ParseFromArray(wire.data(), static_cast<int>(wire.size())));
    state.SetItemsProcessed(state.iterations() * kLongList);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(wire.size()));
}

void BM_List50000Funds_Encode_Protobuf(benchmark::State& state) { encodeProto(state, longFundsProto()); }
void BM_List50000Funds_Decode_Protobuf(benchmark::State& state) { decodeProto(state, longFundsProto()); }
void BM_List50000Records_Encode_Protobuf(benchmark::State& state) { encodeProto(state, longRecordsProto()); }
void BM_List50000Records_Decode_Protobuf(benchmark::State& state) { decodeProto(state, longRecordsProto()); }
BENCHMARK(BM_List50000Funds_Encode_Protobuf);
BENCHMARK(BM_List50000Funds_Decode_Protobuf);
BENCHMARK(BM_List50000Records_Encode_Protobuf);
BENCHMARK(BM_List50000Records_Decode_Protobuf);

} // namespace

BENCHMARK_MAIN();
