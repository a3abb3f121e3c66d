#pragma once
// DivOptions.SQF: rarely changed options that only the user edits. Each line
// counts by its first character; a missing line counts as neither "+" nor "-".

#include <QString>

namespace velkora::tracker {

struct AdvancedOptions {
    bool skipInstanceChecks = false;        // line 1 "+"
    bool noSatelliteLineBelowHorizon = false; // line 2 "-": "** NO SATELLITE **" while below
    bool subtractConverterOffsets = false;  // line 3 "+": DDE frequencies without converter offsets
    bool receiveOnlyCat = false;            // line 4 "+": the uplink is never tuned
    bool builtInEditor = false;             // line 5 "+": auxiliary files in the built-in editor
    bool redStatusInPreview = false;        // line 6 "+": red status bar in preview and MA

    // Throws platform::SettingsError when the file is missing or unreadable.
    static AdvancedOptions read(const QString &dataFolder);
};

} // namespace velkora::tracker
