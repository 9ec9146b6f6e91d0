#pragma once

class AssetWriter;

// The small shadow and glow effects of the table scene and of the felts, as QML files beside the
// pictures they serve: each scales with the table and takes its picture from the layer it is in.
void writeTableEffects(AssetWriter& out);
