#include "clientcore/app/LanguageChoice.h"

#include <QtDebug>

#include <algorithm>
#include <array>
#include <string_view>

namespace Poker::gui {

const std::vector<LanguageEntry>& languagesList()
{
    static const std::vector<LanguageEntry> table = {
        {"language.english", ""},
        {"language.spainish", "es"},
        {"language.brazilian-portuguese", "pt-br"},
        {"language.french", "fr"},
    };
    return table;
}

} // namespace Poker::gui

namespace Poker::cc {

namespace {

using vex::base::CStringUtf8;

// Spanish of these regions is shown as Latin-American Spanish.
constexpr std::array<std::string_view, 51> kLatinAmericanRegions = {
    "ag", "ai", "ar", "aw", "bb", "bl", "bo", "bq", "br", "bs", "bz", "cl", "co", "cr", "cu", "cw", "dm",
    "do", "ec", "fk", "gd", "gf", "gl", "gp", "gt", "gy", "hn", "ht", "jm", "kn", "ky", "lc", "mf", "mq",
    "ms", "mx", "ni", "pa", "pe", "pr", "py", "sr", "sv", "sx", "tc", "tt", "uy", "vc", "ve", "vg", "vi"};

// Blanks, tabs, line feeds, carriage returns and vertical tabs at both ends; ASCII lower case.
std::string trimLower(std::string_view text)
{
    constexpr std::string_view blanks = " \t\n\r\v";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(blanks);
    std::string result(text.substr(first, last - first + 1));
    for (char& c : result)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return result;
}

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// The installation's language as the system writes it ("ES-MX", "zh-Hant-TW") in table form.
std::string normaliseInstallLocale(std::string language)
{
    language = trimLower(language);
    if (language.size() <= 2)
        return language;
    if (startsWith(language, "zh-hant"))
        return "zh-hant";
    if (startsWith(language, "zh-hans"))
        return "zh";
    if (startsWith(language, "es-")) {
        const std::string_view region = std::string_view(language).substr(3);
        if (std::find(kLatinAmericanRegions.begin(), kLatinAmericanRegions.end(), region) !=
            kLatinAmericanRegions.end())
            return "es-419";
    }
    return language;
}

// The settings form ("pt_BR", "zh_TW", "EN") back in table form.
std::string fromSettingsForm(const std::string& language)
{
    std::string lower = trimLower(language);
    if (lower == "en")
        return {};
    if (lower.size() > 3) {
        if (lower == "zh_tw")
            return "zh-hant";
        if (const auto underscore = lower.find('_'); underscore != std::string::npos)
            lower[underscore] = '-';
    }
    return lower;
}

bool tableHasCode(const std::vector<gui::LanguageEntry>& table, std::string_view code)
{
    return std::any_of(table.begin(), table.end(), [&](const gui::LanguageEntry& e) { return e.code == code; });
}

} // namespace

bool findLanguage(CStringUtf8& language, bool exact, const std::vector<gui::LanguageEntry>& table)
{
    const std::string_view wanted = language.view();
    const gui::LanguageEntry* found = nullptr;
    for (const gui::LanguageEntry& entry : table) {
        const std::string code = trimLower(entry.code);
        bool matches = code.empty() && wanted == "en";
        if (!matches && (!exact || code.size() == wanted.size())) {
            matches = startsWith(code, wanted) || (startsWith(code, "ka") && wanted == "ge") ||
                      (startsWith(code, "cs") && wanted == "cz") || (startsWith(code, "vi") && wanted == "vn");
        }
        if (!matches)
            continue;
        if (!found || std::string_view(entry.code).size() > std::string_view(found->code).size())
            found = &entry;
        if (exact)
            break;
    }
    if (!found)
        return false;
    language = found->code;
    return true;
}

CStringUtf8 toSettingsLocale(const CStringUtf8& code)
{
    std::string lower(code.view());
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    if (lower.empty())
        return "en";
    if (lower.size() < 4)
        return lower.c_str();
    if (startsWith(lower, "zh-hant"))
        return "zh_TW";
    const auto dash = lower.find('-');
    if (dash == std::string::npos)
        return lower.c_str();
    std::string result = lower.substr(0, dash) + "_";
    for (char c : lower.substr(dash + 1))
        result += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return result.c_str();
}

CStringUtf8 chooseLanguage(const LanguageSources& sources, const std::vector<gui::LanguageEntry>& table)
{
    std::string language(sources.appLocale.view());
    if (language == "+")
        language.clear();
    if (language.empty()) {
        language = std::string(sources.installLocale.view());
        qInfo().noquote() << "System locale:" << QString::fromStdString(language);
        language = normaliseInstallLocale(language);
    }
    language = fromSettingsForm(language);

    CStringUtf8 candidate(language.c_str());
    if (!findLanguage(candidate, true, table)) {
        const std::size_t searchFrom = startsWith(language, "zh-hant") ? 7 : 0;
        const auto dash = language.find('-', std::min(searchFrom, language.size()));
        bool found = false;
        if (dash != std::string::npos) {
            candidate = CStringUtf8(language.substr(0, dash).c_str());
            found = findLanguage(candidate, true, table) || findLanguage(candidate, false, table);
        }
        if (!found)
            candidate = sources.currentLanguage;
    }
    if (candidate == "en")
        candidate.clear();
    if (!tableHasCode(table, candidate.view()))
        candidate = table.empty() ? CStringUtf8() : CStringUtf8(table.front().code);
    return candidate;
}

} // namespace Poker::cc
