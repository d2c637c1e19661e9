#include <zemmath/surfaces/point_index/point_quadtree.h>
#include <zemmath/surfaces/surface_tin.h>
#include <zemmath/surfaces/triangulator/triangulate.h>
#include <zemmath/surfaces/triangulator/triangulateio.h>
#include <zemutils/string.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

namespace zem_math {

namespace {

constexpr std::int32_t kLeafCapacity = 10;
/// Input points carry their surface index plus this, which tells them from every marker that the
/// triangulator gives the points it inserts.
constexpr int kInputMarker = 0x10000;
constexpr std::size_t kValuesPerHole = 2;
constexpr std::size_t kValuesPerRegion = 4;

template <class T>
bool allocateArray(T*& array, std::size_t count) {
    array = count == 0 ? nullptr : static_cast<T*>(std::malloc(count * sizeof(T)));
    return count == 0 || array != nullptr;
}

/// Clears the pointers that an output record hands back from the input.
void detachSharedArrays(triangulateio& out, const triangulateio& in) {
    if (out.holeList == in.holeList) {
        out.holeList = nullptr;
    }
    if (out.regionList == in.regionList) {
        out.regionList = nullptr;
    }
}

/// Spreads the bits of `value` to the even bits of the result.
std::uint64_t spreadBits(std::uint32_t value) {
    std::uint64_t x = value;
    x = (x | (x << 16)) & 0x0000FFFF0000FFFFull;
    x = (x | (x << 8)) & 0x00FF00FF00FF00FFull;
    x = (x | (x << 4)) & 0x0F0F0F0F0F0F0F0Full;
    x = (x | (x << 2)) & 0x3333333333333333ull;
    x = (x | (x << 1)) & 0x5555555555555555ull;
    return x;
}

/// The triangles of `out` in surface indices below `pointCount`; false for a corner out of range
/// or a triangle with a repeated corner.
bool readBuiltTriangles(const triangulateio& out, const std::vector<std::int32_t>& surfaceIndex,
                        std::int32_t pointCount, std::vector<SurfaceTin::TriangleIndices>& built) {
    built.resize(static_cast<std::size_t>(out.numberOfTriangles));
    for (int t = 0; t < out.numberOfTriangles; ++t) {
        for (int c = 0; c < 3; ++c) {
            const int corner = out.triangleList[3 * t + c];
            if (corner < 0 || corner >= out.numberOfPoints) {
                return false;
            }
            const std::int32_t index = surfaceIndex[corner];
            if (index < 0 || index >= pointCount) {
                return false;
            }
            built[t][c] = index;
        }
        if (built[t][0] == built[t][1] || built[t][1] == built[t][2] ||
            built[t][0] == built[t][2]) {
            return false;
        }
    }
    return true;
}

} // namespace

/// The input record of a build and the input number of every surface point (-1 for none).
struct SurfaceTin::BuildInput {
    triangulateio record;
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

// For every kept point the lowest-numbered kept point at its plan position (-1 for the others).
// The points are visited along a space-filling curve, so that each query of the plan index starts
// near the previous one, and points of one plan position come out lowest-numbered first.
std::vector<std::int32_t>
SurfaceTin::findPlanRepresentatives(const std::vector<std::int32_t>& remap) const {
    const std::int32_t count = getNumberOfPoints();
    double low[2] = {std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::infinity()};
    double high[2] = {-low[0], -low[1]};
    for (std::int32_t i = 0; i < count; ++i) {
        if (remap[i] >= 0) {
            for (int axis = 0; axis < 2; ++axis) {
                low[axis] = std::min(low[axis], points[i].at(axis));
                high[axis] = std::max(high[axis], points[i].at(axis));
            }
        }
    }
    constexpr double kCells = 4294967295.0;
    double scale[2];
    for (int axis = 0; axis < 2; ++axis) {
        const double extent = high[axis] - low[axis];
        scale[axis] = extent > 0.0 ? kCells / extent : 0.0;
    }
    std::vector<std::pair<std::uint64_t, std::int32_t>> order;
    order.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        if (remap[i] >= 0) {
            const auto cell = [&](int axis) {
                const double q = (points[i].at(axis) - low[axis]) * scale[axis];
                return static_cast<std::uint32_t>(std::min(q, kCells));
            };
            order.emplace_back(spreadBits(cell(0)) | (spreadBits(cell(1)) << 1), i);
        }
    }
    std::sort(order.begin(), order.end());

