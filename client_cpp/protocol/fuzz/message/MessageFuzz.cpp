// One message read at a version taken from the input, then printed, measured and written
// again; a read that succeeds must give a message that writes what it measures.

#include "base/Exceptions.h"
#include "base/fuzz/FuzzSupport.h"
#include "protocol/fuzz/FuzzVersion.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/messages/SampleMessageTypes.h"
#include "protocol/serialization/CInStream.h"
#include "protocol/serialization/COutStream.h"

#include <cstdlib>

using namespace Poker;

namespace {

const CMessageFactory& factory()
{
    static CMessageFactory* const samples = [] {
        auto* f = new CMessageFactory(0);
        registerSampleMessageTypes(*f);
        return f;
    }();
    return *samples;
}

std::string written(const CMessage& message, int version)
{
    COutStream out(version);
    message.write(out);
    return std::string(out.bytes());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::vector<std::string> seeds;
    for (int type : {kSampleAllKinds, kSampleEmpty, kSampleWide, kSampleHandshake}) {
        for (int version : {458, 677}) {
            const auto message = factory().createInstance(type, {}, 7, {});
            try {
                seeds.push_back(fuzz::versionPrefix(version) + written(*message, version));
            } catch (const vex::base::EException&) {
                // a new message with an empty nested-message field cannot be written
            }
        }
    }
    vex::base::fuzz::writeSeedsIfAsked(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const int version = fuzz::versionOf(data, size);
    CInStream in(data, static_cast<int>(size), version);
    std::shared_ptr<CMessage> message;
    try {
        message = factory().createFromStream(nullptr, in);
    } catch (const vex::base::EException&) {
        return 0;
    }
    (void)message->toString(static_cast<std::uint32_t>(version));
    try {
        const std::string again = written(*message, version);
        if (again.size() != message->size(static_cast<std::uint32_t>(version)))
            std::abort(); // size and write disagree
    } catch (const vex::base::EException&) {
    }
    return 0;
}
