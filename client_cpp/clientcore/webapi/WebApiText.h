#pragma once

#include "base/CStringUtf8.h"

#include <QByteArray>
#include <QString>

#include <string>
#include <string_view>

namespace Poker::cc::webapi {

inline QString qt(const vex::base::CStringUtf8& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
inline QByteArray bytes(const vex::base::CStringUtf8& text) { return QByteArray(text.data(), qsizetype(text.size())); }
inline vex::base::CStringUtf8 utf8(const QString& text)
{
    const QByteArray b = text.toUtf8();
    return vex::base::CStringUtf8(b.constData(), std::size_t(b.size()));
}
inline vex::base::CStringUtf8 utf8(const std::string& text) { return vex::base::CStringUtf8(text.data(), text.size()); }

// Lower case for A-Z only, as the service's texts are compared.
inline std::string asciiLower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

// The translation of a strings-bundle key (the key itself when there is none), with every "%1"
// replaced by the argument; a "%" before another character gives that character, at the end none.
vex::base::CStringUtf8 translate(const char* key, const std::string& argument = {});

} // namespace Poker::cc::webapi
