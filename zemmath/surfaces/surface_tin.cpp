/*
 * Stores a surface's points, triangles and constraint lists and keeps a spatial index in step with
 * the points. The index reads coordinates from the point array, so an entry is removed while the
 * old coordinates are still there and added once the new ones are stored. Constraints take their
 * vertices through addPoint and so share equal points with the rest of the surface. Deleting a
 * point renumbers no triangle or constraint, which is why the build calls hasStaleIndices before
 * it uses stored indices.
 */
#include <zemmath/surfaces/surface_tin.h>

#include <algorithm>
#include <cmath>

namespace zem_math {

namespace {
constexpr std::int32_t kLeafCapacity = 10;
constexpr std::int32_t kNoPoint = -1;
} // namespace

SurfaceTin::SurfaceTin()
    : pointIndex(std::make_unique<TSurfacePointOctree>(points, kLeafCapacity)) {}

// Makes a fresh index over the copy's own points, since the other's index reads the other's array.
// Members are initialized in declaration order, so points is filled before the index is made over
// it.
SurfaceTin::SurfaceTin(const SurfaceTin& other)
    : points(other.points), triangles(other.triangles), ignoredFirst(other.ignoredFirst),
      ignoredEnd(other.ignoredEnd),
      pointIndex(std::make_unique<TSurfacePointOctree>(points, kLeafCapacity)) {
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(points.size()); ++i) {
        pointIndex->insertPoint(i);
    }
    const auto copyList = [this](const std::vector<ConstraintPointer>& from,
                                 std::vector<ConstraintPointer>& to) {
        to.reserve(from.size());
        for (const ConstraintPointer& constraint : from) {
            // Copying the shared pointers alone would leave both surfaces holding the same
            // constraint objects.
            ConstraintPointer copy(new SurfaceTinConstraint(*constraint));
            copy->owner = this;
            to.push_back(copy);
        }
    };
    copyList(other.breaklines, breaklines);
    copyList(other.regions, regions);
    copyList(other.holes, holes);
}

SurfaceTin::~SurfaceTin() {
    // The index reads the points, so it goes first.
    pointIndex.reset();
}

bool SurfaceTin::isAcceptable(const TCartesianVector3& point) {
    for (int axis = 0; axis < 3; ++axis) {
        const double value = point.at(axis);
        // NaN compares false with everything, so the magnitude test alone would let it through.
        if (!std::isfinite(value) || std::fabs(value) > kMaxCoordinate) {
            return false;
        }
    }
    return true;
}

std::int32_t SurfaceTin::addPoint(const TCartesianVector3& point) {
    if (!isAcceptable(point)) {
        return kNoPoint;
    }
    const std::int32_t found = pointIndex->findPointIndex(point);
    if (found != kNoPoint) {
        return found;
    }
    // The index takes a point by number, so the coordinates must be stored before the insertion; a
    // failed insertion takes them off again.
    points.push_back(point);
    const auto index = static_cast<std::int32_t>(points.size() - 1);
    if (!pointIndex->insertPoint(index)) {
        points.pop_back();
        return kNoPoint;
    }
    return index;
}

bool SurfaceTin::movePoint(std::int32_t i, const TCartesianVector3& point) {
    if (i < 0 || i >= getNumberOfPoints() || !isAcceptable(point)) {
        return false;
    }
    // The search comes first, so a duplicate is refused while the index is still untouched. The
    // entry then goes before points[i] changes.
    if (pointIndex->findPointIndex(point) != kNoPoint || !pointIndex->reindexPoint(i, kNoPoint)) {
        return false;
    }
    const TCartesianVector3 old = points[i];
    points[i] = point;
    if (!pointIndex->insertPoint(i)) {
        points[i] = old;
        pointIndex->insertPoint(i);
        return false;
    }
    resetConstraints();
    return true;
}

bool SurfaceTin::deletePoint(std::int32_t i) {
    const std::int32_t count = getNumberOfPoints();
    if (i < 0 || i >= count) {
        return false;
    }
    const std::int32_t last = count - 1;
    bool updated = pointIndex->reindexPoint(i, kNoPoint);
    if (i != last) {
        // With 5 points, deleting 1 drops its entry, renumbers entry 4 to 1 and then copies the
        // coordinates. The call stands left of && so that it runs even when the first update
        // failed.
        updated = pointIndex->reindexPoint(last, i) && updated;
        points[i] = points[last];
    }
    points.pop_back();

    // The range must name only points that a build inserted and that still follow the others: a
    // slot of the range that receives a point from beyond it ends the range there.
    if (ignoredFirst != -1) {
        // With 10 points and ignored points 6 to 8 (ignoredEnd 9), deleting 7 moves ordinary point
        // 9 into slot 7. The range shrinks to point 6 alone, and 8 becomes ordinary.
        if (i != last && ignoredFirst <= i && i < ignoredEnd && last >= ignoredEnd) {
            ignoredEnd = i;
        }
        // When the range reaches the last point, its end shrinks by one whichever point is
        // deleted: with 10 points, an end of 10 becomes 9.
        ignoredEnd = std::min(ignoredEnd, last);
        if (ignoredEnd <= ignoredFirst) {
            ignoredFirst = ignoredEnd = -1;
        }
    }
    resetConstraints();
    return updated;
}

std::int32_t SurfaceTin::getNumberOfPoints() const {
    return static_cast<std::int32_t>(points.size());
}

const TCartesianVector3& SurfaceTin::getPoint(std::int32_t i) const {
    return points[i];
}

bool SurfaceTin::copyPoint(std::int32_t i, TCartesianVector3& point) const {
    point = points[i];
    return true;
}

