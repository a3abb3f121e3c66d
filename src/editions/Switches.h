#pragma once
// The main window's switch labels. Each edition lists the ones it shows.

namespace velkora::editions {

// The first row: rotor, radio and clock.
enum class StationSwitch { Rotor, Cat, AutoSelect, Vfo, Tone, PreviewFactor, Clock, PassTimes, Cw };
// The second row: what the map shows.
enum class MapSwitch { Multiple, Zoom, GroundTrack, Sun, Arrows, WindowSize, MapKind, Globe };

inline constexpr StationSwitch kStationSwitches[] = {
    StationSwitch::Rotor,         StationSwitch::Cat,   StationSwitch::AutoSelect,
    StationSwitch::Vfo,           StationSwitch::Tone,  StationSwitch::PreviewFactor,
    StationSwitch::Clock,         StationSwitch::PassTimes, StationSwitch::Cw};

inline constexpr MapSwitch kMapSwitches[] = {MapSwitch::Multiple, MapSwitch::Zoom,   MapSwitch::GroundTrack,
                                             MapSwitch::Sun,      MapSwitch::Arrows, MapSwitch::WindowSize,
                                             MapSwitch::MapKind,  MapSwitch::Globe};

} // namespace velkora::editions
