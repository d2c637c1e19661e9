// The one source of the library that uses CGAL's triangulation package.
#include <zemmath/surfaces/triangulator/detail/surface_triangulation.h>
#include <zemmath/surfaces/triangulator/triangulate.h>
#include <zemmath/surfaces/triangulator/triangulation_error.h>
#include <zemmath/surfaces/triangulator/triangulation_progress.h>

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Constrained_triangulation_plus_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Spatial_sort_traits_adapter_2.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>
#include <CGAL/property_map.h>
#include <CGAL/spatial_sort.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <limits>
#include <new>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <unordered_set>
#include <utility>
#include <vector>

namespace zem_math {

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Point = Kernel::Point_2;

struct VertexInfo {
    std::int32_t id = -1;     ///< Input number, or the number of a crossing point after them.
    std::int32_t output = -1; ///< Number in the output.
};

/// What the host's callback threw, carried past the handlers of the triangulator's own failures
/// so that the entry throws it again as it was.
struct HostCallbackThrew {
    std::exception_ptr thrown;
};

/// Stands between the progress hook and the host's callback, so that everything the host throws,
/// a `TErrorOfTriangul` of its own included, is told from the hook's own request to stop.
class HostCallback : public IProgressCallback {
public:
    explicit HostCallback(IProgressCallback& callback) : host(callback) {}

    void setRange(int steps) override {
        forward([&] { host.setRange(steps); });
    }
    void setProgress(int value) override {
        forward([&] { host.setProgress(value); });
    }
    int getProgress() override {
        int value = 0;
        forward([&] { value = host.getProgress(); });
        return value;
    }
    bool isCancelled() override {
        bool cancelled = false;
        forward([&] { cancelled = host.isCancelled(); });
        return cancelled;
    }

private:
    template <class Call>
    static void forward(const Call& call) {
        try {
            call();
        } catch (...) {
            throw HostCallbackThrew{std::current_exception()};
        }
    }

