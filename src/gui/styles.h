#pragma once

// The style sheets of the window's buttons and of the help text, each set on its own widget.
//
// Each button's sheet ends with the frame that shows the keyboard focus, which a keyboard user
// needs to see where Space will press. Its colour differs by at least 3:1 in contrast both from the
// face it frames and from the window's light grey around the button: blue #0066cc on the black and
// the light grey faces, navy on the grey face of an unavailable key, where blue would hardly show.

inline constexpr auto KEY_STYLE = "QPushButton { background-color: black; color: white;"
                                  " border-radius: 10px; font-size: 18px; }"
                                  "QPushButton:hover { background-color: #444; }"
                                  "QPushButton:focus { border: 3px solid #0066cc; }";
// A key that the current mode does not take.
inline constexpr auto UNAVAILABLE_KEY_STYLE = "QPushButton { background-color: grey; color: red;"
                                              " border-radius: 10px; font-size: 18px; }"
                                              "QPushButton:hover { background-color: #888; }"
                                              "QPushButton:focus { border: 3px solid #000080; }";
inline constexpr auto HELP_BUTTON_STYLE = "QPushButton { background-color: #ccc; color: black;"
                                          " border-radius: 15px; }"
                                          "QPushButton:hover { background-color: #aaa; }"
                                          "QPushButton:focus { border: 3px solid #0066cc; }";
inline constexpr auto DELETE_BUTTON_STYLE =
    "QPushButton { background-color: black; color: white;"
    " border-radius: 10px; font-size: 20px; font-weight: bold; }"
    "QPushButton:hover { background-color: #aaa; }"
    "QPushButton:focus { border: 3px solid #0066cc; }";
inline constexpr auto HELP_TEXT_STYLE = "QTextEdit { background-color: black; color: white;"
                                        " font-family: Consolas, monospace; font-size: 16px;"
                                        " padding: 10px; border: none; }";
