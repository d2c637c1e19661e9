// A short sequence of calls, as a host makes them: an alignment and a profile built element by
// element and asked for points, projections and walks, and beside them intersections, a parcel
// division, a free station and a triangulated surface. Each call is checked against what its
// header promises: a success gives finite outputs, a point at chainage c and offset o lies |o|
// from the point at c and projects back to them, a divided part has its target area, and a build
// that fails changes nothing.

#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/containers/vertical_alignment.h>
#include <zemmath/alignments/horizontal/arc_element.h>
#include <zemmath/alignments/horizontal/spiral_element.h>
#include <zemmath/alignments/horizontal/straight_element.h>
#include <zemmath/alignments/vertical/vertical_element.h>
#include <zemmath/areas/boundary/area_segment.h>
#include <zemmath/areas/boundary/boundary_area.h>
#include <zemmath/areas/boundary/boundary_cut.h>
#include <zemmath/areas/division/chord_division.h>
#include <zemmath/foundation/points/cartesian_vector3.h>
#include <zemmath/foundation/points/coord3.h>
#include <zemmath/segments/curves/curve_arc.h>
#include <zemmath/segments/curves/curve_segment.h>
#include <zemmath/segments/intersections/intersect_segments.h>
#include <zemmath/stationing/iterator/chainage_iterator.h>
#include <zemmath/surfaces/surface_tin.h>
#include <zemmath/survey/resection/compute_resection.h>
#include <zemmath/survey/resection/resection_records.h>
#include <zemmath/survey/resection/total_station_resection.h>

#include <tests/fuzz/fuzz_check.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace zem_math::fuzz {
namespace {

constexpr double kPi = 3.14159265358979323846;

/// The walk's host: it hands out the scenario's alignment, profile and interval.
class WalkHost final : public CChainageIterator {
public:
    WalkHost(CHorzAlntBase* horizontal, CVertAlntBase* vertical, double stationInterval)
        : horz(horizontal), vert(vertical), interval(stationInterval) {}

