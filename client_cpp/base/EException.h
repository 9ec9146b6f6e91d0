#pragma once

#include "base/CStringUtf8.h"

#include <exception>

namespace vex::base {

// Root of the library's exceptions: a UTF-8 message and nothing else.
class EException : public std::exception {
public:
    EException() = default;
    explicit EException(const CStringUtf8& message) : m_message(message) {}
    explicit EException(const char* message) : m_message(message) {}
    // Takes the standard part of `other`; the message starts empty and is filled
    // by appendMessage before the object is thrown. (Derived classes inherit this
    // constructor; given one of our own exceptions it keeps that message.)
    explicit EException(const std::exception& other);
    EException(const EException&) = default;
    EException& operator=(const EException&) = default;
    ~EException() override;

    const char* what() const noexcept override;
    virtual const CStringUtf8& message() const noexcept;
    void appendMessage(const CStringUtf8& text);

private:
    CStringUtf8 m_message;
};

// Throws EOSError: message + ": " + osErrorText(errno of the calling thread).
[[noreturn]] void throwLastOSError(const CStringUtf8& message);
// Same with a code the caller already holds (for example SO_ERROR of a socket).
[[noreturn]] void throwOSError(const CStringUtf8& message, int code);

} // namespace vex::base
