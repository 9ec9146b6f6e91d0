// The lobby statistics lines are records without fields: a list of them is its count alone.
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/records/CLobbyStatDetail.h"
#include "protocol/serialization/CInStream.h"
#include "protocol/serialization/CVecHolder.h"
#include "../TestSupport.h"

#include <gtest/gtest.h>

namespace Poker {
namespace {

using Details = CVecHolder<CLobbyStatDetail, CSerializer<ISerializable>>;

TEST(EmptyRecords, LobbyStatDetailsAreTheirCountAlone)
{
    // LobbyState (type 52) carries the list below protocol version 370 only.
    auto sent = CMessageFactory::instance().createInstance(52);
    auto* details = sent->fieldHolder<Details>("lobbyStatDetails");
    ASSERT_NE(details, nullptr);
    details->add(CLobbyStatDetail{});
    details->add(CLobbyStatDetail{});
    details->add(CLobbyStatDetail{});
    EXPECT_EQ(test::written(*details, 369), test::bytes("03 00")); // a 16-bit count, nothing after it
    EXPECT_EQ(test::written(*details, 370), "");
    EXPECT_EQ(details->toString(369), sent->fieldHolder<Details>("lobbyStatDetails")->toString(369));

    auto received = CMessageFactory::instance().createInstance(52);
    auto* back = received->fieldHolder<Details>("lobbyStatDetails");
    const std::string bytes = test::bytes("03 00");
    CInStream in(bytes.data(), static_cast<int>(bytes.size()), 369);
    back->read(in);
    EXPECT_FALSE(in.isFailed());
    EXPECT_EQ(back->elements().size(), 3u);
}

} // namespace
} // namespace Poker
