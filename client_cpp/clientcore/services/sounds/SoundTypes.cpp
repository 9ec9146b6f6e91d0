#include "clientcore/services/sounds/SoundTypes.h"

#include <string_view>

namespace Poker::cc {

namespace {

struct SoundTypeRow {
    std::int32_t value;
    const char* key;
};

constexpr SoundTypeRow kSoundTypes[] = {
    {0, "sound-type.none"},
    {1, "sound-type.error"},
    {2, "sound-type.movecard"},
    {3, "sound-type.movemoney"},
    {4, "sound-type.congratulation"},
    {5, "sound-type.tablewarning1"},
    {6, "sound-type.tablewarning2"},
    {7, "sound-type.yourturn"},
    {8, "sound-type.pottoplayer"},
    {9, "sound-type.changeactive"},
    {10, "sound-type.gamechange"},
    {11, "sound-type.click"},
    {10000, "sound-type.action-none"},
    {10001, "sound-type.action-fold"},
    {10002, "sound-type.action-check"},
    {10003, "sound-type.action-call"},
    {10004, "sound-type.action-ante"},
    {10005, "sound-type.action-bringin"},
    {10006, "sound-type.action-smallblind"},
    {10007, "sound-type.action-bigblind"},
    {10008, "sound-type.action-bet"},
    {10009, "sound-type.action-raise"},
    {10010, "sound-type.action-showcards"},
    {10011, "sound-type.action-muck"},
    {10012, "sound-type.action-wait"},
    {10013, "sound-type.action-sitout"},
    {10014, "sound-type.action-waitbb"},
    {10015, "sound-type.action-time"},
    {10016, "sound-type.action-hidewin"},
    {10017, "sound-type.action-foldshow"},
    {10018, "sound-type.action-drawcards"},
    {10019, "sound-type.action-standpat"},
    {10020, "sound-type.action-extrablind"},
    {10021, "sound-type.action-chineseplay"},
    {10022, "sound-type.action-chinesenatural"},
    {10023, "sound-type.action-chinesesurrender"},
    {10024, "sound-type.action-doublebet"},
    {10025, "sound-type.action-straddle"},
    {10026, "sound-type.action-declinestraddle"},
    {10027, "sound-type.action-fastfold"},
    {10028, "sound-type.action-allin"},
    {10029, "sound-type.action-pass"},
    {10030, "sound-type.action-rummydeclare"},
    {10031, "sound-type.action-rummydiscard"},
    {10032, "sound-type.action-rummydrop"},
    {10033, "sound-type.action-rummydrawfromopeneddeck"},
    {10034, "sound-type.action-rummydrawfromcloseddeck"},
    {10035, "sound-type.action-rummyfinish"},
    {10036, "sound-type.action-callbreakbid"},
    {10037, "sound-type.action-callbreakplay"},
    {10054, "sound-type.action-last"},
};

} // namespace

std::int32_t soundTypeByKey(const vex::base::CStringUtf8& key)
{
    for (const SoundTypeRow& row : kSoundTypes) {
        if (key.view() == std::string_view(row.key))
            return row.value;
    }
    return kNoSound;
}

vex::base::CStringUtf8 soundTypeKey(std::int32_t soundType)
{
    for (const SoundTypeRow& row : kSoundTypes) {
        if (row.value == soundType)
            return row.key;
    }
    return kSoundTypes[0].key;
}

} // namespace Poker::cc
