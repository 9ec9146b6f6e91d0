#pragma once

class AssetWriter;

// The 45 denomination chips, the dealer button and the seat chip of the table theme.
void writeChipArt(AssetWriter& out);
// Felts and table backgrounds of six skins, and the default avatar, at 1x, 2x and 3x.
void writeRasterArt(AssetWriter& out);
