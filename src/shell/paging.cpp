#include "shell/paging.h"

#include <algorithm>

namespace paging {

PagingStep lapozoStep(const QList<bool>& enabled, int front)
{
    // The last enabled page; the first page counts as enabled whatever it is.
    int last = int(enabled.size());
    while (last > 1 && !enabled.value(last - 1))
        --last;
    if (front < last) {
        for (int n = front + 1; n <= last; ++n)
            if (enabled.value(n - 1))
                return {front, n};
    }
    return {std::min(front, last), 0};
}

} // namespace paging
