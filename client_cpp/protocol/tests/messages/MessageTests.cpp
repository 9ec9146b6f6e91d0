#include "protocol/tests/TestSupport.h"

#include "base/Exceptions.h"
#include "protocol/cards/CCardsSet.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/messages/CMessageHolder.h"
#include "protocol/messages/CMessageSerializer.h"
#include "protocol/messages/IMessageOrigin.h"
#include "protocol/messages/SampleMessageTypes.h"
#include "protocol/serialization/CAsHolder.h"
#include "protocol/serialization/CFieldDescriptor.h"
#include "protocol/serialization/CIdHolder.h"
#include "protocol/serialization/CIdListHolder.h"
#include "protocol/serialization/CPasswordStringHolder.h"
#include "protocol/records/CPlayerLimitsInfo.h"
#include "protocol/serialization/CSelfHolder.h"
#include "protocol/serialization/CVecHolder.h"

#include <gtest/gtest.h>

using vex::base::CStringUtf8;

namespace Poker {
namespace {

using test::bytes;
using test::hex;
using test::written;

// The versions at which some part of a message body changes, their neighbours, and -1.
const int kEdgeVersions[] = {0, 299, 300, 303, 304, 313, 314, 375, 376, 458, 459, 499, 500,
                             544, 545, 566, 567, 571, 572, 599, 600, 656, 657, 677, -1};

bool contains(const CStringUtf8& text, const char* part)
{
    return text.view().find(part) != std::string_view::npos;
}

class Origin : public IMessageOrigin {
public:
    uint64 originId() const override { return 12; }
    uint64 referenceId() const override { return 34; }
};

class Messages : public ::testing::Test {
protected:
    Messages() { registerSampleMessageTypes(factory); }

    std::shared_ptr<CMessage> parsed(const std::string& data, int version, std::uint64_t* consumed = nullptr)
    {
        CInStream in(data.data(), static_cast<int>(data.size()), version);
        auto message = factory.createFromStream(nullptr, in);
        EXPECT_FALSE(in.isFailed());
        EXPECT_EQ(in.protocolVersion(), version);
        if (consumed)
            *consumed = in.byteCount();
        return message;
    }

    std::shared_ptr<CMessage> filledAllKinds()
    {
        auto m = factory.createInstance(kSampleAllKinds, nullptr, 0x1'2345'6789);
        m->setDeadlineDate(CStringUtf8("2031-02-03 04:05:06"));
        m->metadata().setAttribute(CStringUtf8("route"), CStringUtf8("eu"));
        m->fieldHolder<CVHolder<int>>("intField")->set(-5);
        m->fieldHolder<CVHolder<unsigned>>("uintField")->set(0xFFFFFFFF);
        m->fieldHolder<CVHolder<int64>>("fundsField")->set(-137438953472);
        m->fieldHolder<CVHolder<double>>("doubleField")->set(2.5);
        m->fieldHolder<CVHolder<CStringUtf8>>("textField")->set(CStringUtf8("h\xC3\xA9llo"));
        m->fieldHolder<CVHolder<int>>("byteField")->set(-3);
        m->fieldHolder<CVHolder<bool>>("flagField")->set(false);
        m->fieldHolder<CIdHolder>("idField")->set(uint64{1} << 40);
        m->fieldHolder<CIdListHolder>("idListField")->add(7);
        m->fieldHolder<CPasswordStringHolder>("password")->set(CStringUtf8("secret"));
        CSampleRecord record(42);
        record.m_id = 300;
        record.m_name = CStringUtf8("rec");
        record.m_amount = -99;
        m->fieldHolder<CSelfHolder<CSampleRecord>>("record")->set(record);
        m->fieldHolder<CVecHolder<CSampleRecord>>("records")->add(record);
        m->fieldHolder<CVecHolder<CSampleRecord>>("records")->add(CSampleRecord(1));
        m->fieldHolder<CVecHolder<int>>("intList")->add(-1);
        m->fieldHolder<CVecHolder<unsigned>>("uintList")->add(1);
        m->fieldHolder<CVecHolder<double>>("doubleList")->add(0.25);
        m->fieldHolder<CVecHolder<int64>>("fundsList")->add(1000);
        m->fieldHolder<CVecHolder<CStringUtf8>>("textList")->add(CStringUtf8("t"));
        auto* limits = m->fieldHolder<CSelfHolder<CPlayerLimitsInfo>>("playerLimits");
        limits->m_value.m_limits[6].m_amount = 500;
        limits->m_value.m_limits[17].m_futureAmount = 1;
        m->fieldHolder<CSelfHolder<CAttributesInfo>>("attributes")->m_value.setAttribute(CStringUtf8("a"),
                                                                                      CStringUtf8("b"));
        auto* cards = m->fieldHolder<CSelfHolder<CCardsSet>>("cards");
        cards->m_value.setCards({12, 25});
        cards->m_value.appendAuxiliaryCard(3);
        auto inner = factory.createInstance(kSampleHandshake, nullptr, 300);
        inner->fieldHolder<CVHolder<int>>("protocolVersion")->set(677);
        m->fieldHolder<CMessageHolder>("payload")->set(inner);
        return m;
    }

