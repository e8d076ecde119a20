#pragma once

#include <functional>

namespace chapters {
class PageSteps;
}

namespace balance {

class k07merl5;

/// The fifteen pages of `k07merl5`, in page order.
void addK07merl5Pages(k07merl5& s, const std::function<void(chapters::PageSteps*)>& add);

} // namespace balance