    IProgressCallback& host;
};

constexpr std::int32_t kFaceKept = -1;
constexpr std::int32_t kFaceRemoved = -2;

bool isFinite(const Point& p) {
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

/// The kernel, with an orientation test that refuses a point that is not finite. The crossing of
/// two nearly parallel pieces of segments can come out so, and the exact arithmetic behind the
/// test, given such a point, would grow without end; the test is the first that a crossing
/// point meets, so the build fails there as an internal error.
struct GuardedKernel : Kernel {
    class Orientation_2 {
    public:
        using result_type = CGAL::Orientation;

        CGAL::Orientation operator()(const Point& p, const Point& q, const Point& r) const {
            if (!isFinite(p) || !isFinite(q) || !isFinite(r)) {
                throw TErrorOfTriangul(kTriangulationIntersectionFailed);
            }
            return orientation(p, q, r);
        }

    private:
        Kernel::Orientation_2 orientation;
    };

    Orientation_2 orientation_2_object() const { return Orientation_2(); }
};

using VertexBase = CGAL::Triangulation_vertex_base_with_info_2<VertexInfo, GuardedKernel>;
using FaceBase = CGAL::Triangulation_face_base_with_info_2<
    std::int32_t, GuardedKernel, CGAL::Constrained_triangulation_face_base_2<GuardedKernel>>;
using DataStructure = CGAL::Triangulation_data_structure_2<VertexBase, FaceBase>;
using DelaunayTriangulation =
    CGAL::Constrained_Delaunay_triangulation_2<GuardedKernel, DataStructure,
                                               CGAL::Exact_predicates_tag>;
/// The triangulation that also keeps, for every segment, the vertices it passes through in order,
/// so that each can be followed exactly however its crossings were rounded.
using Triangulation = CGAL::Constrained_triangulation_plus_2<DelaunayTriangulation>;
using VertexHandle = Triangulation::Vertex_handle;
using FaceHandle = Triangulation::Face_handle;

/// The marker of a crossing point whose segments carry no markers.
constexpr int kUnmarked = 0;
/// Work units of the clearing stage.
constexpr double kUnitsPerHole = 2.0;
constexpr double kUnitsPerRegion = 2.0;
constexpr double kUnitsForTheOutside = 2.0;

struct Switches {
    bool segments = false;   // p
    bool convexHull = false; // c
    bool zeroBased = false;  // z
    bool dropUnused = false; // j
    bool neighbours = false; // n
};

bool readSwitches(const wchar_t* text, Switches& switches) {
    if (text == nullptr) {
        return true;
    }
    for (const wchar_t* c = text; *c != L'\0'; ++c) {
        switch (*c) {
        case L'p':
            switches.segments = true;
            break;
        case L'c':
            switches.convexHull = true;
            break;
        case L'z':
            switches.zeroBased = true;
            break;
        case L'j':
            switches.dropUnused = true;
            break;
        case L'n':
            switches.neighbours = true;
            break;
        case L'Q':
        case L'S':
        case L'Y':
            break;
        default:
            return false;
        }
    }
    return true;
}

/// The input points of one run: those of an exchange record, or the rows of a surface's point
/// list that a build names, read where they are.
class InputPoints {
public:
    explicit InputPoints(const triangulateio& record)
        : list(record.pointList), attributeList(record.pointAttributeList),
          attributeCount(record.pointAttributeList == nullptr ? 0 : record.numberOfPointAttributes),
          count(record.numberOfPoints) {}

    InputPoints(const TCartesianVector3* points, const std::int32_t* rows, std::int32_t size)
        : surfacePoints(points), surfaceRows(rows), attributeCount(1), count(size) {}

    std::int32_t size() const { return count; }
    int attributes() const { return attributeCount; }
    bool isMissing() const { return list == nullptr && surfacePoints == nullptr; }

    Point plan(std::int32_t i) const {
        if (surfacePoints != nullptr) {
            const TCartesianVector3& p = surfacePoints[surfaceRows[i]];
            return {p.x, p.y};
        }
        return {list[2 * static_cast<std::size_t>(i)], list[2 * static_cast<std::size_t>(i) + 1]};
    }

    double attribute(std::int32_t i, int k) const {
        if (surfacePoints != nullptr) {
            return surfacePoints[surfaceRows[i]].z;
        }
        return attributeList[static_cast<std::size_t>(i) * attributeCount + k];
    }

private:
    const double* list = nullptr;
    const double* attributeList = nullptr;
    const TCartesianVector3* surfacePoints = nullptr;
    const std::int32_t* surfaceRows = nullptr;
    int attributeCount = 0;
    std::int32_t count = 0;
};

template <class T>
T* allocateArray(std::size_t count) {
    if (count == 0) {
        return nullptr;
    }
    void* memory = std::malloc(count * sizeof(T));
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    return static_cast<T*>(memory);
}

std::uint64_t edgeKey(std::int32_t a, std::int32_t b) {
    const auto low = static_cast<std::uint32_t>(a < b ? a : b);
    const auto high = static_cast<std::uint32_t>(a < b ? b : a);
    return (static_cast<std::uint64_t>(low) << 32) | high;
}

/// One run of the triangulator: the input, the triangulation and what is learnt on the way.
/// `input` gives the segments, holes and regions, and the markers of its points.
class Triangulator {
public:
    Triangulator(const Switches& s, const triangulateio& input, const InputPoints& inputPoints,
                 IProgressCallback* callback)
        : switches(s), in(input), points(inputPoints) {
        if (callback != nullptr) {
            host.emplace(*callback);
            progress.callback = &*host;
        }
    }

    int validate() const;
    /// Triangulates the points and segments and clears what the switches remove.
    void run();
    /// Writes the result into an exchange record.
    void write(triangulateio& out);
    /// Writes the result for a surface: triangles by input number, crossing points after them.
    void write(SurfaceTriangulation& out);

private:
    struct Segment {
        std::int32_t from;
        std::int32_t to;
        int marker;
        Triangulation::Constraint_id constraint;
    };
    struct CrossingPoint {
        VertexHandle vertex;
        int marker;
    };

    void insertPoints();
    void insertSegments();
    void traceSegment(const Segment& segment);
    void describeCrossing(VertexHandle vertex, const Segment& segment, double t);
    void clear();
    void removeFrom(FaceHandle seed);
    bool isBoundary(FaceHandle face, int i) const;
    /// Numbers the kept faces from 0 and, when unused points are dropped, marks their corners.
    std::int32_t numberTriangles();
    /// Gives each written point its output number; the count of written points.
    std::int32_t numberPoints(std::vector<std::int32_t>& outputOfInput,
                              std::vector<std::int32_t>& outputOfCrossing);
    void writePoints(triangulateio& out, std::int32_t count,
                     const std::vector<std::int32_t>& outputOfInput,
                     const std::vector<std::int32_t>& outputOfCrossing) const;
    void writeTriangles(triangulateio& out, std::int32_t triangles, bool planar);

    /// Reports progress; what the callback throws leaves as `HostCallbackThrew`.
    void report(double units) { reportTriangulationProgress(progress, units); }

    double attribute(std::int32_t point, int k) const { return points.attribute(point, k); }
    int attributes() const { return points.attributes(); }
    std::int32_t firstNumber() const { return switches.zeroBased ? 0 : 1; }

    const Switches& switches;
    const triangulateio& in;
    const InputPoints& points;
    std::optional<HostCallback> host;
    TriangulationProgressState progress;
    Triangulation triangulation;
    std::vector<VertexHandle> handles;
    std::vector<Segment> segments;
    std::vector<CrossingPoint> crossings;
    std::vector<double> crossingAttributes;
    std::unordered_set<std::uint64_t> boundaryEdges;
};

int Triangulator::validate() const {
    if (points.size() < 3 || points.isMissing() || in.numberOfCorners < 3 ||
        in.numberOfPointAttributes < 0) {
        return kTriangulationInvalidInput;
    }
    for (std::int32_t i = 0; i < points.size(); ++i) {
        const Point p = points.plan(i);
        if (!isFinite(p)) {
            return kTriangulationInvalidInput;
        }
    }
    if (!switches.segments) {
        return kTriangulationOk;
    }
    if ((in.numberOfSegments > 0 && in.segmentList == nullptr) ||
        (in.numberOfHoles > 0 && in.holeList == nullptr) ||
        (in.numberOfRegions > 0 && in.regionList == nullptr)) {
        return kTriangulationInvalidInput;
    }
    for (std::size_t k = 0; k < 2 * static_cast<std::size_t>(std::max(in.numberOfSegments, 0));
         ++k) {
        const std::int32_t point = in.segmentList[k] - firstNumber();
        if (point < 0 || point >= points.size()) {
            return kTriangulationInvalidInput;
        }
    }
    return kTriangulationOk;
}

void Triangulator::run() {
    const std::int32_t segmentCount = switches.segments ? std::max(in.numberOfSegments, 0) : 0;
    double clearingUnits = 0.0;
    if (switches.segments) {
        clearingUnits = kUnitsPerHole * std::max(in.numberOfHoles, 0) +
                        kUnitsPerRegion * std::max(in.numberOfRegions, 0);
    }
    if (!switches.convexHull) {
        clearingUnits += kUnitsForTheOutside;
    }
    // One total for all stages, so that the percentage runs evenly through them up to 99.
    progress.stageTotal = points.size() + segmentCount + clearingUnits;

    insertPoints();
    if (triangulation.number_of_vertices() == 1) {
        throw TErrorOfTriangul(kTriangulationIdenticalPoints);
    }
    if (triangulation.dimension() == 2) {
        insertSegments();
        clear();
    }
}

void Triangulator::insertPoints() {
    using Entry = std::pair<Point, std::int32_t>;
    std::vector<Entry> sorted;
    sorted.reserve(static_cast<std::size_t>(points.size()));
    for (std::int32_t i = 0; i < points.size(); ++i) {
        sorted.emplace_back(points.plan(i), i);
    }
    using Traits =
        CGAL::Spatial_sort_traits_adapter_2<Kernel, CGAL::First_of_pair_property_map<Entry>>;
    CGAL::spatial_sort(sorted.begin(), sorted.end(), Traits());

    handles.assign(static_cast<std::size_t>(points.size()), VertexHandle());
    FaceHandle hint;
    for (const Entry& entry : sorted) {
        report(1.0);
        const VertexHandle vertex = triangulation.insert(entry.first, hint);
        // The lower-numbered of equal points speaks for them.
        if (vertex->info().id == -1 || entry.second < vertex->info().id) {
            vertex->info().id = entry.second;
        }
        handles[static_cast<std::size_t>(entry.second)] = vertex;
        hint = vertex->face();
    }
}

void Triangulator::insertSegments() {
    if (!switches.segments) {
        return;
    }
    const std::int32_t count = std::max(in.numberOfSegments, 0);
    segments.reserve(static_cast<std::size_t>(count));
    for (std::int32_t s = 0; s < count; ++s) {
        report(1.0);
        Segment segment{in.segmentList[2 * s] - firstNumber(),
                        in.segmentList[2 * s + 1] - firstNumber(),
                        in.segmentMarkerList == nullptr ? kUnmarked : in.segmentMarkerList[s],
                        {}};
        const VertexHandle from = handles[static_cast<std::size_t>(segment.from)];
        const VertexHandle to = handles[static_cast<std::size_t>(segment.to)];
        if (from == to) {
            continue;
        }
        segment.constraint = triangulation.insert_constraint(from, to);
        segments.push_back(segment);
    }
    // Only when all are in place do the segments' pieces stay as they are.
    for (const Segment& segment : segments) {
        traceSegment(segment);
    }
    for (auto v = triangulation.finite_vertices_begin(); v != triangulation.finite_vertices_end();
         ++v) {
        if (v->info().id == -1) {
            throw TErrorOfTriangul(kTriangulationIntersectionFailed); // on no segment
        }
    }
}

// Walks the vertices that the segment passes through, from its start to its end, marking boundary
// pieces and describing the crossing points on the way.
void Triangulator::traceSegment(const Segment& segment) {
    const Point a = handles[static_cast<std::size_t>(segment.from)]->point();
    const Point b = handles[static_cast<std::size_t>(segment.to)]->point();
    // The differences are scaled by a power of two to the size of 1, which changes no digit of the
    // ratio below and lets neither a subnormal nor a huge segment underflow or overflow. The ends
    // are distinct points, so one of the differences is not zero.
    const int exponent = -std::ilogb(std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y())));
    const double dx = std::scalbn(b.x() - a.x(), exponent);
    const double dy = std::scalbn(b.y() - a.y(), exponent);
    const double lengthSquared = dx * dx + dy * dy;
    const bool boundary = segment.marker == kRegionBoundaryMarker || segment.marker == kHoleMarker;

