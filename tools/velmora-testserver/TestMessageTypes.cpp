#include "TestMessageTypes.h"

#include "cdm/connection/ConnectionMessageTypes.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/serialization/CIdDescriptor.h"
#include "protocol/serialization/CPasswordStringDescriptor.h"
#include "protocol/serialization/CValueFieldDescriptor.h"

namespace velmora::testserver {

using namespace Poker;
using vex::base::CStringUtf8;

namespace {
CFieldDescriptor* text(const char* name)
{
    return new CValueFieldDescriptor<CStringUtf8>(name, "", CStringUtf8(), 0);
}
} // namespace

void registerTestMessageTypes(CMessageFactory& factory)
{
    if (factory.messageType(kTestRequest))
        return; // already there
    factory.registerMessageType(kTestRequest, "TestRequest",
                                {text("text"), new CValueFieldDescriptor<int>("number", "", 0, 0)});
    factory.registerMessageType(kTestReply, "TestReply",
                                {new CIdDescriptor("srcMsgId", "", 0, 0), text("text"),
                                 new CValueFieldDescriptor<int>("number", "", 0, 0)});
    factory.registerMessageType(kTestPush, "TestPush",
                                {text("text"), new CValueFieldDescriptor<unsigned>("counter", "", 0u, 0)});
    factory.registerMessageType(kTestSecret, "TestSecret",
                                {text("login"), new CPasswordStringDescriptor("password", "", 0), text("token")});
}

const CMessageFactory& testFactory()
{
    static const CMessageFactory* factory = [] {
        auto* made = new CMessageFactory;
        // The whole catalogue, so that scenarios speak every message the client knows; the
        // connection's own types are then already there.
        CMessageFactory::fillOrExit(*made, &Poker::registerCatalogue);
        Poker::cdm::registerConnectionMessageTypes(*made);
        registerTestMessageTypes(*made);
        return made;
    }();
    return *factory;
}

} // namespace velmora::testserver
