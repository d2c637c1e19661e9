/*
 * Keeps boxes in a height-balanced tree. An insertion walks down to one leaf by least growth; a
 * full node that must take one more branch splits in two and hands the new half up to its parent,
 * which may split in turn. If the root splits, the tree gains a level. On the way back the boxes
 * of the branches are brought up to date, since a search enters only the branches whose box meets
 * the one asked for. Each node owns its children.
 */
#include <zemmath/segments/intersections/rtree.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace zem_math {
namespace {

using Box = TRTree::Box;

constexpr std::size_t kMaxBranches = 8;
constexpr std::size_t kMinBranches = 4;
// Eight branches and the one that does not fit.
constexpr std::size_t kSplitBranches = kMaxBranches + 1;

/// The area of the unit circle, in single precision. Its last bits decide ties between branches,
/// and with them the order of the results.
constexpr double kUnitVolume = 3.1415929794311523;

/// The area of the circle round a box. Unlike the area of the box it is not 0 for a segment that
/// runs along an axis.
double measure(const Box& box) {
    const double halfNorth = 0.5 * (box.maximum.x - box.minimum.x);
    const double halfEast = 0.5 * (box.maximum.y - box.minimum.y);
    // The square of half the diagonal is the radius squared: a box of 6 by 8 gives 9 + 16 = 25,
    // times the constant about 78.5.
    return kUnitVolume * (halfNorth * halfNorth + halfEast * halfEast);
}

Box unite(const Box& a, const Box& b) {
    return {{std::min(a.minimum.x, b.minimum.x), std::min(a.minimum.y, b.minimum.y)},
            {std::max(a.maximum.x, b.maximum.x), std::max(a.maximum.y, b.maximum.y)}};
}

double growth(const Box& box, const Box& added) {
    return measure(unite(box, added)) - measure(box);
}

// Closed comparisons let boxes that only touch, and boxes shrunk to a point, count. A NaN
// coordinate fails one of them and matches nothing.
bool overlap(const Box& a, const Box& b) {
    return a.minimum.x <= b.maximum.x && b.minimum.x <= a.maximum.x && a.minimum.y <= b.maximum.y &&
           b.minimum.y <= a.maximum.y;
}

/// Divides the boxes of an overfull node into two groups. Every choice has a default, so the
/// division ends even when infinite boxes make the measures NaN.
class QuadraticSplit {
public:
    explicit QuadraticSplit(const std::array<Box, kSplitBranches>& allBoxes) : boxes(allBoxes) {
        assignSeeds();
        // Stops when a group has 9 - 4 = 5 boxes. The other then holds at most 4, and the rest
        // brings it to exactly 4.
        while (std::max(groups[0].size, groups[1].size) < kSplitBranches - kMinBranches) {
            assignMostDecided();
        }
        assignRestToSmallerGroup();
    }

    bool isInSecondGroup(std::size_t box) const { return groupOf[box] == std::size_t{1}; }

private:
    struct Group {
        Box cover;
        std::size_t size = 0;
    };

    struct Choice {
        std::size_t box;
        std::size_t group;
        double preference;
    };

    void assign(std::size_t box, std::size_t groupIndex) {
        Group& group = groups[groupIndex];
        // The cover of an empty group has no meaning yet and must not enter the union.
        group.cover = group.size == 0 ? boxes[box] : unite(group.cover, boxes[box]);
        ++group.size;
        groupOf[box] = groupIndex;
    }

    /// Starts the groups with the two boxes that would waste the most room together.
    void assignSeeds() {
        std::pair<std::size_t, std::size_t> seeds(0, 1);
        // Starting from a real pair leaves 0 and 1 as seeds if every comparison fails on NaN.
        double worst = waste(seeds.first, seeds.second);
        for (std::size_t i = 0; i < kSplitBranches; ++i) {
            for (std::size_t j = i + 1; j < kSplitBranches; ++j) {
                if (const double wasted = waste(i, j); wasted > worst) {
                    worst = wasted;
                    seeds = {i, j};
                }
            }
        }
        assign(seeds.first, 0);
        assign(seeds.second, 1);
    }

    // The measure of the union less that of both boxes; negative when they largely coincide, as
    // for two equal boxes that are not points.
    double waste(std::size_t first, std::size_t second) const {
        return growth(boxes[first], boxes[second]) - measure(boxes[second]);
    }

    // Chooses afresh after each assignment, because that can change a cover and so the growths of
    // the remaining boxes.
    void assignMostDecided() {
        std::optional<Choice> best;
        for (std::size_t box = 0; box < kSplitBranches; ++box) {
            if (groupOf[box]) {
                continue;
            }
            const Choice choice = choiceFor(box);
            // The first free box is taken without comparison, so a NaN preference cannot leave the
            // round without a choice.
            if (!best || isBetter(choice, *best)) {
                best = choice;
            }
        }
        if (best) {
            assign(best->box, best->group);
        }
    }

    Choice choiceFor(std::size_t box) const {
        const double difference =
            growth(groups[1].cover, boxes[box]) - growth(groups[0].cover, boxes[box]);
        // Growths of 2 in the first group and 5 in the second give a difference of 3: the first
        // group, with preference 3. NaN goes to the second group.
        return {box, difference >= 0.0 ? 0U : 1U, std::abs(difference)};
    }

    bool isBetter(const Choice& a, const Choice& b) const {
        return a.preference > b.preference ||
               (a.preference == b.preference && groups[a.group].size < groups[b.group].size);
    }

