#pragma once

#include "base/EException.h"

namespace vex::base {

class ELogicError : public EException {
public:
    using EException::EException;
};

class EInvalidArgument : public ELogicError {
public:
    using ELogicError::ELogicError;
};

class EVectorMaxSizeExceed : public ELogicError {
public:
    using ELogicError::ELogicError;
};

class EInvalidMessageType : public ELogicError {
public:
    using ELogicError::ELogicError;
};

class EOSError : public EException {
public:
    using EException::EException;
};

class EConversionException : public EException {
public:
    using EException::EException;
};

class EIncorrectVersionError : public EException {
public:
    using EException::EException;
};

class EEncodingException : public EException {
public:
    using EException::EException;
};

class EInternalEncodingException : public EEncodingException {
public:
    EInternalEncodingException() : EEncodingException("CStringUtf8: Internal encoding error.") {}
};

class EAnsiEncodingException : public EEncodingException {
public:
    EAnsiEncodingException() : EEncodingException("CStringUtf8: ANSI encoding error.") {}
};

class EUtf8EncodingException : public EEncodingException {
public:
    EUtf8EncodingException() : EEncodingException("CStringUtf8: UTF-8 encoding error.") {}
};

class EUcs2EncodingException : public EEncodingException {
public:
    EUcs2EncodingException() : EEncodingException("CStringUtf8: UCS-2 encoding error.") {}
};

class EUcs4EncodingException : public EEncodingException {
public:
    EUcs4EncodingException() : EEncodingException("CStringUtf8: UCS-4 encoding error.") {}
};

} // namespace vex::base
