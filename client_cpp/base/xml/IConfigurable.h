#pragma once

namespace vex::base::xml {
class CXmlElem;
class CXmlWriter;
} // namespace vex::base::xml

namespace vex::base::config {

// An object that configures itself from an XML element and can write its settings back.
class IConfigurable {
public:
    virtual ~IConfigurable() = default;
    virtual void configure(const xml::CXmlElem& element) = 0;
    virtual void setDefault() = 0;
    // Writes the current settings inside the writer's open element.
    virtual void save(xml::CXmlWriter& writer) = 0;
};

} // namespace vex::base::config
