#pragma once

class AssetWriter;

// Card faces as sprite sheets (13 values x 4 suits, and a 14th column whose first cell is the
// face-down card) with their descriptions, single faces and the card backs, for four skins.
void writeCardArt(AssetWriter& out);
