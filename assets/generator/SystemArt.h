#pragma once

#include <QString>

class AssetWriter;

// Country flags from the system's flag package, with their index country_flags.json, and the icons
// of the buttons, table types and placeholders from the system's icon set. Returns false (with a
// message) when a folder is missing.
bool writeSystemArt(AssetWriter& out, const QString& flagsDir, const QString& iconsDir);
