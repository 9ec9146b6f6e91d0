// Lists the process-wide converters after the start-up registration, or one converter's items.
#include "protocol/convertercatalogue/ConverterCatalogue.h"

#include <algorithm>
#include <cstdio>
#include <vector>

using Poker::CValueTextConverter;

namespace {

void listCatalogue()
{
    std::printf("%-32s %6s  %s\n", "converter", "items", "reload");
    for (const auto& entry : Poker::converterCatalogue()) {
        const CValueTextConverter& converter = entry.converter();
        std::vector<vex::base::CStringUtf8> keys;
        converter.getKeys(keys);
        std::printf("%-32s %6zu  %s\n", converter.name().c_str(), keys.size(), Poker::converterReloadText(entry.reload));
    }
}

int listItems(const CValueTextConverter& converter)
{
    std::vector<CValueTextConverter::Item> items;
    std::vector<vex::base::CStringUtf8> keys;
    converter.getKeys(keys);
    for (const auto& key : keys)
        items.push_back(converter.findByKey(key));
    std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.value < b.value; });
    for (const auto& item : items)
        std::printf("%6d  %-40s %s%s\n", item.value, item.key.c_str(), item.text.c_str(), item.flag ? "  [flag]" : "");
    return 0;
}

} // namespace

int cmdConverters(int argc, char** argv)
{
    CValueTextConverter::registerBuiltInTables();
    if (argc < 2) {
        listCatalogue();
        return 0;
    }
    const CValueTextConverter* converter = Poker::findConverter(argv[1]);
    if (converter == nullptr) {
        std::fprintf(stderr, "no converter named '%s'\n", argv[1]);
        return 2;
    }
    return listItems(*converter);
}
