#pragma once

namespace Poker {
class CMessageFactory;
}

namespace velmora::testserver {

// Message types of the test conversation (outside the protocol's range), until the
// catalogue's own types take their place in scripts.
enum TestMessageType : int {
    kTestRequest = 1510, // "text", "number"
    kTestReply = 1511,   // "srcMsgId", "text", "number"
    kTestPush = 1512,    // "text", "counter"
    kTestSecret = 1513,  // "login", "password", "token"
};

void registerTestMessageTypes(Poker::CMessageFactory& factory);

// A process-wide factory with the protocol's catalogue and the test types.
const Poker::CMessageFactory& testFactory();

} // namespace velmora::testserver
