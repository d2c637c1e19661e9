#pragma once

#include <boost/thread/recursive_mutex.hpp>

namespace zem_math {

/// The lock of one horizontal alignment: the first mutex guards the whole projection of a point
/// (`FindChainageOffset`), the second the store of the mean-direction flag. Both are recursive;
/// they are never held together. Each alignment, copies included, owns its own.
struct TAlntLockPair {
    boost::recursive_mutex projection;
    boost::recursive_mutex meanDirection;
};

} // namespace zem_math
