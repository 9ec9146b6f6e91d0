#pragma once

#include "base/CStringUtf8.h"
#include "base/NoCopy.h"

namespace vex::base::config {

// A library that needs a global start and stop; driven by CLibraryRegistry.
class IInitializable : public NoCopy {
public:
    explicit IInitializable(const CStringUtf8& name) : m_name(name) {}
    virtual ~IInitializable() = default;

    virtual void init() = 0;
    virtual void shutdown() = 0;

    const CStringUtf8& name() const noexcept { return m_name; }

private:
    CStringUtf8 m_name;
};

} // namespace vex::base::config
