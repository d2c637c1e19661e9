#pragma once

#include <zemmath/foundation/class_allocation.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/point_2d.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace zem_math {

/// A spatial index of axis-parallel boxes, each with one value of the caller's: Guttman's R-tree
/// with the quadratic split and 4 to 8 branches in a node. Insertion and a search with few results
/// take logarithmic time. The same insertions always give the same order of results.
class ZEMMATH_API TRTree {
public:
    ZEMMATH_CLASS_ALLOCATION;

    /// An index, or a pointer converted to an integer.
    using Value = std::uintptr_t;

    /// A box by its corners of least and of greatest coordinates.
    struct Box {
        C2DPoint minimum;
        C2DPoint maximum;
    };

    /// What `Insert` stores and `Search` finds.
    struct Entry {
        Box box;
        Value value = 0;
    };

    TRTree();
    TRTree(const TRTree&) = delete;
    TRTree& operator=(const TRTree&) = delete;
    virtual ~TRTree();

    /// Adds a box. One with a NaN corner is ignored.
    void Insert(const C2DPoint& minimum, const C2DPoint& maximum, Value value);

    /// Appends every entry whose box overlaps or touches the given one to `results`, which is
    /// emptied first when `clearResults` is set. Returns the new size of `results`.
    std::size_t Search(const C2DPoint& minimum, const C2DPoint& maximum,
                       std::vector<Entry>& results, bool clearResults) const;

private:
    class Node;

    std::unique_ptr<Node> root;
};

} // namespace zem_math
