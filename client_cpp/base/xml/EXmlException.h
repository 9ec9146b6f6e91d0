#pragma once

#include "base/EException.h"

namespace vex::base::xml {

// Every failure of the XML layer; the text names the element in which a lookup failed.
class EXmlException : public EException {
public:
    using EException::EException;
};

class EXmlNullNode : public EXmlException {
public:
    EXmlNullNode() : EXmlException("Access to Null Xml Node") {}
};

class EElementNotFound : public EXmlException {
public:
    using EXmlException::EXmlException;
};

class EAttributeNotFound : public EXmlException {
public:
    using EXmlException::EXmlException;
};

class EXmlPathError : public EXmlException {
public:
    using EXmlException::EXmlException;
};

} // namespace vex::base::xml
