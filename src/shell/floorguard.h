#pragma once

// Included by the headers of the floors above the cores: the message dialogs, the menu and
// hooks, the run-wide state, the program's start and end, and every screen's logic. A core
// (and the database floor) is compiled with BSZ_CORE_FLOOR, so reaching one of these from
// there fails the build instead of pulling a dialog or the run's globals into code that
// must run on the values it is given.
#ifdef BSZ_CORE_FLOOR
#error                                                                                             \
    "A core reaches a dialog, menu, run-wide state or logic header: take the values as arguments and ask the user in the screen's logic instead"
#endif
