#include "cdm/connection/CBaseClientDistiler.h"
#include "cdm/connection/CRawDistiler.h"
#include "cdm/connection/ConnectionMessageTypes.h"
#include "cdm/tests/FakeSocket.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/messages/SampleMessageTypes.h"
#include "protocol/serialization/CVHolder.h"
#include "protocol/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Poker::cdm {
namespace {

using Poker::test::bytes;
using test::FakeSocket;
using vex::base::CStringUtf8;

// Sample types plus the connection's own (ServerVersion among them).
const CMessageFactory& factory()
{
    static CMessageFactory* f = [] {
        auto* made = new CMessageFactory;
        registerSampleMessageTypes(*made);
        registerConnectionMessageTypes(*made);
        return made;
    }();
    return *f;
}

std::string frameOf(const CMessage& message, int version = 677)
{
    CRawDistiler codec(false, &factory());
    codec.setProtocolVersion(version);
    std::string out(message.size(0xFFFFFFFFu) + 64, '\0');
    std::size_t written = 0;
    EXPECT_TRUE(codec.write(reinterpret_cast<std::uint8_t*>(out.data()), out.size(), message, written));
    out.resize(written);
    return out;
}

std::shared_ptr<CMessage> sample(int type, std::int64_t id)
{
    return factory().createInstance(type, {}, id);
}

// Every message the distiller gives while the socket has chunks, then what stays parsed.
std::vector<std::shared_ptr<CMessage>> drain(CBaseClientDistiler& distiler, FakeSocket& socket)
{
    std::vector<std::shared_ptr<CMessage>> out;
    for (int guard = 0; guard < 100000; ++guard) {
        std::shared_ptr<CMessage> m = distiler.receive(socket);
        if (m)
            out.push_back(m);
        else if (socket.chunks.empty())
            break;
    }
    return out;
}

std::vector<std::uint64_t> idsOf(const std::vector<std::shared_ptr<CMessage>>& messages)
{
    std::vector<std::uint64_t> ids;
    for (const auto& m : messages)
        ids.push_back(m->id());
    return ids;
}

TEST(FrameCodec, WritesHandComputedFrames)
{
    // Empty sample type 1501 (DD 05), id 300 as var-uint AC 02, empty deadline, no metadata.
    EXPECT_EQ(frameOf(*sample(kSampleEmpty, 300)), bytes("07 00 00 00 DD 05 AC 02 00 00 00"));
    // ServerVersion (669 = 9D 02) is coded at 458 whatever the stream's version: 4-byte id,
    // no deadline or metadata, then "version" (empty) and protocolVersion 600.
    auto version = sample(kServerVersion, 5);
    version->fieldHolder<CVHolder<unsigned>>("protocolVersion")->set(600);
    EXPECT_EQ(frameOf(*version, 677), bytes("0C 00 00 00 9D 02 05 00 00 00 00 00 58 02 00 00"));
}

TEST(FrameCodec, IncompleteFrameConsumesNothing)
{
    CRawDistiler codec(false, &factory());
    const std::string frame = bytes("06 00 00 00 DD 05 01 00 00 00");
    for (std::size_t n = 0; n < frame.size(); ++n) {
        std::size_t consumed = 99;
        EXPECT_EQ(codec.read(reinterpret_cast<const std::uint8_t*>(frame.data()), n, consumed), nullptr);
        EXPECT_EQ(consumed, 0u) << n;
    }
}

TEST(FrameCodec, LostFramingThrows)
{
    CRawDistiler codec(false, &factory());
    for (const char* hex : {"00 00 00 00 DD 05", "01 00 80 00 DD 05"}) {
        const std::string frame = bytes(hex);
        std::size_t consumed = 0;
        EXPECT_THROW(codec.read(reinterpret_cast<const std::uint8_t*>(frame.data()), frame.size(), consumed),
                     EFramingLost)
            << hex;
    }
}

TEST(ClientDistiler, SplitAtEveryByteBoundary)
{
    auto middle = sample(kSampleWide, 77);
    middle->fieldHolder<CVHolder<CStringUtf8>>("w03")->set("split me");
    const std::string stream = frameOf(*sample(kSampleEmpty, 1)) + frameOf(*middle) + frameOf(*sample(kSampleEmpty, 2));
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        SCOPED_TRACE(cut);
        CRawClientDistiler distiler(&factory());
        FakeSocket socket;
        socket.chunks = {stream.substr(0, cut), stream.substr(cut)};
        const auto got = drain(distiler, socket);
        ASSERT_EQ(idsOf(got), (std::vector<std::uint64_t>{1, 77, 2}));
        EXPECT_EQ(got[1]->fieldHolder<CVHolder<CStringUtf8>>("w03")->value(), "split me");
    }
    // And one byte per receive.
    CRawClientDistiler distiler(&factory());
    FakeSocket socket;
    for (char c : stream)
        socket.chunks.emplace_back(1, c);
    EXPECT_EQ(idsOf(drain(distiler, socket)), (std::vector<std::uint64_t>{1, 77, 2}));
}

TEST(ClientDistiler, ManyFramesInOneRead)
{
    std::string burst;
    for (int id = 1; id <= 1000; ++id)
        burst += frameOf(*sample(kSampleEmpty, id));
    CRawClientDistiler distiler(&factory());
    FakeSocket socket;
    socket.chunks = {burst};
    const auto got = drain(distiler, socket);
    ASSERT_EQ(got.size(), 1000u);
    EXPECT_EQ(got.front()->id(), 1u);
    EXPECT_EQ(got.back()->id(), 1000u);
    EXPECT_EQ(socket.receiveCalls, 2); // all parsed from the first read; one more finds nothing
    EXPECT_TRUE(distiler.readBuffer().isEmpty());
    EXPECT_FALSE(distiler.readBuffer().isBig());
}