    auto vertex = triangulation.vertices_in_constraint_begin(segment.constraint);
    const auto end = triangulation.vertices_in_constraint_end(segment.constraint);
    if (vertex == end) {
        throw TErrorOfTriangul(kTriangulationSegmentWalkFailed);
    }
    VertexHandle previous = *vertex;
    for (++vertex; vertex != end; ++vertex) {
        const VertexHandle current = *vertex;
        if (current->info().id == -1) {
            const double t = (std::scalbn(current->point().x() - a.x(), exponent) * dx +
                              std::scalbn(current->point().y() - a.y(), exponent) * dy) /
                             lengthSquared;
            if (!std::isfinite(t)) {
                throw TErrorOfTriangul(kTriangulationIntersectionFailed);
            }
            describeCrossing(current, segment, std::min(std::max(t, 0.0), 1.0));
        }
        if (boundary) {
            boundaryEdges.insert(edgeKey(previous->info().id, current->info().id));
        }
        previous = current;
    }
}

void Triangulator::describeCrossing(VertexHandle vertex, const Segment& segment, double t) {
    vertex->info().id = points.size() + static_cast<std::int32_t>(crossings.size());
    crossings.push_back({vertex, segment.marker});
    const std::int32_t from = handles[static_cast<std::size_t>(segment.from)]->info().id;
    const std::int32_t to = handles[static_cast<std::size_t>(segment.to)]->info().id;
    for (int k = 0; k < attributes(); ++k) {
        const double value = attribute(from, k) + t * (attribute(to, k) - attribute(from, k));
        if (!std::isfinite(value)) {
            throw TErrorOfTriangul(kTriangulationIntersectionFailed);
        }
        crossingAttributes.push_back(value);
    }
}

