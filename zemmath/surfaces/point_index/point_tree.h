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
/// A node is an inner node (count 0, pointer to its 2^Axes children) or a leaf (count > 0,
/// pointer to its entries); an empty child has count 0 and no pointer. The children of a node lie
/// side by side in one array, so that each level of a descent reads one array and not also a
/// node that it points to. Cells are half-open: centre c and step s contain p when
/// c - 2s <= p < c + 2s on every axis. Child k lies upwards on axis a when bit a of k is set,
/// which happens when p is at least the centre on that axis. A cursor remembers the last node
/// visited, so that a query near the previous one does not start at the root. Each entry keeps a
/// digest of its point beside the index, so that a search compares few points.
///
/// A leaf's entries lie side by side in buckets of `kBucketEntries`, newest first: the first
/// bucket holds the newest entries and is the only one that may be partly filled. A search so
/// reads a bucket for every `kBucketEntries` entries of a leaf, where a list of single entries
/// scattered over the pool would cost a cache miss for each, and the leaf's summary of digests
/// spares it even that for most points that the leaf does not hold.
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
    std::size_t getNumberOfEntries() const { return entryCount; }
    /// The bounds of the root cell; meaningful only while the tree holds a point.
    void getRootCell(TCartesianVector3& minimum, TCartesianVector3& maximum) const;

private:
    static constexpr int kChildren = 1 << Axes;

    /// Entries of one leaf: a point index and a digest of the point's coordinates, so that a
    /// search reads only the points that may match.
    static constexpr int kBucketEntries = 5;
    struct Bucket {
        std::int32_t index[kBucketEntries];
        std::uint32_t digest[kBucketEntries];
        Bucket* next;
    };
    struct Node {
        std::int32_t count; ///< 0 for an inner node, else the number of entries of a leaf.
        /// Of a leaf, two bits of each entry's digest (`summaryBits`): a point whose bits are not
        /// all set is not in the leaf, which a search so learns without reading its buckets.
        std::uint32_t summary;
        void* link; ///< The child array of an inner node or the first bucket of a leaf.
    };
    /// Where one entry lies.
    struct Slot {
        Bucket* bucket;
        int k;
    };

    static Node* children(Node* node) { return static_cast<Node*>(node->link); }
    static bool isEmpty(const Node& node) { return node.count == 0 && node.link == nullptr; }
    static std::uint32_t summaryBits(std::uint32_t digest) {
        return (1u << (digest & 31u)) | (1u << ((digest >> 5) & 31u));
    }
    static Bucket* buckets(Node* node) { return static_cast<Bucket*>(node->link); }
    /// The number of entries in the first bucket of a leaf of `count` entries.
    static int firstFill(std::int32_t count) { return (count - 1) % kBucketEntries + 1; }
    /// Calls `visit(slot)` on the entries of `leaf` in list order, newest first, until it
    /// returns true; the slot it stopped at, or a null bucket.
    template <class Visit>
    static Slot findEntry(Node* leaf, const Visit& visit);

    const TCartesianVector3& pointAt(std::int32_t index) const { return (*owner)[index]; }
    bool isSame(const TCartesianVector3& a, const TCartesianVector3& b) const;
    static std::uint32_t digestOf(const TCartesianVector3& p);
    bool isInRoot(const TCartesianVector3& p) const;
    bool isInCursorCell(const TCartesianVector3& p) const;
    int childNumber(const TCartesianVector3& p, const double* centre) const;

    void positionCursor(const TCartesianVector3& p);
    /// Moves the cursor to child `number` of its node, which is an inner node.
    void descendTo(int number);
    /// Moves the cursor to the child of the query point.
    void descend();
    bool descendToLeaf();
    void growRoot(const TCartesianVector3& p);
    void splitLeaf(Node* leaf);
    bool isFullOfEqualPoints(Node* leaf, const TCartesianVector3& p) const;
    void pruneEmptyLeaf(Node* leaf);
    /// Returns what lies below `node` to the pools and leaves it empty.
    void releaseContents(Node* node);

    Node* newLeaf(std::int32_t index);
    /// Puts an entry at the front of a leaf's entries, raising its count.
    void pushEntry(Node* leaf, std::int32_t index, std::uint32_t digest);
    /// Takes an entry out of a leaf, whose newest entry fills its place, lowering its count.
    void removeEntry(Node* leaf, const Slot& slot);
    Node* newChildArray();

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
    std::int32_t* lastFound = nullptr;
    std::vector<Node*> path;
    const std::vector<TCartesianVector3>* owner;
    BlockPool childArrayPool;
    BlockPool entryPool;
    std::size_t entryCount = 0;
    BlockPool nodePool;
};

extern template class PointTree<2>;
extern template class PointTree<3>;

} // namespace zem_math
