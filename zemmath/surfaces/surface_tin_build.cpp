#include <zemmath/surfaces/surface_tin.h>
#include <zemmath/surfaces/triangulator/detail/surface_triangulation.h>
#include <zemmath/surfaces/triangulator/triangulate.h>
#include <zemmath/surfaces/triangulator/triangulateio.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace zem_math {

namespace {

constexpr std::size_t kValuesPerHole = 2;
constexpr std::size_t kValuesPerRegion = 4;

template <class T>
bool allocateArray(T*& array, std::size_t count) {
    array = count == 0 ? nullptr : static_cast<T*>(std::malloc(count * sizeof(T)));
    return count == 0 || array != nullptr;
}

/// The distinct plan positions of a build: an open-addressed hash table of input numbers, which
/// compares plan coordinates exactly (-0.0 equals 0.0). Its work grows with the number of points,
/// whatever their layout.
class PlanPositionTable {
public:
    /// A table for up to `capacity` positions, at most half full.
    explicit PlanPositionTable(std::size_t capacity) {
        std::size_t size = 16;
        while (size < 2 * capacity) {
            size *= 2;
        }
        slots.assign(size, kEmpty);
        mask = size - 1;
    }

    /// The input number of the position of point `i` when one is filed, else `next`, filed for it.
    /// `rows` gives the point of each input number.
    std::int32_t findOrInsert(const std::vector<TCartesianVector3>& points,
                              const std::vector<std::int32_t>& rows, std::int32_t i,
                              std::int32_t next) {
        const TCartesianVector3& p = points[i];
        for (std::size_t slot = hashOf(p) & mask;; slot = (slot + 1) & mask) {
            const std::int32_t number = slots[slot];
            if (number == kEmpty) {
                slots[slot] = next;
                return next;
            }
            const TCartesianVector3& filed = points[rows[number]];
            if (filed.x == p.x && filed.y == p.y) {
                return number;
            }
        }
    }

private:
    static constexpr std::int32_t kEmpty = -1;

    static std::uint64_t bitsOf(double value) {
        const double normal = value + 0.0; // -0.0 becomes 0.0, which it equals
        std::uint64_t bits = 0;
        std::memcpy(&bits, &normal, sizeof bits);
        return bits;
    }

    static std::size_t hashOf(const TCartesianVector3& p) {
        std::uint64_t h = bitsOf(p.x) * 0x9E3779B97F4A7C15ull ^ bitsOf(p.y) * 0xC2B2AE3D27D4EB4Full;
        h ^= h >> 29;
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 32;
        return static_cast<std::size_t>(h);
    }

    std::vector<std::int32_t> slots;
    std::size_t mask = 0;
};

/// Renumbers the corners of the built triangles from input numbers to surface indices in place:
/// input point k takes `surfaceIndex[k]`, and crossing point k the index `kept` + k. False for a
/// corner out of range or a triangle with a repeated corner.
bool renumberBuiltTriangles(std::vector<SurfaceTin::TriangleIndices>& built,
                            const std::vector<std::int32_t>& surfaceIndex, std::int32_t kept,
                            std::int32_t crossingCount) {
    const auto inputCount = static_cast<std::int32_t>(surfaceIndex.size());
    for (SurfaceTin::TriangleIndices& triangle : built) {
        for (std::int32_t& corner : triangle) {
            if (corner < 0 || corner >= inputCount + crossingCount) {
                return false;
            }
            corner = corner < inputCount ? surfaceIndex[corner] : kept + (corner - inputCount);
            if (corner < 0 || corner >= kept + crossingCount) {
                return false;
            }
        }
        if (triangle[0] == triangle[1] || triangle[1] == triangle[2] ||
            triangle[0] == triangle[2]) {
            return false;
        }
    }
    return true;
}

} // namespace

/// The constraints of a build, the surface row of every input point, and the input number of
/// every surface point (-1 for none). The points stay where they are.
struct SurfaceTin::BuildInput {
    triangulateio record;
    std::vector<std::int32_t> rows;
    std::vector<std::int32_t> inputNumber;
};