    void assignRestToSmallerGroup() {
        const std::size_t smaller = groups[0].size < groups[1].size ? 0 : 1;
        for (std::size_t box = 0; box < kSplitBranches; ++box) {
            if (!groupOf[box]) {
                assign(box, smaller);
            }
        }
    }

    // Held by reference, so the array must outlive this object.
    const std::array<Box, kSplitBranches>& boxes;
    std::array<Group, 2> groups;
    std::array<std::optional<std::size_t>, kSplitBranches> groupOf;
};

} // namespace

// Level 0 is a leaf. A split makes a sibling of the same level and only a new root adds one, so
// all leaves lie equally deep.
class TRTree::Node {
public:
    explicit Node(int newLevel) : level(newLevel) {}

    /// The root over a root that has split and the node that split off.
    static std::unique_ptr<Node> makeParent(std::unique_ptr<Node> first,
                                            std::unique_ptr<Node> second) {
        // The level is read before `first` is moved from.
        auto parent = std::make_unique<Node>(first->level + 1);
        parent->append(branchTo(std::move(first)));
        parent->append(branchTo(std::move(second)));
        return parent;
    }

    /// Adds the entry to a leaf below. Returns the node that splits off this one, or null.
    std::unique_ptr<Node> insert(const Entry& entry) {
        if (isLeaf()) {
            return add({entry, nullptr});
        }
        Branch& branch = chooseBranch(entry.box);
        std::unique_ptr<Node> sibling = branch.child->insert(entry);
        // Without a split the subtree has gained just this entry, so widening its box is enough.
        if (!sibling) {
            branch.entry.box = unite(branch.entry.box, entry.box);
            return nullptr;
        }
        // The split took branches away from the child, so its box is computed anew and may shrink.
        // This must come before `add`, which may move `branch` elsewhere.
        branch.entry.box = branch.child->cover();
        return add(branchTo(std::move(sibling)));
    }

    void search(const Box& box, std::vector<Entry>& results) const {
        for (std::size_t i = 0; i < count; ++i) {
            const Branch& branch = branches[i];
            if (!overlap(branch.entry.box, box)) {
                continue;
            }
            if (isLeaf()) {
                results.push_back(branch.entry);
            } else {
                branch.child->search(box, results);
            }
        }
    }

private:
    /// In a leaf an entry of the caller's; above, a child with the box that covers it.
    struct Branch {
        Entry entry;
        std::unique_ptr<Node> child;
    };

    static Branch branchTo(std::unique_ptr<Node> child) {
        const Entry entry{child->cover()};
        return {entry, std::move(child)};
    }

    bool isLeaf() const { return level == 0; }

    // Needs at least one branch.
    Box cover() const {
        Box box = branches[0].entry.box;
        for (std::size_t i = 1; i < count; ++i) {
            box = unite(box, branches[i].entry.box);
        }
        return box;
    }

    /// The branch that grows least by taking `box`; of equals the smallest, then the first.
    Branch& chooseBranch(const Box& box) {
        const auto costOf = [&](std::size_t i) {
            return std::pair(growth(branches[i].entry.box, box), measure(branches[i].entry.box));
        };
        std::size_t best = 0;
        auto bestCost = costOf(best);
        for (std::size_t i = 1; i < count; ++i) {
            if (const auto cost = costOf(i); cost < bestCost) {
                best = i;
                bestCost = cost;
            }
        }
        return branches[best];
    }

    void append(Branch branch) { branches[count++] = std::move(branch); }

    std::unique_ptr<Node> add(Branch branch) {
        if (count == kMaxBranches) {
            return split(std::move(branch));
        }
        append(std::move(branch));
        return nullptr;
    }

    // Called only on a full node, so all eight slots hold a branch to move. This node keeps the
    // first group and the sibling takes the second.
    std::unique_ptr<Node> split(Branch extra) {
        auto sibling = std::make_unique<Node>(level);

        std::array<Branch, kSplitBranches> all;
        std::move(branches.begin(), branches.end(), all.begin());
        all.back() = std::move(extra);
        // `append` refills the slots from 0.
        count = 0;

        std::array<Box, kSplitBranches> boxes;
        std::transform(all.begin(), all.end(), boxes.begin(),
                       [](const Branch& branch) { return branch.entry.box; });
        const QuadraticSplit groups(boxes);
        // Moving in index order keeps the branches of each group in their old order, with the
        // extra one last.
        for (std::size_t i = 0; i < kSplitBranches; ++i) {
            (groups.isInSecondGroup(i) ? *sibling : *this).append(std::move(all[i]));
        }
        return sibling;
    }

    std::size_t count = 0;
    int level = 0;
    std::array<Branch, kMaxBranches> branches;
};

TRTree::TRTree() : root(std::make_unique<Node>(0)) {}

TRTree::~TRTree() = default;

void TRTree::Insert(const C2DPoint& minimum, const C2DPoint& maximum, Value value) {
    if (!minimum.isValid() || !maximum.isValid()) {
        return;
    }
    // A node returned here means that the root itself has split.
    if (std::unique_ptr<Node> sibling = root->insert({{minimum, maximum}, value})) {
        root = Node::makeParent(std::move(root), std::move(sibling));
    }
}

std::size_t TRTree::Search(const C2DPoint& minimum, const C2DPoint& maximum,
                           std::vector<Entry>& results, bool clearResults) const {
    const Box box{minimum, maximum};
    if (clearResults) {
        results.clear();
    }
    root->search(box, results);
    return results.size();
}

} // namespace zem_math
