// Localised texts through skins: own strings over base strings over the process-wide strings.
#include "AppTestSupport.h"

#include "clientcore/app/CSkinLSBase.h"
#include "clientcore/app/CSkinLSQml.h"
#include "clientcore/app/CStringsSource.h"

namespace Poker::cc::test {
namespace {

using gui::CSkinLSBase;
using gui::CSkinLSQml;

void fill(CStringsSource& source, std::vector<vex::base::CStringUtf8> lines)
{
    source.bundle.setParameters({"fr"});
    source.bundle.parseLines(lines, false);
}

class TwoLevelSkin : public CSkinLSBase {
public:
    CStringsSource& baseStrings() override { return base; }
    CStringsSource* skinStrings() override { return &skin; }
    CStringsSource base, skin;
};

class QmlSkin : public CSkinLSQml {
public:
    QmlSkin() { extraStrings() = {&second, &third}; }
    CStringsSource second, third;
};

class SkinTest : public ::testing::Test {
protected:
    SkinTest() { fill(CStringsSource::global(), {"global.only:=from global", "everywhere:=global"}); }
    ~SkinTest() override { CStringsSource::global().bundle.clear(); }
};

TEST_F(SkinTest, TheSkinWinsOverTheBaseAndBothOverTheGlobalStrings)
{
    TwoLevelSkin skin;
    fill(skin.skin, {"everywhere:=skin", "skin.only:=skin"});
    fill(skin.base, {"everywhere:=base", "base.only:=base"});
    EXPECT_EQ(skin.translate("everywhere"), "skin");
    EXPECT_EQ(skin.translate("base.only"), "base");
    EXPECT_EQ(skin.translate("global.only"), "from global");
    EXPECT_EQ(skin.translate("nowhere"), "nowhere");
    EXPECT_TRUE(skin.hasKey("skin.only"));
    EXPECT_TRUE(skin.hasKey("global.only"));
    EXPECT_FALSE(skin.hasKey("nowhere"));
}

TEST_F(SkinTest, QmlSkinSearchesBaseThenFurtherSourcesInOrder)
{
    QmlSkin skin;
    fill(skin.baseStrings(), {"in.base:=base"});
    fill(skin.second, {"in.both:=second", "in.base:=second", "greeting:=Hello", "greeting.fr:=Bonjour"});
    fill(skin.third, {"in.both:=third", "third.only:=third"});
    EXPECT_EQ(skin.translate("in.both"), "second");
    EXPECT_EQ(skin.translate("in.base"), "base");
    EXPECT_EQ(skin.translate("third.only"), "third");
    EXPECT_EQ(skin.translate("everywhere"), "global");
    EXPECT_FALSE(skin.hasKey("nowhere"));
    EXPECT_EQ(skin.translate("nowhere"), "nowhere");

    EXPECT_EQ(skin.translate("greeting"), "Hello");
    skin.setExtraStringsLanguage("fr");
    EXPECT_EQ(skin.translate("greeting"), "Bonjour");
    EXPECT_EQ(skin.third.language(), "fr");
}

} // namespace
} // namespace Poker::cc::test
