#pragma once

#include <cstdint>

namespace zem_math::detail {

/// Item 0 of a host list, or null when it is empty.
template <class List>
auto firstOf(const List& list) -> decltype(list.getElement(0)) {
    return list.getNumberOfElements() == 0 ? nullptr : list.getElement(0);
}

/// The last item of a host list, or null when it is empty.
template <class List>
auto lastOf(const List& list) -> decltype(list.getElement(0)) {
    const std::uint32_t count = list.getNumberOfElements();
    return count == 0 ? nullptr : list.getElement(count - 1);
}

} // namespace zem_math::detail
