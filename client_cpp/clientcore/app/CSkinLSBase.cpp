#include "clientcore/app/CSkinLSBase.h"

#include "clientcore/app/CStringsSource.h"

namespace Poker::gui {

bool CSkinLSBase::bundleHasKey(CStringsSource& source, const vex::base::CStringUtf8& key)
{
    return source.hasKey(key);
}

vex::base::CStringUtf8 CSkinLSBase::bundleTranslate(CStringsSource& source, const vex::base::CStringUtf8& key)
{
    return source.translate(key);
}

vex::base::CStringUtf8 CSkinLSBase::translate(const vex::base::CStringUtf8& key)
{
    CStringsSource* skin = skinStrings();
    if (skin && bundleHasKey(*skin, key))
        return bundleTranslate(*skin, key);
    if (bundleHasKey(baseStrings(), key))
        return bundleTranslate(baseStrings(), key);
    return bundleTranslate(CStringsSource::global(), key);
}

bool CSkinLSBase::hasKey(const vex::base::CStringUtf8& key)
{
    CStringsSource* skin = skinStrings();
    if ((skin && bundleHasKey(*skin, key)) || bundleHasKey(baseStrings(), key))
        return true;
    return bundleHasKey(CStringsSource::global(), key);
}

} // namespace Poker::gui
