#pragma once

namespace Poker::cdm {

// Something stepped once per pass of the data model's worker thread (the notification pump
// registers itself here when it has no thread of its own).
class IExternalWorker {
public:
    virtual void step() = 0;

protected:
    ~IExternalWorker() = default;
};

} // namespace Poker::cdm
