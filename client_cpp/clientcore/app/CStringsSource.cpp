#include "clientcore/app/CStringsSource.h"

#include "protocol/strings/ILocaleContext.h"

namespace Poker::cc {

CStringsSource& CStringsSource::global()
{
    static CStringsSource source;
    return source;
}

vex::base::CStringUtf8 CStringsSource::translate(const vex::base::CStringUtf8& key)
{
    Lock guard(lock);
    return bundle.translate(key, TranslationContext(currentLanguage, secondQualifier));
}

bool CStringsSource::hasKey(const vex::base::CStringUtf8& key)
{
    Lock guard(lock);
    return bundle.hasKey(key, TranslationContext(currentLanguage, secondQualifier));
}

vex::base::CStringUtf8 CStringsSource::language()
{
    Lock guard(lock);
    return currentLanguage;
}

void CStringsSource::setLanguage(const vex::base::CStringUtf8& language)
{
    Lock guard(lock);
    currentLanguage = language;
}

} // namespace Poker::cc
