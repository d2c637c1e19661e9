#include <zemmath/surfaces/surface_tin.h>
#include <zemmath/surfaces/surface_tin_constraint.h>

#include <cmath>
#include <utility>

namespace zem_math {

namespace {
/// Squared plan distance within which a point counts as a vertex, and so as inside.
constexpr double kVertexSquaredTolerance = 1e-12;
/// Below this difference of first coordinates an edge counts as parallel to the second axis.
constexpr double kSteepEdge = 1e-12;
/// The reciprocal taken for such an edge.
constexpr double kSteepReciprocal = 1e7;
/// The offset of an inside-point candidate from an edge's midpoint, as a fraction of the edge.
constexpr double kInsideOffset = 1e-4;
/// Edges shorter than this in plan give no inside-point candidate: their offset would be lost in
/// rounding and the candidate would sit on the boundary.
constexpr double kShortestSeedEdge = 1e-4;
} // namespace

SurfaceTinConstraint::SurfaceTinConstraint(const SurfaceTin* surface, bool isClosed)
    : owner(surface), closed(isClosed ? 1 : 0) {}

SurfaceTinConstraint::~SurfaceTinConstraint() = default;

void SurfaceTinConstraint::reset() {
    insidePoint.reset();
}

std::int32_t SurfaceTinConstraint::getNumberOfSegments() const {
    const auto count = static_cast<std::int32_t>(pointIndices.size());
    if (count < 2) {
        return 0;
    }
    return count - 1 + (closed != 0 ? 1 : 0);
}

int SurfaceTinConstraint::insertPointIndex(std::int32_t index, std::int32_t position) {
    if (heldIndices.count(index) != 0) {
        return 1;
    }
    heldIndices.insert(index);
    if (position >= 0 && position <= static_cast<std::int32_t>(pointIndices.size())) {
        pointIndices.insert(pointIndices.begin() + position, index);
    } else {
        pointIndices.push_back(index);
    }
    reset();
    return 0;
}

void SurfaceTinConstraint::setPointIndices(std::vector<std::int32_t> indices) {
    pointIndices = std::move(indices);
    heldIndices.clear();
    heldIndices.insert(pointIndices.begin(), pointIndices.end());
    reset();
}

const TCartesianVector3& SurfaceTinConstraint::vertex(std::size_t k) const {
    return owner->getPoint(pointIndices[k]);
}

bool SurfaceTinConstraint::isInside(const TCartesianVector3& point) const {
    if (closed == 0 || pointIndices.size() < 3) {
        return false;
    }
    const double x = point.x;
    const double y = point.y;
    bool inside = false;
    const TCartesianVector3* p = &vertex(pointIndices.size() - 1);
    for (std::size_t k = 0; k < pointIndices.size(); ++k) {
        const TCartesianVector3* q = &vertex(k);
        const double ex = x - p->x;
        const double ey = y - p->y;
        if (std::fabs(ex * ex + ey * ey) <= kVertexSquaredTolerance) {
            return true;
        }
        const double dx = q->x - p->x;
        const double dy = q->y - p->y;
        const double r = std::fabs(dx) <= kSteepEdge ? kSteepReciprocal : 1.0 / dx;
        const bool counts = dx > 0.0 ? (p->x <= x && x < q->x) : (q->x <= x && x < p->x);
        if (counts && y < q->y + (x - q->x) * r * dy) {
            inside = !inside;
        }
        p = q;
    }
    return inside;
}

bool SurfaceTinConstraint::getInsidePoint(TCartesianVector3& result) {
    if (closed == 0 || pointIndices.size() < 3) {
        return false;
    }
    if (insidePoint.isSet()) {
        result = insidePoint.get();
        return true;
    }
    const TCartesianVector3* p = &vertex(pointIndices.size() - 1);
    for (std::size_t k = 0; k < pointIndices.size(); ++k) {
        const TCartesianVector3* q = &vertex(k);
        const double dx = q->x - p->x;
        const double dy = q->y - p->y;
        if (std::sqrt(dx * dx + dy * dy) >= kShortestSeedEdge) {
            const TCartesianVector3 middle((p->x + q->x) * 0.5, (p->y + q->y) * 0.5, 0.0);
            const TCartesianVector3 offset(dy * kInsideOffset, -dx * kInsideOffset, 0.0);
            const TCartesianVector3 first = sidePreference != 0 ? middle + offset : middle - offset;
            const TCartesianVector3 second =
                sidePreference != 0 ? middle - offset : middle + offset;
            const TCartesianVector3* found = nullptr;
            if (isInside(first)) {
                found = &first;
            } else if (isInside(second)) {
                found = &second;
                sidePreference = sidePreference != 0 ? 0 : 1;
            }
            if (found != nullptr) {
                insidePoint.set({found->x, found->y, 0.0});
                result = insidePoint.get();
                return true;
            }
        }
        p = q;
    }
    return false;
}

} // namespace zem_math