bool Triangulator::isBoundary(FaceHandle face, int i) const {
    if (!face->is_constrained(i)) {
        return false;
    }
    const std::int32_t a = face->vertex(Triangulation::cw(i))->info().id;
    const std::int32_t b = face->vertex(Triangulation::ccw(i))->info().id;
    return boundaryEdges.count(edgeKey(a, b)) != 0;
}

// Removes the face and everything reached from it without crossing a region boundary or hole.
void Triangulator::removeFrom(FaceHandle seed) {
    if (triangulation.is_infinite(seed) || seed->info() == kFaceRemoved) {
        return;
    }
    std::vector<FaceHandle> work{seed};
    seed->info() = kFaceRemoved;
    while (!work.empty()) {
        const FaceHandle face = work.back();
        work.pop_back();
        for (int i = 0; i < 3; ++i) {
            const FaceHandle next = face->neighbor(i);
            if (triangulation.is_infinite(next) || next->info() == kFaceRemoved ||
                isBoundary(face, i)) {
                continue;
            }
            next->info() = kFaceRemoved;
            work.push_back(next);
        }
    }
}

void Triangulator::clear() {
    for (auto face = triangulation.all_faces_begin(); face != triangulation.all_faces_end();
         ++face) {
        face->info() = kFaceKept;
    }
    if (switches.segments) {
        for (std::int32_t h = 0; h < in.numberOfHoles; ++h) {
            const Point seed(in.holeList[2 * h], in.holeList[2 * h + 1]);
            if (std::isfinite(seed.x()) && std::isfinite(seed.y())) {
                removeFrom(triangulation.locate(seed));
            }
            report(kUnitsPerHole);
        }
        // Regions carry no values that these switches use: finding each one is all there is.
        for (std::int32_t r = 0; r < in.numberOfRegions; ++r) {
            const Point seed(in.regionList[4 * r], in.regionList[4 * r + 1]);
            if (std::isfinite(seed.x()) && std::isfinite(seed.y())) {
                (void)triangulation.locate(seed);
            }
            report(1.0);
            report(kUnitsPerRegion - 1.0);
        }
    }
    if (!switches.convexHull) {
        auto face = triangulation.incident_faces(triangulation.infinite_vertex());
        const auto done = face;
        do {
            const int i = face->index(triangulation.infinite_vertex());
            const FaceHandle inside = face->neighbor(i);
            if (!isBoundary(inside, inside->index(face))) {
                removeFrom(inside);
            }
        } while (++face != done);
        report(kUnitsForTheOutside);
    }
}

