#pragma once

#include <zemmath/alignments/vertical/vertical_element_visitor.h>
#include <zemmath/segments/generic/segment_visitor.h>
#include <zemmath/stationing/iterator/flagged_chainage.h>

namespace zem_math {

class CAlntVe;
class CGenericSegment;

/// Offers the key points of one horizontal element to a search window: kind 1 at the start of
/// each visited curve and kinds 3 to 5 at an arc's midpoint. An IP element visits its parts one
/// by one, so each part of positive length gets its own start. `elementStart` is the along of
/// the visited curve's start in the search's measure and moves on by each curve's length.
class CHorzKeyPointCollector final : public CGenericSegmentVisitor {
public:
    CHorzKeyPointCollector(double start, CFlaggedChainage* target, const CTypeOfChainage& kinds)
        : elementStart(start), window(target), wanted(kinds) {}

    bool visitIp(const CGenericIp& ip) override;
    bool visitSpiral(const CGenericSpiral& spiral) override;
    bool visitArc(const CGenericArc& arc) override;
    bool visitLine(const CGenericLine& line) override;

private:
    /// Offers the start; false, moving nothing, for an invalid or empty curve.
    bool offerStart(const CGenericSegment& curve, double& length, bool& accepted);

    double elementStart;
    CFlaggedChainage* window;
    CTypeOfChainage wanted;
};

/// Offers the key points of one vertical element: kind 6 at its start, 7 or 8 at the high or
/// low point of its curve when that lies on the element.
class CVertKeyPointCollector final : public CVertAlntElemVisitor {
public:
    CVertKeyPointCollector(double start, CFlaggedChainage* target, const CTypeOfChainage& kinds)
        : elementStart(start), window(target), wanted(kinds) {}

    bool visitLsWithArc(const CAlntVeLsWithArc& element) override;
    bool visitVeArc(const CAlntVeArc& element) override;
    bool visitLSElement(const CVerticalLSElement& element) override;
    bool visitVerticalElement(const CVerticalElement& element) override;

private:
    /// Offers the start and, when `hasExtreme`, the high or low point at `extremeChainage` if it
    /// lies inside the element; false, moving nothing, for an invalid or empty element.
    bool visit(const CAlntVe& element, bool hasExtreme, double extremeChainage, bool inside);

    double elementStart;
    CFlaggedChainage* window;
    CTypeOfChainage wanted;
};

} // namespace zem_math
