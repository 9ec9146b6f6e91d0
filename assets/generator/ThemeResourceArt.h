#pragma once

class AssetWriter;

// The table theme's resource folder: control icons, emoji, per-idiom table pictures and seat
// pictures under their fixed names, each a plain stand-in picture.
void writeThemeResourceArt(AssetWriter& out);
// Felt masks, shadows and borders of the six felt skins, and the phone skin folder.
void writeFeltLayers(AssetWriter& out);