void Triangulator::write(triangulateio& out) {
    const bool planar = triangulation.dimension() == 2;
    const std::int32_t triangles = planar ? numberTriangles() : 0;
    std::vector<std::int32_t> outputOfInput;
    std::vector<std::int32_t> outputOfCrossing;
    const std::int32_t written = numberPoints(outputOfInput, outputOfCrossing);
    writePoints(out, written, outputOfInput, outputOfCrossing);
    writeTriangles(out, triangles, planar);
    if (switches.segments) {
        out.holeList = in.holeList;
        out.numberOfHoles = in.numberOfHoles;
        out.regionList = in.regionList;
        out.numberOfRegions = in.numberOfRegions;
    }
}

std::int32_t Triangulator::numberTriangles() {
    std::int32_t triangles = 0;
    for (auto face = triangulation.finite_faces_begin(); face != triangulation.finite_faces_end();
         ++face) {
        if (face->info() != kFaceRemoved) {
            face->info() = triangles++;
            if (switches.dropUnused) {
                for (int k = 0; k < 3; ++k) {
                    face->vertex(k)->info().output = 0;
                }
            }
        }
    }
    return triangles;
}

std::int32_t Triangulator::numberPoints(std::vector<std::int32_t>& outputOfInput,
                                        std::vector<std::int32_t>& outputOfCrossing) {
    // Output numbers: input points in order, then the crossing points in the order found.
    const std::size_t inputCount = static_cast<std::size_t>(points.size());
    outputOfInput.assign(inputCount, -1);
    std::int32_t next = 0;
    for (std::size_t i = 0; i < inputCount; ++i) {
        const VertexHandle vertex = handles[i];
        const bool representative = vertex->info().id == static_cast<std::int32_t>(i);
        if (!switches.dropUnused) {
            outputOfInput[i] = next++;
            if (representative) {
                vertex->info().output = outputOfInput[i];
            }
        } else if (representative && vertex->info().output == 0) {
            outputOfInput[i] = next++;
            vertex->info().output = outputOfInput[i];
        }
    }
    outputOfCrossing.assign(crossings.size(), -1);
    for (std::size_t k = 0; k < crossings.size(); ++k) {
        VertexInfo& info = crossings[k].vertex->info();
        if (!switches.dropUnused || info.output == 0) {
            outputOfCrossing[k] = next++;
            info.output = outputOfCrossing[k];
        }
    }
    return next;
}

