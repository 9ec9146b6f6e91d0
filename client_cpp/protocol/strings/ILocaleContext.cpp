#include "protocol/strings/ILocaleContext.h"

namespace Poker {

const TranslationContext& TranslationContext::empty()
{
    static const TranslationContext context;
    return context;
}

} // namespace Poker
