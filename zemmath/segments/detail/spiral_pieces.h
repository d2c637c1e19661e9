#pragma once

#include <zemmath/segments/curves/curve_arc.h>
#include <zemmath/segments/generic/generic_spiral.h>
#include <zemmath/segments/lines/line.h>

#include <vector>

namespace zem_math::detail {

/// A twentieth of a spiral: the arc through its three points or, where they are collinear, its
/// chord. A piece without length stands for nothing.
struct SpiralPiece {
    C2DPoint start;
    C2DPoint end;
    CCurveArc arc;
    TLine chord;

    bool isArc() const { return arc.isValid(); }
    bool isEmpty() const { return !isArc() && start == end; }
    const CGenericSegment& segment() const {
        return isArc() ? static_cast<const CGenericSegment&>(arc) : chord;
    }
};

/// Appends the 20 pieces of `spiral`. False, after the pieces made so far, when the spiral cannot
/// give a point.
bool appendSpiralPieces(const CGenericSpiral& spiral, std::vector<SpiralPiece>& pieces);

} // namespace zem_math::detail