void Triangulator::writePoints(triangulateio& out, std::int32_t count,
                               const std::vector<std::int32_t>& outputOfInput,
                               const std::vector<std::int32_t>& outputOfCrossing) const {
    const int attributeCount = attributes();
    out.numberOfPoints = count;
    out.numberOfPointAttributes = attributeCount;
    out.pointList = allocateArray<double>(2 * static_cast<std::size_t>(count));
    out.pointAttributeList =
        allocateArray<double>(static_cast<std::size_t>(count) * attributeCount);
    out.pointMarkerList = allocateArray<int>(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < outputOfInput.size(); ++i) {
        const std::int32_t o = outputOfInput[i];
        if (o < 0) {
            continue;
        }
        const Point p = points.plan(static_cast<std::int32_t>(i));
        out.pointList[2 * o] = p.x();
        out.pointList[2 * o + 1] = p.y();
        for (int k = 0; k < attributeCount; ++k) {
            out.pointAttributeList[o * attributeCount + k] =
                points.attribute(static_cast<std::int32_t>(i), k);
        }
        out.pointMarkerList[o] = in.pointMarkerList == nullptr ? 0 : in.pointMarkerList[i];
    }
    for (std::size_t k = 0; k < crossings.size(); ++k) {
        const std::int32_t o = outputOfCrossing[k];
        if (o < 0) {
            continue;
        }
        const Point& p = crossings[k].vertex->point();
        out.pointList[2 * o] = p.x();
        out.pointList[2 * o + 1] = p.y();
        for (int a = 0; a < attributeCount; ++a) {
            out.pointAttributeList[o * attributeCount + a] =
                crossingAttributes[k * attributeCount + a];
        }
        out.pointMarkerList[o] = crossings[k].marker;
    }
}

void Triangulator::writeTriangles(triangulateio& out, std::int32_t triangles, bool planar) {
    out.numberOfTriangles = triangles;
    out.numberOfCorners = 3;
    out.triangleList = allocateArray<int>(3 * static_cast<std::size_t>(triangles));
    if (switches.neighbours) {
        out.neighborList = allocateArray<int>(3 * static_cast<std::size_t>(triangles));
    }
    if (!planar) {
        return;
    }
    for (auto face = triangulation.finite_faces_begin(); face != triangulation.finite_faces_end();
         ++face) {
        const std::int32_t t = face->info();
        if (t < 0) {
            continue;
        }
        for (int k = 0; k < 3; ++k) {
            out.triangleList[3 * t + k] = face->vertex(k)->info().output + firstNumber();
            if (out.neighborList != nullptr) {
                const FaceHandle other = face->neighbor(k);
                const bool exists = !triangulation.is_infinite(other) && other->info() >= 0;
                out.neighborList[3 * t + k] = exists ? other->info() + firstNumber() : -1;
            }
        }
    }
}

