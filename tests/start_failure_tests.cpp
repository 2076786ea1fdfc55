// The one line that the window's program writes when Qt cannot start, read from what Qt reported.
// The messages are Qt's own, as Qt 5.15 and Qt 6 log them.

#include "start_failure.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const QString XCB_FAILED =
    R"(Could not load the Qt platform plugin "xcb" in "" even though it was found.)";
const QString WAYLAND_FAILED =
    R"(Could not load the Qt platform plugin "wayland" in "" even though it was found.)";

struct Case {
    std::string name;
    QStringList reported;
    QString line;
};

} // namespace

TEST(StartFailure, NamesEachPlatformTriedWithWhatQtSaidOfIt) {
    const std::vector<Case> cases{
        {"no display",
         {"could not connect to display ", XCB_FAILED},
         "cannot start Qt's platform 'xcb': could not connect to display"},
        {"a display that no server serves",
         {"could not connect to display :65535", XCB_FAILED},
         "cannot start Qt's platform 'xcb': could not connect to display :65535"},
        {"a platform that is not installed",
         {R"(Could not find the Qt platform plugin "nosuchplatform" in "")"},
         "cannot find Qt's platform 'nosuchplatform'"},
        {"Wayland without a compositor",
         {"Failed to create wl_display (No such file or directory)", WAYLAND_FAILED},
         "cannot start Qt's platform 'wayland': Failed to create wl_display (No such file or "
         "directory)"},
        {"two causes, as Qt 6.5 and later add a hint to the X11 platform's",
         {"could not connect to display :0",
          "From 6.5.0, xcb-cursor0 or libxcb-cursor0 is needed to load the Qt xcb platform "
          "plugin.",
          XCB_FAILED},
         "cannot start Qt's platform 'xcb': could not connect to display :0; From 6.5.0, "
         "xcb-cursor0 or libxcb-cursor0 is needed to load the Qt xcb platform plugin."},
        {"a list of platforms tried in turn",
         {"Failed to create wl_display (No such file or directory)", WAYLAND_FAILED,
          "could not connect to display :0", XCB_FAILED},
         "cannot start Qt's platform 'wayland': Failed to create wl_display (No such file or "
         "directory); cannot start Qt's platform 'xcb': could not connect to display :0"},
        {"logging rules that hide Qt's reports of its platforms",
         {"could not connect to display :0"},
         "cannot start Qt's platform: could not connect to display :0"},
        {"nothing reported at all", {}, "cannot start Qt's platform"},
    };
    for (const auto& [name, reported, line] : cases) {
        EXPECT_EQ(start_failure(reported).toStdString(), line.toStdString()) << name;
    }
}