bool SurfaceTin::isSamePoint(std::int32_t i, const TCartesianVector3& point) const {
    return i >= 0 && i < getNumberOfPoints() && points[i] == point;
}

std::int32_t SurfaceTin::getInvalidIndex() {
    return kNoPoint;
}

std::int32_t SurfaceTin::getNumberOfIgnoredPoints() const {
    return ignoredFirst == -1 ? 0 : ignoredEnd - ignoredFirst;
}

bool SurfaceTin::isIgnoredPoint(std::int32_t i) const {
    // Without a range both bounds are -1, which no index satisfies, so that case needs no test.
    return ignoredFirst <= i && i < ignoredEnd;
}

bool SurfaceTin::addTriangle(std::int32_t a, std::int32_t b, std::int32_t c) {
    const std::int32_t count = getNumberOfPoints();
    for (const std::int32_t index : {a, b, c}) {
        if (index < 0 || index >= count) {
            return false;
        }
    }
    triangles.push_back({a, b, c});
    return true;
}

void SurfaceTin::clearTriangles() {
    triangles.clear();
}

std::int32_t SurfaceTin::getNumberOfTriangles() const {
    return static_cast<std::int32_t>(triangles.size());
}

const SurfaceTin::TriangleIndices& SurfaceTin::getTriangle(std::int32_t i) const {
    return triangles[i];
}

std::vector<SurfaceTin::ConstraintPointer>* SurfaceTin::listOfKind(int kind) {
    switch (kind) {
    case kBreakline:
        return &breaklines;
    case kRegionBoundary:
        return &regions;
    case kHole:
        return &holes;
    default:
        return nullptr;
    }
}

// addPoint only appends, so cutting back to an earlier count undoes a partial addConstraint and
// keeps points that were merely found.
void SurfaceTin::removeAppendedPoints(std::int32_t count) {
    while (getNumberOfPoints() > count) {
        pointIndex->reindexPoint(getNumberOfPoints() - 1, kNoPoint);
        points.pop_back();
    }
}

bool SurfaceTin::fileConstraint(const ConstraintPointer& constraint, int kind,
                                const TCartesianVector3* testPoint) {
    std::vector<ConstraintPointer>* list = nullptr;
    if (testPoint != nullptr) {
        // A test point alone decides here: even a constraint given as kBreakline ends up among the
        // regions or holes.
        list = constraint->isInside(*testPoint) ? &regions : &holes;
    } else {
        list = listOfKind(kind);
    }
    if (list == nullptr) {
        return false;
    }
    list->push_back(constraint);
    return true;
}

bool SurfaceTin::addConstraint(const std::vector<TCartesianVector3>& vertices, int kind,
                               bool closed, const TCartesianVector3* testPoint) {
    if (vertices.size() < 2) {
        return false;
    }
    if ((kind == kRegionBoundary || kind == kHole) && !closed) {
        return false;
    }
    ConstraintPointer constraint(new SurfaceTinConstraint(this, closed));
    const std::int32_t startingCount = getNumberOfPoints();
    bool ok = true;
    for (const TCartesianVector3& vertex : vertices) {
        const std::int32_t index = addPoint(vertex);
        // The next build deletes ignored points and fails on a constraint that names one, so such
        // a vertex is refused here.
        if (index == kNoPoint || isIgnoredPoint(index) ||
            constraint->insertPointIndex(index, -1) != 0) {
            ok = false;
            break;
        }
    }
    if (ok) {
        ok = fileConstraint(constraint, kind, testPoint);
    }
    if (!ok) {
        // With 4 points stored, a vertex equal to point 2, a new one and then a NaN take the count
        // to 5 and back to 4; point 2 stays.
        removeAppendedPoints(startingCount);
    }
    return ok;
}

std::int32_t SurfaceTin::getNumberOfBreaklines() const {
    return static_cast<std::int32_t>(breaklines.size());
}

std::int32_t SurfaceTin::getNumberOfRegions() const {
    return static_cast<std::int32_t>(regions.size());
}

std::int32_t SurfaceTin::getNumberOfHoles() const {
    return static_cast<std::int32_t>(holes.size());
}

const SurfaceTin::ConstraintPointer& SurfaceTin::getBreakline(std::int32_t i) const {
    return breaklines[i];
}

const SurfaceTin::ConstraintPointer& SurfaceTin::getRegion(std::int32_t i) const {
    return regions[i];
}

const SurfaceTin::ConstraintPointer& SurfaceTin::getHole(std::int32_t i) const {
    return holes[i];
}

// An inside point depends on vertex coordinates, so movePoint and deletePoint clear it on every
// constraint without checking which ones name the changed point.
void SurfaceTin::resetConstraints() {
    for (const auto* list : {&breaklines, &regions, &holes}) {
        for (const ConstraintPointer& constraint : *list) {
            constraint->reset();
        }
    }
}

// Tests the range only: an index that now names a different point passes. For a constraint 0, 1, 4
// on 5 points, deletePoint(1) leaves 4 out of range, so the result is true, while 1 now names the
// former point 4. triangulate relies on this test because it uses these indices to read per-point
// arrays without checking them again.
bool SurfaceTin::hasStaleIndices() const {
    const std::int32_t count = getNumberOfPoints();
    for (const auto* list : {&breaklines, &regions, &holes}) {
        for (const ConstraintPointer& constraint : *list) {
            for (const std::int32_t index : constraint->getPointIndices()) {
                if (index < 0 || index >= count) {
                    return true;
                }
            }
        }
    }
    return false;
}

} // namespace zem_math
