#pragma once

/// Where long work of the database layer says how far it has got. The caller
/// decides what is shown (the progress window, nothing, a test's record).
class Progress
{
public:
    virtual ~Progress() = default;
    /// The work is starting, its checks passed (a window shows itself here).
    virtual void started() {}
    /// The percentage done: 0 first, then each time it changes, 100 at the end.
    virtual void percent(int percent) = 0;
};
