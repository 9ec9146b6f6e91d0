// velmora-cli catalogue: the message catalogue in registration order, tab-separated:
// "T<TAB>id<TAB>name" per type and "F<TAB>name<TAB>kind<TAB>default<TAB>presence" per field.
#include "protocol/catalogue/CatalogueFamilies.h"

#include <cstdio>

int cmdCatalogue(int argc, char**)
{
    if (argc > 1) {
        std::fprintf(stderr, "usage: velmora-cli catalogue\n");
        return 2;
    }
    for (const Poker::catalogue::Family& family : Poker::catalogue::kFamilies) {
        for (const Poker::MessageRow& type : family.types()) {
            std::printf("T\t%d\t%s\n", type.id, type.name);
            for (const Poker::FieldRow& field : type.fields)
                std::printf("F\t%s\t%s\t%s\t%s\n", field.name, Poker::kindText(field).c_str(),
                            Poker::defaultText(field).c_str(), Poker::presenceText(field).c_str());
        }
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
