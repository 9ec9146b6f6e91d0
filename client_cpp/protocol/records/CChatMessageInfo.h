#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// One chat line of a table, of the lobby or of a tournament lobby.
class CChatMessageInfo : public Record<CChatMessageInfo> {
public:
    // The kinds of line the client itself makes (the full list is the "ChatMessageType"
    // converter's, 1 to 30).
    static constexpr char kUser = 1;
    static constexpr char kFastMessage = 28;
    static constexpr char kSeatEmoji = 29;

    std::int32_t level = 0;
    vex::base::CStringUtf8 creationTime; // "YYYY-MM-DD hh:mm:ss", UTC; orders the lobby history
    std::uint64_t authorId = 0;          // 0: a line without a player author
    vex::base::CStringUtf8 author;
    char messageType = kUser;
    vex::base::CStringUtf8 message;      // for a fast message or seat emoji: the decimal id
    vex::base::CStringUtf8 color;        // "#RRGGBB" or empty
    std::uint64_t avatarId = 0;

    bool operator==(const CChatMessageInfo& other) const noexcept
    {
        return level == other.level && authorId == other.authorId && author == other.author
               && creationTime == other.creationTime && message == other.message && color == other.color
               && messageType == other.messageType && avatarId == other.avatarId;
    }
};
extern template struct RecordCodec<CChatMessageInfo>;

} // namespace Poker
