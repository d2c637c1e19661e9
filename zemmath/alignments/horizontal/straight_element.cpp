/*
 * Builds, copies, visits and compares straights, visible and hidden. Two points are reduced to
 * plan positions and handed to the inherited setLineFromTwoPoints, which serves both types. The
 * types differ in the visitor method they call and in the cast in isEqual, so a visible straight
 * does not equal a hidden one.
 */
#include <zemmath/alignments/horizontal/element_visitor.h>
#include <zemmath/alignments/horizontal/straight_element.h>

namespace zem_math {

namespace {

/// The plan position of a point, or (0, 0) when it has none.
C2DPoint planOf(const TCoord3& point) {
    // The result of get2D is not checked; the preset zeros are what a point without a plan
    // position yields.
    C2DPoint plan(0.0, 0.0);
    point.get2D(plan);
    return plan;
}

} // namespace

ZEMMATH_DEFINE_TYPED_OBJECT(CAlntHeSegment, CAlntHe);

CAlntHeSegment::CAlntHeSegment(const TCoord3& from, const TCoord3& to) {
    // The result is dropped, so equal points leave a straight of length 0 and direction 0 without
    // notice; two invalid points do the same, as both become (0, 0).
    setFromTwoPoints(planOf(from), planOf(to));
}

CAlntHeSegment::~CAlntHeSegment() = default;

CAlntHeSegment& CAlntHeSegment::operator=(const CAlntHeSegment& other) {
    assignFrom(other);
    return *this;
}

bool CAlntHeSegment::setFromTwoPoints(const C2DPoint& from, const C2DPoint& to) {
    return setLineFromTwoPoints(from, to);
}

CAlntHe* CAlntHeSegment::clone() const {
    return new CAlntHeSegment(*this);
}

bool CAlntHeSegment::Accept(CAlntElemVisitor& visitor) {
    return visitor.visitSegment(*this);
}

bool CAlntHeSegment::Accept(CAlntElemVisitor& visitor) const {
    return visitor.visitSegment(*this);
}

bool CAlntHeSegment::isEqual(const CHorzAlntElemBase* other) const {
    const CAlntHeSegment* same = castFrom(other);
    // The null test must stay first: it stops the dereference when the cast gives nothing.
    return same != nullptr && sameLengthAndDirection(*same);
}

ZEMMATH_DEFINE_TYPED_OBJECT(CAlntHiddenHeSegment, CAlntHe);

CAlntHiddenHeSegment::CAlntHiddenHeSegment(const TCoord3& from, const TCoord3& to) {
    setFromTwoPoints(planOf(from), planOf(to));
}

CAlntHiddenHeSegment::~CAlntHiddenHeSegment() = default;

CAlntHiddenHeSegment& CAlntHiddenHeSegment::operator=(const CAlntHiddenHeSegment& other) {
    assignFrom(other);
    return *this;
}

bool CAlntHiddenHeSegment::setFromTwoPoints(const C2DPoint& from, const C2DPoint& to) {
    return setLineFromTwoPoints(from, to);
}

CAlntHe* CAlntHiddenHeSegment::clone() const {
    return new CAlntHiddenHeSegment(*this);
}

bool CAlntHiddenHeSegment::Accept(CAlntElemVisitor& visitor) {
    return visitor.visitHiddenSegment(*this);
}

bool CAlntHiddenHeSegment::Accept(CAlntElemVisitor& visitor) const {
    return visitor.visitHiddenSegment(*this);
}

bool CAlntHiddenHeSegment::isEqual(const CHorzAlntElemBase* other) const {
    const CAlntHiddenHeSegment* same = castFrom(other);
    return same != nullptr && sameLengthAndDirection(*same);
}

} // namespace zem_math
