#pragma once

#include <zemmath/foundation/points/cartesian_vector3.h>
#include <zemmath/surfaces/point_index/block_pool.h>

#include <cstdint>
#include <vector>

namespace zem_math {

/// The adaptive tree of cubic (`Axes` = 3) or square (`Axes` = 2) cells behind `TPointOctree` and
/// `TPointQuadtree`; hosts use those two. It holds indices into a point list that it reads but
/// does not own, and finds the point that equals a query exactly in its first `Axes` coordinates.
///
/// A node is an inner node (count 0, pointer to 2^Axes child pointers) or a leaf (count > 0,
/// pointer to a list of entries). Cells are half-open: centre c and step s contain p when
/// c - 2s <= p < c + 2s on every axis. Child k lies upwards on axis a when bit a of k is set,
/// which happens when p is at least the centre on that axis. A cursor remembers the last node
/// visited, so that a query near the previous one does not start at the root. Each entry keeps a
/// digest of its point beside the index, so that a search compares few points.
template <int Axes>
class PointTree {
public:
    PointTree(const std::vector<TCartesianVector3>* points, std::int32_t leafCapacity);
    PointTree(const PointTree&) = delete;
    PointTree& operator=(const PointTree&) = delete;
    ~PointTree();

    bool insertPoint(std::int32_t index);
    std::int32_t findPointIndex(const TCartesianVector3& point);
    bool reindexPoint(std::int32_t index, std::int32_t newIndex);
    void clear();

    /// The number of indexed entries.
    std::size_t getNumberOfEntries() const { return entryPool.getItemsInUse(); }
    /// The bounds of the root cell; meaningful only while the tree holds a point.
    void getRootCell(TCartesianVector3& minimum, TCartesianVector3& maximum) const;

private:
    static constexpr int kChildren = 1 << Axes;

    struct Entry {
        std::int32_t index;
        /// A digest of the point's coordinates, so that a search reads only the points that may
        /// match.
        std::uint32_t digest;
        Entry* next;
    };
    struct Node {
        std::int32_t count; ///< 0 for an inner node, else the number of entries of a leaf.
        void* link;         ///< The child array of an inner node or the first entry of a leaf.
    };

    static Node** children(Node* node) { return static_cast<Node**>(node->link); }
    static Entry* entries(Node* node) { return static_cast<Entry*>(node->link); }

    const TCartesianVector3& pointAt(std::int32_t index) const { return (*owner)[index]; }
    bool isSame(const TCartesianVector3& a, const TCartesianVector3& b) const;
    static std::uint32_t digestOf(const TCartesianVector3& p);
    bool isInRoot(const TCartesianVector3& p) const;
    bool isInCursorCell(const TCartesianVector3& p) const;
    int childNumber(const TCartesianVector3& p, const double* centre) const;

    void positionCursor(const TCartesianVector3& p);
    void descend();
    bool descendToLeaf();
    void growRoot(const TCartesianVector3& p);
    void splitLeaf(Node* leaf);
    bool isFullOfEqualPoints(Node* leaf, const TCartesianVector3& p) const;
    void pruneEmptyLeaf(Node* leaf);
    void releaseSubtree(Node* node);

    Node* newLeaf(std::int32_t index);
    Entry* newEntry(std::int32_t index, std::uint32_t digest, Entry* next);
    Node** newChildArray();

    double rootMinimum[3] = {};
    double rootMaximum[3] = {};
    double rootCentre[3] = {};
    double rootQuarter = 0.0;
    double queryPoint[3] = {};
    double cursorCentre[3] = {};
    double cursorStep = 0.0;
    std::int32_t leafCapacity;
    Node* root = nullptr;
    Node* cursorNode = nullptr;
    Entry* lastFound = nullptr;
    std::vector<Node*> path;
    const std::vector<TCartesianVector3>* owner;
    BlockPool childArrayPool;
    BlockPool entryPool;
    BlockPool nodePool;
};

extern template class PointTree<2>;
extern template class PointTree<3>;

} // namespace zem_math
