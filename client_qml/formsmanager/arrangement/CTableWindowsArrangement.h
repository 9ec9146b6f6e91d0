#pragma once

#include <QList>

class QObject;

namespace Poker::models {

// Tiles or cascades the windows of the open table forms. The forms are given in registration order;
// forms that are neither windows nor items of a window other than the main window are passed over.
// The geometry itself is in TableArrangementGeometry; this class reads the windows and moves them.
class CTableWindowsArrangement {
public:
    struct Options {
        QObject* mainWindow = nullptr;
        bool skipMovedOrResizedByUser = false;
        // Windows arranged in the other style count as placed by the player.
        bool useCascadeAlignmentAsDefault = true;
    };

    // Over all screens, at most six windows per screen in the first pass. Returns the number of
    // windows placed.
    static int tile(const QList<QObject*>& tableForms, const Options& options);
    // In diagonal stacks on the primary screen. Returns the number of windows placed.
    static int cascade(const QList<QObject*>& tableForms, const Options& options);

    // How long the scenes' delayed bindings stay forced after an arrangement.
    static constexpr int kForcedBindingsMs = 100;
};

} // namespace Poker::models