void Triangulator::write(SurfaceTriangulation& out) {
    // The vertices know their input numbers: the handles of the input points are done with.
    std::vector<VertexHandle>().swap(handles);
    if (triangulation.dimension() != 2) {
        return;
    }
    // One pass over the kept faces writes crossing point k as input count + k and marks it used;
    // the crossing points that no kept face uses are then left out and the others close up.
    const std::int32_t inputCount = points.size();
    const std::size_t faces = triangulation.number_of_faces();
    out.triangles.reserve(faces);
    std::vector<bool> used(crossings.size(), false);
    for (auto face = triangulation.finite_faces_begin(); face != triangulation.finite_faces_end();
         ++face) {
        if (face->info() == kFaceRemoved) {
            continue;
        }
        std::array<std::int32_t, 3> corners;
        for (int k = 0; k < 3; ++k) {
            corners[k] = face->vertex(k)->info().id;
            if (corners[k] >= inputCount) {
                used[static_cast<std::size_t>(corners[k] - inputCount)] = true;
            }
        }
        out.triangles.push_back(corners);
    }
    std::vector<std::int32_t> number(crossings.size(), -1);
    for (std::size_t k = 0; k < crossings.size(); ++k) {
        if (used[k]) {
            number[k] = inputCount + static_cast<std::int32_t>(out.crossings.size());
            const Point& p = crossings[k].vertex->point();
            out.crossings.emplace_back(p.x(), p.y(), crossingAttributes[k]);
        }
    }
    if (out.crossings.size() != crossings.size()) {
        for (std::array<std::int32_t, 3>& corners : out.triangles) {
            for (std::int32_t& corner : corners) {
                if (corner >= inputCount) {
                    corner = number[static_cast<std::size_t>(corner - inputCount)];
                }
            }
        }
    }
    // Faces that the clearing removed leave room that the surface would keep for good.
    if (out.triangles.capacity() - out.triangles.size() > out.triangles.size() / 8) {
        out.triangles.shrink_to_fit();
    }
}

/// Releases what a failed run wrote into `out`, leaving the input's arrays to the input.
void releaseOutput(triangulateio& out, const triangulateio& in) {
    if (out.holeList == in.holeList) {
        out.holeList = nullptr;
    }
    if (out.regionList == in.regionList) {
        out.regionList = nullptr;
    }
    out.reset();
}

/// Runs `body`, which gives a result code, and turns every failure of the triangulation into a
/// code: its own stages' codes, CGAL's failures and whatever its exact arithmetic throws, as when
/// a number type cannot take a value that a construction underflowed to. Only a lack of memory
/// or of room (`std::bad_alloc`, `std::length_error`), a system error such as a mutex's, and
/// what the host's callback threw leave it, after `release` has run; `release` also runs on
/// every failure code.
template <class Body, class Release>
int runGuarded(const Body& body, const Release& release) {
    int code = kTriangulationOk;
    try {
        code = body();
    } catch (const TErrorOfTriangul& error) {
        code = error.getCode();
    } catch (const HostCallbackThrew& host) {
        release();
        std::rethrow_exception(host.thrown);
    } catch (const std::bad_alloc&) {
        release();
        throw;
    } catch (const std::length_error&) {
        release();
        throw;
    } catch (const std::system_error&) {
        release();
        throw;
    } catch (const std::exception&) {
        code = kTriangulationIntersectionFailed;
    }
    if (code != kTriangulationOk) {
        release();
    }
    return code;
}

} // namespace

int triangulate(const wchar_t* switchText, triangulateio* in, triangulateio* out,
                triangulateio* vorout, IProgressCallback* callback) {
    Switches switches;
    if (in == nullptr || out == nullptr || vorout != nullptr ||
        !readSwitches(switchText, switches)) {
        return kTriangulationInvalidInput;
    }
    return runGuarded(
        [&] {
            const InputPoints points(*in);
            Triangulator triangulator(switches, *in, points, callback);
            const int code = triangulator.validate();
            if (code == kTriangulationOk) {
                triangulator.run();
                triangulator.write(*out);
            }
            return code;
        },
        [&] { releaseOutput(*out, *in); });
}

namespace detail {

int triangulateSurface(const SurfaceTriangulationInput& input, SurfaceTriangulation& out,
                       IProgressCallback* callback) {
    Switches switches;
    switches.segments = true;
    switches.convexHull = input.keepConvexHull;
    switches.zeroBased = true;
    switches.dropUnused = true;
    return runGuarded(
        [&] {
            const InputPoints points(input.points, input.rows, input.count);
            Triangulator triangulator(switches, *input.constraints, points, callback);
            const int code = triangulator.validate();
            if (code == kTriangulationOk) {
                triangulator.run();
                triangulator.write(out);
            }
            return code;
        },
        [&] { out = SurfaceTriangulation(); });
}

} // namespace detail

} // namespace zem_math
