#pragma once

#include <functional>

namespace chapters {
class PageSteps;
}

namespace balance {

class k07merl4;

/// The ten pages of `k07merl4`, in page order.
void addK07merl4Pages(k07merl4& s, const std::function<void(chapters::PageSteps*)>& add);

} // namespace balance
