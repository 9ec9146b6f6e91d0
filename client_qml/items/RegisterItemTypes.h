#pragma once

namespace Poker::ui {

// The native helper items of "Poker.ui": ImageViewer, ImageHelper, ImageMatrixModel, the pixmap
// provider interface that ImageViewer.pixmapProvider accepts, and the PokerDateTime singleton.
void registerItemTypes();

} // namespace Poker::ui
