// The choice of the UI language from the settings, the installation's language and the fallbacks.
#include "AppTestSupport.h"

#include "clientcore/app/CStringsSource.h"
#include "clientcore/app/LanguageChoice.h"

#include <QSettings>

namespace Poker::cc::test {
namespace {

struct LanguageCase {
    const char* appLocale;
    const char* installLocale;
    const char* currentLanguage;
    const char* expected;
};

TEST(LanguageChoice, SettingsThenInstallationThenFallbacks)
{
    const LanguageCase cases[] = {
        {"", "ES-MX", "", "es"},        // es-419 is not offered: cut to Spanish
        {"", "es-419", "", "es"},
        {"", "es-ES", "", "es"},
        {"", "pt_BR", "", "pt-br"},     // found exactly
        {"", "  Fr\t", "", "fr"},
        {"zh_TW", "en", "fr", "fr"},    // zh-hant is not offered and cannot be cut: the current language
        {"", "zh-Hans-CN", "es", "es"},
        {"en", "fr", "es", ""},         // English is the empty code
        {"EN", "fr", "es", ""},
        {"+", "en", "es", ""},          // "+" counts as unset
        {"en-GB", "fr", "es", ""},      // exact lookup fails, the cut "en" is English
        {"fr_FR", "en", "", "fr"},
        {"pt_BR", "fr", "", "pt-br"},   // the settings form of applyLanguage reads back
        {"ge", "en", "", ""},           // no Georgian in the table
        {"de", "en", "fr", "fr"},
        {"de", "en", "xx", ""},         // a current language outside the table ends as the first entry
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(std::string(c.appLocale) + " / " + c.installLocale + " / " + c.currentLanguage);
        EXPECT_EQ(chooseLanguage({c.appLocale, c.installLocale, c.currentLanguage}), c.expected);
    }
}

TEST(LanguageChoice, FindLanguageMatchesAliasesAndPrefixes)
{
    const std::vector<gui::LanguageEntry> withGeorgian = {{"language.english", ""}, {"language.georgian", "ka"}};
    vex::base::CStringUtf8 language = "ge";
    EXPECT_TRUE(findLanguage(language, true, withGeorgian));
    EXPECT_EQ(language, "ka");
    EXPECT_EQ(chooseLanguage({"ge", "", ""}, withGeorgian), "ka");

    language = "pt";
    EXPECT_FALSE(findLanguage(language, true)); // exact needs the same length
    EXPECT_EQ(language, "pt");
    EXPECT_TRUE(findLanguage(language, false));
    EXPECT_EQ(language, "pt-br");
}

TEST(LanguageChoice, SettingsLocaleForm)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "en"}, {"es", "es"}, {"es-419", "es_419"}, {"zh-hant-tw", "zh_TW"}, {"zh-hant", "zh_TW"},
        {"pt-br", "pt_BR"}, {"PT-BR", "pt_BR"}, {"fr", "fr"},
    };
    for (const auto& [code, expected] : cases)
        EXPECT_EQ(toSettingsLocale(code), expected) << code;
}

// The manager reads "AppLocale" and "Client.ini", sets the strings' language and stores it back.
TEST_F(AppFolderTest, InitLocaleReadsClientIniAndApplyLanguageStoresTheSettingsForm)
{
    CCoreSimpleAppManager manager;
    writeFile(installedContent() + "Client.ini", "[Settings]\nlocale=pt_BR\n");
    CStringsSource::global().setLanguage("");

    manager.initLocale();
    EXPECT_EQ(CStringsSource::global().language(), "pt-br");

    manager.applyLanguage();
    EXPECT_EQ(QSettings().value("AppLocale").toString(), QString("pt_BR"));

    QSettings().setValue("AppLocale", "fr");
    manager.initLocale(); // the user's choice wins over the installation's
    EXPECT_EQ(CStringsSource::global().language(), "fr");
}

} // namespace
} // namespace Poker::cc::test
