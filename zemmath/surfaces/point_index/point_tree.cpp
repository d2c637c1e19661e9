/*
 * Stores point indices in a tree whose cells halve in edge at each level, and finds, adds, renames
 * and removes them. These operations share a cursor: the node last reached, its centre and step,
 * the query point and the path of ancestors above it. A failed lookup inside the root leaves the
 * cursor where an insertion of the same point can go on. Growing the root or pruning a leaf drops
 * the cursor, and the next descent starts at the root. Child arrays and buckets go back to their
 * pools on splitting, pruning and clearing.
 */
#include <zemmath/surfaces/point_index/point_tree.h>

#include <cmath>
#include <cstring>

namespace zem_math {

namespace {
constexpr std::size_t kReservedPath = 10;
constexpr double kRootHalfEdge = 2.0;
// A step is a quarter of its cell's edge: the first root has edge 4 and step 1, and its children's
// centres lie 1 from its own on each axis.
constexpr double kRootQuarter = 1.0;
} // namespace

// A capacity below 1 becomes 1. With 8-byte pointers a node takes 16 bytes, so a child array takes
// 64 bytes in plan and 128 in space, within the pool's limit of half a block.
template <int Axes>
PointTree<Axes>::PointTree(const std::vector<TCartesianVector3>* points, std::int32_t capacity)
    : leafCapacity(capacity < 1 ? 1 : capacity), owner(points),
      childArrayPool(sizeof(Node) * kChildren), entryPool(sizeof(Bucket)), nodePool(sizeof(Node)) {}

template <int Axes>
PointTree<Axes>::~PointTree() {
    clear();
}

template <int Axes>
bool PointTree<Axes>::isSame(const TCartesianVector3& a, const TCartesianVector3& b) const {
    for (int axis = 0; axis < Axes; ++axis) {
        if (a.at(axis) != b.at(axis)) {
            return false;
        }
    }
    return true;
}

// Points that `isSame` calls equal must get equal digests, because a search skips entries whose
// digest differs. Different points may share one, so a match still needs the coordinates compared.
// The upper half is kept because multiplication carries low bits upwards.
template <int Axes>
std::uint32_t PointTree<Axes>::digestOf(const TCartesianVector3& p) {
    std::uint64_t folded = 0;
    for (int axis = 0; axis < Axes; ++axis) {
        // Adding zero makes -0.0 into 0.0, which it equals.
        const double value = p.at(axis) + 0.0;
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        folded = (folded ^ bits) * 0x9E3779B97F4A7C15ull;
    }
    return static_cast<std::uint32_t>(folded >> 32);
}

template <int Axes>
bool PointTree<Axes>::isInRoot(const TCartesianVector3& p) const {
    for (int axis = 0; axis < Axes; ++axis) {
        // The upper bound is outside: a root from 3 to 7 holds 3 but not 7.
        if (!(rootMinimum[axis] <= p.at(axis) && p.at(axis) < rootMaximum[axis])) {
            return false;
        }
    }
    return true;
}

template <int Axes>
bool PointTree<Axes>::isInCursorCell(const TCartesianVector3& p) const {
    const double halfEdge = 2.0 * cursorStep;
    for (int axis = 0; axis < Axes; ++axis) {
        const double c = cursorCentre[axis];
        if (!(c - halfEdge <= p.at(axis) && p.at(axis) < c + halfEdge)) {
            return false;
        }
    }
    return true;
}

// With centre (5, 5), the point (6, 4) sets bit 0 only and gives child 1. A point on the centre
// goes upwards, which agrees with the half-open cells.
template <int Axes>
int PointTree<Axes>::childNumber(const TCartesianVector3& p, const double* centre) const {
    int number = 0;
    for (int axis = 0; axis < Axes; ++axis) {
        if (p.at(axis) >= centre[axis]) {
            number |= 1 << axis;
        }
    }
    return number;
}

template <int Axes>
void PointTree<Axes>::getRootCell(TCartesianVector3& minimum, TCartesianVector3& maximum) const {
    minimum = {rootMinimum[0], rootMinimum[1], rootMinimum[2]};
    maximum = {rootMaximum[0], rootMaximum[1], rootMaximum[2]};
}

// Must be given a leaf, since it reads `link` as a bucket list. For 12 entries the first bucket
// holds (12 - 1) % 5 + 1 = 2 and the two after it hold 5 each.
template <int Axes>
template <class Visit>
typename PointTree<Axes>::Slot PointTree<Axes>::findEntry(Node* leaf, const Visit& visit) {
    int fill = firstFill(leaf->count);
    for (Bucket* bucket = buckets(leaf); bucket != nullptr; bucket = bucket->next) {
        for (int k = fill - 1; k >= 0; --k) {
            if (visit(Slot{bucket, k})) {
                return Slot{bucket, k};
            }
        }
        fill = kBucketEntries;
    }
    return Slot{nullptr, 0};
}

template <int Axes>
void PointTree<Axes>::pushEntry(Node* leaf, std::int32_t index, std::uint32_t digest) {
    // An empty leaf has no bucket, so it is treated like one whose first bucket is full. The
    // bucket is taken before the leaf changes, so a `std::bad_alloc` here leaves the leaf as it
    // was.
    int fill = leaf->count == 0 ? kBucketEntries : firstFill(leaf->count);
    if (fill == kBucketEntries) {
        auto* bucket = static_cast<Bucket*>(entryPool.take());
        bucket->next = buckets(leaf);
        leaf->link = bucket;
        fill = 0;
    }
    Bucket* first = buckets(leaf);
    first->index[fill] = index;
    first->digest[fill] = digest;
    leaf->summary |= summaryBits(digest);
    ++leaf->count;
    ++entryCount;
}

// Filling the gap with the newest entry keeps the later buckets full, which `firstFill` relies on.
// If the slot is itself the newest entry, it is copied onto itself.
template <int Axes>
void PointTree<Axes>::removeEntry(Node* leaf, const Slot& slot) {
    Bucket* first = buckets(leaf);
    const int newest = firstFill(leaf->count) - 1;
    slot.bucket->index[slot.k] = first->index[newest];
    slot.bucket->digest[slot.k] = first->digest[newest];
    if (newest == 0) {
        // `next` is read before the bucket goes back, because the pool may reuse that memory.
        leaf->link = first->next;
        entryPool.give(first);
    }
    --leaf->count;
    --entryCount;
    // Other entries may share the removed entry's bits, so the summary is rebuilt from those that
    // remain.
    leaf->summary = 0;
    if (leaf->count > 0) {
        findEntry(leaf, [&](const Slot& s) {
            leaf->summary |= summaryBits(s.bucket->digest[s.k]);
            return false;
        });
    }
}

// Pool memory is uninitialised, and `pushEntry` reads the count, link and summary, so they are set
// first.
template <int Axes>
typename PointTree<Axes>::Node* PointTree<Axes>::newLeaf(std::int32_t index) {
    auto* node = static_cast<Node*>(nodePool.take());
    node->count = 0;
    node->summary = 0;
    node->link = nullptr;
    pushEntry(node, index, digestOf(pointAt(index)));
    return node;
}

template <int Axes>
typename PointTree<Axes>::Node* PointTree<Axes>::newChildArray() {
    auto* array = static_cast<Node*>(childArrayPool.take());
    for (int k = 0; k < kChildren; ++k) {
        array[k].count = 0;
        array[k].summary = 0;
        array[k].link = nullptr;
    }
    return array;
}

// The query point is recorded even when the cursor stays, since later steps descend by it. The
// cursor may stay only if its cell holds `p`; otherwise it returns to the root with an empty path.
template <int Axes>
void PointTree<Axes>::positionCursor(const TCartesianVector3& p) {
    const bool keep = cursorNode != nullptr && isInCursorCell(p);
    for (int axis = 0; axis < 3; ++axis) {
        queryPoint[axis] = p.at(axis);
    }
    if (keep) {
        return;
    }
    for (int axis = 0; axis < 3; ++axis) {
        cursorCentre[axis] = rootCentre[axis];
    }
    cursorStep = rootQuarter;
    cursorNode = root;
    path.clear();
}

template <int Axes>
void PointTree<Axes>::descend() {
    const TCartesianVector3 query(queryPoint[0], queryPoint[1], queryPoint[2]);
    descendTo(childNumber(query, cursorCentre));
}

// From centre 5 and step 1, going upwards gives centre 6 and step 0.5, the cell from 5 to 7. The
// node is pushed before the cursor moves, so the path ends at the cursor's parent.
template <int Axes>
inline void PointTree<Axes>::descendTo(int number) {
    for (int axis = 0; axis < Axes; ++axis) {
        cursorCentre[axis] += (number & (1 << axis)) != 0 ? cursorStep : -cursorStep;
    }
    cursorStep *= 0.5;
    path.push_back(cursorNode);
    cursorNode = &children(cursorNode)[number];
}

// Returns false at an empty child, leaving the cursor on the inner node above it.
template <int Axes>
bool PointTree<Axes>::descendToLeaf() {
    if (cursorNode == nullptr) {
        return false;
    }
    const TCartesianVector3 query(queryPoint[0], queryPoint[1], queryPoint[2]);
    while (cursorNode->count == 0) {
        if (isEmpty(children(cursorNode)[childNumber(query, cursorCentre)])) {
            return false;
        }
        descend();
    }
    return true;
}

template <int Axes>
std::int32_t PointTree<Axes>::findPointIndex(const TCartesianVector3& p) {
    lastFound = nullptr;
    if (root == nullptr || !isInRoot(p)) {
        return -1;
    }
    positionCursor(p);
    // A search that fails leaves the cursor where the point would go, so that inserting it next
    // does not descend again.
    while (cursorNode->count == 0) {
        const int number = childNumber(p, cursorCentre);
        if (isEmpty(children(cursorNode)[number])) {
            return -1;
        }
        descendTo(number);
    }
    const std::uint32_t digest = digestOf(p);
    // A digest of 69 has bits 5 and 2 (69 & 31 and 69 >> 5). If either is missing from the
    // summary, the point is absent; if both are set, other entries may have set them, so the
    // buckets must be searched.
    if ((cursorNode->summary & summaryBits(digest)) != summaryBits(digest)) {
        return -1;
    }
    const Slot found = findEntry(cursorNode, [&](const Slot& slot) {
        return slot.bucket->digest[slot.k] == digest &&
               isSame(pointAt(slot.bucket->index[slot.k]), p);
    });
    if (found.bucket == nullptr) {
        return -1;
    }
    lastFound = &found.bucket->index[found.k];
    return *lastFound;
}

// Doubles the root towards `p`; callers repeat it until `p` fits. For a root from 3 to 7 and a
// point at 10, the quarter becomes 2, the centre 7 and the bounds 3 to 11. The old cell, centred
// on 5, becomes the lower child.
template <int Axes>
void PointTree<Axes>::growRoot(const TCartesianVector3& p) {
    double oldCentre[3];
    for (int axis = 0; axis < 3; ++axis) {
        oldCentre[axis] = rootCentre[axis];
    }
    rootQuarter *= 2.0;
    for (int axis = 0; axis < Axes; ++axis) {
        if (p.at(axis) >= oldCentre[axis]) {
            rootCentre[axis] += rootQuarter;
            rootMaximum[axis] += 2.0 * rootQuarter;
        } else {
            rootCentre[axis] -= rootQuarter;
            rootMinimum[axis] -= 2.0 * rootQuarter;
        }
    }
    Node* array = newChildArray();
    int number = 0;
    for (int axis = 0; axis < Axes; ++axis) {
        if (oldCentre[axis] >= rootCentre[axis]) {
            number |= 1 << axis;
        }
    }
    // The root node keeps its address while its contents move one level down.
    array[number] = *root;
    root->count = 0;
    root->summary = 0;
    root->link = array;
    // The cursor's path lacks the new level, so it cannot be kept.
    cursorNode = nullptr;
}

// The cursor must stand on `leaf`, because `cursorCentre` decides which child takes an entry.
template <int Axes>
void PointTree<Axes>::splitLeaf(Node* leaf) {
    // The copy keeps the count and bucket list, which the loops below need once `leaf` has become
    // an inner node.
    Node old = *leaf;
    Node* array = newChildArray();
    leaf->count = 0;
    leaf->summary = 0;
    leaf->link = array;
    // The points lie anywhere in the list: asking for all of them first lets their reads overlap.
    findEntry(&old, [&](const Slot& slot) {
        __builtin_prefetch(&pointAt(slot.bucket->index[slot.k]));
        return false;
    });
    // The entries go in list order, each to the front of its child's.
    findEntry(&old, [&](const Slot& slot) {
        const std::int32_t index = slot.bucket->index[slot.k];
        pushEntry(&array[childNumber(pointAt(index), cursorCentre)], index,
                  slot.bucket->digest[slot.k]);
        --entryCount; // moved, not added
        return false;
    });
    for (Bucket* bucket = buckets(&old); bucket != nullptr;) {
        Bucket* next = bucket->next;
        entryPool.give(bucket);
        bucket = next;
    }
}

// If the entries all share the digest of `p`, the summary is exactly its bits, so a difference
// settles the matter cheaply. Otherwise the search looks for a counterexample, and finding none
// means that a split would separate nothing.
template <int Axes>
bool PointTree<Axes>::isFullOfEqualPoints(Node* leaf, const TCartesianVector3& p) const {
    const std::uint32_t digest = digestOf(p);
    if (leaf->summary != summaryBits(digest)) {
        return false; // an entry has another digest
    }
    const Slot other = findEntry(leaf, [&](const Slot& slot) {
        return slot.bucket->digest[slot.k] != digest ||
               !isSame(pointAt(slot.bucket->index[slot.k]), p);
    });
    return other.bucket == nullptr;
}

template <int Axes>
bool PointTree<Axes>::insertPoint(std::int32_t index) {
    lastFound = nullptr;
    const TCartesianVector3& p = pointAt(index);
    // After a lookup of the same coordinates the cursor already stands on the way to the point's
    // place. The root check can then be skipped too, because a query point is recorded only once
    // it lies in the root.
    const bool atQuery = cursorNode != nullptr && queryPoint[0] == p.x && queryPoint[1] == p.y &&
                         (Axes < 3 || queryPoint[2] == p.z);
    if (!atQuery) {
        if (root == nullptr) {
            for (int axis = 0; axis < 3; ++axis) {
                // A first coordinate of 5.3 gives centre 5 and bounds 3 to 7.
                rootCentre[axis] = std::floor(p.at(axis));
                rootMinimum[axis] = rootCentre[axis] - kRootHalfEdge;
                rootMaximum[axis] = rootCentre[axis] + kRootHalfEdge;
            }
            rootQuarter = kRootQuarter;
            root = newLeaf(index);
            path.reserve(kReservedPath);
            return true;
        }
        while (!isInRoot(p)) {
            growRoot(p);
        }
        positionCursor(p);
    }
    while (cursorNode != nullptr) {
        if (cursorNode->count > 0) {
            // Equal points cannot be told apart by any split, so such a leaf just grows.
            if (cursorNode->count < leafCapacity || isFullOfEqualPoints(cursorNode, p)) {
                pushEntry(cursorNode, index, digestOf(p));
                return true;
            }
            // The entries may all land in one child, which is then split in turn. With capacity 1,
            // first root centre 5 and points at 5.1 and 5.6 differing only on this axis, the
            // splits at 5 and 6 leave them together and the one at 5.5 parts them.
            splitLeaf(cursorNode);
            continue;
        }
        descend();
        if (isEmpty(*cursorNode)) {
            pushEntry(cursorNode, index, digestOf(p));
            return true;
        }
    }
    return false;
}

// The entry is sought by index within the leaf of its point, so equal points with different
// indices stay distinct. The point must still have the coordinates it was inserted with.
template <int Axes>
bool PointTree<Axes>::reindexPoint(std::int32_t index, std::int32_t newIndex) {
    lastFound = nullptr;
    if (root == nullptr || index == -1) {
        return false;
    }
    const TCartesianVector3& p = pointAt(index);
    if (!isInRoot(p)) {
        return false;
    }
    const bool atQuery = cursorNode != nullptr && queryPoint[0] == p.x && queryPoint[1] == p.y &&
                         (Axes < 3 || queryPoint[2] == p.z);
    if (!atQuery) {
        positionCursor(p);
    }
    if (!descendToLeaf()) {
        return false;
    }
    Node* leaf = cursorNode;
    const Slot slot = findEntry(leaf, [&](const Slot& s) { return s.bucket->index[s.k] == index; });
    if (slot.bucket == nullptr) {
        return false;
    }
    if (newIndex != -1) {
        // The cell and digest stay as they are, so point `newIndex` must have the same coordinates
        // for later searches to find it.
        slot.bucket->index[slot.k] = newIndex;
        return true;
    }
    removeEntry(leaf, slot);
    if (leaf->count == 0) {
        pruneEmptyLeaf(leaf);
    }
    return true;
}

// Works upwards from the emptied leaf, relying on `path` to hold its ancestors. A parent left with
// no other child becomes empty itself and the walk goes on; if it ends past the root, the tree is
// cleared.
template <int Axes>
void PointTree<Axes>::pruneEmptyLeaf(Node* leaf) {
    cursorNode = nullptr;
    // An empty leaf has count 0 and no link, which is what an empty child is.
    Node* empty = leaf;
    while (!path.empty()) {
        Node* parent = path.back();
        path.pop_back();
        Node* array = children(parent);
        int remaining = 0;
        Node* survivor = nullptr;
        for (int k = 0; k < kChildren; ++k) {
            if (&array[k] != empty && !isEmpty(array[k])) {
                ++remaining;
                survivor = &array[k];
            }
        }
        // A lone leaf can move into its parent, since its entries do not depend on the cell's
        // centre. A lone inner node cannot, because its children are laid out around its own
        // centre.
        if (remaining == 1 && survivor->count > 0) {
            parent->count = survivor->count;
            parent->summary = survivor->summary;
            parent->link = survivor->link;
            childArrayPool.give(array);
            path.clear();
            return;
        }
        if (remaining > 0) {
            path.clear();
            return;
        }
        childArrayPool.give(array);
        parent->link = nullptr;
        empty = parent;
    }
    // The root itself is empty.
    clear();
}

// Recurses to the leaves and gives back a child array after its children, whose links it still
// needs.
template <int Axes>
void PointTree<Axes>::releaseContents(Node* node) {
    if (node->count > 0) {
        for (Bucket* bucket = buckets(node); bucket != nullptr;) {
            Bucket* next = bucket->next;
            entryPool.give(bucket);
            bucket = next;
        }
        entryCount -= static_cast<std::size_t>(node->count);
    } else if (node->link != nullptr) {
        Node* array = children(node);
        for (int k = 0; k < kChildren; ++k) {
            releaseContents(&array[k]);
        }
        childArrayPool.give(array);
    }
    node->count = 0;
    node->summary = 0;
    node->link = nullptr;
}

// Memory returns to the pools, not the heap, so refilling can reuse it. The next insertion lays a
// new root around its own point.
template <int Axes>
void PointTree<Axes>::clear() {
    if (root != nullptr) {
        releaseContents(root);
        nodePool.give(root);
    }
    root = nullptr;
    cursorNode = nullptr;
    lastFound = nullptr;
    rootQuarter = 0.0;
    path.clear();
}

// The members are defined in this source file, so another number of axes would need its own
// instantiation here.
template class PointTree<2>;
template class PointTree<3>;

} // namespace zem_math
