// Every catalogue type on the wire: exact bytes of filled messages from an independent
// encoder, and a round trip of every type at the versions around the id switch.
#include "protocol/catalogue/CPendingRecordHolder.h"
#include "protocol/catalogue/CatalogueFamilies.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/messages/CMessageHolder.h"
#include "protocol/serialization/CAsHolder.h"
#include "protocol/serialization/CIdHolder.h"
#include "protocol/serialization/CIdListHolder.h"
#include "protocol/serialization/CInStream.h"
#include "protocol/serialization/COutStream.h"
#include "protocol/serialization/CVHolder.h"
#include "protocol/serialization/CVecHolder.h"
#include "../TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace Poker {
namespace {

using vex::base::CStringUtf8;

// Fills field `index` with a value that differs from its default, by the rule the golden
// bytes below were encoded with. Record fields keep their records; record lists stay empty.
// Ids carry high bits only where they travel (from 459 on).
void fill(CHolder& holder, std::size_t index, bool secret, bool wideIds)
{
    const auto i = static_cast<int>(index);
    const std::string n = std::to_string(i);
    if (auto* id = dynamic_cast<CIdHolder*>(&holder)) {
        id->set((wideIds ? 0x300000000ull : 0u) + 1000u + index);
    } else if (auto* flag = dynamic_cast<CVHolder<bool>*>(&holder)) {
        flag->set(!flag->value());
    } else if (auto* byte = dynamic_cast<CAsHolder<int, char>*>(&holder)) {
        byte->set(-3 - i);
    } else if (auto* number = dynamic_cast<CVHolder<int>*>(&holder)) {
        number->set(-1000 - i);
    } else if (auto* unsignedNumber = dynamic_cast<CVHolder<unsigned>*>(&holder)) {
        unsignedNumber->set(4000000000u - static_cast<unsigned>(i));
    } else if (auto* funds = dynamic_cast<CVHolder<int64>*>(&holder)) {
        funds->set(-70000 - int64{i});
    } else if (auto* real = dynamic_cast<CVHolder<double>*>(&holder)) {
        real->set(1.5 + i);
    } else if (auto* text = dynamic_cast<CVHolder<CStringUtf8>*>(&holder)) {
        text->set(CStringUtf8(((secret ? "p" : "s") + n).c_str()));
    } else if (auto* ids = dynamic_cast<CIdListHolder*>(&holder)) {
        ids->add(10u + index);
        ids->add(20u + index);
    } else if (auto* ints = dynamic_cast<CVecHolder<int>*>(&holder)) {
        ints->add(i);
        ints->add(-i - 1);
    } else if (auto* uints = dynamic_cast<CVecHolder<unsigned>*>(&holder)) {
        uints->add(static_cast<unsigned>(i) + 1);
    } else if (auto* fundsList = dynamic_cast<CVecHolder<int64>*>(&holder)) {
        fundsList->add(int64{i} * 1000);
        fundsList->add(-5);
    } else if (auto* reals = dynamic_cast<CVecHolder<double>*>(&holder)) {
        reals->add(0.25);
    } else if (auto* texts = dynamic_cast<CVecHolder<CStringUtf8>*>(&holder)) {
        texts->add(CStringUtf8("a"));
        texts->add(CStringUtf8(("b" + n).c_str()));
    } else if (auto* nested = dynamic_cast<CMessageHolder*>(&holder)) {
        auto inner = CMessageFactory::instance().createInstance(1, nullptr, 9);
        inner->fieldHolder<CIdHolder>("srcMsgId")->set(5);
        nested->set(inner);
    }
}

std::shared_ptr<CMessage> filled(int typeId, bool wideIds = true)
{
    auto message = CMessageFactory::instance().createInstance(typeId, nullptr, 77);
    for (std::size_t i = 0; i < message->fieldCount(); ++i)
        fill(message->holder(i), i, message->type().fieldRows()[i].kind == FieldKind::Pwd, wideIds);
    return message;
}

std::string written(const CMessage& message, ProtocolVersion version)
{
    COutStream out(version);
    message.write(out);
    EXPECT_FALSE(out.isFailed());
    const std::string bytes(out.bytes());
    EXPECT_EQ(message.size(version), bytes.size()) << message.typeName() << " at " << version;
    return bytes;
}

// Bytes made by a small independent encoder of the protocol's value codings (a script that
// reads the type tables and codes the fill rule above: ids as 4 bytes below 459 and var-uint
// from it, i32/u32/f64 little-endian, i64 packed, texts with a 2-byte length, lists with a
// 2-byte count; after the id an empty deadline from 572 and empty metadata from 657; the
// version handshake types always at 458).
struct Golden {
    const char* type;
    const char* at458;
    const char* at459;
    const char* at674;
};
const Golden kGolden[] = {
    {"Result", "01 00 4D 00 00 00 E8 03 00 00 FC 16 FC FF FF 02 00 73 33",
     "01 00 4D E8 87 80 80 30 FC 16 FC FF FF 02 00 73 33",
     "01 00 4D 00 00 00 E8 87 80 80 30 FC 16 FC FF FF 02 00 73 33"},
    {"Login", "04 00 4D 00 00 00 02 00 73 30 02 00 70 31 02 00 70 32 02 00 70 33 F9 01 02 00 73 37",
     "04 00 4D 02 00 73 30 02 00 70 31 02 00 70 32 02 00 70 33 F9 01 02 00 73 37",
     "04 00 4D 00 00 00 02 00 73 30 02 00 70 31 02 00 70 32 02 00 70 33 F9 01 02 00 73 37 02 00 73 38"},
    {"ClientVersion", "06 00 4D 00 00 00 02 00 73 30 02 00 73 31 FE 27 6B EE 02 00 73 33",
     "06 00 4D 00 00 00 02 00 73 30 02 00 73 31 FE 27 6B EE 02 00 73 33",
     "06 00 4D 00 00 00 02 00 73 30 02 00 73 31 FE 27 6B EE 02 00 73 33"},
    {"GetTablesList", "0F 00 4D 00 00 00 FD 01",
     "0F 00 4D FD 01",
     "0F 00 4D 00 00 00 01 02 00 02 00 00 00 FD FF FF FF"},
    {"ReturnCash", "3D 00 4D 00 00 00 E8 03 00 00 71 8B 08 FB EB 03 00 00 14 FC FF FF FB 27 6B EE F7 EF 03 00 00 02 00 73 38 79 8B 08 F6 27 6B EE 0D FC FF FF F4 03 00 00",
     "3D 00 4D E8 87 80 80 30 71 8B 08 FB EB 87 80 80 30 14 FC FF FF FB 27 6B EE F7 EF 87 80 80 30 02 00 73 38 79 8B 08 F6 27 6B EE 0D FC FF FF F4 87 80 80 30",
     "3D 00 4D 00 00 00 E8 87 80 80 30 71 8B 08 FB EB 87 80 80 30 14 FC FF FF FB 27 6B EE F7 EF 87 80 80 30 02 00 73 38 79 8B 08 F6 27 6B EE 0D FC FF FF F4 87 80 80 30 7D 8B 08 7E 8B 08 7F 8B 08 60 8C 08 61 8C 08 62 8C 08 63 8C 08 64 8C 08 EB 27 6B EE"},
    {"GetTournamentPlayers", "14 00 4D 00 00 00 E8 03 00 00 17 FC FF FF 16 FC FF FF 02 00 73 33 00",
     "14 00 4D E8 87 80 80 30 17 FC FF FF 16 FC FF FF 02 00 73 33 00",
     "14 00 4D 00 00 00 E8 87 80 80 30 17 FC FF FF 16 FC FF FF 02 00 73 33 00"},
    {"UpdateServerConfiguration", "52 00 4D 00 00 00 02 00 73 30 02 00 73 31 02 00 73 32 02 00 73 33 02 00 73 34 02 00 73 35 76 8B 08 02 00 73 37 02 00 73 38 02 00 73 39 03 00 73 31 30 03 00 73 31 31",
     "52 00 4D 02 00 73 30 02 00 73 31 02 00 73 32 02 00 73 33 02 00 73 34 02 00 73 35 76 8B 08 02 00 73 37 02 00 73 38 02 00 73 39 03 00 73 31 30 03 00 73 31 31",
     "52 00 4D 00 00 00 02 00 73 30 02 00 73 31 02 00 73 32 02 00 73 33 02 00 73 34 02 00 73 35 76 8B 08 02 00 73 37 02 00 73 38 02 00 73 39 03 00 73 31 30 03 00 73 31 31 03 00 73 31 32"},
    {"ExternalCustomMoneyOperation", "08 01 4D 00 00 00 18 FC FF FF 17 FC FF FF EA 03 00 00 73 8B 08 02 00 73 34 13 FC FF FF 12 FC FF FF 11 FC FF FF 10 FC FF FF F1 03 00 00",
     "08 01 4D 18 FC FF FF 17 FC FF FF EA 87 80 80 30 73 8B 08 02 00 73 34 13 FC FF FF 12 FC FF FF 11 FC FF FF 10 FC FF FF F1 87 80 80 30",
     "08 01 4D 00 00 00 18 FC FF FF 17 FC FF FF EA 87 80 80 30 73 8B 08 02 00 73 34 13 FC FF FF 12 FC FF FF 11 FC FF FF 10 FC FF FF F1 87 80 80 30"},
    {"PlayerInTournamentStatusNotification", "B6 00 4D 00 00 00 E8 03 00 00 E9 03 00 00 FE 27 6B EE 01 01 01 01 01 01 F7 27 6B EE 0E FC FF FF 0D FC FF FF F4 27 6B EE 01 0A FC FF FF 00 01 61 8C 08 62 8C 08 FB 03 00 00 01 03 FC FF FF",
     "B6 00 4D E8 87 80 80 30 E9 87 80 80 30 FE 27 6B EE 01 01 01 01 01 01 F7 27 6B EE 0E FC FF FF 0D FC FF FF F4 27 6B EE 01 0A FC FF FF 00 01 61 8C 08 62 8C 08 FB 87 80 80 30 01 03 FC FF FF",
     "B6 00 4D 00 00 00 E8 87 80 80 30 E9 87 80 80 30 FE 27 6B EE 01 01 01 01 01 01 F7 27 6B EE 0E FC FF FF 0D FC FF FF F4 27 6B EE 01 0A FC FF FF 00 01 61 8C 08 62 8C 08 FB 87 80 80 30 01 03 FC FF FF 66 8C 08 67 8C 08 00 FC FF FF 81 88 80 80 30"},
    {"PlayerSeatedDownCallback", "0D 01 4D 00 00 00 E8 03 00 00 02 00 73 31 02 00 73 32 EB 03 00 00 FC 27 6B EE ED 03 00 00 FA 27 6B EE 01 00 00 00 00 00 00 23 40 79 8B 08 F6 27 6B EE F3 03 00 00 03 00 73 31 32",
     "0D 01 4D E8 87 80 80 30 02 00 73 31 02 00 73 32 EB 87 80 80 30 FC 27 6B EE ED 87 80 80 30 FA 27 6B EE 01 00 00 00 00 00 00 23 40 79 8B 08 F6 27 6B EE F3 87 80 80 30 03 00 73 31 32",
     "0D 01 4D 00 00 00 E8 87 80 80 30 02 00 73 31 02 00 73 32 EB 87 80 80 30 FC 27 6B EE ED 87 80 80 30 FA 27 6B EE 01 00 00 00 00 00 00 23 40 79 8B 08 F6 27 6B EE F3 87 80 80 30 03 00 73 31 32 7D 8B 08"},
    {"ExternalMoneyReturnCashCallback", "FC 00 4D 00 00 00 E8 03 00 00 E9 03 00 00 02 00 73 32 02 00 73 33 FC 27 6B EE F8 76 8B 08 EF 03 00 00 F0 03 00 00 F7 27 6B EE 0E FC FF FF F3 03 00 00 7C 8B 08 7D 8B 08 7E 8B 08 7F 8B 08 F8 03 00 00 F9 03 00 00 EE 27 6B EE 03 00 73 31 39 FC 03 00 00",
     "FC 00 4D E8 87 80 80 30 E9 87 80 80 30 02 00 73 32 02 00 73 33 FC 27 6B EE F8 76 8B 08 EF 87 80 80 30 F0 87 80 80 30 F7 27 6B EE 0E FC FF FF F3 87 80 80 30 7C 8B 08 7D 8B 08 7E 8B 08 7F 8B 08 F8 87 80 80 30 F9 87 80 80 30 EE 27 6B EE 03 00 73 31 39 FC 87 80 80 30",
     "FC 00 4D 00 00 00 E8 87 80 80 30 E9 87 80 80 30 02 00 73 32 02 00 73 33 FC 27 6B EE F8 76 8B 08 EF 87 80 80 30 F0 87 80 80 30 F7 27 6B EE 0E FC FF FF F3 87 80 80 30 7C 8B 08 7D 8B 08 7E 8B 08 7F 8B 08 F8 87 80 80 30 F9 87 80 80 30 EE 27 6B EE 03 00 73 31 39 FC 87 80 80 30 01 66 8C 08 E9 27 6B EE"},
    {"RegisterInTournamentsResponse", "6D 01 4D 00 00 00 E8 03 00 00 02 00 0B 00 00 00 00 00 00 00 15 00 00 00 00 00 00 00 01 02 00 73 33 01 00 05 00 00 00 02 00 01 00 61 02 00 62 35 02 00 73 36",
     "6D 01 4D E8 87 80 80 30 02 00 0B 00 00 00 00 00 00 00 15 00 00 00 00 00 00 00 01 02 00 73 33 01 00 05 00 00 00 02 00 01 00 61 02 00 62 35 02 00 73 36",
     "6D 01 4D 00 00 00 E8 87 80 80 30 02 00 0B 00 00 00 00 00 00 00 15 00 00 00 00 00 00 00 01 02 00 73 33 01 00 05 00 00 00 02 00 01 00 61 02 00 62 35 02 00 73 36"},
    {"UserLoggedOutCallback", "C7 01 4D 00 00 00 E8 03 00 00 02 00 73 31 02 00 73 32 02 00 73 33 02 00 73 34 02 00 73 35 EE 03 00 00 02 00 73 37 02 00 73 38 02 00 73 39 03 00 73 31 30 03 00 73 31 31 03 00 73 31 32 03 00 73 31 33 03 00 73 31 35 00 00 00 00 00 80 31 40 00 00 00 00 00 80 32 40 FA 03 00 00 FB 03 00 00 FC 03 00 00 03 00 73 32 31",
     "C7 01 4D E8 87 80 80 30 02 00 73 31 02 00 73 32 02 00 73 33 02 00 73 34 02 00 73 35 EE 87 80 80 30 02 00 73 37 02 00 73 38 02 00 73 39 03 00 73 31 30 03 00 73 31 31 03 00 73 31 32 03 00 73 31 33 03 00 73 31 35 00 00 00 00 00 80 31 40 00 00 00 00 00 80 32 40 FA 87 80 80 30 FB 87 80 80 30 FC 87 80 80 30 03 00 73 32 31",
     "C7 01 4D 00 00 00 E8 87 80 80 30 02 00 73 31 02 00 73 32 02 00 73 33 02 00 73 34 02 00 73 35 EE 87 80 80 30 02 00 73 37 02 00 73 38 02 00 73 39 03 00 73 31 30 03 00 73 31 31 03 00 73 31 32 03 00 73 31 33 03 00 73 31 34 03 00 73 31 35 00 00 00 00 00 80 31 40 00 00 00 00 00 80 32 40 FA 87 80 80 30 FB 87 80 80 30 FC 87 80 80 30 03 00 73 32 31"},
    {"createClub", "E6 01 4D 00 00 00 02 00 73 30 E9 03 00 00",
     "E6 01 4D 02 00 73 30 E9 87 80 80 30",
     "E6 01 4D 00 00 00 02 00 73 30 E9 87 80 80 30 00 00 00 00 00 00 00 12 40 00 00 00 00 00 00 00 1A 40 00 00 00 00 00 00 00 21 40 00 00 00 00 00 00 00 25 40 00 00 00 00 00 00 00 29 40 00 00 00 00 00 00 00 2D 40 01 03 00 73 31 35 00 00 00 00 00 00 80 32 40 00 00"},
    {"GetClubOwnerHistoryStep1Total", "A9 02 4D 00 00 00 02 00 73 31 02 00 73 32 EB 03 00 00 EC 03 00 00 ED 03 00 00",
     "A9 02 4D 02 00 73 31 02 00 73 32 EB 87 80 80 30 EC 87 80 80 30 ED 87 80 80 30",
     "A9 02 4D 00 00 00 18 FC FF FF 02 00 73 31 02 00 73 32 EB 87 80 80 30 EC 87 80 80 30 ED 87 80 80 30 F7 EF 87 80 80 30 01 F7 27 6B EE 01 02 00 0B 00 00 00 F4 FF FF FF 02 00 0C 00 00 00 F3 FF FF FF"},
    {"ExternalLoginValidationResult", "46 02 4D 00 00 00 02 00 70 30 01 02 00 73 32 EB 03 00 00 02 00 73 34",
     "46 02 4D 02 00 70 30 01 02 00 73 32 EB 87 80 80 30 02 00 73 34",
     "46 02 4D 00 00 00 02 00 70 30 01 02 00 73 32 EB 87 80 80 30 02 00 73 34"},
    {"EntityGroupUpdatedCallback", "9F 02 4D 00 00 00 E8 03 00 00 17 FC FF FF 02 00 0C 00 00 00 00 00 00 00 16 00 00 00 00 00 00 00 02 00 0D 00 00 00 00 00 00 00 17 00 00 00 00 00 00 00",
     "9F 02 4D E8 87 80 80 30 17 FC FF FF 02 00 0C 00 00 00 00 00 00 00 16 00 00 00 00 00 00 00 02 00 0D 00 00 00 00 00 00 00 17 00 00 00 00 00 00 00",
     "9F 02 4D 00 00 00 E8 87 80 80 30 17 FC FF FF 02 00 0C 00 00 00 00 00 00 00 16 00 00 00 00 00 00 00 02 00 0D 00 00 00 00 00 00 00 17 00 00 00 00 00 00 00"},
    {"TransactionNotificationCallback", "C1 02 4D 00 00 00 E8 03 00 00 17 FC FF FF 16 FC FF FF EB 03 00 00 02 00 73 34 02 00 73 35 76 8B 08 F6 02 00 73 38 F1 03 00 00 F2 03 00 00 03 00 73 31 31 0C FC FF FF 03 00 73 31 33",
     "C1 02 4D E8 87 80 80 30 17 FC FF FF 16 FC FF FF EB 87 80 80 30 02 00 73 34 02 00 73 35 76 8B 08 F6 02 00 73 38 F1 87 80 80 30 F2 87 80 80 30 03 00 73 31 31 0C FC FF FF 03 00 73 31 33",
     "C1 02 4D 00 00 00 E8 87 80 80 30 17 FC FF FF 16 FC FF FF EB 87 80 80 30 02 00 73 34 02 00 73 35 76 8B 08 F6 02 00 73 38 F1 87 80 80 30 F2 87 80 80 30 03 00 73 31 31 0C FC FF FF 03 00 73 31 33 F6 87 80 80 30 03 00 73 31 35 03 00 73 31 36 03 00 73 31 37 FA 87 80 80 30"},
    {"CasinoRoundSetRoundExtInfo", "17 03 4D 00 00 00 02 00 73 30 02 00 73 31 EA 03 00 00 15 FC FF FF 00 00 00 00 00 00 16 40 13 FC FF FF",
     "17 03 4D 02 00 73 30 02 00 73 31 EA 87 80 80 30 15 FC FF FF 00 00 00 00 00 00 16 40 13 FC FF FF",
     "17 03 4D 00 00 00 02 00 73 30 02 00 73 31 EA 87 80 80 30 15 FC FF FF 00 00 00 00 00 00 16 40 13 FC FF FF EE 87 80 80 30 F9 27 6B EE"},
    {"clubKickOutPlayersFromAllTables", "7F 03 4D 00 00 00 E8 03 00 00 02 00 73 31 00",
     "7F 03 4D E8 87 80 80 30 02 00 73 31 00",
     "7F 03 4D 00 00 00 E8 87 80 80 30 02 00 73 31 00 00 02 00 0E 00 00 00 00 00 00 00 18 00 00 00 00 00 00 00 00"},
    {"PlayerLeftTournamentByCancelCallback", "C1 03 4D 00 00 00 E8 03 00 00 02 00 73 31 EA 03 00 00 FD 27 6B EE EC 03 00 00 75 8B 08 F7 77 8B 08 F5 79 8B 08 F3",
     "C1 03 4D E8 87 80 80 30 02 00 73 31 EA 87 80 80 30 FD 27 6B EE EC 87 80 80 30 75 8B 08 F7 77 8B 08 F5 79 8B 08 F3",
     "C1 03 4D 00 00 00 E8 87 80 80 30 02 00 73 31 EA 87 80 80 30 FD 27 6B EE EC 87 80 80 30 75 8B 08 F7 77 8B 08 F5 79 8B 08 F3 0D FC FF FF F4 87 80 80 30 03 00 73 31 33"},
    {"PlayerUnregisteredFromTournamentForClientCallback", "D4 03 4D 00 00 00 E8 03 00 00 02 00 73 31 EA 03 00 00 FD 27 6B EE EC 03 00 00 75 8B 08 F7 77 8B 08 F5 79 8B 08 F3 0D FC FF FF",
     "D4 03 4D E8 87 80 80 30 02 00 73 31 EA 87 80 80 30 FD 27 6B EE EC 87 80 80 30 75 8B 08 F7 77 8B 08 F5 79 8B 08 F3 0D FC FF FF",
     "D4 03 4D 00 00 00 E8 87 80 80 30 02 00 73 31 EA 87 80 80 30 FD 27 6B EE EC 87 80 80 30 75 8B 08 F7 77 8B 08 F5 79 8B 08 F3 0D FC FF FF F4 87 80 80 30 03 00 73 31 33"},
};

TEST(CatalogueWire, FilledMessagesGiveTheExpectedBytes)
{
    for (const Golden& golden : kGolden) {
        const CMessageTypeInfo* type = CMessageFactory::instance().messageType(CStringUtf8(golden.type));
        ASSERT_NE(type, nullptr) << golden.type;
        const auto message = filled(type->id());
        EXPECT_EQ(test::hex(written(*message, 458)), golden.at458) << golden.type;
        EXPECT_EQ(test::hex(written(*message, 459)), golden.at459) << golden.type;
        EXPECT_EQ(test::hex(written(*message, 674)), golden.at674) << golden.type;
    }
}

bool hasPendingFieldAt(const CMessage& message, ProtocolVersion version)
{
    for (std::size_t i = 0; i < message.fieldCount(); ++i)
        if (dynamic_cast<const catalogue::CPendingRecordHolder*>(&message.holder(i)) &&
            message.holder(i).isPresent(version))
            return true;
    return false;
}

// Every type, filled, written, read back through the factory and written again: the same
// bytes, every byte taken, and every present field reads back to the value it was given.
TEST(CatalogueWire, EveryTypeRoundTrips)
{
    const CMessageFactory& factory = CMessageFactory::instance();
    for (const ProtocolVersion version : {0u, 458u, 459u, 0xFFFFFFFFu}) {
        std::vector<std::string> pending;
        std::size_t checked = 0;
        for (const auto& family : catalogue::kFamilies) {
            for (const MessageRow& row : family.types()) {
                const bool handshake = CMessage::isHandshakeType(row.id);
                const auto message = filled(row.id, version >= kVarIdProtocolVersion && !handshake);
                if (hasPendingFieldAt(*message, version)) {
                    pending.push_back(row.name);
                    continue;
                }
                SCOPED_TRACE(std::string(row.name) + " at " + std::to_string(version));
                const std::string bytes = written(*message, version);
                CInStream in(bytes.data(), static_cast<int>(bytes.size()), version);
                std::shared_ptr<CMessage> back;
                ASSERT_NO_THROW(back = factory.createFromStream(nullptr, in));
                ASSERT_TRUE(back);
                EXPECT_EQ(in.byteCount(), bytes.size());
                EXPECT_EQ(back->typeId(), row.id);
                EXPECT_EQ(back->id(), 77u);
                EXPECT_EQ(test::hex(written(*back, version)), test::hex(bytes));
                const ProtocolVersion coded = static_cast<ProtocolVersion>(message->codingVersion(version));
                // Values compare by their text; records (which may add what an old version
                // lacks when read) by the bytes above.
                for (std::size_t i = 0; i < message->fieldCount(); ++i) {
                    if (message->holder(i).isPresent(coded) && !row.fields[i].record) {
                        EXPECT_EQ(back->holder(i).toString(version), message->holder(i).toString(version))
                            << row.fields[i].name;
                    }
                }
                ++checked;
            }
        }
        std::string list;
        for (const std::string& name : pending)
            list.append(" ").append(name);
        std::printf("[ info ] version %u: %zu types round-trip, %zu wait for a record:%s\n", version, checked,
                    pending.size(), list.c_str());
        // Every record kind is bound: every type must round-trip.
        EXPECT_EQ(checked, 946u) << "waiting for a record:" << list;
    }
}

} // namespace
} // namespace Poker
