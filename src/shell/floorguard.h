#pragma once

// Included by the headers of the floors above the cores: the message dialogs, the menu and
// hooks, and every screen's logic. A core (and the database floor) is compiled with
// BSZ_CORE_FLOOR, so reaching one of these from there fails the build instead of pulling a
// dialog into code that must run without one.
#ifdef BSZ_CORE_FLOOR
#error "A core reaches a dialog, menu or logic header: ask the user in the screen's logic instead"
#endif
