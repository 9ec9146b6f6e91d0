#pragma once

#include "ServerTarget.h"

#include <functional>
#include <memory>
#include <string>

namespace Poker {
class CMessage;
}

namespace Poker::cdm {
class CClientDataModel;
class CNotification;
} // namespace Poker::cdm

namespace velmora::cli {

// A command that plays through the data model: told every notification and asked once per pass;
// each answers the exit code that ends the run, or -1 to go on.
class ISteppedClient {
public:
    virtual ~ISteppedClient() = default;
    virtual int onNotification(const Poker::cdm::CNotification& notification) = 0;
    virtual int onPass() = 0;
};

struct SteppedLogin {
    const char* command = "";
    ServerTarget target;
    std::string user;
    std::string password;
    bool tls = false;
    std::string caFile;
};

// The positional words of a command line: HOST:PORT, then USER; false for a word that is neither.
bool takeTargetOrUser(const std::string& word, SteppedLogin& login);
// Both given, and a CA file only with TLS.
bool isComplete(const SteppedLogin& login);

// An answer as a Result: its code and text; code 0 and no text for an answer of another type.
struct AnswerOutcome {
    bool isResult = false;
    int code = 0;
    std::string text;
};
AnswerOutcome outcomeOf(const Poker::CMessage& answer);

// Logs in with a data model stepped on this thread and runs passes until the client ends the
// run (or SIGINT/SIGTERM: 0). 3 when no login came within 20 s. Creates the Qt application.
int runStepped(const SteppedLogin& login, char** argv,
               const std::function<std::unique_ptr<ISteppedClient>(Poker::cdm::CClientDataModel&)>& makeClient);

} // namespace velmora::cli
