#pragma once

#include <zemmath/alignments/containers/alignment_base_impl.h>
#include <zemmath/alignments/horizontal/horizontal_element.h>
#include <zemmath/alignments/interfaces/horizontal_alignment_base.h>
#include <zemmath/foundation/export.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace zem_math {

/// The horizontal alignment: an ordered list of horizontal elements with a start point.
///
/// The alignment owns its elements: it clones every element it is given, places the clone after
/// its predecessor (element 0 at the start chainage and start point) and frees its clones. Points
/// are (north, east), NORTH FIRST, lengths and chainages metres; directions and azimuths of the
/// alignments are in DEGREES from North towards East (the area, division and resection records
/// work in radians, each header says so).
///
/// Edits answer false, changing nothing, for an element that is not valid (a GUARD line says so),
/// a clone that cannot be made, or an index out of range. An element whose definition cannot be
/// placed is not valid: a length that is negative or not finite, a radius below 1 mm or not
/// finite, spiral radii and length that give no curve, a start value that is not finite (see
/// `curve_definition.h`); a zero-length element is valid. An edit that leaves an element it places
/// not valid where it lies (an IP element whose back tangent no longer reaches its curve, an
/// element that would start at a point that is not finite) is undone, with a GUARD line, and
/// answers false; a frozen alignment checks only the element it is given. Every edit places the
/// elements behind it again, to the end; a frozen alignment (`markFrozen`) places nothing until
/// `recalculate`, and answers from the unplaced elements until then, as does its (unfrozen) copy.
/// Appending costs two placements and a length query after it a constant time, so building element
/// by element is linear.
///
/// Surprises:
/// - Beyond its ends `getPointAtChainage` refuses, but `getPointAtChainageOffset` does not: it
///   goes on along the first element's start tangent and the last element's end tangent, however
///   far, and tells so only through its `extended` flag. A host that must stay on the plan passes
///   that flag and checks it, or asks `getPointAtChainage` first.
/// - A first element without the first-element flag points **north**, whatever
///   `setStartDirection` stores (the start direction steers nothing); `setStartFlag` fixes the
///   first element's own direction.
/// - A copy clones the elements without placing them again, and does not take over the mean
///   direction at joins.
/// - A host that changes an element in place (through `getElement`) calls `recalculate` before
///   it queries again.
///
/// A straight of 120 m and an arc of 90 m on the national grid, a design point 3.5 m left of it,
/// a measured point as chainage and offset, and a chainage beyond the end that it refuses:
/// \code
/// #include <zemmath/alignments/horizontal/arc_element.h>
/// #include <zemmath/alignments/horizontal/straight_element.h>
/// CAlntH plan;
/// plan.setStartPoint(5400000.0, 500000.0); // north, east (metres)
/// CAlntHeSegment straight;
/// straight.getCurve().getCurveGeom().setLength(120.0);
/// straight.setStartAzimuth(30.0); // degrees from North towards East
/// CAlntHeArc arc;
/// arc.getCurve().getCurveGeom().SetDefinition(90.0, 300.0, true); // length, radius, right
/// if (!plan.appendElement(straight) || !plan.appendElement(arc)) {
///     return;
/// }
/// double north = 0.0, east = 0.0, chainage = 0.0, offset = 0.0;
/// if (plan.getPointAtChainageOffset(150.0, -3.5, north, east, nullptr)) {
///     std::printf("N %.3f E %.3f\n", north, east);
/// }
/// if (plan.FindChainageOffset(5400110.0, 500070.0, chainage, offset, nullptr, nullptr)) {
///     std::printf("chainage %.3f offset %+.3f\n", chainage, offset);
/// }
/// std::printf("%s\n", plan.getPointAtChainage(250.0, north, east, nullptr) ? "found" : "refused");
/// \endcode
/// prints
/// \verbatim
/// N 5400131.155 E 500073.432
/// chainage 130.455 offset +5.443
/// refused
/// \endverbatim
class ZEMMATH_API CAlntH : public CHorzAlntBase, public CAlntBaseImpl {
public:
    ZEMMATH_TYPED_OBJECT(CAlntH);

    CAlntH() = default;
    /// Clones the elements of `other` without placing them again; the copy is not frozen and has
    /// its own lock and its own index of the projection, which its first projection builds.
    CAlntH(const CAlntH& other);
    ~CAlntH() override;
    /// The same as the copy; assigning an alignment to itself changes nothing.
    CAlntH& operator=(const CAlntH& other);

    [[nodiscard]] double getStartChainage() const override;
    bool getHLengthInM(double& length) const override;
    [[nodiscard]] std::uint32_t getNumberOfElements() const override;
    /// Null when `index` is not below the count.
    [[nodiscard]] CHorzAlntElemBase* getElement(std::uint32_t index) const override;
    [[nodiscard]] double getStartNorth() const override { return startNorth; }
    [[nodiscard]] double getStartEast() const override { return startEast; }
    [[nodiscard]] bool isClosed() const override { return closed; }
    [[nodiscard]] std::uint32_t getFlags() const override { return flags; }

