#pragma once

#include "base/CStringUtf8.h"

#include <QByteArray>
#include <QString>

namespace Poker::cc {

// Between the core's UTF-8 texts and Qt's.
inline QString qs(const vex::base::CStringUtf8& text)
{
    return QString::fromUtf8(text.c_str(), static_cast<qsizetype>(text.size()));
}

inline vex::base::CStringUtf8 utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return vex::base::CStringUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace Poker::cc
