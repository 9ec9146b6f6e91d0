#pragma once

#include "base/CStringUtf8.h"

#include <exception>

namespace Poker::cc {

// The one failure of the zip wrapper; its text names the file concerned ("<path>: <message>").
class CArchiveException : public std::exception {
public:
    explicit CArchiveException(const vex::base::CStringUtf8& message) : m_message(message) {}
    CArchiveException(const vex::base::CStringUtf8& message, const vex::base::CStringUtf8& path)
        : m_message(path + ": " + message)
    {
    }

    const char* what() const noexcept override { return m_message.c_str(); }

private:
    vex::base::CStringUtf8 m_message;
};

} // namespace Poker::cc
