#pragma once

#include <string>

namespace Poker::cc {

class CGeoLocationProcessor;

// The listener of the geo-location processor: positions as they come, the web API's verdict on
// the position for the login check, and positioning failures.
class IGeoLocationProcessorEvents {
public:
    virtual void geoLocationPositionUpdated(CGeoLocationProcessor&, double /*latitude*/, double /*longitude*/) {}
    virtual void geoLocationChecked(CGeoLocationProcessor&, double /*latitude*/, double /*longitude*/, bool /*canLogin*/,
                                    const std::string& /*errorText*/)
    {
    }
    virtual void geoLocationFailed(CGeoLocationProcessor&, const std::string& /*errorText*/, bool /*accessDenied*/) {}

protected:
    ~IGeoLocationProcessorEvents() = default;
};

} // namespace Poker::cc
