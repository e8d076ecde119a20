/*
 * Holds the run's one state struct and a table session made on demand; a reset overwrites the
 * struct in place but destroys the session, invalidating references to it.
 */
#include "shell/state.h"

#include "platform/table/workarea.h"

#include <memory>

namespace {
RunState& instance()
{
    static RunState s;
    return s;
}
std::unique_ptr<tbl::DataSession>& sessionInstance()
{
    static std::unique_ptr<tbl::DataSession> s;
    return s;
}
} // namespace

RunState& state()
{
    return instance();
}

void resetState()
{
    instance() = RunState{};
    sessionInstance().reset();
}

tbl::DataSession& session()
{
    auto& s = sessionInstance();
    if (!s)
        s = std::make_unique<tbl::DataSession>();
    return *s;
}
