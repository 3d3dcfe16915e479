#pragma once

// The channel area's fixed sizes, shared by the strips that have them and the window that lays
// them out.
namespace StripMetrics {

// An input strip's width; also the master section's second and third columns.
inline constexpr int inputStripWidth = 78;
// A strip of the master column (the stereo channel and the groups).
inline constexpr int masterStripWidth = 76;
// The scribble bar between a strip's upper section and its fader.
inline constexpr int scribbleBarHeight = 52;
// The fader section: 8 + 174 + 5 + 13 (MUTE) + 5 + 12 (NULL) + 5 + 14 (readout) + 8.
inline constexpr int faderSectionHeight = 244;
// The master section with its four effects returns.
inline constexpr int masterSectionWidth = 684;

} // namespace StripMetrics
