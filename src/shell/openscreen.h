#pragma once

#include "shell/floorguard.h"

// How the menu's screens open: modeless over the main window, deleted when closed.

#include "shell/state.h"

#include <QWidget>
#include <utility>

namespace shell {

/// Opens `Screen(args..., main window)` modeless, deleted when it is closed. A screen with
/// `opened()` opens what it works on in its constructor and tells there whether it could:
/// one that could not (the reason was shown) is deleted unshown, with whatever it held, and
/// nullptr is returned. A screen with `shown()` is told when it shows.
template <class Screen, class... Args> Screen* openScreen(Args&&... args)
{
    auto* screen = new Screen(std::forward<Args>(args)..., state().foablak);
    if constexpr (requires { screen->opened(); }) {
        if (!screen->opened()) {
            delete screen;
            return nullptr;
        }
    }
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->show();
    // A screen that puts the focus on its first input once it shows.
    if constexpr (requires { screen->shown(); })
        screen->shown();
    return screen;
}

} // namespace shell
