#pragma once

#include "windows/CWindowSizeInfo.h"

#include <QString>

namespace Poker::ui {

// Where the last sizes of named windows are kept. The forms manager installs itself as the store
// of the running program, so every window's size lands in its one "FormLastSizes" value; without
// it (tools, tests) a settings-file registry answers. GUI thread only.
class IWindowSizeStore {
public:
    virtual ~IWindowSizeStore() = default;

    virtual bool hasWindowSize(const QString& name) const = 0;
    // Not maximized and an invalid size when nothing is stored.
    virtual CWindowSizeInfo windowSize(const QString& name) const = 0;
    virtual void setWindowSize(const QString& name, const CWindowSizeInfo& info) = 0;
    virtual void removeWindowSize(const QString& name) = 0;

    // The installed store; null when none is.
    static IWindowSizeStore* installed() noexcept { return s_installed; }
    static void install(IWindowSizeStore* store) noexcept { s_installed = store; }
    // Clears the installed store only when it still is `store`.
    static void uninstall(IWindowSizeStore* store) noexcept
    {
        if (s_installed == store)
            s_installed = nullptr;
    }

private:
    static inline IWindowSizeStore* s_installed = nullptr;
};

} // namespace Poker::ui
