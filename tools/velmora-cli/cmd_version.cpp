#include <cstdio>

// The protocol version that the client announces in its version message.
static constexpr int kClientProtocolVersion = 677;

int cmdVersion(int, char**)
{
    std::printf("velmora-cli %s\nprotocol %d\n", VEX_VERSION, kClientProtocolVersion);
    return 0;
}