    CMessageFactory factory{0};
};

TEST_F(Messages, HeaderBytesAtEveryEdge)
{
    auto message = factory.createInstance(kSampleEmpty, nullptr, 300);
    const struct { int version; const char* wire; } plain[] = {
        {0, "DD 05 2C 01 00 00"},  {458, "DD 05 2C 01 00 00"}, {459, "DD 05 AC 02"},
        {571, "DD 05 AC 02"},      {572, "DD 05 AC 02 00 00"}, {656, "DD 05 AC 02 00 00"},
        {657, "DD 05 AC 02 00 00 00"}, {-1, "DD 05 AC 02 00 00 00"},
    };
    for (const auto& c : plain)
        EXPECT_EQ(hex(written(*message, c.version)), hex(bytes(c.wire))) << c.version;

    message->setDeadlineDate(CStringUtf8("d"));
    message->metadata().setAttribute(CStringUtf8("k"), CStringUtf8("v"));
    EXPECT_EQ(hex(written(*message, 572)), "DD 05 AC 02 01 00 64");
    EXPECT_EQ(hex(written(*message, 657)), "DD 05 AC 02 01 00 64 01 01 00 6B 01 00 76 00");

    message->setId(uint64{1} << 63);
    EXPECT_EQ(hex(written(*message, 677).substr(2, 10)), "80 80 80 80 80 80 80 80 80 01");
    EXPECT_EQ(parsed(written(*message, 677), 677)->id(), uint64{1} << 63);
}

TEST_F(Messages, HandshakeTypesAreCodedAt458)
{
    for (int type : {6, 68, 669})
        EXPECT_TRUE(CMessage::isHandshakeType(type)) << type;
    for (int type : {0, 5, 7, 67, 69, 668, 670, 1500})
        EXPECT_FALSE(CMessage::isHandshakeType(type)) << type;

    auto message = factory.createInstance(kSampleHandshake, nullptr, 300);
    message->setDeadlineDate(CStringUtf8("ignored"));
    message->fieldHolder<CIdHolder>("sessionId")->set(300);
    for (int version : {0, 458, 459, 677, -1})
        EXPECT_EQ(hex(written(*message, version)), "06 00 2C 01 00 00 00 00 00 00 00 00 2C 01 00 00") << version;
    // Read back at the connection's version: the stream is switched and restored.
    auto back = parsed(written(*message, 677), 677);
    EXPECT_EQ(back->fieldHolder<CIdHolder>("sessionId")->m_value, 300u);

    // A handshake body that fails half-way still leaves the stream at the connection's version.
    const std::string bad = bytes("06 00 2C 01 00 00 00 00 00 00 02 00 C3 28");
    CInStream in(bad.data(), static_cast<int>(bad.size()), 677);
    EXPECT_THROW(factory.createFromStream(nullptr, in), vex::base::EException);
    EXPECT_EQ(in.protocolVersion(), 677);
}

TEST_F(Messages, SizeEqualsBytesWrittenAndReadsBackAtEveryVersion)
{
    const auto all = filledAllKinds();
    auto wide = factory.createInstance(kSampleWide, nullptr, 5);
    for (std::size_t i = 0; i < wide->fieldCount(); ++i) {
        CHolder& h = wide->holder(i);
        if (auto* records = dynamic_cast<CVecHolder<CSampleRecord>*>(&h))
            records->add(CSampleRecord(static_cast<int>(i)));
        else if (auto* text = dynamic_cast<CVHolder<CStringUtf8>*>(&h))
            text->set(CStringUtf8("x"));
    }
    for (const CMessage* message : {all.get(), wide.get()}) {
        for (int version : kEdgeVersions) {
            SCOPED_TRACE(version);
            const std::string wire = written(*message, version);
            std::uint64_t consumed = 0;
            auto back = parsed(wire, version, &consumed);
            EXPECT_EQ(consumed, wire.size());
            EXPECT_EQ(hex(written(*back, version)), hex(wire));
            for (std::size_t i = 0; i < back->fieldCount(); ++i)
                EXPECT_TRUE(back->holder(i).isSet()) << i;
        }
    }
}

TEST_F(Messages, VersionGatedAndRemovedFieldsInTheBody)
{
    auto message = factory.createInstance(kSampleAllKinds);
    message->fieldHolder<CMessageHolder>("payload")->set(factory.createInstance(kSampleEmpty));
    // 572 adds the deadline (2 bytes) and the "since572" int (4 bytes) to this message and the
    // deadline to the nested one.
    EXPECT_EQ(message->size(572) - message->size(571), 2u + 4u + 2u);
    EXPECT_EQ(message->holder(20).size(571), 0u);
    EXPECT_EQ(message->holder(21).size(656), 4u);
    EXPECT_EQ(message->holder(21).size(657), 0u);
    EXPECT_EQ(message->holder(21).size(static_cast<std::uint32_t>(-1)), 0u);
}

TEST_F(Messages, DeadlineIsClearedBelow572ExceptForHandshakes)
{
    auto message = factory.createInstance(kSampleEmpty, nullptr, 3);
    message->setDeadlineDate(CStringUtf8("old"));
    const std::string wire = bytes("03 00 00 00");
    CInStream in(wire.data(), 4, 571);
    message->read(in);
    EXPECT_TRUE(message->deadlineDate().empty());

    auto handshake = factory.createInstance(kSampleHandshake);
    handshake->setDeadlineDate(CStringUtf8("kept"));
    const std::string body = bytes("03 00 00 00 00 00 00 00 00 00 00 00 00 00");
    CInStream hin(body.data(), static_cast<int>(body.size()), 677);
    handshake->read(hin);
    EXPECT_EQ(handshake->deadlineDate(), CStringUtf8("kept"));
    EXPECT_EQ(hin.protocolVersion(), 677);
}

TEST_F(Messages, NestedMessages)
{
    auto outer = factory.createInstance(kSampleAllKinds, nullptr, 1);
    auto* payload = outer->fieldHolder<CMessageHolder>("payload");
    COutStream out(677);
    EXPECT_THROW(outer->write(out), vex::base::ELogicError);
    EXPECT_THROW(outer->size(677), vex::base::ELogicError);
    EXPECT_TRUE(contains(outer->toString(-1), "payload=none"));

    auto inner = factory.createInstance(kSampleHandshake, nullptr, 300);
    inner->fieldHolder<CIdHolder>("sessionId")->set(uint64{1} << 33);
    payload->set(inner);
    const std::string wire = written(*outer, 677);
    // The nested handshake is coded at 458: 4-byte ids, no deadline or metadata.
    EXPECT_NE(wire.find(bytes("06 00 2C 01 00 00")), std::string::npos);
    auto back = parsed(wire, 677);
    const auto& nested = back->fieldHolder<CMessageHolder>("payload")->m_message;
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->typeId(), kSampleHandshake);
    EXPECT_EQ(nested->fieldHolder<CIdHolder>("sessionId")->m_value, 0u); // high bits do not travel at 458
}

TEST_F(Messages, NestedMessageHolderBytesAtEveryEdge)
{
    CMessageHolder plain(false, 0, factory.createInstance(kSampleEmpty, nullptr, 300));
    CMessageHolder handshake(false, 0, factory.createInstance(kSampleHandshake, nullptr, 300));
    const char* const handshakeWire = "06 00 2C 01 00 00 00 00 00 00 00 00 00 00 00 00";
    const struct { int version; const char* wire; } cases[] = {
        {0, "DD 05 2C 01 00 00"},      {458, "DD 05 2C 01 00 00"}, {459, "DD 05 AC 02"},
        {571, "DD 05 AC 02"},          {572, "DD 05 AC 02 00 00"}, {656, "DD 05 AC 02 00 00"},
        {657, "DD 05 AC 02 00 00 00"}, {-1, "DD 05 AC 02 00 00 00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        for (const CMessageHolder* holder : {&plain, &handshake}) {
            COutStream out(c.version);
            holder->write(out);
            EXPECT_EQ(hex(out.bytes()), holder == &plain ? c.wire : handshakeWire);
            EXPECT_EQ(holder->size(c.version), out.byteCount());
            EXPECT_EQ(out.protocolVersion(), c.version);
        }
    }

    // Absent at the stream's version: no byte, size 0, the shared message kept, and set anyway.
    CMessageHolder since600(false, 600, plain.m_message);
    COutStream out(599);
    since600.write(out);
    EXPECT_EQ(out.byteCount(), 0u);
    EXPECT_EQ(since600.size(599), 0u);
    const std::string wire = bytes("DD 05 2C 01 00 00");
    CInStream in(wire.data(), static_cast<int>(wire.size()), 599);
    since600.read(in);
    EXPECT_EQ(in.byteCount(), 0u);
    EXPECT_EQ(since600.m_message, plain.m_message);
    EXPECT_TRUE(since600.isSet());
    EXPECT_FALSE(since600.isDefault());
}

TEST_F(Messages, NestingIsBounded)
{
    std::shared_ptr<CMessage> chain = factory.createInstance(kSampleEmpty);
    for (int depth = 0; depth < CMessageSerializer::kMaxNesting + 1; ++depth) {
        auto outer = factory.createInstance(kSampleAllKinds);
        outer->fieldHolder<CMessageHolder>("payload")->set(chain);
        chain = outer;
    }
    const std::string wire = written(*chain, 677);
    CInStream in(wire.data(), static_cast<int>(wire.size()), 677);
    try {
        factory.createFromStream(nullptr, in);
        FAIL();
    } catch (const vex::base::EException& e) {
        EXPECT_NE(std::string(e.what()).find("nested deeper than 8"), std::string::npos) << e.what();
    }
    EXPECT_EQ(in.nestingDepth(), 0);
    EXPECT_EQ(in.protocolVersion(), 677);
}

TEST_F(Messages, FieldErrorsNameTheFieldAndTheType)
{
    auto message = factory.createInstance(kSampleAllKinds);
    message->fieldHolder<CMessageHolder>("payload")->set(factory.createInstance(kSampleEmpty));
    std::string wire = written(*message, 677);
    // Replace the empty intList count (the 13th field) with 50001.
    std::uint64_t offset = wire.size();
    for (std::size_t i = 12; i < message->fieldCount(); ++i)
        offset -= message->holder(i).size(677);
    ASSERT_EQ(hex(wire.substr(offset, 2)), "00 00");
    wire.replace(offset, 2, bytes("51 C3"));
    CInStream in(wire.data(), static_cast<int>(wire.size()), 677);
    try {
        factory.createFromStream(nullptr, in);
        FAIL();
    } catch (const vex::base::EVectorMaxSizeExceed&) {
        FAIL() << "a field's error arrives as a plain EException";
    } catch (const vex::base::EException& e) {
        EXPECT_STREQ(e.what(), "ERROR: The maximum length of serialized vector exceed\n"
                               "for holder name=intList\nfor messageType=SampleAllKinds");
    }
    EXPECT_EQ(in.protocolVersion(), 677);

    // The metadata is read outside the field loop and keeps its error's type.
    const std::string meta = bytes("DD 05 01 00 00 D1 86 03");
    CInStream min(meta.data(), static_cast<int>(meta.size()), 677);
    try {
        factory.createFromStream(nullptr, min);
        FAIL();
    } catch (const vex::base::EVectorMaxSizeExceed& e) {
        EXPECT_STREQ(e.what(), "Vector size too long: read 50001 of 50000\nfor messageType=SampleEmpty");
    }
}

TEST_F(Messages, UnknownTypeConsumesOnlyTheType)
{
    const std::string wire = bytes("FF FF 01 02 03");
    CInStream in(wire.data(), 5, 677);
    EXPECT_THROW(factory.createFromStream(nullptr, in), vex::base::EInvalidMessageType);
    EXPECT_EQ(in.byteCount(), 2u);
}

TEST_F(Messages, ReadMessageTakesTheWireIdAndTheOrigin)
{
    auto message = factory.createInstance(kSampleEmpty, nullptr, 300);
    const std::string wire = written(*message, 677);
    CInStream in(wire.data(), static_cast<int>(wire.size()), 677);
    auto origin = std::make_shared<Origin>();
    auto back = factory.createFromStream(origin, in);
    EXPECT_EQ(back->id(), 300u);
    EXPECT_EQ(back->origin(), origin);
    EXPECT_EQ(factory.lastMessageId(), 1); // the read drew one id before the wire's replaced it
}

TEST_F(Messages, TextForms)
{
    auto message = factory.createInstance(kSampleEmpty, std::make_shared<Origin>(), 5);
    EXPECT_EQ(message->toString(-1), CStringUtf8("MESSAGE SampleEmpty[id=5 sid=12 srid=34 size=6]"));
    EXPECT_EQ(message->toShortString(677), CStringUtf8("MSG[t=1501;id=5;size=6;sid=12]"));
    message->setDeadlineDate(CStringUtf8("D"));
    message->metadata().setAttribute(CStringUtf8("k"), CStringUtf8("v"));
    EXPECT_EQ(message->toString(-1),
              CStringUtf8("MESSAGE SampleEmpty[id=5 sid=12 srid=34 deadlineDate=D metadata=[{\"k\":\"v\"},] size=14]"));

    auto all = filledAllKinds();
    const CStringUtf8 text = all->toString(-1);
    EXPECT_TRUE(contains(text, "\n  intField=[int] -5\n  uintField=[unsigned int] 4294967295\n"));
    EXPECT_TRUE(contains(text, "\n  password=***\n"));
    EXPECT_FALSE(contains(text, "secret"));
    EXPECT_TRUE(contains(text, "\n  removedAt657[DELETED]=[int] 4"));
    EXPECT_TRUE(contains(text, "\n  idListField=array[ 1 ]\n      [0] => [unsigned __int64] 7\n"));
    EXPECT_TRUE(contains(text, "\n  payload=MESSAGE SampleHandshake[id=300 "));
}

TEST_F(Messages, CloneKeepsEverythingButRemovedFields)
{
    auto source = filledAllKinds();
    source->setOrigin(std::make_shared<Origin>());
    source->fieldHolder<CVHolder<int>>("removedAt657")->set(77);
    auto copy = source->clone();
    EXPECT_EQ(copy->id(), source->id());
    EXPECT_EQ(copy->origin(), source->origin());
    EXPECT_EQ(copy->deadlineDate(), source->deadlineDate());
    EXPECT_TRUE(copy->metadata().attributesEqual(source->metadata()));
    EXPECT_EQ(hex(written(*copy, -1)), hex(written(*source, -1)));
    EXPECT_EQ(copy->fieldHolder<CVHolder<int>>("removedAt657")->m_value, 4);
    copy->fieldHolder<CVHolder<int>>("intField")->set(1);
    EXPECT_EQ(source->fieldHolder<CVHolder<int>>("intField")->m_value, -5);
}

TEST_F(Messages, CloneOfHandshakeKeepsTheWholeIdAndEveryField)
{
    // Handshakes travel at 458, where ids have 32 bits; a copy in memory must not lose anything.
    auto source = factory.createInstance(kSampleHandshake, nullptr, uint64{1} << 40);
    source->setDeadlineDate(CStringUtf8("d"));
    source->fieldHolder<CIdHolder>("sessionId")->set((uint64{1} << 33) + 5);
    source->fieldHolder<CVHolder<CStringUtf8>>("clientVersion")->set(CStringUtf8("9.1"));
    auto copy = source->clone();
    EXPECT_EQ(copy->id(), uint64{1} << 40);
    EXPECT_EQ(copy->fieldHolder<CIdHolder>("sessionId")->m_value, (uint64{1} << 33) + 5);
    EXPECT_EQ(copy->fieldHolder<CVHolder<CStringUtf8>>("clientVersion")->m_value, CStringUtf8("9.1"));
    EXPECT_EQ(copy->deadlineDate(), CStringUtf8("d"));
    EXPECT_EQ(hex(written(*copy, 677)), hex(written(*source, 677)));
}

TEST_F(Messages, HoldersCanBeReplacedAndOutliveNothing)
{
    // Messages after the first of a type keep their holders in one block; a holder put in
    // their place later and the ones it replaces are freed correctly (checked under ASan).
    for (int round = 0; round < 3; ++round) {
        auto message = factory.createInstance(kSampleWide);
        message->replaceHolder(1, std::make_unique<CVHolder<int>>(false, 0, round));
        message->replaceHolder(3, factory.messageType(kSampleWide)->descriptors()[3]->createHolder());
        EXPECT_EQ(message->fieldHolder<CVHolder<int>>("w01")->m_value, round);
    }
}

} // namespace
} // namespace Poker