    /// Places every element again, and unfreezes the alignment.
    void recalculate() override;
    /// Stores the start chainage and places every element again.
    void setStartChainage(double chainage) override;
    /// Stores the start direction and places every element again; it turns no element.
    void setStartDirection(double direction) override;
    /// The ordered sum of the element lengths; false when one cannot be had (0 when empty).
    bool computeLength(double& length) const override;

    /// Stores the start point (metres) and places every element again; a height stays as it is.
    void setStartPoint(double north, double east);
    /// The same; the height is for alignments that carry one and is not used here.
    virtual void setStartPoint(double north, double east, double height);
    /// Appends a clone of `element` and places it and its predecessor.
    virtual bool appendElement(const CAlntHe& element);
    /// Inserts a clone before element `index` (at most the count).
    virtual bool insertElement(std::uint32_t index, const CAlntHe& element);
    /// Replaces element `index` by a clone, freeing the old one.
    virtual bool replaceElement(std::uint32_t index, const CAlntHe& element);
    /// Frees element `index`; the rest are placed again.
    virtual bool removeElement(std::uint32_t index);
    /// The point where the outer tangents of the curve group of element `index` meet (an arc with
    /// the spirals that fit it, a spiral with its arc), or an IP element's IP point. False for a
    /// straight, an index out of range and tangents that do not meet.
    virtual bool getTangentIntersection(std::uint32_t index, double& north, double& east) const;
    /// The element's clone, owned by the caller; null when memory runs out.
    [[nodiscard]] virtual CAlntHe* CloneElement(const CAlntHe& element) const;

    [[nodiscard]] const std::vector<std::unique_ptr<CAlntHe>>& getElements() const {
        return elements;
    }
    /// Frees every element, placing nothing.
    void removeAllElements();
    void setClosed(bool isClosedNow) { closed = isClosedNow; }
    void setFlags(std::uint32_t word) { flags = word; }
    void appendFlags(std::uint32_t bits) { flags |= bits; }
    void removeFlags(std::uint32_t bits) { flags &= ~bits; }
    /// Whether all of `bits` are set.
    [[nodiscard]] bool hasFlags(std::uint32_t bits) const { return (flags & bits) == bits; }
    /// Fixes the first element's own direction (`CAlntHe::setFirst`).
    void setStartFlag();
    /// The summed length of the hidden straights; false when one of them has none.
    bool getHiddenLength(double& length) const;

    /// The same elements (`CAlntHe` equality), start point within 1e-12, closed flag, flags and
    /// shared fields (`CAlntBaseImpl::operator==`).
    ///@{
    [[nodiscard]] bool operator==(const CAlntH& other) const;
    [[nodiscard]] bool operator!=(const CAlntH& other) const { return !(*this == other); }
    ///@}
    /// As `operator==`, with the fuller comparison of the shared fields.
    [[nodiscard]] bool geometryEquals(const CAlntH& other) const;

    /// The corner where an alignment offset by `offset` metres (positive to the right) turns from
    /// `first` to the following `second`; straights and arcs only. At a tangent join (directions
    /// within 1e-5 rad) the offset end point of `first`. False, `point` untouched, for other
    /// element kinds and figures that do not meet.
    static bool JoinHorzElements(const CHorzAlntElemBase& first, const CHorzAlntElemBase& second,
                                 double offset, C2DPoint& point);

private:
    /// Places the elements from `index` - 1 (or 0) to the end.
    void updateGeometryFrom(std::uint32_t index);
    /// Whether every element from `index` - 1 (or 0) to the end is valid where it is placed, and
    /// the length of the whole alignment finite; true while frozen, when nothing is placed.
    [[nodiscard]] bool placedFromAreValid(std::uint32_t index) const;
    /// Forgets the running sum of lengths from element `index` on.
    void dropLengthsFrom(std::uint32_t index) const;
    void copyElementsFrom(const CAlntH& other);
    [[nodiscard]] bool sameElements(const CAlntH& other) const;

    std::vector<std::unique_ptr<CAlntHe>> elements;
    double startNorth = 0.0;
    double startEast = 0.0;
    bool closed = false;
    std::uint32_t flags = 0;
    /// The ordered sum of the lengths of the first `summedCount` elements, which no placement
    /// since has moved.
    mutable double summedLength = 0.0;
    mutable std::uint32_t summedCount = 0;
    /// The first IP element, among those placed, whose tangent does not reach its curve.
    std::uint32_t firstMisfit = kNoElement;
};

/// Appends to `alignment` a straight from its end point to `point` (north, east); the result is
/// that of the append. A point on the end point (within 1e-12 m in each coordinate) gives a
/// straight of length 0 pointing **north**, with the first-element flag set: an element appended
/// after it without the flag points north too. False, with a GUARD line and nothing appended, for a
/// point that is not finite or one whose distance overflows.
ZEMMATH_API bool appendLineToPoint(const C2DPoint& point, CAlntH& alignment);
/// The same with a hidden straight.
ZEMMATH_API bool appendHiddenLineToPoint(const C2DPoint& point, CAlntH& alignment);

} // namespace zem_math