    void HostOperation() override {}
    [[nodiscard]] CHorzAlntBase* getHorzAlnt() const override { return horz; }
    [[nodiscard]] CVertAlntBase* getVertAlnt() const override { return vert; }
    [[nodiscard]] double getStationInterval() const override { return interval; }

private:
    CHorzAlntBase* horz;
    CVertAlntBase* vert;
    double interval;
};

/// The state the calls share.
struct Scene {
    C2DPoint origin; // near (0, 0) or at grid coordinates
    CAlntH plan;
    CAlntV profile;
    /// The smallest radius of the arcs and spirals in the plan, in metres.
    double smallestRadius = std::numeric_limits<double>::infinity();
};

/// How far a result may stray at the size of `magnitude` metres: a micrometre, or the rounding
/// of a few operations on such coordinates.
double slack(double magnitude) {
    return 1e-6 + 1e-11 * std::fabs(magnitude);
}

/// A point within `reach` metres of `origin` in each axis, north drawn first. Every number is
/// drawn in a statement of its own, so that each compiler draws them in the same order.
C2DPoint pointNear(FuzzBytes& in, const C2DPoint& origin, double reach) {
    const double north = origin.x + in.number(-reach, reach);
    const double east = origin.y + in.number(-reach, reach);
    return {north, east};
}

/// The same with a height in [`lowest`, `highest`].
TCartesianVector3 pointNear(FuzzBytes& in, const C2DPoint& origin, double reach, double lowest,
                            double highest) {
    const C2DPoint plan = pointNear(in, origin, reach);
    const double height = in.number(lowest, highest);
    return {plan.x, plan.y, height};
}

double planLength(const CAlntH& plan) {
    double length = 0.0;
    return plan.getHLengthInM(length) ? length : -1.0;
}

/// An append that fails leaves the alignment as it was; one that succeeds keeps its length finite.
template <class Append>
void checkAppend(CAlntH& plan, const Append& append) {
    const std::uint32_t count = plan.getNumberOfElements();
    const double length = planLength(plan);
    if (append()) {
        ZEM_FUZZ_CHECK(plan.getNumberOfElements() == count + 1);
        ZEM_FUZZ_CHECK(std::isfinite(planLength(plan)));
    } else {
        ZEM_FUZZ_CHECK(plan.getNumberOfElements() == count);
        ZEM_FUZZ_CHECK(planLength(plan) == length ||
                       (std::isnan(length) && std::isnan(planLength(plan))));
    }
}

/// Appends an arc or a spiral of `radius` and keeps the smallest radius of the plan's curves
/// that have a length: one of length 0 may have a radius of 0, and turns nothing.
template <class Curve>
bool appendCurve(Scene& scene, const Curve& curve, double radius) {
    if (!scene.plan.appendElement(curve)) {
        return false;
    }
    double length = 0.0;
    if (!curve.getHLengthInM(length) || length != 0.0) {
        scene.smallestRadius = std::min(scene.smallestRadius, std::fabs(radius));
    }
    return true;
}

void appendElement(Scene& scene, FuzzBytes& in) {
    const double length = in.number(0.0, 400.0);
    const double radius = in.number(5.0, 5000.0);
    const bool right = in.flag();
    switch (in.pick(4)) {
    case 0: {
        CAlntHeSegment straight;
        straight.getCurve().getCurveGeom().setLength(length);
        if (scene.plan.getNumberOfElements() == 0) {
            straight.setStartAzimuth(in.number(0.0, 360.0));
        }
        checkAppend(scene.plan, [&] { return scene.plan.appendElement(straight); });
        break;
    }
    case 1: {
        CAlntHeArc arc;
        arc.getCurve().getCurveGeom().SetDefinition(length, radius, right);
        checkAppend(scene.plan, [&] { return appendCurve(scene, arc, radius); });
        break;
    }
    case 2: {
        CAlntHeSpiral spiral;
        static_cast<void>(
            spiral.getCurve().getCurveGeom().setDefinition(length, radius, right, in.flag()));
        checkAppend(scene.plan, [&] { return appendCurve(scene, spiral, radius); });
        break;
    }
    default: {
        const C2DPoint to = pointNear(in, scene.origin, 500.0);
        checkAppend(scene.plan, [&] { return appendLineToPoint(to, scene.plan); });
        break;
    }
    }
}

/// Whether the alignment takes its point and direction at `chainage` from `foot` alone. Exactly on
/// a join it takes the bisecting direction, or the next element's, so that a point offset there
/// lies elsewhere than beside either element.
bool liesWithin(const CAlntH& plan, const CHorzAlntElemBase& foot, double chainage) {
    double distance = 0.0;
    double length = 0.0;
    return plan.findElementAt(chainage, &distance, nullptr) == &foot &&
           foot.getHLengthInM(length) && std::fabs(distance) > 1e-12 &&
           std::fabs(distance - length) > 1e-12;
}

/// The foot that the projection found on element `element`, not at a join, and its offset give
/// the point `asked` back: from that element always, and from the alignment where the chainage
/// lies within that element.
void checkFootGivesThePointBack(Scene& scene, std::uint32_t element, double foundChainage,
                                double foundOffset, const C2DPoint& asked) {
    const CHorzAlntElemBase* foot = scene.plan.getElement(element);
    ZEM_FUZZ_CHECK(foot != nullptr);
    if (foot == nullptr) {
        return;
    }
    // As well as the chainage can place it: the rounding of a chainage moves its point along the
    // alignment and, on a curve of radius R, turns the offset by as much over R, which a large
    // offset carries far (at a chainage of 1e78 beside an arc of many laps, say). Without a curve
    // there is no turn, however large the product of the two would be.
    const double alongRounding = 1e-11 * std::fabs(foundChainage);
    const double turn = alongRounding * (std::fabs(foundOffset) / scene.smallestRadius);
    const double allowance =
        1e-4 + slack(asked.x) + slack(asked.y) + slack(foundOffset) + slack(foundChainage) + turn;
    const auto miss = [&](double north, double east) {
        return std::hypot(north - asked.x, east - asked.y);
    };
    double north = 0.0;
    double east = 0.0;
    if (foot->getPointAtChainageOffset(foundChainage, foundOffset, north, east)) {
        ZEM_FUZZ_CHECK(miss(north, east) <= allowance);
    }
    if (liesWithin(scene.plan, *foot, foundChainage) &&
        scene.plan.getPointAtChainageOffset(foundChainage, foundOffset, north, east, nullptr)) {
        ZEM_FUZZ_CHECK(miss(north, east) <= allowance);
    }
}

/// Points beside the alignment and their projections back onto it.
void askThePlan(Scene& scene, FuzzBytes& in) {
    const double length = std::max(planLength(scene.plan), 1.0);
    const double chainage = scene.plan.getStartChainage() + in.number(-0.1, 1.1) * length;
    const double offset = in.number(-60.0, 60.0);
    double north = 0.0;
    double east = 0.0;
    double onNorth = 0.0;
    double onEast = 0.0;
    bool extended = false;
    const bool beside =
        scene.plan.getPointAtChainageOffset(chainage, offset, north, east, &extended);
    const bool on = scene.plan.getPointAtChainageOffset(chainage, 0.0, onNorth, onEast, nullptr);
    if (beside) {
        ZEM_FUZZ_CHECK(allFinite({north, east}));
    }
    if (on) {
        ZEM_FUZZ_CHECK(allFinite({onNorth, onEast}));
    }
    if (beside && on) {
        const double apart = std::hypot(north - onNorth, east - onEast);
        // Offsets below 1e-5 m leave the point on the alignment.
        ZEM_FUZZ_CHECK(std::fabs(apart - std::fabs(offset)) <= 1e-5 + slack(north) + slack(east));
    }
    double pointNorth = 0.0;
    double pointEast = 0.0;
    if (scene.plan.getPointAtChainage(chainage, pointNorth, pointEast, nullptr)) {
        ZEM_FUZZ_CHECK(allFinite({pointNorth, pointEast}));
    }

    const bool nearBeside = in.flag();
    const C2DPoint elsewhere = pointNear(in, scene.origin, 600.0);
    const double askNorth = nearBeside && beside ? north : elsewhere.x;
    const double askEast = nearBeside && beside ? east : elsewhere.y;
    double foundChainage = 0.0;
    double foundOffset = 0.0;
    bool atJoin = false;
    std::uint32_t element = CHorzAlntBase::kNoElement;
    if (scene.plan.FindChainageOffset(askNorth, askEast, foundChainage, foundOffset, &element,
                                      &atJoin)) {
        ZEM_FUZZ_CHECK(allFinite({foundChainage, foundOffset}));
        if (!atJoin) {
            checkFootGivesThePointBack(scene, element, foundChainage, foundOffset,
                                       {askNorth, askEast});
        }
    }
    double extendedChainage = 0.0;
    double extendedOffset = 0.0;
    bool wasExtended = false;
    if (scene.plan.findChainageOffsetOfPoint(askNorth, askEast, extendedChainage, extendedOffset,
                                             wasExtended, nullptr, nullptr)) {
        ZEM_FUZZ_CHECK(allFinite({extendedChainage, extendedOffset}));
    }
}

void appendToProfile(Scene& scene, FuzzBytes& in) {
    const std::uint32_t count = scene.profile.getNumberOfElements();
    double chainage = scene.plan.getStartChainage();
    double height = in.number(-100.0, 900.0);
    if (count > 0) {
        const CVertAlntElemBase* last = scene.profile.getElement(count - 1);
        if (last != nullptr && last->getEndChainage(chainage)) {
            height = last->getEndHeight();
        }
    } else {
        scene.profile.setStartChainage(chainage);
        scene.profile.setStartHeight(height);
    }
    const double length = in.number(0.0, 300.0);
    const double grade = in.number(-12.0, 12.0);
    const CVerticalElement element =
        in.flag() ? CVerticalElement(height, chainage, length, grade)
                  : CVerticalElement(height, chainage, length, grade, in.number(-12.0, 12.0));
    if (scene.profile.appendElement(element)) {
        ZEM_FUZZ_CHECK(scene.profile.getNumberOfElements() == count + 1);
    } else {
        ZEM_FUZZ_CHECK(scene.profile.getNumberOfElements() == count);
    }
    const double at = chainage + in.number(-10.0, 310.0);
    double found = 0.0;
    if (scene.profile.getHeightAtChainage(at, found)) {
        ZEM_FUZZ_CHECK(std::isfinite(found));
    }
}

/// A walk comes back from every step, with finite stops that run one way off a loop.
void walk(Scene& scene, FuzzBytes& in) {
    CVertAlntBase* profile = in.flag() ? &scene.profile : nullptr;
    const double interval = in.pick(4) == 0 ? in.anyDouble() : in.inRange(-50.0, 50.0);
    WalkHost host(&scene.plan, profile, interval);
    CTypeOfChainage wanted;
    const std::uint32_t kinds = in.word();
    for (std::uint8_t kind = 0; kind < 9; ++kind) {
        if (((kinds >> kind) & 1U) != 0U) {
            wanted.AddType(kind);
        }
    }
    host.SetWantedTypes(wanted);
    host.SetOption(in.flag());
    host.SetSlopeMode(in.flag());
    host.SetPointTolerance(in.pick(4) == 0 ? in.number(0.0, 20.0) : 0.0);
    host.SetChainage(scene.plan.getStartChainage() + in.number(-50.0, 500.0));
    const bool loop = scene.plan.isClosedLoop();
    for (const bool forward : {true, false}) {
        double previous = kNaN;
        for (int step = 0; step < 40; ++step) {
            double chainage = 0.0;
            CTypeOfChainage found;
            if (!host.GetNextChainage(chainage, found, forward, true)) {
                break;
            }
            ZEM_FUZZ_CHECK(std::isfinite(chainage));
            if (!loop && !std::isnan(previous)) {
                ZEM_FUZZ_CHECK((chainage > previous) == (forward != host.IsReversed()));
            }
            previous = chainage;
        }
    }
}

/// Hits of two figures lie on both.
void intersect(Scene& scene, FuzzBytes& in) {
    const auto point = [&] { return pointNear(in, scene.origin, 200.0); };
    CCurveSegment line;
    const C2DPoint from = point();
    line.setPlacementDeg(from.x, from.y, in.number(0.0, 360.0));
    line.getCurveGeom().setLength(in.number(0.0, 400.0));
    CCurveSegment other;
    const C2DPoint start = point();
    other.setPlacementDeg(start.x, start.y, in.number(0.0, 360.0));
    other.getCurveGeom().setLength(in.number(0.0, 400.0));
    const C2DPoint a = point();
    const C2DPoint b = point();
    const C2DPoint c = point();
    const CCurveArc arc(a, b, c);
    const CGenericSegment* figures[] = {&line, &other, &arc};
    const CGenericSegment& first = *figures[in.pick(3)];
    const CGenericSegment& second = *figures[in.pick(3)];
    std::vector<C2DPoint> hits;
    if (!IntersectSegments(first, second, hits)) {
        return;
    }
    for (const C2DPoint& hit : hits) {
        ZEM_FUZZ_CHECK(allFinite({hit.x, hit.y}));
        for (const CGenericSegment* figure : {&first, &second}) {
            double distance = 0.0;
            double offset = 0.0;
            if (figure->getStationOffset(hit.x, hit.y, distance, offset)) {
                ZEM_FUZZ_CHECK(std::fabs(offset) <= 1e-6 + slack(hit.x) + slack(hit.y));
            }
        }
    }
}

/// A parcel of three to six corners divided by a chord to a target area.
void divide(Scene& scene, FuzzBytes& in) {
    const int corners = 3 + static_cast<int>(in.pick(4));
    std::vector<TCoord3> points;
    for (int i = 0; i < corners; ++i) {
        // Corners around a circle, so that most parcels are simple.
        const double angle = 2.0 * kPi * (i + in.inRange(0.0, 0.8)) / corners;
        const double reach = in.number(10.0, 300.0);
        points.emplace_back(scene.origin.x + reach * std::cos(angle),
                            scene.origin.y + reach * std::sin(angle), 0.0);
    }
    TBoundary parcel;
    for (int i = 0; i < corners; ++i) {
        parcel.emplace_back(points[i], points[(i + 1) % corners]);
    }
    double area = 0.0;
    if (determineArea(parcel, area) != kAreaCodeSuccess) {
        return;
    }
    ZEM_FUZZ_CHECK(std::isfinite(area));
    const double target = in.number(0.0, 1.2) * area;
    TBoundary part;
    TBoundary rest;
    TCoord3 farEnd;
    if (divideAreaIteratively(points[0], points[1], &target, parcel, part, rest, farEnd) !=
        kCutSuccess) {
        return;
    }
    ZEM_FUZZ_CHECK(allFinite({farEnd.x, farEnd.y}));
    double partArea = 0.0;
    ZEM_FUZZ_CHECK(determineArea(part, partArea) == kAreaCodeSuccess);
    ZEM_FUZZ_CHECK(std::fabs(partArea - target) <= 0.001 + 1e-9 * area);
}

/// A free station from sightings of two to five known points, exact or disturbed.
void resect(Scene& scene, FuzzBytes& in) {
    const TCartesianVector3 drawn = pointNear(in, scene.origin, 50.0, 0.0, 500.0);
    const TCoord3 station(drawn.x, drawn.y, drawn.z);
    TResectionInput input;
    const int known = 2 + static_cast<int>(in.pick(4));
    const double circle = in.inRange(0.0, 2.0 * kPi);
    for (int i = 0; i < known; ++i) {
        const TCartesianVector3 offset =
            pointNear(in, C2DPoint(station.x, station.y), 400.0, -30.0, 30.0);
        const TCoord3 point(offset.x, offset.y, station.z + offset.z);
        const double dN = point.x - station.x;
        const double dE = point.y - station.y;
        const double dZ = point.z + 1.3 - station.z - 1.6;
        const double horizontal = std::hypot(dN, dE);
        const double disturbance = in.pick(4) == 0 ? in.number(-0.01, 0.01) : 0.0;
        double direction = std::atan2(dE, dN) - circle + disturbance;
        direction -= 2.0 * kPi * std::floor(direction / (2.0 * kPi));
        const bool directionValid = in.pick(8) != 0;
        const bool zenithValid = in.pick(8) != 0;
        const bool distanceValid = in.pick(4) != 0;
        input.targets.emplace_back(direction, directionValid, std::atan2(horizontal, dZ),
                                   zenithValid, std::hypot(horizontal, dZ) + disturbance,
                                   distanceValid, 1.3, true, true, i);
        input.knownPoints.push_back(point);
    }
    input.mode = static_cast<std::int32_t>(in.pick(3));
    input.scaleMode = static_cast<std::int32_t>(in.pick(4));
    input.instrumentHeight = 1.6;
    input.distanceSigmaConstant = 0.002;
    input.distanceSigmaPpm = 2.0;
    input.directionSigma = 3.0;
    input.zenithSigma = 3.0;
    TResectionResult result;
    if (ComputeResection(input, result) != kResectionConverged) {
        return;
    }
    ZEM_FUZZ_CHECK(allFinite({result.station.x, result.station.y, result.orientation}));
    ZEM_FUZZ_CHECK(result.residuals.size() == input.targets.size());
    if (result.heightDetermined) {
        ZEM_FUZZ_CHECK(std::isfinite(result.station.z));
    }
}

/// A surface of a few points, built twice: a build that fails keeps the triangles it had.
void triangulate(Scene& scene, FuzzBytes& in) {
    SurfaceTin surface;
    const int count = static_cast<int>(in.pick(12));
    const auto addPoints = [&](int n) {
        for (int i = 0; i < n; ++i) {
            static_cast<void>(surface.addPoint(pointNear(in, scene.origin, 100.0, 0.0, 50.0)));
        }
    };
    const auto checkTriangles = [&] {
        const std::int32_t points = surface.getNumberOfPoints();
        for (std::int32_t t = 0; t < surface.getNumberOfTriangles(); ++t) {
            for (const std::int32_t corner : surface.getTriangle(t)) {
                ZEM_FUZZ_CHECK(corner >= 0 && corner < points);
                const TCartesianVector3& p = surface.getPoint(corner);
                ZEM_FUZZ_CHECK(allFinite({p.x, p.y, p.z}));
            }
        }
    };
    addPoints(count);
    if (surface.triangulate(nullptr)) {
        checkTriangles();
    } else {
        ZEM_FUZZ_CHECK(surface.getNumberOfTriangles() == 0);
    }
    const std::int32_t triangles = surface.getNumberOfTriangles();
    std::vector<SurfaceTin::TriangleIndices> before;
    for (std::int32_t t = 0; t < triangles; ++t) {
        before.push_back(surface.getTriangle(t));
    }
    addPoints(static_cast<int>(in.pick(4)));
    if (in.flag()) {
        std::vector<TCartesianVector3> line;
        const int vertices = 2 + static_cast<int>(in.pick(3));
        for (int i = 0; i < vertices; ++i) {
            line.push_back(pointNear(in, scene.origin, 100.0, 0.0, 50.0));
        }
        static_cast<void>(surface.addConstraint(line, SurfaceTin::kBreakline, false));
    }
    if (surface.triangulate(nullptr)) {
        checkTriangles();
        return;
    }
    ZEM_FUZZ_CHECK(surface.getNumberOfTriangles() == triangles);
    for (std::int32_t t = 0; t < std::min(triangles, surface.getNumberOfTriangles()); ++t) {
        ZEM_FUZZ_CHECK(surface.getTriangle(t) == before[static_cast<std::size_t>(t)]);
    }
}

} // namespace

void checkScenario(const std::uint8_t* data, std::size_t size) {
    FuzzBytes in(data, size);
    Scene scene;
    scene.origin = in.flag() ? C2DPoint(5400000.0, 500000.0) : C2DPoint(0.0, 0.0);
    scene.plan.setStartPoint(scene.origin.x, scene.origin.y);
    scene.plan.setStartChainage(in.number(0.0, 2000.0));
    for (int call = 0; call < 12 && !in.isEmpty(); ++call) {
        switch (in.pick(8)) {
        case 0:
        case 1:
            appendElement(scene, in);
            break;
        case 2:
            askThePlan(scene, in);
            break;
        case 3:
            appendToProfile(scene, in);
            break;
        case 4:
            walk(scene, in);
            break;
        case 5:
            intersect(scene, in);
            break;
        case 6:
            divide(scene, in);
            break;
        default:
            in.flag() ? resect(scene, in) : triangulate(scene, in);
            break;
        }
    }
}

} // namespace zem_math::fuzz
