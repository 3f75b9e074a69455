#pragma once
// What the sensor editor windows lay out alike.

// The status bar along the bottom edge of the window.
inline constexpr int SensorEditorStatusBarHeight = 22;
