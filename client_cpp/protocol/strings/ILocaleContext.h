#pragma once

#include "base/CStringUtf8.h"

namespace Poker {

// Qualifiers of a text lookup: the current language and a second, free qualifier.
class ILocaleContext {
public:
    virtual ~ILocaleContext() = default;
    virtual vex::base::CStringUtf8 firstQualifier() const = 0;
    virtual vex::base::CStringUtf8 secondQualifier() const = 0;
};

// The locale context that simply holds its two texts.
class TranslationContext : public ILocaleContext {
public:
    TranslationContext() = default;
    TranslationContext(vex::base::CStringUtf8 language, vex::base::CStringUtf8 second)
        : m_language(std::move(language)), m_second(std::move(second))
    {
    }

    vex::base::CStringUtf8 firstQualifier() const override { return m_language; }
    vex::base::CStringUtf8 secondQualifier() const override { return m_second; }

    // The shared context with two empty texts, created on first use.
    static const TranslationContext& empty();

private:
    vex::base::CStringUtf8 m_language;
    vex::base::CStringUtf8 m_second;
};

} // namespace Poker
