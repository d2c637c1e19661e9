/*
 * Compares each valid segment with the earlier ones whose boxes come near its own, so each pair is
 * met once. One tree holds the boxes of the segments already passed; a second, in the collector,
 * holds the points already reported and keeps out repeats. Empty pointers in the list mark the
 * ends of chains, within which connected segments are skipped.
 */
#include <zemmath/segments/intersections/intersect_segments.h>
#include <zemmath/segments/intersections/rtree.h>
#include <zemmath/segments/intersections/segment_list.h>

namespace zem_math {
namespace {

TCoord3 withMeanHeight(const C2DPoint& point, const CGenericSegment& a, const CGenericSegment& b) {
    double heightOnA = 0.0;
    double heightOnB = 0.0;
    if (a.getHeightAt(point, heightOnA) && b.getHeightAt(point, heightOnB)) {
        return TCoord3(point, 0.5 * (heightOnA + heightOnB));
    }
    return TCoord3(point);
}

/// Appends crossings to a list, each place only once.
class CrossingCollector {
public:
    CrossingCollector(std::vector<TCoord3>& result, const C2DPoint& mergeMargin)
        : crossings(result), margin(mergeMargin) {}

    void addCrossingsOf(const CGenericSegment& a, const CGenericSegment& b) {
        // `IntersectSegments` only appends, so without this the hits of the pair before would be
        // taken again.
        hits.clear();
        IntersectSegments(a, b, hits);
        for (const C2DPoint& hit : hits) {
            // The first point found at a place stays, and later ones within the margin are
            // dropped, such as the double hit at a joint of two spiral arcs.
            if (index.Search(hit - margin, hit + margin, neighbours, true) == 0) {
                index.Insert(hit, hit, crossings.size());
                crossings.push_back(withMeanHeight(hit, a, b));
            }
        }
    }

private:
    std::vector<TCoord3>& crossings;
    C2DPoint margin;
    TRTree index;
    std::vector<C2DPoint> hits;
    std::vector<TRTree::Entry> neighbours;
};

} // namespace

void CGenericSegmentList::Add(const boost::shared_ptr<CGenericSegment>& segment) {
    entries.push_back(segment);
}

void CGenericSegmentList::AddBreak() {
    entries.emplace_back();
    chained = true;
}

void CGenericSegmentList::clear() {
    entries.clear();
    chained = false;
}

bool CGenericSegmentList::FindCrossingPoints(std::vector<TCoord3>& result, double tolerance) const {
    result.clear();
    const C2DPoint margin(tolerance, tolerance);
    CrossingCollector collector(result, margin);
    TRTree visited;
    std::vector<TRTree::Entry> candidates;

    std::size_t chainStart = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i]) {
            chainStart = i + 1;
            continue;
        }
        const CGenericSegment& segment = *entries[i];
        if (!segment.isValid()) {
            continue;
        }
        const C2DMinMaxBox box = segment.getBoundingBox();
        visited.Search(box.getBottomLeft() - margin, box.getTopRight() + margin, candidates, true);
        for (const TRTree::Entry& candidate : candidates) {
            const CGenericSegment& earlier = *entries[candidate.value];
            if (!areConnected(i, earlier, chainStart, tolerance)) {
                collector.addCrossingsOf(segment, earlier);
            }
        }
        // Entered after its own search, so an entry never meets itself.
        visited.Insert(box.getBottomLeft(), box.getTopRight(), i);
    }
    return true;
}

bool CGenericSegmentList::areConnected(std::size_t index, const CGenericSegment& earlier,
                                       std::size_t chainStart, double tolerance) const {
    // The first segment of a chain has no predecessor, and leaving here also keeps `index - 1`
    // from running below 0.
    if (!chained || index == chainStart) {
        return false;
    }
    if (&earlier == entries[index - 1].get()) {
        return true;
    }
    // In a closed chain at 0 to 3, segment 3 is tied to 2 by the test above and to 0 here.
    const bool endsChain = index + 1 == entries.size() || !entries[index + 1];
    return endsChain && &earlier == entries[chainStart].get() &&
           entries[index]->getEndPoint().isEqual(earlier.getStartPoint(), tolerance);
}

} // namespace zem_math
