/*
 * Intersects an IP composite with another segment by trying its parts in order of travel and
 * stopping at the first one that yields a hit. The intersectWith overloads share one template,
 * which keeps the static type of the other segment through to IntersectSegments.
 */
#include <zemmath/segments/generic/generic_arc.h>
#include <zemmath/segments/generic/generic_ip.h>
#include <zemmath/segments/generic/generic_line.h>
#include <zemmath/segments/generic/generic_spiral.h>
#include <zemmath/segments/generic/segment_visitor.h>
#include <zemmath/segments/intersections/intersect_segments.h>

namespace zem_math {
namespace {

template <typename Segment>
bool intersectParts(const CGenericIp& ip, const Segment& other, std::vector<C2DPoint>& hits) {
    if (IntersectSegments(ip.getTangent(), other, hits)) {
        return true;
    }
    // The straight test must come first, because the curve parts mean nothing for a composite that
    // is only its tangent. Short-circuiting then skips the remaining parts as soon as one reports
    // a hit, so a call does not gather hits from two parts.
    return !ip.isStraight() && (IntersectSegments(ip.getSpiralIn(), other, hits) ||
                                IntersectSegments(ip.getArc(), other, hits) ||
                                IntersectSegments(ip.getSpiralOut(), other, hits));
}

} // namespace

ZEMMATH_DEFINE_TYPED_OBJECT(CGenericIp, CGenericSegment);

bool CGenericIp::Accept(CGenericSegmentVisitor& visitor) const {
    return visitor.visitIp(*this);
}

bool CGenericIp::intersectWith(const CGenericIp& other, std::vector<C2DPoint>& hits) const {
    return intersectParts(*this, other, hits);
}

bool CGenericIp::intersectWith(const CGenericSpiral& other, std::vector<C2DPoint>& hits) const {
    return intersectParts(*this, other, hits);
}

bool CGenericIp::intersectWith(const CGenericArc& other, std::vector<C2DPoint>& hits) const {
    return intersectParts(*this, other, hits);
}

bool CGenericIp::intersectWith(const CGenericLine& other, std::vector<C2DPoint>& hits) const {
    return intersectParts(*this, other, hits);
}

bool CGenericIp::intersectWith(const CGenericSegment& other, std::vector<C2DPoint>& hits) const {
    return intersectParts(*this, other, hits);
}

} // namespace zem_math