std::vector<std::int32_t> SurfaceTin::computeRemap() const {
    const std::int32_t count = getNumberOfPoints();
    std::vector<std::int32_t> remap(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        remap[i] = isIgnoredPoint(i) ? -1 : i;
    }
    std::int32_t last = count - 1;
    for (std::int32_t slot = 0; slot < count; ++slot) {
        if (!isIgnoredPoint(slot)) {
            continue;
        }
        while (last > slot && isIgnoredPoint(last)) {
            --last;
        }
        if (last <= slot) {
            break;
        }
        remap[last] = slot;
        --last;
    }
    return remap;
}

bool SurfaceTin::appendConstraintSegments(SurfaceTinConstraint& constraint, int marker,
                                          bool needsAreaRecord, BuildInput& input) {
    const std::vector<std::int32_t>& indices = constraint.getPointIndices();
    if (indices.size() < 2) {
        return false;
    }
    triangulateio& in = input.record;
    const std::size_t steps = indices.size() - (constraint.isClosed() ? 0 : 1);
    int written = 0;
    for (std::size_t k = 0; k < steps; ++k) {
        const std::int32_t from = input.inputNumber[indices[k]];
        const std::int32_t to = input.inputNumber[indices[(k + 1) % indices.size()]];
        if (from < 0 || to < 0) {
            return false;
        }
        if (from == to) {
            continue; // two points at one plan position
        }
        in.segmentList[2 * in.numberOfSegments] = from;
        in.segmentList[2 * in.numberOfSegments + 1] = to;
        in.segmentMarkerList[in.numberOfSegments] = marker;
        ++in.numberOfSegments;
        ++written;
    }
    if (!needsAreaRecord || written < 3) {
        return true;
    }
    TCartesianVector3 inside;
    if (!constraint.getInsidePoint(inside)) {
        return false;
    }
    if (marker == kHoleMarker) {
        double* hole = in.holeList + kValuesPerHole * in.numberOfHoles++;
        hole[0] = inside.x;
        hole[1] = inside.y;
    } else {
        double* region = in.regionList + kValuesPerRegion * in.numberOfRegions++;
        region[0] = inside.x;
        region[1] = inside.y;
        region[2] = 0.0;
        region[3] = 0.0;
    }
    return true;
}

void SurfaceTin::remapConstraintIndices(SurfaceTinConstraint& constraint,
                                        const std::vector<std::int32_t>& remap) {
    std::vector<std::int32_t> indices = constraint.getPointIndices();
    bool changed = false;
    for (std::int32_t& index : indices) {
        if (remap[index] != index) {
            index = remap[index];
            changed = true;
        }
    }
    if (changed) {
        constraint.setPointIndices(std::move(indices));
    }
}

// Numbers the kept points in increasing order, one input point for each plan position, which the
// lowest-numbered point there gives; the others at that position share its number.
void SurfaceTin::numberInputPoints(BuildInput& input,
                                   const std::vector<std::int32_t>& remap) const {
    const std::int32_t count = getNumberOfPoints();
    PlanPositionTable positions(static_cast<std::size_t>(count - getNumberOfIgnoredPoints()));
    input.inputNumber.assign(static_cast<std::size_t>(count), -1);
    input.rows.reserve(static_cast<std::size_t>(count - getNumberOfIgnoredPoints()));
    for (std::int32_t i = 0; i < count; ++i) {
        if (remap[i] < 0) {
            continue;
        }
        const auto next = static_cast<std::int32_t>(input.rows.size());
        const std::int32_t number = positions.findOrInsert(points, input.rows, i, next);
        if (number == next) {
            input.rows.push_back(i);
        }
        input.inputNumber[i] = number;
    }
}

