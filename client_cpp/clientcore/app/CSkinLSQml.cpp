#include "clientcore/app/CSkinLSQml.h"

#include "clientcore/app/CStringsSource.h"

namespace Poker::gui {

CSkinLSQml::CSkinLSQml() : m_strings(std::make_unique<CStringsSource>()) {}

CSkinLSQml::~CSkinLSQml() = default;

vex::base::CStringUtf8 CSkinLSQml::translate(const vex::base::CStringUtf8& key)
{
    if (bundleHasKey(baseStrings(), key))
        return bundleTranslate(baseStrings(), key);
    for (CStringsSource* source : extraStrings())
        if (source && bundleHasKey(*source, key))
            return bundleTranslate(*source, key);
    return bundleTranslate(CStringsSource::global(), key);
}

bool CSkinLSQml::hasKey(const vex::base::CStringUtf8& key)
{
    if (bundleHasKey(baseStrings(), key))
        return true;
    for (CStringsSource* source : extraStrings())
        if (source && bundleHasKey(*source, key))
            return true;
    return bundleHasKey(CStringsSource::global(), key);
}

void CSkinLSQml::setExtraStringsLanguage(const vex::base::CStringUtf8& language)
{
    for (CStringsSource* source : extraStrings())
        if (source)
            source->setLanguage(language);
}

} // namespace Poker::gui