struct BadFrame {
    const char* what;
    const char* hex;
    bool delivered; // the frame still yields its message
};

TEST(ClientDistiler, BadFrameBetweenTwoGoodOnes)
{
    const BadFrame cases[] = {
        {"unregistered type 1999", "03 00 00 00 CF 07 01", false},
        {"type bytes FF FF", "03 00 00 00 FF FF 01", false},
        {"unregistered type above 2000", "03 00 00 00 C4 09 01", false},
        {"body shorter than its message", "04 00 00 00 DD 05 2C 00", false},
        {"string longer than the frame", "0C 00 00 00 9D 02 01 00 00 00 FF FF 7F 00 41 41", false},
        {"length 1", "01 00 00 00 DD", false},
        {"body longer than its message", "07 00 00 00 DD 05 2C 00 00 00 EE", true},
    };
    for (const BadFrame& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string stream = frameOf(*sample(kSampleEmpty, 1)) + bytes(c.hex) + frameOf(*sample(kSampleEmpty, 2));
        CRawClientDistiler distiler(&factory());
        FakeSocket socket;
        socket.chunks = {stream};
        const auto ids = idsOf(drain(distiler, socket));
        if (c.delivered)
            EXPECT_EQ(ids, (std::vector<std::uint64_t>{1, 44, 2}));
        else
            EXPECT_EQ(ids, (std::vector<std::uint64_t>{1, 2}));
        EXPECT_TRUE(distiler.readBuffer().isEmpty());
    }
}

TEST(ClientDistiler, LostFramingKeepsMessagesParsedBeforeIt)
{
    const std::string stream = frameOf(*sample(kSampleEmpty, 1)) + bytes("00 00 00 00 DD 05");
    CRawClientDistiler distiler(&factory());
    FakeSocket socket;
    socket.chunks = {stream};
    auto first = distiler.receive(socket);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->id(), 1u);
    EXPECT_THROW(distiler.receive(socket), EFramingLost);
}

TEST(ClientDistiler, FramesAfterServerVersionUseTheNewVersion)
{
    auto version = sample(kServerVersion, 5);
    version->fieldHolder<CVHolder<unsigned>>("protocolVersion")->set(500);
    // At 500 a sample message has no deadline and no metadata: type, id, nothing else.
    const std::string stream = frameOf(*version) + bytes("03 00 00 00 DD 05 09");
    CRawClientDistiler distiler(&factory());
    FakeSocket socket;
    socket.chunks = {stream};
    auto first = distiler.receive(socket);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->typeId(), kServerVersion);
    EXPECT_EQ(distiler.parsedCount(), 0u); // the next frame waits for the version change
    distiler.setProtocolVersion(500);
    auto second = distiler.receive(socket); // the socket has nothing new: buffered bytes still parse
    ASSERT_TRUE(second);
    EXPECT_EQ(second->id(), 9u);
}

TEST(ClientDistiler, WriteGrowsThenDropsOversizedMessages)
{
    CRawClientDistiler distiler(&factory());
    FakeSocket socket;
    auto big = sample(kSampleWide, 1);
    big->fieldHolder<CVHolder<CStringUtf8>>("w03")->set(CStringUtf8(std::string(20000, 'x').c_str()));
    distiler.write(socket, *big);
    EXPECT_EQ(socket.sent.size(), 4 + big->size(677));

    // Six texts of 2 MiB: a frame over 8 MiB is dropped, the next message goes out.
    auto huge = sample(kSampleWide, 2);
    const CStringUtf8 twoMiB(std::string(0x200000, 'y').c_str());
    for (const char* name : {"w03", "w11", "w19", "w27", "w35", "w43"})
        huge->fieldHolder<CVHolder<CStringUtf8>>(name)->set(twoMiB);
    socket.sent.clear();
    distiler.write(socket, *huge);
    EXPECT_TRUE(socket.sent.empty());
    distiler.write(socket, *sample(kSampleEmpty, 3));
    EXPECT_EQ(socket.sent, bytes("06 00 00 00 DD 05 03 00 00 00"));
}

TEST(ClientDistiler, PendingBytesWaitForTheSocket)
{
    CRawClientDistiler distiler(&factory());
    FakeSocket socket;
    socket.sendLimit = 3;
    distiler.write(socket, *sample(kSampleEmpty, 1));
    EXPECT_TRUE(distiler.hasPendingWrite());
    socket.sendLimit = -1;
    distiler.flush(socket);
    EXPECT_FALSE(distiler.hasPendingWrite());
    EXPECT_EQ(socket.sent, bytes("06 00 00 00 DD 05 01 00 00 00"));
}


TEST(FrameCodec, BodiesOfSecretCarryingTypesAreNeverDumped)
{
    auto login = sample(kLogin, 1);
    login->fieldHolder<CVHolder<CStringUtf8>>("password")->set("hunter2");
    const std::string frame = frameOf(*login);
    const auto* body = reinterpret_cast<const std::uint8_t*>(frame.data()) + 4;
    EXPECT_EQ(bodyDump(factory(), body, frame.size() - 4), "<hidden>");
    EXPECT_TRUE(carriesSecret(factory().messageType(kSampleAllKinds))); // its "password" field
    EXPECT_FALSE(carriesSecret(factory().messageType(kSampleEmpty)));
    const std::string empty = frameOf(*sample(kSampleEmpty, 1));
    EXPECT_EQ(bodyDump(factory(), reinterpret_cast<const std::uint8_t*>(empty.data()) + 4, empty.size() - 4),
              "DD0501000000");
}

} // namespace
} // namespace Poker::cdm