bool SurfaceTin::fillBuildInput(BuildInput& input, const std::vector<std::int32_t>& remap) const {
    std::size_t segmentCount = 0;
    for (const auto* list : {&breaklines, &regions, &holes}) {
        for (const ConstraintPointer& constraint : *list) {
            segmentCount += static_cast<std::size_t>(constraint->getNumberOfSegments());
        }
    }
    triangulateio& in = input.record;
    if (!allocateArray(in.segmentList, 2 * segmentCount) ||
        !allocateArray(in.segmentMarkerList, segmentCount) ||
        !allocateArray(in.holeList, kValuesPerHole * holes.size()) ||
        !allocateArray(in.regionList, kValuesPerRegion * regions.size())) {
        return false;
    }

    numberInputPoints(input, remap);

    for (const ConstraintPointer& constraint : breaklines) {
        if (!appendConstraintSegments(*constraint, kBreaklineMarker, false, input)) {
            return false;
        }
    }
    for (const ConstraintPointer& constraint : regions) {
        if (!appendConstraintSegments(*constraint, kRegionBoundaryMarker, true, input)) {
            return false;
        }
    }
    for (const ConstraintPointer& constraint : holes) {
        // An open constraint filed as a hole encloses nothing: it steers the build as a breakline.
        const bool closed = constraint->isClosed();
        if (!appendConstraintSegments(*constraint, closed ? kHoleMarker : kBreaklineMarker, closed,
                                      input)) {
            return false;
        }
    }
    return true;
}

void SurfaceTin::removeIgnoredPoints(const std::vector<std::int32_t>& remap) {
    const std::int32_t count = getNumberOfPoints();
    for (std::int32_t i = 0; i < count; ++i) {
        if (remap[i] < 0) {
            pointIndex->reindexPoint(i, -1);
        }
    }
    std::int32_t kept = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        if (remap[i] >= 0 && remap[i] != i) {
            pointIndex->reindexPoint(i, remap[i]);
            points[remap[i]] = points[i];
        }
        kept += remap[i] >= 0 ? 1 : 0;
    }
    points.resize(static_cast<std::size_t>(kept));
    const bool pointsFollowed = count != ignoredEnd;
    ignoredFirst = ignoredEnd = -1;
    if (pointsFollowed) {
        for (const auto* list : {&breaklines, &regions, &holes}) {
            for (const ConstraintPointer& constraint : *list) {
                remapConstraintIndices(*constraint, remap);
            }
        }
    }
}

bool SurfaceTin::triangulate(IProgressCallback* callback) {
    if (hasStaleIndices()) {
        return false;
    }
    const std::int32_t count = getNumberOfPoints();
    const std::int32_t kept = count - getNumberOfIgnoredPoints();
    if (kept == 0) {
        return true;
    }
    const std::vector<std::int32_t> remap = computeRemap();
    BuildInput input;
    if (!fillBuildInput(input, remap)) {
        return false;
    }
    // The segments are written: only the rows are still needed.
    std::vector<std::int32_t>().swap(input.inputNumber);

    SurfaceTriangulationInput request;
    request.points = points.data();
    request.rows = input.rows.data();
    request.count = static_cast<std::int32_t>(input.rows.size());
    request.constraints = &input.record;
    request.keepConvexHull = regions.empty();
    SurfaceTriangulation built;
    const int code = detail::triangulateSurface(request, built, callback);
    input.record.reset();
    if (code != kTriangulationOk || built.triangles.empty()) {
        return false;
    }
    for (const TCartesianVector3& inserted : built.crossings) {
        const std::int32_t existing = pointIndex->findPointIndex(inserted);
        if (!isAcceptable(inserted) || (existing >= 0 && !isIgnoredPoint(existing))) {
            return false;
        }
    }
    // Each input point's surface index once the ignored points are gone.
    for (std::int32_t& row : input.rows) {
        row = remap[row];
    }
    const auto crossingCount = static_cast<std::int32_t>(built.crossings.size());
    if (!renumberBuiltTriangles(built.triangles, input.rows, kept, crossingCount)) {
        return false;
    }
    std::vector<std::int32_t>().swap(input.rows);

    // From here on the surface changes, and nothing fails.
    std::vector<TriangleIndices>().swap(triangles);
    if (ignoredFirst != -1) {
        removeIgnoredPoints(remap);
    }
    for (const TCartesianVector3& inserted : built.crossings) {
        addPoint(inserted);
    }
    if (crossingCount > 0) {
        ignoredFirst = kept;
        ignoredEnd = kept + crossingCount;
    }
    triangles = std::move(built.triangles);
    return true;
}

} // namespace zem_math
