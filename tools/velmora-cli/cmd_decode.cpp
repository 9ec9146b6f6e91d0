// velmora-cli decode: reads one message body from hex at a protocol version and prints its text.
#include "base/EException.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/converters/CValueTextConverter.h"
#include "protocol/messages/SampleMessageTypes.h"
#include "protocol/serialization/CInStream.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Hex digits in pairs; blanks, colons and a leading "0x" are ignored.
bool parseHex(std::string_view text, std::string& out)
{
    if (text.substr(0, 2) == "0x" || text.substr(0, 2) == "0X")
        text.remove_prefix(2);
    int high = -1;
    for (char c : text) {
        if (c == ' ' || c == ':' || c == '\t' || c == '\n')
            continue;
        const int digit = hexDigit(c);
        if (digit < 0)
            return false;
        if (high < 0) {
            high = digit;
        } else {
            out.push_back(static_cast<char>(high * 16 + digit));
            high = -1;
        }
    }
    return high < 0;
}

} // namespace

int cmdDecode(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: velmora-cli decode <protocol-version> <hex bytes...>\n");
        return 2;
    }
    int version = 0;
    const std::string_view versionText(argv[1]);
    const auto parsed = std::from_chars(versionText.data(), versionText.data() + versionText.size(), version);
    if (parsed.ec != std::errc() || parsed.ptr != versionText.data() + versionText.size()) {
        std::fprintf(stderr, "velmora-cli decode: bad protocol version '%s'\n", argv[1]);
        return 2;
    }
    std::string data;
    for (int i = 2; i < argc; ++i) {
        if (!parseHex(argv[i], data)) {
            std::fprintf(stderr, "velmora-cli decode: bad hex '%s'\n", argv[i]);
            return 2;
        }
    }

    // Any type of the protocol's catalogue; the sample types (ids from 1500) besides.
    Poker::CMessageFactory samples(0);
    const Poker::CMessageFactory* factory = &Poker::CMessageFactory::instance();
    if (data.size() >= 2) {
        const int type = static_cast<std::int16_t>(static_cast<unsigned char>(data[0]) |
                                                   static_cast<unsigned char>(data[1]) << 8);
        if (!factory->messageType(type)) {
            Poker::registerSampleMessageTypes(samples);
            if (samples.messageType(type))
                factory = &samples;
        }
    }

    // Game types, pot types, actions and hand events print by name, as in the client's logs.
    Poker::CValueTextConverter::registerBuiltInTables();
    Poker::CInStream in(data.data(), static_cast<int>(data.size()), version);
    std::shared_ptr<Poker::CMessage> message;
    try {
        // A message cut short raises EShortMessage naming its type and the byte where the
        // data ended; nothing of it is printed.
        message = factory->createFromStream(nullptr, in);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velmora-cli decode: %s\n", e.what());
        return 1;
    }
    std::printf("%s\n", message->toString(static_cast<std::uint32_t>(version)).c_str());
    if (in.byteCount() != data.size()) {
        std::fprintf(stderr, "velmora-cli decode: %zu bytes left after the message\n",
                     static_cast<std::size_t>(data.size() - in.byteCount()));
        return 1;
    }
    return 0;
}