    TSurfacePointQuadtree planIndex(points, kLeafCapacity);
    std::vector<std::int32_t> representative(static_cast<std::size_t>(count), -1);
    for (const auto& entry : order) {
        const std::int32_t i = entry.second;
        const std::int32_t found = planIndex.findPointIndex(points[i]);
        if (found < 0) {
            planIndex.insertPoint(i);
            representative[i] = i;
        } else {
            representative[i] = found;
        }
    }
    return representative;
}

bool SurfaceTin::fillBuildInput(BuildInput& input, const std::vector<std::int32_t>& remap) const {
    const std::int32_t count = getNumberOfPoints();
    const std::size_t kept = static_cast<std::size_t>(count - getNumberOfIgnoredPoints());
    std::size_t segmentCount = 0;
    for (const auto* list : {&breaklines, &regions, &holes}) {
        for (const ConstraintPointer& constraint : *list) {
            segmentCount += static_cast<std::size_t>(constraint->getNumberOfSegments());
        }
    }
    triangulateio& in = input.record;
    if (!allocateArray(in.pointList, 2 * kept) || !allocateArray(in.pointAttributeList, kept) ||
        !allocateArray(in.pointMarkerList, kept) ||
        !allocateArray(in.segmentList, 2 * segmentCount) ||
        !allocateArray(in.segmentMarkerList, segmentCount) ||
        !allocateArray(in.holeList, kValuesPerHole * holes.size()) ||
        !allocateArray(in.regionList, kValuesPerRegion * regions.size())) {
        return false;
    }
    in.numberOfPointAttributes = 1;

    // Points at one plan position become one input point, which the lower-numbered one gives.
    const std::vector<std::int32_t> representative = findPlanRepresentatives(remap);
    input.inputNumber.assign(static_cast<std::size_t>(count), -1);
    std::int32_t inputCount = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        if (remap[i] < 0) {
            continue;
        }
        if (representative[i] != i) {
            input.inputNumber[i] = input.inputNumber[representative[i]];
            continue;
        }
        const std::int32_t number = inputCount++;
        const TCartesianVector3& point = points[i];
        in.pointList[2 * number] = point.x;
        in.pointList[2 * number + 1] = point.y;
        in.pointAttributeList[number] = point.z;
        in.pointMarkerList[number] = remap[i] + kInputMarker;
        input.inputNumber[i] = number;
    }
    in.numberOfPoints = inputCount;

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

    zem_utils::String switches(L"jpnzQSY");
    if (regions.empty()) {
        switches += L'c';
    }
    triangulateio out;
    const int code =
        ::zem_math::triangulate(switches.c_str(), &input.record, &out, nullptr, callback);
    detachSharedArrays(out, input.record);
    input.record.reset();
    if (code != kTriangulationOk || out.numberOfTriangles == 0) {
        return false;
    }

    // Output points: inserted ones are numbered after the kept points.
    std::vector<std::int32_t> surfaceIndex(static_cast<std::size_t>(out.numberOfPoints));
    std::int32_t next = kept;
    for (int k = 0; k < out.numberOfPoints; ++k) {
        const int marker = out.pointMarkerList[k];
        if (marker < kInputMarker) {
            const TCartesianVector3 inserted(out.pointList[2 * k], out.pointList[2 * k + 1],
                                             out.pointAttributeList[k]);
            const std::int32_t existing = pointIndex->findPointIndex(inserted);
            if (!isAcceptable(inserted) || (existing >= 0 && !isIgnoredPoint(existing))) {
                return false;
            }
            surfaceIndex[k] = next++;
        } else {
            surfaceIndex[k] = marker - kInputMarker;
        }
    }
    std::vector<TriangleIndices> built;
    if (!readBuiltTriangles(out, surfaceIndex, next, built)) {
        return false;
    }

    // From here on the surface changes, and nothing fails.
    triangles.clear();
    if (ignoredFirst != -1) {
        removeIgnoredPoints(remap);
    }
    for (int k = 0; k < out.numberOfPoints; ++k) {
        if (out.pointMarkerList[k] < kInputMarker) {
            addPoint({out.pointList[2 * k], out.pointList[2 * k + 1], out.pointAttributeList[k]});
        }
    }
    if (next > kept) {
        ignoredFirst = kept;
        ignoredEnd = next;
    }
    triangles = std::move(built);
    return true;
}

} // namespace zem_math
