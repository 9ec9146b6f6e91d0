// How the catalogue and its messages fail: refused registrations leave nothing behind, a
// broken catalogue stops the process with the type and field named, nested messages keep
// the stream's version on every path, and secrets stay out of text forms but on the wire.
#include "protocol/catalogue/Catalogue.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/messages/CMessageHolder.h"
#include "protocol/serialization/CValueFieldDescriptor.h"
#include "protocol/serialization/CVHolder.h"
#include "protocol/serialization/CVecHolder.h"
#include "protocol/serialization/COutStream.h"
#include "base/Exceptions.h"
#include "../TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace Poker {
namespace {

using vex::base::CStringUtf8;
using enum FieldKind;

bool contains(const CStringUtf8& text, const char* part)
{
    return std::string(text.c_str()).find(part) != std::string::npos;
}

constexpr FieldRow kTwoFields[] = {{"srcMsgId", Id}, {"text", Str}};
constexpr FieldRow kUnboundRecord[] = {{"srcMsgId", Id}, {"tables", List}};

TEST(CatalogueFaults, RefusedTypesLeaveNeitherMapNorMemory)
{
    CMessageFactory factory;
    factory.registerMessageType(MessageRow{7, "Seven", kTwoFields});
    // A clash by id, by name, and a name that is not UTF-8 (its descriptors are freed: ASan's
    // leak check runs at exit).
    EXPECT_THROW(factory.registerMessageType(MessageRow{7, "Other", kTwoFields}), vex::base::ELogicError);
    EXPECT_THROW(factory.registerMessageType(MessageRow{8, "Seven", kTwoFields}), vex::base::ELogicError);
    EXPECT_THROW(factory.registerMessageType(9, "bad\xff", {new CValueFieldDescriptor<int>("x", "", 1, 0)}),
                 vex::base::EException);
    EXPECT_THROW(factory.registerMessageType(7, "Again", {new CValueFieldDescriptor<int>("x", "", 1, 0)}),
                 vex::base::ELogicError);
    EXPECT_EQ(factory.typeCount(), 1u);
    EXPECT_EQ(factory.messageType(8), nullptr);
    EXPECT_EQ(factory.messageType(9), nullptr);
    EXPECT_EQ(factory.messageType(CStringUtf8("Other")), nullptr);
    EXPECT_EQ(factory.messageType(CStringUtf8("Again")), nullptr);
    EXPECT_EQ(factory.messageType(CStringUtf8("Seven"))->id(), 7);
}

TEST(CatalogueFaults, RegistrationErrorsNameTheTypeAndField)
{
    CMessageFactory factory;
    const MessageRow rows[] = {{3, "Fine", kTwoFields}, {4, "Broken", kUnboundRecord}};
    try {
        catalogue::registerTypes(factory, rows);
        FAIL() << "no error";
    } catch (const vex::base::ELogicError& error) {
        EXPECT_TRUE(contains(error.message(), "type 4 'Broken', field 'tables'")) << error.message().c_str();
    }
    EXPECT_EQ(factory.messageType(4), nullptr);
}

void registerBrokenCatalogue(CMessageFactory& factory)
{
    static constexpr MessageRow rows[] = {{4, "Broken", kUnboundRecord}};
    catalogue::registerTypes(factory, rows);
}

TEST(CatalogueFaultsDeathTest, BrokenCatalogueStopsTheProcess)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            CMessageFactory factory;
            CMessageFactory::fillOrExit(factory, &registerBrokenCatalogue);
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "message catalogue: type 4 'Broken', field 'tables'");
}

TEST(CatalogueFaults, NestedMessageWriteKeepsTheStreamVersion)
{
    const CMessageFactory& factory = CMessageFactory::instance();
    auto wrapped = factory.createInstance(factory.messageType(CStringUtf8("FrontEndWrappedRequest"))->id());
    auto* payload = wrapped->fieldHolder<CMessageHolder>("payload");
    EXPECT_TRUE(contains(payload->toString(677), "none"));

    // An empty payload: a clear error, the stream's version untouched.
    COutStream empty(677);
    try {
        wrapped->write(empty);
        FAIL() << "an empty payload was written";
    } catch (const vex::base::ELogicError& error) {
        EXPECT_TRUE(contains(error.message(), "nested message field is empty")) << error.message().c_str();
    }
    EXPECT_EQ(empty.protocolVersion(), 677u);

    // A nested version handshake is coded at 458 and fails there (a text too long to
    // write): the stream is back at its own version afterwards.
    auto handshake = factory.createInstance(6);
    std::string huge(kMaxStringLength + 1, 'x');
    handshake->fieldHolder<CVHolder<CStringUtf8>>("clientVersion")->set(CStringUtf8(huge.c_str()));
    payload->set(handshake);
    COutStream out(677);
    EXPECT_ANY_THROW(wrapped->write(out));
    EXPECT_EQ(out.protocolVersion(), 677u);
}

TEST(CatalogueFaults, SecretsAreMaskedInTextButNotOnTheWire)
{
    const CMessageFactory& factory = CMessageFactory::instance();
    struct Case {
        const char* type;
        const char* field;
    };
    const Case cases[] = {
        {"Login", "password"},
        {"Login", "tfaAuth"},
        {"ActivateUser", "activationCode"},
    };
    for (const Case& c : cases) {
        const CMessageTypeInfo* type = factory.messageType(CStringUtf8(c.type));
        ASSERT_NE(type, nullptr) << c.type;
        auto message = factory.createInstance(type->id());
        message->fieldHolder<CVHolder<CStringUtf8>>(c.field)->set(CStringUtf8("hunter2-secret"));
        EXPECT_FALSE(contains(message->toString(677), "hunter2")) << c.type << "." << c.field;
        COutStream out(677);
        message->write(out);
        EXPECT_NE(std::string(out.bytes()).find("hunter2-secret"), std::string::npos) << c.type << "." << c.field;
        EXPECT_TRUE(type->isSecretField(static_cast<std::size_t>(type->fieldIndex(c.field))));
    }
    // A list of table passwords: each element masked.
    auto tables = factory.createInstance(factory.messageType(CStringUtf8("TablesListForServer"))->id());
    tables->fieldHolder<CVecHolder<CStringUtf8>>("passwords")->add(CStringUtf8("hunter2-secret"));
    EXPECT_FALSE(contains(tables->toString(677), "hunter2"));
}

} // namespace
} // namespace Poker
