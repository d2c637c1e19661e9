/*
 * Refuses a segment that is not valid and otherwise hands the pair to the virtual `intersectWith`
 * of the first one. The overloads differ only in the static type of the second segment.
 */
#include <zemmath/segments/generic/generic_arc.h>
#include <zemmath/segments/generic/generic_ip.h>
#include <zemmath/segments/generic/generic_line.h>
#include <zemmath/segments/generic/generic_spiral.h>
#include <zemmath/segments/intersections/intersect_segments.h>

namespace zem_math {
namespace {

// `Segment` keeps the declared type of `b`, which selects the overload of `intersectWith`; a base
// reference would select the general one instead. Validity is tested first, so `hits` stays
// untouched when either segment is not valid.
template <typename Segment>
bool intersectWhenValid(const CGenericSegment& a, const Segment& b, std::vector<C2DPoint>& hits) {
    return a.isValid() && b.isValid() && a.intersectWith(b, hits);
}

} // namespace

bool IntersectSegments(const CGenericSegment& a, const CGenericSegment& b,
                       std::vector<C2DPoint>& hits) {
    return intersectWhenValid(a, b, hits);
}

bool IntersectSegments(const CGenericSegment& a, const CGenericArc& b,
                       std::vector<C2DPoint>& hits) {
    return intersectWhenValid(a, b, hits);
}

bool IntersectSegments(const CGenericSegment& a, const CGenericIp& b, std::vector<C2DPoint>& hits) {
    return intersectWhenValid(a, b, hits);
}

bool IntersectSegments(const CGenericSegment& a, const CGenericLine& b,
                       std::vector<C2DPoint>& hits) {
    return intersectWhenValid(a, b, hits);
}

bool IntersectSegments(const CGenericSegment& a, const CGenericSpiral& b,
                       std::vector<C2DPoint>& hits) {
    return intersectWhenValid(a, b, hits);
}

} // namespace zem_math
