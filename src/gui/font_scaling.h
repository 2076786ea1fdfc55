#pragma once

// The window's text sizes follow its width: BASE_FONT_SIZE points at BASE_WIDTH pixels, and in
// proportion at any other width.
inline constexpr int BASE_WIDTH = 300;
inline constexpr int BASE_FONT_SIZE = 12;

// The point size for a window `window_width` pixels wide, the fraction dropped; each use of it
// raises it to a floor of its own.
constexpr int scaled_font_size(int window_width) {
    return static_cast<int>(BASE_FONT_SIZE * (static_cast<double>(window_width) / BASE_WIDTH));
}
