// Every directory's main entry points, handed what a host can really send: NaN, infinity, the
// unset markers (the largest double and NaN), zero lengths, empty and repeated points, indices out
// of range. Each call must return, raise no sanitizer report, and never answer success with a
// result that is not finite unless its header says so. Run under the sanitizer preset.

#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/containers/vertical_alignment.h>
#include <zemmath/alignments/horizontal/straight_element.h>
#include <zemmath/alignments/vertical/two_part_vertical_element.h>
#include <zemmath/alignments/vertical/vertical_element.h>
#include <zemmath/alignments/vertical/vertical_element_data.h>
#include <zemmath/areas/boundary/boundary_area.h>
#include <zemmath/areas/boundary/boundary_construction.h>
#include <zemmath/areas/boundary/boundary_cut.h>
#include <zemmath/areas/division/parallel_division.h>
#include <zemmath/areas/fits/best_fit_circle.h>
#include <zemmath/areas/helmert_point_list.h>
#include <zemmath/areas/polygons/polygon.h>
#include <zemmath/areas/polygons/polygon_area_cut.h>
#include <zemmath/cogo/geographic/geodesic_inverse_points.h>
#include <zemmath/cogo/intersections/figure_intersection.h>
#include <zemmath/cogo/reductions/ground_distance.h>
#include <zemmath/cogo/reductions/traverse_leg.h>
#include <zemmath/cogo/spatial/best_fit_plane.h>
#include <zemmath/cogo/station/station_offset.h>
#include <zemmath/cogo/transforms/list_transforms.h>
#include <zemmath/cogo/transforms/similarity_transform.h>
#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/geodesy/geodesic_direct.h>
#include <zemmath/foundation/matrix/symmetric_inverse.h>
#include <zemmath/foundation/matrix/symmetric_matrix.h>
#include <zemmath/foundation/plane/circle_solutions.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/texts/angle_text_parser.h>
#include <zemmath/foundation/texts/station_text.h>
#include <zemmath/road/base/road_base_impl.h>
#include <zemmath/road/base/road_section_sample.h>
#include <zemmath/road/sections/cross_section.h>
#include <zemmath/road/templates/surface_function_impl.h>
#include <zemmath/road/templates/template_impl.h>
#include <zemmath/segments/curves/curve_arc.h>
#include <zemmath/segments/curves/curve_segment.h>
#include <zemmath/segments/curves/curve_spiral.h>
#include <zemmath/segments/intersections/intersect_segments.h>
#include <zemmath/segments/ip/curve_ip.h>
#include <zemmath/stationing/iterator/chainage_iterator.h>
#include <zemmath/stationing/iterator/type_of_chainage.h>
#include <zemmath/stationing/sampling/alignment_2d_polyline.h>
#include <zemmath/stationing/slope/math_3d_stn.h>
#include <zemmath/stationing/stream/byte_stream.h>
#include <zemmath/surfaces/surface_tin.h>
#include <zemmath/surfaces/triangulator/triangulate.h>
#include <zemmath/surfaces/triangulator/triangulateio.h>
#include <zemmath/survey/matching/match_control_points.h>
#include <zemmath/survey/matching/match_point.h>
#include <zemmath/survey/observations/observation_side.h>
#include <zemmath/survey/observations/offset_observation_reduction.h>
#include <zemmath/survey/observations/polar_reduction.h>
#include <zemmath/survey/observations/slope_reduction.h>
#include <zemmath/survey/observations/two_observation_setup.h>
#include <zemmath/survey/observations/two_point_station.h>
#include <zemmath/survey/points/grid_to_ground.h>
#include <zemmath/survey/resection/compute_resection.h>
#include <zemmath/survey/resection/resection_records.h>
#include <zemmath/survey/resection/total_station_resection.h>
#include <zemmath/survey/statistics/chi_square.h>
#include <zemmath/survey/statistics/f_test.h>
#include <zemmath/survey/statistics/tau_test.h>
#include <zemmath/survey/time/gps_time.h>

#include <tests/alignments/horizontal/road_fixture.h>
#include <tests/road/road_string_hosts.h>
#include <tests/stationing/host_iterator.h>
#include <tests/stationing/memory_stream.h>
#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <list>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace zem_math {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// What a host may hold in a double it never set, or read from a broken file.
constexpr double kHostile[] = {kNaN, kInf, -kInf, kLargestDouble, -kLargestDouble};

// Finite means neither NaN nor an infinity. The marker `kLargestDouble` is an ordinary finite
// number to std::isfinite and passes, as does an empty list. A caller that must reject the marker
// has to test for it apart.
bool allFinite(std::initializer_list<double> values) {
    for (const double value : values) {
        if (!std::isfinite(value)) {
            return false;
        }
    }
    return true;
}

// The successes whose results a row has checked. A row whose calls all fail checks nothing of
// a success, and so cannot fail; the test asks each row for at least one.
int checkedSuccesses = 0;

// `ok`, counted as a checked success when set.
bool succeeded(bool ok) {
    // The count is one global shared by all rows, and `ok` comes back unchanged, so the call can
    // stand as the last operand of the `if` that guards a row's checks. It then goes up exactly
    // when those checks run: put it before another operand and a success that is not checked would
    // count too.
    checkedSuccesses += ok ? 1 : 0;
    return ok;
}

// A call that reports success must hand back finite numbers.
#define EXPECT_FINITE_ON_SUCCESS(ok, ...)                                                          \
    do {                                                                                           \
        if (succeeded(ok)) {                                                                       \
            EXPECT_TRUE(allFinite({__VA_ARGS__})) << "success with a non-finite result";           \
        }                                                                                          \
    } while (false)

// One row of the suite. `kCases` fills it as an aggregate, so a row that leaves out the third
// value gets `checksEveryCall` false and must then record a checked success. `name` also becomes
// the test's name in the instantiation at the end, where googletest wants letters, digits and
// underscores and no repeats.
struct HostileCase {
    const char* name;
    std::function<void()> run;
    // Set for a row whose checks look at every call, not only at successes, or that asks only a
    // prompt and clean return: it needs no success of its own.
    bool checksEveryCall = false;
};

// googletest prints a parameter through this operator when it lists or reports a row. Without it
// the parameter would be shown as the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const HostileCase& c) {
    return out << c.name;
}

// A profile of PVIs (chainage, height, curve length), every one appended. A PVI's `setData`
// answers whether it is built, and one with a curve is built only between its neighbours, which
// the profile gives it: so a fixture that appended only the PVIs that `setData` accepts would
// hold a part of its profile, or none.
CAlntV profileOf(const std::vector<std::array<double, 3>>& pvis) {
    CAlntV profile;
    for (const std::array<double, 3>& p : pvis) {
        CVerticalLSElement pvi;
        // The answer of `setData` is dropped and the element appended all the same. A test that
        // relies on the whole profile therefore compares `getNumberOfElements` with the number of
        // PVIs it gave, as `verticalHeights` and the stationing rows do.
        static_cast<void>(pvi.setData(CVerticalElementData(p[0], p[1], p[2]), false));
        static_cast<void>(profile.appendElement(pvi));
    }
    return profile;
}

// ---- foundation ----

void anglesFromDegreesAndRadians() {
    for (const double value : kHostile) {
        SCOPED_TRACE(value);
        // The most negative double is a number, not a marker, and wraps like any other.
        const bool marker = value != -kLargestDouble;
        CPlaneAngle degrees;
        degrees.setDegrees(value);
        // NaN compares unequal to everything, so `marker` is true for NaN without a test of its
        // own, and for both infinities and `kLargestDouble`. Four of the five values must thus
        // make the angle invalid, and -kLargestDouble must not. Later rows that build a bad angle
        // from `value` get a valid one in that last pass.
        EXPECT_EQ(degrees.isInvalid(), marker);
        // An invalid angle reads as 0 through these getters (its sine and cosine are NaN).
        EXPECT_TRUE(allFinite({degrees.getRadians(), degrees.getDegrees(), degrees.getDegrees360(),
                               degrees.getRadians2Pi()}));
        CPlaneAngle radians;
        radians.setRadians(value);
        EXPECT_EQ(radians.isInvalid(), marker);
        EXPECT_TRUE(allFinite({radians.getRadians(), radians.getDegrees()}));
        CPlaneAngle byDelta;
        // The second argument is NaN in each pass; the first is 1.0 for the four values that equal
        // themselves and NaN for the one that does not. The refusal is thus asked both with one
        // bad coordinate and with two.
        EXPECT_FALSE(byDelta.setByDelta(value == value ? 1.0 : value, kNaN));
    }
}

// Each text goes through the station parser at four station lengths and through both angle
// parsers. Malformed texts may be refused. The numeric ones aim at overflow: 1e999 lies beyond the
// largest double, about 1.8e308, and 1e308 passes it as soon as it is multiplied by a length of
// 100. A parser that accepts such a text must still hand back a finite number.
void stationAndAngleTexts() {
    const wchar_t* const texts[] = {L"",      L"+",       L"nan",  L"inf",
                                    L"1e999", L"1+1e999", L"++1",  L"99999999999+1",
                                    L"1+nan", L"-",       L"°'\"", L"1e308+1"};
    for (const wchar_t* text : texts) {
        SCOPED_TRACE(testing::Message() << static_cast<const void*>(text));
        for (const double length : {100.0, 0.0, kNaN, kInf}) {
            // Declared inside the loop, so the value checked after a success comes from this call
            // and not from the same text at an earlier length.
            double chainage = 0.0;
            const bool ok = ParseStation(text, &chainage, length);
            EXPECT_FINITE_ON_SUCCESS(ok, chainage);
        }
        double degrees = 0.0;
        const wchar_t* end = nullptr;
        const bool angleOk = AngleTextToDegrees(text, &degrees, &end);
        EXPECT_FINITE_ON_SUCCESS(angleOk, degrees);
        double degMin = 0.0;
        const bool degMinOk = DegMinTextToDegrees(text, &degMin);
        EXPECT_FINITE_ON_SUCCESS(degMinOk, degMin);
    }
}

// The matrix is diagonal, 4 at both ends and `value` in the middle, so its determinant is 16 times
// `value`. Zero makes it singular and -1 indefinite, while NaN and infinity can spread through the
// elimination. With the largest double the middle of the inverse is about 5.6e-309, tiny but
// finite. Whether a given value is refused is left open; an inverse reported as done must be
// finite throughout.
void packedInverse() {
    for (const double value : {kNaN, kInf, 0.0, -1.0, kLargestDouble}) {
        SCOPED_TRACE(value);
        TSymmetricMatrix matrix(3);
        matrix.setZero();
        for (int i = 0; i < 3; ++i) {
            matrix[TSymmetricMatrix::IndexOf(i, i)] = 4.0;
        }
        matrix[TSymmetricMatrix::IndexOf(1, 1)] = value;
        const int result = InvertPackedSymmetric(matrix);
        if (succeeded(result == kInversionDone)) {
            // All six packed entries are looked at, the three off the diagonal too, since a bad
            // pivot may spoil entries other than its own.
            for (int k = 0; k < TSymmetricMatrix::PackedSize(3); ++k) {
                EXPECT_TRUE(std::isfinite(matrix[k])) << k;
            }
        }
    }
}

// The ordinary arguments are 0, 0, -1, 1, 0, 0, and each row puts `value` in another one of the
// six places. With five values that makes thirty calls, each with one bad argument, so a failure
// points at one place and one value.
void circleLine() {
    for (const double value : kHostile) {
        SCOPED_TRACE(value);
        const double inputs[6][6] = {{value, 0, -1, 1, 0, 0}, {0, value, -1, 1, 0, 0},
                                     {0, 0, value, 1, 0, 0},  {0, 0, -1, value, 0, 0},
                                     {0, 0, -1, 1, value, 0}, {0, 0, -1, 1, 0, value}};
        for (const auto& in : inputs) {
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            const int n =
                IntersectCircleLine(in[0], in[1], in[2], in[3], in[4], in[5], x1, y1, x2, y2);
            // The count is checked for a refused call as well, because a caller uses it to decide
            // how many points to read.
            EXPECT_GE(n, 0);
            EXPECT_LE(n, 2);
            // All four coordinates are checked even when one point is reported. The second pair
            // starts at 0, so it stays finite as long as the call does not leave a bad number in
            // it.
            EXPECT_FINITE_ON_SUCCESS(n > 0, x1, y1, x2, y2);
        }
    }
}

// The equations start from x^2 - 3x + 2 = 0, with roots 1 and 2, and replace one coefficient at a
// time. Two more have a leading coefficient of 0 and so are linear, and the last has `value` in
// all three places. With b = kLargestDouble the square b*b in the discriminant overflows to
// infinity, although each coefficient is finite.
void quadraticRoots() {
    for (const double value : kHostile) {
        SCOPED_TRACE(value);
        const double equations[][3] = {{value, -3.0, 2.0}, {1.0, value, 2.0},
                                       {1.0, -3.0, value}, {0.0, value, 1.0},
                                       {0.0, 2.0, value},  {value, value, value}};
        for (const auto& e : equations) {
            double root1 = 0.0, root2 = 0.0;
            const int count = SolveQuadratic(e[0], e[1], e[2], root1, root2);
            EXPECT_GE(count, 0);
            EXPECT_LE(count, 2);
            EXPECT_FINITE_ON_SUCCESS(count > 0, root1, root2);
        }
    }
}

// ---- segments ----

void arcSetUps() {
    for (const double value : kHostile) {
        SCOPED_TRACE(value);
        const C2DPoint start(0.0, 0.0);
        const C2DPoint bad(value, 10.0);
        // The bad point stands for the centre. For the two largest doubles it is finite, but a
        // squared distance from it overflows, so a test of the inputs with isfinite alone would
        // not keep the radius finite.
        CCurveArc byCentre(start, bad, C2DPoint(20.0, 0.0), true);
        double distance = 0.0, offset = 0.0;
        // The order matters: the arc is asked for a station only once it calls itself valid. If it
        // does not, `ok` is false and the zeros in `distance` and `offset` are not looked at.
        bool ok = byCentre.isValid() && byCentre.getStationOffset(5.0, 5.0, distance, offset);
        EXPECT_FINITE_ON_SUCCESS(ok, distance, offset);

        CCurveArc byThree;
        ok = byThree.setByThreePoints(start, C2DPoint(20.0, 0.0), bad);
        // The macro evaluates its further arguments inside its `if`, so the radius and the length
        // are read only from an arc whose set-up succeeded.
        EXPECT_FINITE_ON_SUCCESS(ok, byThree.getRadius(), byThree.getTotalLength());

        // A repeated point: start and end the same.
        CCurveArc repeated(start, C2DPoint(0.0, 10.0), start, true);
        ok = repeated.isValid() && repeated.getStationOffset(value, 1.0, distance, offset);
        EXPECT_FINITE_ON_SUCCESS(ok, distance, offset);

        CCurveArc good(start, C2DPoint(0.0, 10.0), C2DPoint(20.0, 0.0), true);
        // An ASSERT leaves this function at once, so the remaining values are skipped when the
        // ordinary arc itself cannot be built. Going on would say nothing, since each refusal
        // below would then be explained by the arc and not by `value`.
        ASSERT_TRUE(good.isValid());
        // The arc answers an ordinary point, so that a refusal below comes from the value.
        ASSERT_TRUE(succeeded(good.getStationOffset(1.0, 1.0, distance, offset)));
        ok = good.getStationOffset(value, 1.0, distance, offset);
        EXPECT_FINITE_ON_SUCCESS(ok, distance, offset);
        ok = good.getStationOffset(1.0, value, distance, offset);
        EXPECT_FINITE_ON_SUCCESS(ok, distance, offset);
    }
}

// The definition 50, 0, 200 has its length, first radius and second radius replaced in turn. The
// zero first radius belongs to the ordinary definition, which the assertion on `good` requires to
// be accepted, so zero in that place is no hostile value here.
void spiralSetUps() {
    for (const double value : kHostile) {
        SCOPED_TRACE(value);
        for (int which = 0; which < 3; ++which) {
            // A new spiral for each replaced value. One reused across the passes could still hold
            // the definition accepted before and answer for that one.
            CCurveSpiral spiral;
            double length = 50.0, r1 = 0.0, r2 = 200.0;
            (which == 0 ? length : which == 1 ? r1 : r2) = value;
            // `getCurveGeom` gives access to the geometry inside the spiral, so the definition
            // made here is what `isValid` and the queries below speak about.
            const bool defined = spiral.getCurveGeom().setDefinition(length, r1, r2, true);
            double distance = 0.0, offset = 0.0;
            const bool ok =
                defined && spiral.isValid() && spiral.getStationOffset(10.0, 1.0, distance, offset);
            EXPECT_FINITE_ON_SUCCESS(ok, distance, offset);
            // The length is checked apart from the station query. A spiral may refuse the point
            // (10, 1) and still be defined, and its length must then be finite too.
            if (defined && spiral.isValid()) {
                EXPECT_TRUE(std::isfinite(spiral.getTotalLength())) << which;
            }
        }
        CCurveSpiral good;
        ASSERT_TRUE(good.getCurveGeom().setDefinition(50.0, 0.0, 200.0, true));
        double distance = 0.0, offset = 0.0;
        bool ok = good.getStationOffset(value, 1.0, distance, offset);
        EXPECT_FINITE_ON_SUCCESS(ok, distance, offset);
        ok = good.getStationOffset(10.0, value, distance, offset);
        EXPECT_FINITE_ON_SUCCESS(ok, distance, offset);
    }
}

// The five figures are an ordinary line, a line that starts at a hostile place, a line of no
// length, an arc and a spiral. Each is met with each, in both orders and with itself, which makes
// 25 pairs per value. The pairs on the diagonal are the coincident case, where two figures share
// all their points and no single crossing stands out.
void segmentIntersections() {
    for (const double value : kHostile) {
        SCOPED_TRACE(value);
        CCurveSegment line;
        line.setPlacementDeg(-10.0, 5.0, 0.0);
        line.getCurveGeom().setLength(20.0);
        CCurveSegment bad;
        bad.setPlacementDeg(5.0, value, 90.0);
        bad.getCurveGeom().setLength(20.0);
        // Its start (0, 5) lies on `line`, which begins at (-10, 5) and is 20 long. This pair
        // therefore asks for the crossing with a figure that is a mere point on the other.
        CCurveSegment zero;
        zero.setPlacementDeg(0.0, 5.0, 90.0);
        zero.getCurveGeom().setLength(0.0);
        CCurveArc arc(C2DPoint(0.0, 0.0), C2DPoint(0.0, 10.0), C2DPoint(20.0, 0.0), true);
        CCurveSpiral spiral;
        static_cast<void>(spiral.getCurveGeom().setDefinition(50.0, 0.0, 200.0, true));
        const CGenericSegment* const figures[] = {&line, &bad, &zero, &arc, &spiral};
        for (const CGenericSegment* a : figures) {
            for (const CGenericSegment* b : figures) {
                // A fresh vector for each pair, so the points looked at belong to this pair only.
                // A success may leave it empty, and the loop then has nothing to check.
                std::vector<C2DPoint> hits;
                const bool ok = IntersectSegments(*a, *b, hits);
                if (succeeded(ok)) {
                    for (const C2DPoint& hit : hits) {
                        EXPECT_TRUE(allFinite({hit.x, hit.y}));
                    }
                }
            }
        }
    }
}

// An IP curve set up from values a host may hold: points and curve values that are not finite,
// repeated points, zero lengths.
void ipCurves() {
    for (const double value : kHostile) {
        SCOPED_TRACE(value);
        for (int field = 0; field < 8; ++field) {
            SCOPED_TRACE(testing::Message() << "field " << field);
            // The eight inputs in the order in which the calls take them: v[0] to v[4] go to
            // `setIp`, v[5] and v[6] are the back tangent's point, and v[7] is the ahead azimuth
            // in degrees. `field` in the trace is an index into this array, so a failure names the
            // argument that was replaced.
            double v[8] = {100.0, 0.0, 30.0, 200.0, 30.0, 0.0, 0.0, 60.0};
            v[field] = value;
            CCurveIp curve;
            // The answers of the setters are dropped on purpose. A host may go on after a refusal,
            // so the curve is queried in whatever state the refused call left it, and the queries
            // must still return.
            static_cast<void>(curve.setIp(v[0], v[1], v[2], v[3], v[4]));
            static_cast<void>(curve.setBackTangent(v[5], v[6], CPlaneAngle(0.0)));
            CPlaneAngle ahead;
            ahead.setDegrees(v[7]);
            static_cast<void>(curve.setAheadAzimuth(ahead));
            double distance = 0.0, offset = 0.0;
            for (const C2DPoint& p : {C2DPoint(110.0, 20.0), C2DPoint(value, 20.0)}) {
                // `getProjection` hands back the offset first and the distance second, the other
                // way round from `getStationOffset` in the rows above. Both are doubles, so a swap
                // would compile without a word.
                const bool ok = curve.getProjection(p.x, p.y, offset, distance);
                EXPECT_FINITE_ON_SUCCESS(ok, offset, distance);
            }
            // An IP set at infinity leaves a straight tangent that runs there, and its points go
            // with it, as an alignment's start point does; only promptness is asked of those.
            const bool checked = field > 1 || !std::isinf(value);
            // `checked` is false only when `value` is infinite and stands in the IP's own
            // coordinates, fields 0 and 1. An infinite v[2] keeps it true, and so does a NaN IP.
            // When it is false the macro gets false, so the call is made but neither checked nor
            // counted.
            for (const double along : {10.0, value}) {
                double north = 0.0, east = 0.0;
                const bool ok = curve.isValid() && curve.getPointAt(along, north, east);
                EXPECT_FINITE_ON_SUCCESS(ok && checked, north, east);
            }
        }
    }
    // The start point on the IP, and an ahead point on the IP.
    CCurveIp onIp;
    // Both neighbours coincide with the IP, so the differences from which a direction would be
    // taken are zero on either side. No success is required; an answer, if there is one, must be
    // finite.
    static_cast<void>(onIp.setIp(100.0, 0.0, 30.0, 200.0, 30.0));
    static_cast<void>(onIp.setBackTangent(100.0, 0.0, CPlaneAngle(0.0)));
    static_cast<void>(onIp.setAheadPoint(100.0, 0.0));
    double offset = 0.0, distance = 0.0;
    const bool ok = onIp.getProjection(105.0, 5.0, offset, distance);
    EXPECT_FINITE_ON_SUCCESS(ok, offset, distance);
}

// ---- cogo ----

void figureIntersections() {
    // Each pair gives two figures, each a point, a value and a flag that says whether it is a
    // line. Besides the bad points and values there are three degenerate pairs: the same figure
    // twice, once as lines and once as non-lines, and a non-line whose value is 0.
    for (const double value : kHostile) {
        SCOPED_TRACE(value);
        const TCoord3 origin(0.0, 0.0, 0.0);
        const TCoord3 bad(value, 0.0, 0.0);
        const TCoord3 side(5.0, 5.0, 0.0);
        // A hostile height rides along on a line whose plan is sound: its crossing succeeds.
        const TCoord3 high(0.0, 0.0, value);
        const double tol = kFigureIntersectionTolerance;
        struct Pair {
            TCoord3 p1;
            double v1;
            bool line1;
            TCoord3 p2;
            double v2;
            bool line2;
        };
        const Pair pairs[] = {
            {bad, 0.5, true, side, 1.0, true},          {origin, value, true, side, 1.0, true},
            {origin, value, false, side, 10.0, false},  {bad, 10.0, false, side, 1.0, true},
            {origin, 10.0, false, origin, 10.0, false}, {origin, 0.0, false, side, 1.0, true},
            {origin, 1.0, true, origin, 1.0, true},     {high, 0.5, true, side, 1.0, true}};
        for (const Pair& p : pairs) {
            for (const bool verify : {false, true}) {
                TCoord3 out1, out2;
                // Set afresh for each call, since it decides whether `out2` is read. The second
                // point is checked only where the call reports success and says that there are
                // two.
                bool two = false;
                const bool ok = calcSegmentIntersection(out1, out2, two, p.p1, p.v1, p.line1, p.p2,
                                                        p.v2, p.line2, verify, tol);
                // Only the plan coordinates are checked. The pair built on `high` has `value` as a
                // height, and nothing is asked here of the height of its crossing.
                EXPECT_FINITE_ON_SUCCESS(ok, out1.x, out1.y);
                EXPECT_FINITE_ON_SUCCESS(ok && two, out2.x, out2.y);
            }
        }
    }
}

// The same five calls are made on the plane, with the start at the origin, and on geographic
// coordinates, where the point lies 0.001 from the start in each coordinate. Each call spoils one
// input, and the last uses one point as both start and point, so the distance from which a
// direction could be taken is zero.
void stationOffsets() {
    for (const double value : kHostile) {
        SCOPED_TRACE(value);
        CPlaneAngle direction(30.0);
        CPlaneAngle badDirection;
        // For four of the values this gives an invalid angle. The most negative double is taken as
        // a number and wrapped, as the first row requires, so in that pass the direction is valid
        // and the call may succeed.
        badDirection.setRadians(value);
        for (const bool geographic : {false, true}) {
            const TCoord3 start = geographic ? TCoord3(48.0, 11.0, 0.0) : TCoord3(0.0, 0.0, 0.0);
            const TCoord3 point =
                geographic ? TCoord3(48.001, 11.001, 0.0) : TCoord3(5.0, 5.0, 0.0);
            const TCoord3 bad(value, point.y, 0.0);
            const TCoord3 badHeight(point.x, point.y, value);
            // The pointers refer to the locals declared just above, which live until the end of
            // this pass. They let a row of `calls` swap one input without copying the others.
            struct Call {
                const TCoord3* point;
                const TCoord3* start;
                const CPlaneAngle* direction;
            };
            const Call calls[] = {{&bad, &start, &direction},
                                  {&point, &bad, &direction},
                                  {&point, &start, &badDirection},
                                  {&badHeight, &start, &direction},
                                  {&point, &point, &direction}};
            for (const Call& call : calls) {
                StationOffsetResult result;
                const bool ok = computeStationOffset(result, *call.point, *call.start,
                                                     *call.direction, geographic);
                EXPECT_FINITE_ON_SUCCESS(ok, result.offset, result.chainage, result.direction,
                                         result.footPoint.x, result.footPoint.y);
            }
        }
    }
}

// The four good points lie exactly on z = 0.1x + 0.2y: (10, 10) gives 1 + 2 = 3. The other fixed
// sets are short of a plane: none, one point, one point four times, and two different points with
// one repeated, which span no more than a line.
void bestFitPlanes() {
    const std::vector<TCartesianVector3> good = {
        {0.0, 0.0, 0.0}, {10.0, 0.0, 1.0}, {0.0, 10.0, 2.0}, {10.0, 10.0, 3.0}};
    std::vector<std::vector<TCartesianVector3>> sets = {
        good, {}, {good[0]}, {good[0], good[0], good[0], good[0]}, {good[0], good[1], good[1]}};
    for (const double value : kHostile) {
        for (int k = 0; k < 3; ++k) {
            // The third point has x, y and z replaced in turn. That adds 15 sets to the five fixed
            // ones, and each of the 20 is fitted four times, for both given azimuths with and
            // without the automatic one.
            std::vector<TCartesianVector3> points = good;
            (k == 0 ? points[2].x : k == 1 ? points[2].y : points[2].z) = value;
            sets.push_back(points);
        }
    }
    for (const std::vector<TCartesianVector3>& points : sets) {
        // A NaN azimuth with `automatic` false is the one combination in which the azimuth handed
        // back is not checked, as it is the caller's own. With `automatic` true the azimuth must
        // be finite whatever was given.
        for (const double givenAzimuth : {0.0, kNaN}) {
            for (const bool automatic : {false, true}) {
                TCartesianVector3 centroid, normal;
                double azimuth = 0.0, along = 0.0, across = 0.0;
                const bool ok = BestFitPlane(points, centroid, azimuth, along, across, normal,
                                             givenAzimuth, automatic);
                // A vertical plane may answer with infinite slopes; the rest must be finite.
                EXPECT_FINITE_ON_SUCCESS(ok && (automatic || givenAzimuth == givenAzimuth),
                                         azimuth);
                EXPECT_FINITE_ON_SUCCESS(ok, centroid.x, centroid.y, centroid.z, normal.x, normal.y,
                                         normal.z);
            }
        }
    }
}

// ---- alignments ----

void horizontalWithRepeatedAndNaNPoints() {
    for (const double value : kHostile) {
        SCOPED_TRACE(value);
        const C2DPoint corners[] = {
            {0.0, 0.0}, {0.0, 0.0}, {50.0, 10.0}, {value, 20.0}, {100.0, 30.0}};
        CAlntH alignment;
        alignment.setStartPoint(0.0, 0.0);
        // Four straights join the five corners. The first runs from a point to itself, the second
        // is ordinary, and the last two touch the hostile corner, one ending and one starting
        // there. Each is appended even where `setFromTwoPoints` refused it, so the alignment is
        // queried with whatever the element then holds.
        for (std::size_t i = 0; i + 1 < std::size(corners); ++i) {
            CAlntHeSegment straight;
            static_cast<void>(straight.setFromTwoPoints(corners[i], corners[i + 1]));
            static_cast<void>(alignment.appendElement(straight));
        }
        CAlntH badStart;
        badStart.setStartPoint(value, 0.0);
        static_cast<void>(badStart.appendElement(test::straight(50.0)));
        CAlntH zeroLength;
        static_cast<void>(zeroLength.appendElement(test::straight(0.0)));
        const CAlntH empty;
        // The loop below puts the same queries to all four alignments. `empty` has no element and
        // not even a start point set, which is what a host has before it has filled in anything.
        const CAlntH* const alignments[] = {&alignment, &badStart, &zeroLength, &empty};
        for (const CAlntH* a : alignments) {
            double length = 0.0;
            const bool hasLength = a->computeLength(length);
            EXPECT_FINITE_ON_SUCCESS(hasLength, length);
            for (const C2DPoint& p :
                 {C2DPoint(10.0, 5.0), C2DPoint(value, 5.0), C2DPoint(5.0, value)}) {
                double chainage = 0.0, offset = 0.0;
                std::uint32_t index = 0;
                bool atJoin = false;
                const bool ok = a->FindChainageOffset(p.x, p.y, chainage, offset, &index, &atJoin);
                EXPECT_FINITE_ON_SUCCESS(ok, chainage, offset);
                if (ok) {
                    // An index handed back with a success must name an element. For the empty
                    // alignment the count is 0, so no index can satisfy this and a success there
                    // fails the row.
                    EXPECT_LT(index, a->getNumberOfElements());
                }
            }
            for (const double chainage : {10.0, value, 0.0, -5.0}) {
                double north = 0.0, east = 0.0;
                // Set anew for each chainage, because the call takes a pointer to it and may write
                // through it. The second call passes null instead, so a position is asked for both
                // with a useless hint and with none.
                std::uint32_t hint = 1000u; // out of range
                // The alignment does not check its start point: one set infinite carries into every
                // point, and only promptness and a clean run are asked of it here.
                const bool checked = a != &badStart || !std::isinf(value);
                bool ok = a->getPointAtChainage(chainage, north, east, &hint);
                EXPECT_FINITE_ON_SUCCESS(ok && checked, north, east);
                ok = a->getPointAtChainage(chainage, north, east, nullptr);
                EXPECT_FINITE_ON_SUCCESS(ok && checked, north, east);
            }
            // One past the last element must give null. For the empty alignment this asks for
            // element 0.
            EXPECT_EQ(a->getElement(a->getNumberOfElements()), nullptr);
        }
    }
}

// The good profile climbs from 100 to 104 over 200 m, which is 2 %, and height 102 at chainage 100
// follows from it. The curve of 80 m at chainage 200 takes half its length on either side and
// starts at 160, so it does not touch that value. Each altered profile is then queried on PVIs,
// between them, before the first, after the last and at non-finite chainages.
void verticalHeights() {
    using Pvi = std::array<double, 3>; // chainage, height, curve length
    const std::vector<Pvi> good = {
        {0.0, 100.0, 0.0}, {200.0, 104.0, 80.0}, {500.0, 101.0, 40.0}, {800.0, 100.0, 0.0}};
    // The profile of good PVIs answers on its first grade of 2 %, so that what a profile below
    // refuses it refuses for the value it was given.
    const CAlntV goodProfile = profileOf(good);
    ASSERT_EQ(goodProfile.getNumberOfElements(), good.size());
    double height = 0.0;
    ASSERT_TRUE(succeeded(goodProfile.getHeightAtChainage(100.0, height)));
    EXPECT_DOUBLE_EQ(height, 102.0);

    // A repeated PVI, no PVI, and one value of a PVI replaced: each field of an inner one with a
    // curve, and the start height.
    std::vector<std::vector<Pvi>> profiles = {good, {}};
    profiles.push_back(good);
    // The copy goes in directly behind the PVI it repeats, with no curve of its own. The two share
    // chainage 200, so a grade taken between them would divide a rise of 0 by a length of 0.
    profiles.back().insert(profiles.back().begin() + 2, Pvi{200.0, 104.0, 0.0});
    for (const double value : kHostile) {
        // Fields 0 to 2 replace the chainage, height and curve length of the PVI at 500, and field
        // 3 the height of the first PVI. With the three profiles already in the list, the index in
        // the trace is 3 + 4 * value + field. Profile 12, for instance, is 3 + 4 * 2 + 1, the
        // third hostile value, -infinity, as the height of the PVI at 500.
        for (std::size_t field = 0; field < 4; ++field) {
            std::vector<Pvi> pvis = good;
            (field < 3 ? pvis[2][field] : pvis[0][1]) = value;
            profiles.push_back(pvis);
        }
    }
    for (std::size_t i = 0; i < profiles.size(); ++i) {
        const CAlntV profile = profileOf(profiles[i]);
        for (const double chainage :
             {100.0, 200.0, 350.0, 500.0, 650.0, -1.0, 900.0, kNaN, kInf, -kInf, kLargestDouble}) {
            SCOPED_TRACE(testing::Message() << "profile " << i << ", chainage " << chainage);
            // The two queries are the strict one and the extrapolating one. Before 0 and beyond
            // 800 they may differ in whether they answer, and neither is required to; what either
            // reports as a success must be finite.
            bool ok = profile.getHeightAtChainage(chainage, height);
            EXPECT_FINITE_ON_SUCCESS(ok, height);
            ok = profile.getHeightAtChainageExtrapolated(chainage, height);
            EXPECT_FINITE_ON_SUCCESS(ok, height);
        }
    }
}

// ---- areas ----

// A closed parcel of straights through `corners`, back to the first.
CAlntH parcel(const std::vector<C2DPoint>& corners) {
    CAlntH alignment;
    // `front` needs at least one corner, so an empty list must not be passed. The perimeter row
    // asks about an alignment without elements through a plain `CAlntH` instead.
    alignment.setStartPoint(corners.front().x, corners.front().y);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        CAlntHeSegment straight;
        // The remainder leads the last corner back to the first, so n corners give n straights.
        // With a single corner (0 + 1) % 1 is 0, and the parcel is one straight of no length from
        // the corner to itself.
        static_cast<void>(straight.setFromTwoPoints(corners[i], corners[(i + 1) % corners.size()]));
        static_cast<void>(alignment.appendElement(straight));
    }
    alignment.setClosed(true);
    return alignment;
}

// The shapes are a hostile corner, a rectangle of 40 by 30 whose first corner is repeated, one
// point three times, and three corners on one line, which enclose nothing. The area is asked in
// two ways, from the alignment directly and through a boundary made from it, because a host may
// use either.
void areasOfHostileParcels() {
    for (const double value : kHostile) {
        SCOPED_TRACE(value);
        const std::vector<std::vector<C2DPoint>> shapes = {
            {{0.0, 0.0}, {0.0, 40.0}, {value, 40.0}, {30.0, 0.0}},
            {{0.0, 0.0}, {0.0, 0.0}, {0.0, 40.0}, {30.0, 40.0}, {30.0, 0.0}},
            {{0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}},
            {{0.0, 0.0}, {0.0, 40.0}, {0.0, 80.0}}};
        for (const std::vector<C2DPoint>& corners : shapes) {
            const CAlntH alignment = parcel(corners);
            double area = 0.0;
            const bool ok = computeArea(alignment, area);
            EXPECT_FINITE_ON_SUCCESS(ok, area);
            TBoundary boundary;
            // A boundary is measured only where the conversion accepted the parcel. A refused
            // conversion is a fair answer to a hostile corner and ends this path for the shape.
            if (BoundaryFromPolyline(alignment, boundary)) {
                double determined = 0.0;
                const int code = determineArea(boundary, determined);
                EXPECT_FINITE_ON_SUCCESS(code == kAreaCodeSuccess, determined);
            }
        }
    }
}

// The parcel is 40 by 30, an area of 1200, so a target of 500 can be cut off and the ordinary pair
// is able to succeed. Each hostile value is then tried as azimuth, as target and as both.
void divisionWithHostileTargets() {
    TBoundary boundary;
    ASSERT_TRUE(BoundaryFromPolyline(parcel({{0.0, 0.0}, {0.0, 40.0}, {30.0, 40.0}, {30.0, 0.0}}),
                                     boundary));
    for (const double value : kHostile) {
        SCOPED_TRACE(value);
        const double good = 0.3;
        const double target = 500.0;
        const double* const azimuths[] = {&good, &value};
        const double* const targets[] = {&target, &value};
        for (const double* azimuth : azimuths) {
            for (const double* targetArea : targets) {
                TBoundary part, rest;
                TCoord3 cutStart, cutEnd;
                const int code = divideAreaByParallelLine(azimuth, targetArea, true, boundary, part,
                                                          rest, &cutStart, &cutEnd);
                // The addresses are compared, not the numbers. NaN is not equal to itself, so a
                // comparison by value would miss the very pass in which `value` is NaN. A hostile
                // azimuth or target must be refused, the most negative double as an azimuth
                // included.
                if (azimuth == &value || targetArea == &value) {
                    EXPECT_NE(code, kCutSuccess);
                }
                if (succeeded(code == kCutSuccess)) {
                    double area = 0.0;
                    // The part cut off must itself be a boundary that can be measured. An ASSERT
                    // is used because `area` would mean nothing after a failure.
                    ASSERT_EQ(determineArea(part, area), kAreaCodeSuccess);
                    EXPECT_TRUE(allFinite({area, cutStart.x, cutStart.y, cutEnd.x, cutEnd.y}));
                }
            }
        }
    }
}

// The first set lies on the circle of radius 10 about the origin and is the one with a plain
// answer. The others are no points, one point four times, the circle with a hostile point among or
// after its points, and three points on a line, which no circle of finite radius passes through.
void bestFitCircles() {
    for (const double value : kHostile) {
        SCOPED_TRACE(value);
        const std::list<std::list<C2DPoint>> sets = {
            {{0.0, 10.0}, {10.0, 0.0}, {0.0, -10.0}, {-10.0, 0.0}},
            {},
            {{0.0, 10.0}, {0.0, 10.0}, {0.0, 10.0}, {0.0, 10.0}},
            {{0.0, 10.0}, {10.0, 0.0}, {value, 0.0}, {0.0, -10.0}},
            {{0.0, 10.0}, {10.0, 0.0}, {0.0, -10.0}, {-10.0, 0.0}, {value, value}},
            {{0.0, 0.0}, {1.0, 1.0}, {2.0, 2.0}}};
        for (const std::list<C2DPoint>& points : sets) {
            TBestFitCircle circle(points);
            // Without its tolerances `fit` refuses every set, whatever its points.
            circle.setParameters({1e-9, 1e-9, 1e-9});
            std::vector<double> parameters;
            const int status = TNonlinearModel::fit(parameters, circle);
            if (succeeded(status == TNonlinearModel::kSuccess)) {
                // The size is settled before the three parameters are read, since an index beyond
                // the end of the vector is undefined behaviour.
                ASSERT_EQ(parameters.size(), 3u);
                EXPECT_TRUE(allFinite({parameters[0], parameters[1], parameters[2]}));
            }
        }
    }
}

// Unlike the area row, this one has a hostile first corner, which is also the alignment's start
// point, and a parcel of one corner at grid coordinates, whose whole outline has length 0.
void perimetersOfHostileParcels() {
    for (const double value : kHostile) {
        SCOPED_TRACE(value);
        const std::vector<std::vector<C2DPoint>> shapes = {
            {{0.0, 0.0}, {0.0, 40.0}, {value, 40.0}, {30.0, 0.0}},
            {{0.0, value}, {0.0, 40.0}, {30.0, 40.0}},
            {{0.0, 0.0}, {0.0, 0.0}, {0.0, 40.0}, {30.0, 40.0}, {30.0, 0.0}},
            {{0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}},
            {{5400000.0, 500000.0}}};
        for (const std::vector<C2DPoint>& corners : shapes) {
            double perimeter = 0.0;
            const bool ok = computePerimeter(parcel(corners), perimeter);
            EXPECT_FINITE_ON_SUCCESS(ok, perimeter);
        }
    }
    double perimeter = 0.0;
    // An alignment without elements must be refused and not answered with a perimeter of 0, so a
    // caller can tell it from an outline whose length really is 0.
    EXPECT_FALSE(computePerimeter(CAlntH(), perimeter));
}

// A host's own point container for a polygon.
struct PolygonPoints : CPointSequence {
    explicit PolygonPoints(std::vector<C2DPoint> p) : points(std::move(p)) {}
    int getNumberOfPoints() const override { return static_cast<int>(points.size()); }
    // The index is used as it comes, without a range check, so the polygon has to stay within 0
    // and `getNumberOfPoints` - 1. For the chain without points no call is allowed at all. A call
    // outside that range would read past the vector, which the sanitizer is there to report.
    void getPoint(int i, C2DPoint& out) const override {
        out = points[static_cast<std::size_t>(i)];
    }
    std::vector<C2DPoint> points;
};

// The first chain is a right triangle with legs of 40 and 30, an area of 600. The target 600
// therefore asks for the whole of it, 0 for none and -600 for as much on the other side. The
// remaining chains have a hostile corner, three equal points, no point and a single one.
void polygonAreaCuts() {
    for (const double value : kHostile) {
        SCOPED_TRACE(value);
        const PolygonPoints chains[] = {PolygonPoints({{0.0, 0.0}, {0.0, 40.0}, {30.0, 40.0}}),
                                        PolygonPoints({{0.0, 0.0}, {value, 40.0}, {30.0, 40.0}}),
                                        PolygonPoints({{0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}}),
                                        PolygonPoints({}), PolygonPoints({{5400000.0, 500000.0}})};
        CPlaneAngle badAngle;
        badAngle.setDegrees(value);
        const CPlaneAngle east(90.0);
        const CPlaneAngle north(0.0);
        for (const PolygonPoints& chain : chains) {
            // The polygon is given the address of the chain. The chains are declared outside this
            // loop and so outlive each polygon built on them.
            const C2DPolygon polygon(&chain);
            for (const double target : {600.0, value, 0.0, -600.0}) {
                // Both entries must have the same type for the braced list, hence the cast of the
                // address of the non-const `badAngle`. Each cut takes the side once as an ordinary
                // direction and once as the hostile one.
                for (const CPlaneAngle* side :
                     {&east, static_cast<const CPlaneAngle*>(&badAngle)}) {
                    C2DPoint first, last;
                    bool ok = getAreaCutParallelToChord(polygon, *side, east, target, first, last);
                    EXPECT_FINITE_ON_SUCCESS(ok, first.x, first.y, last.x, last.y);
                    ok = getAreaCutByDirection(polygon, east, *side, north, target, first, last);
                    EXPECT_FINITE_ON_SUCCESS(ok, first.x, first.y, last.x, last.y);
                    ok = getSplitLineForArea(polygon, C2DPoint(0.0, 0.0), C2DPoint(0.0, 40.0),
                                             *side, east, target, first, last);
                    EXPECT_FINITE_ON_SUCCESS(ok, first.x, first.y, last.x, last.y);
                }
            }
            // These queries offer nothing here to check a success by, so their answers are
            // dropped. They still run for each chain, the empty one included, so that a bad read
            // or a hang would show.
            static_cast<void>(getAbsArea(polygon));
            static_cast<void>(getPerimeter(polygon));
            int most = 0, least = 0;
            static_cast<void>(extremePoints(polygon, badAngle, most, least));
            static_cast<void>(getPartArea(polygon, C2DPoint(value, 0.0), east));
        }
    }
}

// Control pairs and points a host may hand to the similarity fit: none, repeated, non-finite.
void helmertPointLists() {
    // The three pairs fit a similarity exactly. The source step (100, 0) becomes (99, 14) and (0,
    // 100) becomes (-14, 99), the same vector turned by a right angle. Its length is the root of
    // 9997, so the scale is about 0.99985.
    const std::vector<TPointPair> good = {{{0.0, 0.0}, {5400000.0, 500000.0}},
                                          {{100.0, 0.0}, {5400099.0, 500014.0}},
                                          {{0.0, 100.0}, {5399986.0, 500099.0}}};
    for (const double value : kHostile) {
        SCOPED_TRACE(value);
        std::vector<std::vector<TPointPair>> sets = {{},   {good[0]}, {good[0], good[0], good[0]},
                                                     good, good,      good};
        // The two lines below rely on the order of `sets`: entries 3, 4 and 5 are copies of the
        // good pairs, of which the fourth index gets a hostile source and the fifth a hostile
        // target. Adding a set in front would spoil a different one, or index into a shorter list.
        sets[4][1].source.x = value;
        sets[5][2].target.y = value;
        const std::vector<TCoord3> points = {TCoord3(10.0, 20.0, 5.0), TCoord3(value, 0.0, 1.0),
                                             TCoord3(0.0, 0.0, value), TCoord3()};
        for (const std::vector<TPointPair>& pairs : sets) {
            for (const bool fixedScale : {false, true}) {
                C2DPoint centroid, translation;
                double scale = 0.0, rotation = 0.0;
                std::vector<TCoord3> out;
                const int code = ComputeHelmertPointList(pairs, fixedScale, points, centroid,
                                                         translation, scale, rotation, out);
                if (!succeeded(code == kListTransformed)) {
                    continue;
                }
                EXPECT_TRUE(allFinite(
                    {centroid.x, centroid.y, translation.x, translation.y, scale, rotation}));
                // One image per point, in the same order, so out[1] below is the image of the
                // point whose x is hostile. The size is asserted first because the next checks
                // index the vector.
                ASSERT_EQ(out.size(), points.size());
                // An image has a plan position only where its point has a finite one.
                EXPECT_FINITE_ON_SUCCESS(out[0].isHorzValid(), out[0].x, out[0].y);
                EXPECT_FINITE_ON_SUCCESS(out[1].isHorzValid(), out[1].x, out[1].y);
            }
        }
    }
}

// ---- stationing ----

// A straight and an arc from (100, 200), and a profile with one crest curve over it.
struct SampledRoad {
    CAlntH plan;
    CAlntV profile;

    // The profile rises 3 over the first 50, a grade of 6 %, and falls 2 over the next 50, a grade
    // of -4 %. The curve of 30 lies around chainage 50, before the straight of 60 ends. The
    // profile runs to chainage 100, so it reaches past the straight and over the arc.
    SampledRoad() {
        plan.setStartPoint(100.0, 200.0);
        static_cast<void>(plan.appendElement(test::straight(60.0)));
        static_cast<void>(plan.appendElement(test::arc(40.0, 80.0)));
        profile = profileOf({{0.0, 50.0, 0.0}, {50.0, 53.0, 30.0}, {100.0, 51.0, 0.0}});
    }
};

// `made`: the sampler or reader answered true, so what it holds must be finite. The queries run
// either way.
void expectFiniteSamples(const CAlignment2DPolyLine& polyline, bool made) {
    double first = 0.0, last = 0.0;
    // `getRange` stands first so that it is also asked of a polyline whose making failed. `made`
    // then decides whether the range is checked and counted, so an unsuccessful maker may leave
    // numbers behind without failing the row.
    if (polyline.getRange(first, last) && succeeded(made)) {
        EXPECT_TRUE(allFinite({first, last}));
        C2DPoint point;
        if (polyline.getPointAtStation(0.5 * (first + last), point)) {
            EXPECT_TRUE(allFinite({point.x, point.y}));
        }
    }
    for (const double station : kHostile) {
        C2DPoint point;
        const bool found = polyline.getPointAtStation(station, point);
        EXPECT_FINITE_ON_SUCCESS(found && made, point.x, point.y);
    }
    std::int32_t spanFirst = 0, spanLast = 0;
    for (const std::int32_t i : {-1, polyline.getNumberOfBoundaries(), 1 << 30}) {
        // The three indices are one before the first, one past the last and one far beyond. They
        // must be refused whether or not the polyline was made; for one without boundaries the
        // middle index is 0.
        EXPECT_FALSE(polyline.getBoundarySpan(i, spanFirst, spanLast)) << i;
    }
}

void samplersWithHostileTolerances() {
    const SampledRoad road;
    ASSERT_EQ(road.profile.getNumberOfElements(), 3u);
    // An ordinary tolerance samples the road, so that a refusal below comes from the value.
    CAlignment2DPolyLine ordinary;
    ASSERT_TRUE(ordinary.makeByChordTolerance(road.plan, 0.01));
    expectFiniteSamples(ordinary, true);
    // Besides the non-finite values there are zero, a negative one and 1e-300. The last is
    // positive and passes a plain test for greater than zero, but as a spacing it would ask for
    // about 6e301 points on the straight of 60 alone, far beyond what an integer can count.
    for (const double tolerance : {kNaN, kInf, -kInf, kLargestDouble, 0.0, -1.0, 1e-300}) {
        SCOPED_TRACE(tolerance);
        CAlignment2DPolyLine byChord;
        // The first parameter is a reference, and both arguments are evaluated before the body of
        // `expectFiniteSamples` starts. The body therefore sees the polyline as the maker left it,
        // whichever argument is evaluated first.
        expectFiniteSamples(byChord, byChord.makeByChordTolerance(road.plan, tolerance));
        CAlignment2DPolyLine offsetLine;
        // Here the chord tolerance is the ordinary 0.01 and `tolerance` goes into the last
        // argument of the longer overload. In the two makers after this one it is the spacing, so
        // one list of values serves three meanings.
        expectFiniteSamples(offsetLine,
                            offsetLine.makeByChordTolerance(road.plan, false, 0.01, tolerance));
        CAlignment2DPolyLine evenly;
        expectFiniteSamples(evenly, evenly.makeEvenlySpaced(road.plan, tolerance));
        CAlignment2DPolyLine evenlyInElement;
        expectFiniteSamples(evenlyInElement,
                            evenlyInElement.makeEvenlySpaced(*road.plan.getElement(0), tolerance));
    }
}

void sampledPolylinesFromHostileBytes() {
    const SampledRoad road;
    CAlignment2DPolyLine source;
    ASSERT_TRUE(source.makeByChordTolerance(road.plan, 0.01));
    test::MemoryStream written;
    ASSERT_TRUE(source.putToStream(written));
    const std::vector<std::uint8_t> bytes = written.bytes;

    // The whole stream reads back, so that a refusal below comes from the damage.
    test::MemoryStream whole(bytes);
    CAlignment2DPolyLine copy;
    ASSERT_TRUE(copy.fromStream(whole));
    expectFiniteSamples(copy, true);
    std::vector<std::vector<std::uint8_t>> streams;
    // Prefixes of 0, 7, 14 and so on bytes, all shorter than the whole stream, so each lacks at
    // least its last byte. The step of 7 keeps the cuts from falling at the same place within
    // fields of 4 or 8 bytes.
    for (std::size_t length = 0; length < bytes.size(); length += 7) {
        streams.emplace_back(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
    }
    // A fixed seed, so each run builds the same streams and an index in a failure message can be
    // found again. All the random streams draw from this one generator in order: an added or
    // removed draw changes all that come after it.
    test::Random random(1207);
    for (int trial = 0; trial < 200; ++trial) {
        std::vector<std::uint8_t> damaged = bytes;
        const int hits = random.integer(1, 4);
        for (int h = 0; h < hits; ++h) {
            // The upper bound can itself be drawn, hence size - 1 here and 4 for the five
            // patterns. Two hits may fall on one byte, or write what was already there, so a
            // stream has at most `hits` changed bytes and now and then none.
            const auto at =
                static_cast<std::size_t>(random.integer(0, static_cast<int>(bytes.size()) - 1));
            const std::uint8_t patterns[] = {0xFF, 0x7F, 0x00, 0x80, 0xF0};
            damaged[at] = patterns[random.integer(0, 4)];
        }
        streams.push_back(damaged);
    }
    for (int trial = 0; trial < 50; ++trial) {
        // The length may be 0, which repeats the empty prefix above. The damaged copies keep most
        // of the structure and get deep into the reader; these streams try what it does with
        // lengths and counts that were never meant as such.
        std::vector<std::uint8_t> noise(static_cast<std::size_t>(random.integer(0, 400)));
        for (std::uint8_t& byte : noise) {
            byte = static_cast<std::uint8_t>(random.integer(0, 255));
        }
        streams.push_back(noise);
    }

    // The trace index tells the kind of stream. The prefixes come first, prefix s having 7 * s
    // bytes, then the 200 damaged copies, then the 50 of noise.
    for (std::size_t s = 0; s < streams.size(); ++s) {
        SCOPED_TRACE(s);
        test::MemoryStream stream(streams[s]);
        CAlignment2DPolyLine read;
        expectFiniteSamples(read, read.fromStream(stream));
        // Each reader gets a stream of its own over the same bytes, so all three start at the
        // first byte, however far the one before it read. The two list readers are asked only to
        // return.
        test::MemoryStream indexStream(streams[s]);
        std::vector<std::int32_t> indices;
        static_cast<void>(fromStream(indices, indexStream));
        test::MemoryStream valueStream(streams[s]);
        std::vector<StationAndValue> values;
        static_cast<void>(fromStream(values, valueStream));
    }
}

void slopeConversions() {
    const SampledRoad road;
    ASSERT_EQ(road.profile.getNumberOfElements(), 3u);
    // The slope excess measures straight elements only: a grade of 3 % over 100 m. At 60 m it is
    // 60 (sqrt(1 + 0.03^2) - 1), so that what is refused below is refused for the value.
    CAlntV graded;
    graded.setStartChainage(0.0);
    graded.setStartHeight(50.0);
    ASSERT_TRUE(graded.appendElement(CVerticalElement(50.0, 0.0, 100.0, 3.0)));
    double gradeExcess = 0.0;
    ASSERT_TRUE(succeeded(Math3DStn::Get3DAlongLength(&graded, 60.0, gradeExcess)));
    // The expected excess is 60 * (1.00044990 - 1), about 0.02699. It is checked to 1e-12 because
    // this value shows that the query works at all before the hostile chainages are put to it.
    EXPECT_NEAR(gradeExcess, 60.0 * (std::hypot(1.0, 0.03) - 1.0), 1e-12);
    for (const double value : kHostile) {
        SCOPED_TRACE(value);
        double excess = 0.0, stepRise = 0.0;
        bool outside = false, rising = false;
        const double horizontal = Math3DStn::Convert3DTo2DChainage(
            &road.plan, &road.profile, value, excess, stepRise, outside, rising);
        // A NaN chainage must come back as 0. For the other values nothing is claimed of the
        // result, as this call returns a plain number and no word on success.
        if (std::isnan(value)) {
            EXPECT_EQ(horizontal, 0.0);
        }
        static_cast<void>(
            Math3DStn::Convert2DTo3DChainage(value, true, &road.plan, &road.plan, &road.profile));
        static_cast<void>(
            Math3DStn::ConvertChainages(value, false, &road.plan, &road.plan, &road.profile));
        double alongExcess = 0.0;
        // The same profile that has just answered at 60 is asked at `value`, so a refusal can be
        // put down to the chainage alone.
        const bool ok = Math3DStn::Get3DAlongLength(&graded, value, alongExcess);
        EXPECT_FINITE_ON_SUCCESS(ok, alongExcess);
    }
}

// Walks of alignments a host may hold, at intervals it may send: stops said to exist are finite.
void chainageWalks() {
    for (const double value : kHostile) {
        SCOPED_TRACE(value);
        CAlntH badStart;
        badStart.setStartPoint(value, 500000.0);
        static_cast<void>(badStart.appendElement(test::straight(50.0)));
        // Two elements of no length come before the ordinary one, so three element ends share the
        // first chainage. A walk that steps from end to end must get past them and not stay there.
        CAlntH repeated;
        repeated.setStartPoint(5400000.0, 500000.0);
        static_cast<void>(repeated.appendElement(test::straight(0.0)));
        static_cast<void>(repeated.appendElement(test::straight(0.0)));
        static_cast<void>(repeated.appendElement(test::straight(30.0)));
        CAlntH zeroLength;
        static_cast<void>(zeroLength.appendElement(test::straight(0.0)));
        CAlntH empty;
        CAlntH good;
        good.setStartPoint(5400000.0, 500000.0);
        // The good plan starts at chainage 1000 and the profile below covers 1000 to 1100, so the
        // start at 1010 used further down lies inside both.
        good.setStartChainage(1000.0);
        static_cast<void>(good.appendElement(test::straight(60.0)));
        static_cast<void>(good.appendElement(test::arc(40.0, 80.0)));
        CAlntV profile =
            profileOf({{1000.0, 50.0, 0.0}, {1050.0, 53.0, 30.0}, {1100.0, 51.0, 0.0}});
        ASSERT_EQ(profile.getNumberOfElements(), 3u);
        CTypeOfChainage allKinds;
        // Kinds 0 to 8 are all asked for, so each walk may stop for any of these reasons and not
        // only at the interval.
        for (std::uint8_t kind = 0; kind <= 8; ++kind) {
            allKinds.AddType(kind);
        }
        // The null plan and the null profile in the next loop belong to what a host may pass; the
        // iterator has to cope with either one missing, or both.
        CAlntH* const plans[] = {&badStart, &repeated, &zeroLength, &empty, &good, nullptr};
        for (CAlntH* plan : plans) {
            for (CAlntV* vertical : {&profile, static_cast<CAlntV*>(nullptr)}) {
                for (const double interval : {10.0, value, 0.0}) {
                    for (const double from : {1010.0, value}) {
                        SCOPED_TRACE(testing::Message()
                                     << "plan " << (plan - plans[0]) << " interval " << interval
                                     << " from " << from);
                        // The alignment does not check its start point, so an infinite one
                        // carries into the walk; only promptness is asked of it.
                        const bool checked = plan != &badStart;
                        // A new iterator for each combination, told what to stop at and where to
                        // start before the first step. No state of one walk carries over into the
                        // next.
                        test::HostIterator iterator(plan, vertical, interval);
                        iterator.SetWantedTypes(allKinds);
                        iterator.SetChainage(from);
                        // The backward walk uses the same iterator, so it starts from where the
                        // forward one ended and not from `from`. The `break` below ends one
                        // direction only.
                        for (const bool forward : {true, false}) {
                            // The bound makes the walk end even where an interval of 0, or a
                            // hostile one, gives stops without end. It has to be here, since the
                            // walk itself might not stop.
                            for (int step = 0; step < 40; ++step) {
                                double chainage = 0.0;
                                CTypeOfChainage kinds;
                                if (!iterator.GetNextChainage(chainage, kinds, forward, true)) {
                                    break;
                                }
                                EXPECT_FINITE_ON_SUCCESS(checked, chainage);
                            }
                        }
                        // The nearest-chainage query fails only for its three guarded
                        // inputs; a stop it cannot find comes back NaN with true.
                        double chainage2D = 0.0, chainage3D = 0.0, excess = 0.0, rise = 0.0;
                        CTypeOfChainage kinds;
                        static_cast<void>(
                            iterator.GetNearestChainage(chainage2D, chainage3D, excess, rise, true,
                                                        false, interval, from, from, kinds, true));
                    }
                }
            }
        }
    }
}

// ---- road ----

// Every point of `section` is finite: offset, elevation and plan position.
void expectFiniteSection(const CRoadCrossSection& section) {
    // The walk starts at the leftmost point and follows the right-hand links until one is null. A
    // section without points gives null at once and passes, as there is nothing in it that could
    // be non-finite.
    for (const CRoadCrossSectPoint* p = section.getLeftPoint(); p != nullptr;
         p = p->getRightPoint()) {
        const C2DPoint plan = p->getPlanPosition();
        EXPECT_TRUE(allFinite({p->getOffset(), p->getElevation(), plan.x, plan.y}));
    }
}

// The queries of a road at chainages and offsets a host may send. All of them return; with
// `checked` whatever says success hands back finite numbers. A host's own template values and
// string heights pass into the sections unexamined, so a road built of non-finite ones is asked
// only to return.
void queryRoad(const CRoadBase& road, bool checked) {
    for (const double chainage :
         {50.0, 0.0, 200.0, -1.0, kNaN, kInf, -kInf, kLargestDouble, -kLargestDouble}) {
        SCOPED_TRACE(testing::Message() << "chainage " << chainage);
        std::vector<boost::shared_ptr<CRoadCrossSection>> sections;
        for (const bool extrapolate : {false, true}) {
            // The call stands before `checked`, so it is made for a road whose results are not
            // examined as well; turned round, the && would skip it. Sections found here are
            // checked but not counted: the counted successes of a road come from the heights, the
            // points and the samples below.
            if (road.getCrossSectionAt(chainage, sections, true, extrapolate) && checked) {
                for (const auto& section : sections) {
                    // A null entry ends this function only. The row that called it goes on with
                    // its next road, with the failure recorded.
                    ASSERT_NE(section, nullptr);
                    expectFiniteSection(*section);
                }
            }
        }
        for (const double offset : {-3.0, 0.0, 2.5, kNaN, kInf, -kInf, kLargestDouble}) {
            SCOPED_TRACE(testing::Message() << "offset " << offset);
            double north = 0.0, east = 0.0, elevation = 0.0;
            TOptional<double> slope;
            bool ok =
                road.getHeightAtChainageOffset(chainage, offset, elevation, true, &slope, false);
            EXPECT_FINITE_ON_SUCCESS(ok && checked, elevation);
            // A height may be answered without a slope, so the slope has a check of its own that
            // applies only where it is set.
            EXPECT_FINITE_ON_SUCCESS(ok && checked && slope.isSet(),
                                     slope.isSet() ? slope.get() : 0.0);
            ok = road.get3DPointAtChainageOffset(chainage, offset, north, east, elevation, true,
                                                 nullptr, true);
            EXPECT_FINITE_ON_SUCCESS(ok && checked, north, east, elevation);
        }
        // Only 0.5 is an ordinary interval. Dividing a section's width by 1e-300 would give a
        // count that no integer holds, and dividing by 0 or by NaN gives no count at all. The
        // tolerances pair each of them with one ordinary and two hostile values.
        for (const double interval : {0.5, 0.0, -1.0, kNaN, kInf, 1e-300}) {
            for (const double tolerance : {0.01, kNaN, -kInf}) {
                std::vector<CRoadSectionSample> samples;
                const int code = road.sampleCrossSectionAt(chainage, interval, tolerance, samples);
                // `checked` sits inside the argument, so samples of a road that is only asked to
                // return are neither examined nor counted as successes.
                if (succeeded(code == CRoadBase::kSampleDone && checked)) {
                    for (const CRoadSectionSample& s : samples) {
                        EXPECT_TRUE(allFinite({s.position.x, s.position.y, s.position.z, s.offset,
                                               s.relativeElevation}));
                    }
                }
            }
        }
    }
    std::vector<double> chainages;
    if (road.getCrossSectionChainages(chainages) && checked) {
        for (const double chainage : chainages) {
            EXPECT_TRUE(std::isfinite(chainage));
        }
    }
}

// A template of an edge and a verge, with one value of a point or of the side ratios replaced.
std::shared_ptr<CCrossSectTemplateImpl> hostileTemplate(int which, double value) {
    auto templ = std::make_shared<CCrossSectTemplateImpl>();
    // `which` names the argument that `value` replaces: 0 and 1 the edge, 2 and 3 the verge, 4 and
    // 5 the ditch, 6 the cut ratio and 7 the fill ratio. Any other number leaves all of them
    // ordinary, and the callers pass -1 for that.
    const double edge[] = {which == 0 ? value : 3.5, which == 1 ? value : -0.1};
    templ->addPointByOffset(L"edge", edge[0], edge[1]);
    static_cast<void>(
        templ->addPointByGrade(L"verge", which == 2 ? value : 1.0, which == 3 ? value : -4.0));
    static_cast<void>(
        templ->addPointByRatio(L"ditch", which == 4 ? value : 1.5, which == 5 ? value : 2.0));
    templ->setCutRatio(which == 6 ? value : 1.5);
    templ->setFillRatio(which == 7 ? value : 2.0);
    return templ;
}

// A straight road of 200 m at grid coordinates with a rising profile.
struct TemplateRoad {
    CAlntH plan;
    CAlntV profile;
    CXsSfImpl links;
    // Declared last, so it is destroyed first and the plan, profile and links whose addresses it
    // is given outlive it. A copy of the whole struct would not get those addresses set anew, so
    // the tests build each fixture in place.
    CRoadBaseImpl road;

    TemplateRoad() {
        plan.setStartPoint(5400000.0, 500000.0);
        CAlntHeSegment first = test::straight(200.0);
        // The azimuth is set before the straight is appended, since `appendElement` is the last
        // that is done with it. An oblique direction makes both plan coordinates change along the
        // road, so a mistake in either can show.
        first.setStartAzimuth(33.3);
        static_cast<void>(plan.appendElement(first));
        profile.setStartChainage(0.0);
        profile.setStartHeight(100.0);
        // Height 100 at chainage 0 and a grade of 1 % over 200 m: the road is at 100.5 at chainage
        // 50 and at 102 at its end.
        static_cast<void>(profile.appendElement(CVerticalElement(100.0, 0.0, 200.0, 1.0)));
        road.setHorzAlnt(&plan);
        road.setVertAlnt(&profile);
        road.setXsSf(&links);
    }
};

// The first part puts each hostile value into each of the eight template arguments. The second
// keeps the templates good and makes the chainages of the links hostile. The last part takes away
// the plan, its length or the links.
void templateRoadSections() {
    for (const double value : kHostile) {
        SCOPED_TRACE(value);
        for (int which = 0; which < 8; ++which) {
            SCOPED_TRACE(testing::Message() << "template value " << which);
            TemplateRoad fixture;
            const auto good = hostileTemplate(-1, 0.0);
            fixture.links.addLink(0.0, good, 0, false);
            fixture.links.addLink(0.0, hostileTemplate(which, value), 1, false);
            // The hostile template applies from 0 and a good one follows at 120. Of the chainages
            // that `queryRoad` asks, 0 and 50 lie before the change and 200 after it, so both the
            // hostile stretch and the one behind it are visited.
            fixture.links.addLink(120.0, good, 1, false);
            queryRoad(fixture.road, false);
        }
        // Links at chainages that are not numbers or lie beyond every plan.
        TemplateRoad fixture;
        const auto good = hostileTemplate(-1, 0.0);
        fixture.links.addLink(0.0, good, 0, false);
        fixture.links.addLink(value, good, 1, false);
        fixture.links.addLink(value, good, 0, true);
        // Examined in full, unlike the roads above: only the chainages of two links are hostile
        // here, and no template holds a bad number that could pass through into a section.
        queryRoad(fixture.road, true);
    }
    // A road without plan, one whose plan has no length, and one without links.
    TemplateRoad withoutPlan;
    withoutPlan.links.addLink(0.0, hostileTemplate(-1, 0.0), 0, false);
    withoutPlan.road.setHorzAlnt(nullptr);
    queryRoad(withoutPlan.road, true);
    TemplateRoad zeroLength;
    // The plan is replaced by assignment, so it keeps its address, and the address given to the
    // road in the constructor still refers to it.
    zeroLength.plan = CAlntH();
    zeroLength.plan.setStartPoint(5400000.0, 500000.0);
    static_cast<void>(zeroLength.plan.appendElement(test::straight(0.0)));
    zeroLength.links.addLink(0.0, hostileTemplate(-1, 0.0), 0, false);
    queryRoad(zeroLength.road, true);
    TemplateRoad withoutLinks;
    queryRoad(withoutLinks.road, true);
}

// A straight string piece of `length` metres from (north, east), level at `height`.
void addStringPiece(test::HostStringSet& strings, const wchar_t* name, int id, double north,
                    double east, double length, double height) {
    // `addPiece` hands back a reference into the set, so the piece is filled where it lies and
    // needs no later insertion.
    test::HostPiece& piece = strings.addString(name, id).addPiece();
    piece.plan.setStartPoint(north, east);
    static_cast<void>(piece.plan.appendElement(test::straight(length)));
    piece.setLevel(height);
}

void roadStringSections() {
    for (const double value : kHostile) {
        SCOPED_TRACE(value);
        CAlntH plan;
        plan.setStartPoint(5400000.0, 500000.0);
        static_cast<void>(plan.appendElement(test::straight(200.0)));
        // Good strings 3 m either side, one of zero length, one without a plan, one without
        // pieces, and an offset limit a host may send.
        test::HostStringSet strings;
        // The plan lies at 500000 and these two strings at 500003 and 499997, one metre apart in
        // height. They give the road something sound to answer from while the other three strings
        // offer nothing usable.
        addStringPiece(strings, L"right", 1, 5400000.0, 500003.0, 200.0, 101.0);
        addStringPiece(strings, L"left", 2, 5400000.0, 499997.0, 200.0, 100.0);
        addStringPiece(strings, L"zero", 3, 5400050.0, 500001.0, 0.0, 100.0);
        strings.addString(L"no plan", 4).addPiece().hasPlan = false;
        static_cast<void>(strings.addString(L"no pieces", 5));
        CRoadBaseImpl road;
        road.setHorzAlnt(&plan);
        road.setRoadStringSet(&strings);
        // The two limits get opposite signs. The hostile values hold each infinity and each
        // largest double, so over the loop either limit is seen with both signs.
        road.setLeftOffsetLimit(value);
        road.setRightOffsetLimit(-value);
        queryRoad(road, true);
        // Strings that start at a hostile point or lie at a hostile height.
        test::HostStringSet hostile;
        addStringPiece(hostile, L"right", 1, 5400000.0, 500003.0, 200.0, 101.0);
        addStringPiece(hostile, L"bad start", 2, 5400000.0, value, 200.0, 100.0);
        addStringPiece(hostile, L"bad height", 3, 5400000.0, 499997.0, 200.0, value);
        CRoadBaseImpl hostileRoad;
        hostileRoad.setHorzAlnt(&plan);
        hostileRoad.setRoadStringSet(&hostile);
        // One string is good, so sections can be formed, but the others may carry `value` into
        // them as a position or a height. Hence only a return is asked.
        queryRoad(hostileRoad, false);
    }
}

// ---- survey ----

// Its header promises no failure value (NaN passes through), so only a prompt, clean return is
// asked, also of an infinite or enormous distance.
void geodesicDirect() {
    for (const double value : kHostile) {
        SCOPED_TRACE(value);
        const double a = 6378137.0;
        const double f = 298.257223563;
        const double inputs[][4] = {{value, 11.0, 30.0, 1000.0}, {48.0, value, 30.0, 1000.0},
                                    {48.0, 11.0, value, 1000.0}, {48.0, 11.0, 30.0, value},
                                    {90.0, 0.0, 30.0, 1e7},      {0.0, 0.0, 90.0, 0.0}};
        for (const auto& in : inputs) {
            C2DPoint end;
            // Success is required here even for hostile input, as the function has no failure to
            // report. The inner check asks for a finite end wherever all four inputs are finite,
            // and that includes the two largest doubles, which are finite numbers.
            EXPECT_TRUE(GeodesicDirect(a, f, C2DPoint(in[0], in[1]), in[2], in[3], end));
            if (allFinite({in[0], in[1], in[2], in[3]})) {
                EXPECT_TRUE(allFinite({end.x, end.y}));
            }
        }
        C2DPoint end;
        // The ellipsoid itself is made hostile in the last two calls, first its axis and then `f`.
        // The end point is not looked at.
        EXPECT_TRUE(GeodesicDirect(value, f, C2DPoint(48.0, 11.0), 30.0, 1000.0, end));
        EXPECT_TRUE(GeodesicDirect(a, value, C2DPoint(48.0, 11.0), 30.0, 1000.0, end));
    }
}

// The exact sighting of `known` from a station at (north, east, height) with instrument height
// 1.6 and target height 1.3, read on a circle turned by 20 degrees.
TResectionTarget exactSighting(const TCoord3& station, const TCoord3& known, std::int32_t index) {
    // For the first target of the resection the differences are 120 and 35, so the horizontal
    // distance is 125, and dZ is 4 + 1.3 - 1.6 = 3.7. The azimuth of 16.26 degrees less 20 is
    // -3.74, which the floor term wraps to 356.26. The zenith angle is about 88.3 degrees. All
    // angles leave here in radians.
    const double radian = kPi / 180.0;
    const double dN = known.x - station.x;
    const double dE = known.y - station.y;
    const double dZ = known.z + 1.3 - station.z - 1.6;
    const double horizontal = std::hypot(dN, dE);
    double direction = std::atan2(dE, dN) / radian - 20.0;
    direction -= 360.0 * std::floor(direction / 360.0);
    return TResectionTarget(direction * radian, true, std::atan2(horizontal, dZ), true,
                            std::hypot(horizontal, dZ), true, 1.3, true, true, index);
}

void resections() {
    const TCoord3 station(5400000.0, 500000.0, 300.0);
    TResectionInput good;
    const double offsets[][3] = {
        {120.0, 35.0, 4.0}, {-40.0, 150.0, -2.0}, {-90.0, -70.0, 1.0}, {30.0, -110.0, 6.0}};
    for (const auto& o : offsets) {
        const TCoord3 known(station.x + o[0], station.y + o[1], station.z + o[2]);
        // The index is taken before the known point is added, so it is the place that point is
        // about to get: 0 for the first target, 3 for the last. With the two appends swapped each
        // target would refer to the point after its own.
        good.targets.push_back(
            exactSighting(station, known, static_cast<std::int32_t>(good.knownPoints.size())));
        good.knownPoints.push_back(known);
    }
    // This has to equal the 1.6 built into `exactSighting`. Otherwise the good observations would
    // contradict one another in height, and a refusal could come from that and not from the value
    // put in.
    good.instrumentHeight = 1.6;
    good.distanceSigmaConstant = 0.002;
    good.distanceSigmaPpm = 2.0;
    good.directionSigma = 3.0;
    good.zenithSigma = 3.0;

    std::vector<TResectionInput> inputs;
    for (const double value : kHostile) {
        // Each input is the good one with a single field replaced, at the place that `fields`
        // lists. The 60 inputs made here come first, so the index in the trace is 12 * value +
        // field: input 17 is 12 * 1 + 5, the height of a known point set to +infinity.
        for (int field = 0; field < 12; ++field) {
            TResectionInput input = good;
            TResectionTarget& target = input.targets[1];
            TCoord3& known = input.knownPoints[2];
            // The pointers go into this pass's own copy, so the write below leaves `good` and the
            // inputs already stored as they are. The copy is pushed only after that write.
            double* const fields[] = {&target.horizontalDirection,
                                      &target.zenithAngle,
                                      &target.slopeDistance,
                                      &target.targetHeight,
                                      &known.x,
                                      &known.z,
                                      &input.instrumentHeight,
                                      &input.distanceSigmaConstant,
                                      &input.directionSigma,
                                      &input.zenithSigma,
                                      &input.scaleFactor,
                                      &input.refraction};
            *fields[field] = value;
            inputs.push_back(input);
        }
    }
    TResectionInput none = good;
    none.targets.clear();
    inputs.push_back(none);
    TResectionInput outOfRange = good;
    outOfRange.targets[0].knownPointIndex = 99;
    outOfRange.targets[3].knownPointIndex = -5;
    inputs.push_back(outOfRange);
    TResectionInput repeated = good;
    // The first target is assigned to itself and then to the other three. All four are then the
    // same sighting of one known point, which says nothing about the station from any other
    // direction.
    for (TResectionTarget& target : repeated.targets) {
        target = repeated.targets[0];
    }
    inputs.push_back(repeated);
    TResectionInput zeroDistance = good;
    for (TResectionTarget& target : zeroDistance.targets) {
        target.slopeDistance = 0.0;
    }
    inputs.push_back(zeroDistance);
    // One known point is the station itself, sighted at distance 0. The direction to it is
    // undefined, while the other three targets would still fix the station.
    TResectionInput atStation = good;
    atStation.knownPoints[0] = station;
    atStation.targets[0].slopeDistance = 0.0;
    inputs.push_back(atStation);

    for (std::size_t i = 0; i < inputs.size(); ++i) {
        // The last mode, 7, is not one of the named ones: a host may pass any integer here.
        for (const std::int32_t mode : {kStationPositionAndHeight, kStationPlanThenHeight,
                                        kStationPlanOnly, std::int32_t{7}}) {
            for (const std::int32_t scaleMode : {kScaleNone, kScaleDetermined}) {
                SCOPED_TRACE(testing::Message()
                             << "input " << i << " mode " << mode << " scale " << scaleMode);
                TResectionInput input = inputs[i];
                input.mode = mode;
                input.scaleMode = scaleMode;
                TResectionResult result;
                if (!succeeded(ComputeResection(input, result) == kResectionConverged)) {
                    continue;
                }
                EXPECT_TRUE(allFinite({result.station.x, result.station.y, result.orientation,
                                       result.orientationSigma}));
                // The height and the scale are checked only where the result says they were
                // determined. A station in plan alone is a success without a height.
                EXPECT_FINITE_ON_SUCCESS(result.heightDetermined, result.station.z);
                EXPECT_FINITE_ON_SUCCESS(result.scaleDetermined, result.scaleFactor);
                // One residual per target, the targets with an index out of range included, so a
                // caller can match residuals to its observations by position.
                EXPECT_EQ(result.residuals.size(), input.targets.size());
            }
        }
    }
}

void geodesicInverse() {
    const double a = 6378137.0;
    const double f = 298.257223563;
    for (const double value : kHostile) {
        SCOPED_TRACE(value);
        const double points[][4] = {{value, 11.0, 48.1, 11.2},
                                    {48.0, value, 48.1, 11.2},
                                    {48.0, 11.0, value, 11.2},
                                    {48.0, 11.0, 48.1, value}};
        for (const auto& p : points) {
            double forward = 0.0, back = 0.0, distance = 0.0;
            const bool ok = GeodesicInverse(a, f, C2DPoint(p[0], p[1]), C2DPoint(p[2], p[3]),
                                            forward, back, distance);
            EXPECT_FINITE_ON_SUCCESS(ok, forward, back, distance);
        }
        // The points are ordinary here and either the axis or `f` is hostile, so this part tests
        // the ellipsoid's arguments apart from the coordinates.
        for (const bool hostileAxis : {true, false}) {
            double forward = 0.0, back = 0.0, distance = 0.0;
            const bool ok = GeodesicInverse(hostileAxis ? value : a, hostileAxis ? f : value,
                                            C2DPoint(48.0, 11.0), C2DPoint(48.1, 11.2), forward,
                                            back, distance);
            EXPECT_FINITE_ON_SUCCESS(ok, forward, back, distance);
        }
    }
    // Repeated, antipodal and polar points.
    const double pairs[][4] = {{48.0, 11.0, 48.0, 11.0}, {0.0, 0.0, 0.0, 180.0},
                               {90.0, 0.0, -90.0, 0.0},  {45.0, 10.0, -45.0, -170.0},
                               {90.0, 0.0, 90.0, 120.0}, {0.0, 0.0, 0.5, 179.7}};
    for (const auto& p : pairs) {
        SCOPED_TRACE(testing::Message() << p[0] << " " << p[1] << " " << p[2] << " " << p[3]);
        double forward = 0.0, back = 0.0, distance = 0.0;
        const bool ok = GeodesicInverse(a, f, C2DPoint(p[0], p[1]), C2DPoint(p[2], p[3]), forward,
                                        back, distance);
        EXPECT_FINITE_ON_SUCCESS(ok, forward, back, distance);
    }
}

// The polar and offset reductions promise no failure value (NaN in, NaN out), so only a prompt,
// clean return is asked of them; the ones that report a result must not report a non-finite one.
void surveyReductions() {
    for (const double value : kHostile) {
        SCOPED_TRACE(value);
        const double station[3] = {5400000.0, 500000.0, 300.0};
        const double badStation[3] = {value, 500000.0, 300.0};
        const double observation[3] = {45.0, 88.0, 150.0};
        const double badObservations[3][3] = {
            {value, 88.0, 150.0}, {45.0, value, 150.0}, {45.0, 88.0, value}};
        double result[3], sigmas[2], back[3];
        for (const double* s : {station, badStation}) {
            for (const double* obs :
                 {observation, badObservations[0], badObservations[1], badObservations[2]}) {
                // `result` has no initial value, so the two calls that fill it must come before
                // `TargetToStation` reads it. The reversed reduction thus starts from what the
                // forward one produced, hostile numbers included.
                StationToTarget(s, 20.0, 0.1, obs, result, sigmas, 1.0, kCorrectionK014);
                StationToTargetK(s, value, 0.1, obs, result, nullptr, value, value, true);
                TargetToStation(s, 20.0, 0.1, result, back, 1.0, kCorrectionK014);
                TargetToStationK(s, 20.0, value, obs, back, value, value, true);
                for (std::int32_t kind = 0; kind <= 5; ++kind) {
                    OffsetObservationReduction(obs, kind, value, 1.0, value, result);
                }
                // Working copies, so the observation arrays, which all the other combinations
                // share, stay as they are.
                double distance = obs[2], zenith = obs[1];
                reduceSlopeCubic(distance, zenith, value);
                rescaleSlopeObservation(distance, true, zenith, value, kRescaleDivide);
            }
        }
        const TCoord3 first(5400000.0, 500000.0, 300.0);
        // A hostile height, a hostile plan coordinate, and the first point again. The last gives a
        // leg of length 0, which has no direction.
        const TCoord3 seconds[] = {TCoord3(5400100.0, 500050.0, value),
                                   TCoord3(value, 500050.0, 310.0), first};
        for (const TCoord3& second : seconds) {
            // A leg has no failure code (-1 says the points coincide in plan), so a NaN point
            // gives a NaN leg.
            for (const bool geographic : {false, true}) {
                TraverseLegResult leg;
                static_cast<void>(TrigReduction(geographic, first, second, true, leg));
            }
            double ground = 0.0;
            const bool ok = convertGridToGround(first, second, 6371000.0, 0.9996, ground);
            EXPECT_FINITE_ON_SUCCESS(ok, ground);
        }
        double distance = 0.0;
        // The hostile value is the height in the first call, the distance in the second and, in
        // the third, the last input of the reverse reduction. Each stands alone, with the other
        // inputs ordinary.
        bool ok = GetGroundDistance(1000.0, value, 6378137.0, 298.257223563, 48.0, distance);
        EXPECT_FINITE_ON_SUCCESS(ok, distance);
        ok = GetGroundDistance(value, 300.0, 6378137.0, 298.257223563, 48.0, distance);
        EXPECT_FINITE_ON_SUCCESS(ok, distance);
        ok = GetGeodeticDistance(1000.0, 300.0, 6378137.0, 298.257223563, value, distance);
        EXPECT_FINITE_ON_SUCCESS(ok, distance);
    }
}

// The extreme integers matter as much as the zeros. Adding 1 to the largest int or doubling the
// smallest overflows, which is undefined behaviour for signed integers and is what the sanitizer
// looks for.
void surveyStatistics() {
    constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();
    for (const std::int32_t n : {kLeast, -1, 0, 1, 2, 30, 31, 151, kMost}) {
        SCOPED_TRACE(n);
        for (const std::int32_t level : {kLeast, -1, 0, 1, 2, 68, 95, 99, kMost}) {
            float lower = 0.0f, upper = 0.0f;
            ChiSquareTwoSided(level, n, lower, upper);
            // This holds for each call, not just for a success, because these functions report
            // none. Floats widen to double without narrowing, so the braced list takes them as
            // they are.
            EXPECT_TRUE(allFinite({lower, upper, ChiSquareOneSided(level, n)}));
            double value = 0.0;
            // The call stands in the macro's condition and `value` in its checks, so it has
            // written `value` before the check reads it. In all three lines a refused combination
            // leaves `value` unread.
            EXPECT_FINITE_ON_SUCCESS(getFCritical(value, n, n, level), value);
            EXPECT_FINITE_ON_SUCCESS(getFCritical(value, 1, n, level), value);
            EXPECT_FINITE_ON_SUCCESS(getTauFromTable(value, n, level), value);
            static_cast<void>(ratioTestVariances(kNaN, 1.0, n, n, level));
            static_cast<void>(ratioTestVariances(kInf, 0.0, n, 3, level));
        }
    }
    // The tau series sums f/2 terms at each Newton step, so its time grows with the degrees of
    // freedom (about 3 s at the largest int); the largest here keeps the row prompt.
    for (const std::int32_t dof : {kLeast, -1, 0, 1, 2, 3, 4, 30, 151, 1000000}) {
        for (const std::int32_t observations : {kLeast, -1, 0, 1, 10, kMost}) {
            // Of these only 0.05 is an everyday significance level. 1e-300 lies inside the range
            // from 0 to 1 but far out in the tail, and the rest lie on its ends, outside it or are
            // not numbers.
            for (const double alpha : {0.05, 0.0, -1.0, 1.0, 2.0, 1e-300, kNaN, kInf}) {
                static_cast<void>(SignificanceTau(observations, dof, alpha));
            }
        }
    }
}

// Dates and GPS times a host may hold unset or out of range: every conversion returns and no
// conversion of a non-finite or enormous second overflows an integer.
void gpsTimes() {
    constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();
    for (const std::int32_t whole : {kLeast, -1, 0, 1, 13, 366, 2000, kMost}) {
        SCOPED_TRACE(whole);
        // 604800 is 7 * 86400, the number of seconds in a week, so it is the first value that
        // belongs to the next week. 1e300 is finite and still far too large to convert to any
        // integer, which a test for finite values alone would let through.
        for (const double seconds : {0.0, -1.0, 604800.0, 1e300, kNaN, kInf, -kInf}) {
            std::int32_t year = 0, month = 0, day = 0, dayOfYear = 0, hour = 0, minute = 0;
            double second = 0.0;
            gpsTimeToDayOfYear(whole, seconds, year, dayOfYear, hour, minute, second);
            gpsTimeToDate(whole, seconds, year, month, day, hour, minute, second);
            static_cast<void>(gpsTimeToYear(whole, seconds));
            std::int32_t week = 0;
            double ofWeek = 0.0;
            // `whole` stands here for the day of the year, the hour and the minute at once, and in
            // the next call for the year, the month and the day. 13 is thus a month too many, and
            // 366 a day that 2026 does not have.
            yearDayToGpsTime(2026, whole, whole, whole, seconds, week, ofWeek);
            yearMonthDayToGpsTime(whole, whole, whole, 12, 30, seconds, week, ofWeek);
            static_cast<void>(leapYearDayOfYear(whole, whole, whole, dayOfYear));
        }
    }
}

// Measured and control sets a host may hand over: too few, repeated and non-finite points.
void controlMatching() {
    const auto match = [](double north, double east, double height, const char* name = "") {
        return TMatchPoint(TCoord3(north, east, height), zem_utils::String(name), 0);
    };
    // The first three control points are the measured ones moved by (5400000, 500000, 300),
    // heights included, so the unspoiled sets match exactly. The fourth control point has no
    // partner and is there to be left out.
    const std::vector<TMatchPoint> control = {
        match(5400000.0, 500000.0, 300.0), match(5400100.0, 500020.0, 302.0),
        match(5400040.0, 500130.0, 299.0), match(5399950.0, 500080.0, 301.0)};
    const std::vector<TMatchPoint> measured = {match(0.0, 0.0, 0.0), match(100.0, 20.0, 2.0),
                                               match(40.0, 130.0, -1.0)};
    for (const double value : kHostile) {
        SCOPED_TRACE(value);
        std::vector<TMatchInput> inputs;
        // The check further down picks the set with the hostile measured point by its place,
        // inputs[4]. The order of these insertions is therefore fixed: a new set belongs at the
        // end.
        inputs.push_back({{}, control});
        inputs.push_back({measured, {}});
        inputs.push_back({{measured[0], measured[0], measured[0]}, control});
        inputs.push_back({measured, {control[0], control[0], control[0], control[0]}});
        TMatchInput badMeasured{measured, control};
        badMeasured.measured[1] = match(value, 20.0, 2.0);
        inputs.push_back(badMeasured);
        TMatchInput badControl{measured, control};
        badControl.control[2] = match(5400040.0, value, 299.0);
        inputs.push_back(badControl);
        TMatchInput badHeight{measured, control};
        badHeight.control[1] = match(5400100.0, 500020.0, value);
        inputs.push_back(badHeight);
        for (const TMatchInput& input : inputs) {
            for (const bool spatial : {false, true}) {
                MatchControlPointsCalculator calculator;
                TMatchResult result;
                const int code = calculator.execute(spatial, input, result, nullptr);
                // A measured point that is not finite cannot be told from any control point.
                if (&input == &inputs[4] && std::isnan(value)) {
                    EXPECT_NE(code, kMatchOne);
                    EXPECT_NE(code, kMatchSeveral);
                }
                if (succeeded(code == kMatchOne || code == kMatchSeveral)) {
                    // Matches and statistics go together by position, one entry for each solution
                    // found.
                    ASSERT_EQ(result.matches.size(), result.statistics.size());
                    for (const TMatchPointSet& set : result.matches) {
                        // A match pairs up all measured points, so each of its sets is as long as
                        // the measured list, however many control points there are.
                        EXPECT_EQ(set.points.size(), input.measured.size());
                        // Plan matching reads no heights.
                        for (const TMatchPoint& p : set.points) {
                            // In plan matching the height is replaced by 0.0 in the check. That
                            // lets the input whose control height is hostile match in plan, where
                            // its positions are still exact.
                            EXPECT_TRUE(allFinite({p.position.point.x, p.position.point.y,
                                                   spatial ? p.position.point.z : 0.0}));
                        }
                    }
                }
            }
        }
    }
}

// The exact observation of `known` (with target height 1.3) from `station`, whose instrument
// stands 1.55 m above it, on a circle oriented to North.
CObservationSide sideTo(const TCoord3& station, const TCoord3& known) {
    // For the first known point the differences are 80 and 30, so the horizontal distance is about
    // 85.44, and dZ is 2 + 1.3 - 1.55 = 1.75. The angles are turned into degrees because
    // `CPlaneAngle` is built from degrees, unlike the radians in `exactSighting`.
    const double dN = known.x - station.x;
    const double dE = known.y - station.y;
    const double dZ = known.z + 1.3 - station.z - 1.55;
    const double horizontal = std::hypot(dN, dE);
    TTargetReference reference;
    reference.knownPoint = known;
    return CObservationSide(CPlaneAngle(std::atan2(dE, dN) * 180.0 / kPi),
                            CPlaneAngle(std::atan2(horizontal, dZ) * 180.0 / kPi),
                            std::hypot(horizontal, dZ), 1.3, reference);
}

void twoPointStations() {
    const TCoord3 station(5400000.0, 500000.0, 300.0);
    CTwoObservationSetup good;
    good.first = sideTo(station, TCoord3(5400080.0, 500030.0, 302.0));
    good.second = sideTo(station, TCoord3(5399990.0, 500110.0, 298.0));
    // The same 1.55 that `sideTo` counts with. If one is changed without the other, the two
    // sightings no longer describe the station they were made from.
    good.instrumentHeight = 1.55;
    std::vector<CTwoObservationSetup> setups;
    for (const double value : kHostile) {
        // Six fields, spread over both sightings, so the index in the trace is 6 * value + field
        // for the first 30 setups. After them come the repeated sighting at 30, the zero distance
        // at 31 and the untouched default setup at 32.
        for (int field = 0; field < 6; ++field) {
            CTwoObservationSetup setup = good;
            switch (field) {
            case 0:
                setup.first.slopeDistance = value;
                break;
            case 1:
                setup.second.horizontalDirection.setDegrees(value);
                break;
            case 2:
                setup.first.zenithAngle.setDegrees(value);
                break;
            case 3:
                setup.second.targetReference.knownPoint.x = value;
                break;
            case 4:
                setup.first.targetHeight = value;
                break;
            default:
                setup.instrumentHeight = value;
                break;
            }
            setups.push_back(setup);
        }
    }
    CTwoObservationSetup sameKnown = good;
    // Both sightings now go to one known point. The line between the two known points, which would
    // orient the setup, has length 0 and no direction.
    sameKnown.second = good.first;
    setups.push_back(sameKnown);
    CTwoObservationSetup zeroDistance = good;
    zeroDistance.first.slopeDistance = 0.0;
    setups.push_back(zeroDistance);
    setups.push_back(CTwoObservationSetup());
    for (std::size_t i = 0; i < setups.size(); ++i) {
        for (const std::int32_t mode : {CTwoObservationSetup::kHoldFirst,
                                        CTwoObservationSetup::kShareMisfit, std::int32_t{9}}) {
            SCOPED_TRACE(testing::Message() << "setup " << i << " mode " << mode);
            CTwoObservationSetup setup = setups[i];
            setup.mode = mode;
            CTwoObservationResult result;
            if (!succeeded(ComputeTwoPointStation(setup, result) == kTwoPointSolved)) {
                continue;
            }
            // A solved setup must have an orientation that is set, and station and targets that
            // are finite in plan. The height is asked for only where the station says it has one.
            EXPECT_FALSE(result.orientation.isInvalid());
            EXPECT_TRUE(
                allFinite({result.station.x, result.station.y, result.firstTarget.x,
                           result.firstTarget.y, result.secondTarget.x, result.secondTarget.y}));
            EXPECT_FINITE_ON_SUCCESS(result.station.isZValid(), result.station.z);
        }
    }
}

// ---- surfaces ----

void surfacesOfHostilePoints() {
    SurfaceTin nothing;
    // An empty surface triangulates to nothing, successfully.
    EXPECT_TRUE(nothing.triangulate(nullptr));
    SurfaceTin repeated;
    for (int i = 0; i < 4; ++i) {
        // A repeated point is not stored again: each of the four calls must hand back index 0,
        // that of the first. The surface then holds one point, and triangulating it must fail,
        // unlike the surface without points above.
        EXPECT_EQ(repeated.addPoint(TCartesianVector3(1.0, 2.0, 3.0)), 0);
    }
    EXPECT_FALSE(repeated.triangulate(nullptr));
    for (const double value : kHostile) {
        SCOPED_TRACE(value);
        SurfaceTin surface;
        // Each of the five values must be refused in each coordinate, the most negative double
        // too, although an angle takes that one as a number. The count of 0 after it shows that a
        // refused point leaves nothing behind.
        EXPECT_EQ(surface.addPoint(TCartesianVector3(value, 0.0, 0.0)), -1);
        EXPECT_EQ(surface.addPoint(TCartesianVector3(0.0, value, 0.0)), -1);
        EXPECT_EQ(surface.addPoint(TCartesianVector3(0.0, 0.0, value)), -1);
        EXPECT_EQ(surface.getNumberOfPoints(), 0);
        for (const TCartesianVector3& p :
             {TCartesianVector3(0.0, 0.0, 1.0), TCartesianVector3(10.0, 0.0, 2.0),
              TCartesianVector3(0.0, 10.0, 3.0), TCartesianVector3(10.0, 10.0, 4.0)}) {
            EXPECT_GE(surface.addPoint(p), 0);
        }
        // Edits with a hostile position or an index out of range are refused. The triangulation
        // that follows must still succeed and the points still be finite, so a refused edit may
        // not leave the surface half changed.
        EXPECT_FALSE(surface.movePoint(1, TCartesianVector3(value, 0.0, 0.0)));
        EXPECT_FALSE(surface.movePoint(99, TCartesianVector3(1.0, 1.0, 1.0)));
        EXPECT_FALSE(surface.deletePoint(-1));
        EXPECT_FALSE(surface.addTriangle(0, 1, 99));
        EXPECT_TRUE(surface.triangulate(nullptr));
        for (std::int32_t i = 0; i < surface.getNumberOfPoints(); ++i) {
            const TCartesianVector3& p = surface.getPoint(i);
            EXPECT_TRUE(allFinite({p.x, p.y, p.z})) << i;
        }
    }
}

// The triangulator itself, on exchange records a host may fill.
void triangulatorRecords() {
    // Points and holes are flat lists of coordinate pairs, and segments are flat pairs of point
    // indices. The counts passed on below are therefore half the sizes. Among the switches, z
    // makes the numbering start at 0; without it the first point is number 1, so a segment that
    // names 0 points at nothing.
    struct Record {
        const char* name;
        const wchar_t* switches;
        std::vector<double> points;
        std::vector<int> segments;
        std::vector<double> holes;
    };
    std::vector<Record> records = {
        {"empty", L"pzQ", {}, {}, {}},
        {"repeated", L"pzQ", {1, 2, 1, 2, 1, 2, 1, 2}, {}, {}},
        {"collinear", L"pzQ", {0, 0, 1, 1, 2, 2, 3, 3}, {0, 3}, {}},
        {"segment to itself", L"pzQ", {0, 0, 10, 0, 0, 10, 10, 10}, {1, 1}, {}},
        {"segment out of range", L"pzQ", {0, 0, 10, 0, 0, 10}, {0, 7}, {}},
        {"negative segment", L"pzQ", {0, 0, 10, 0, 0, 10}, {-1, 2}, {}},
        {"one-based segment naming 0", L"pQ", {0, 0, 10, 0, 0, 10}, {0, 1}, {}},
        {"unknown switch", L"pzqQ", {0, 0, 10, 0, 0, 10}, {}, {}},
        {"no switches", L"", {0, 0, 10, 0, 0, 10}, {}, {}},
        {"crossing segments",
         L"pzQ",
         {5400000, 500000, 5400010, 500010, 5400000, 500010, 5400010, 500000},
         {0, 1, 2, 3},
         {}},
        {"repeated segment", L"pzQ", {0, 0, 10, 0, 0, 10, 10, 10}, {0, 3, 0, 3, 3, 0}, {}},
        {"hole outside", L"pzQ", {0, 0, 10, 0, 0, 10, 10, 10}, {0, 1, 1, 3, 3, 2, 2, 0}, {50, 50}},
        {"hole on a point", L"pzQ", {0, 0, 10, 0, 0, 10, 10, 10}, {0, 1, 1, 3, 3, 2, 2, 0}, {0, 0}},
    };
    // The largest doubles are included, so a hostile point may be finite and still overflow once
    // coordinates are multiplied in an orientation test.
    for (const double value : kHostile) {
        records.push_back({"hostile point", L"pzQ", {0, 0, 10, 0, value, 10, 10, 10}, {}, {}});
        records.push_back({"hostile hole", L"pzQ", {0, 0, 10, 0, 0, 10, 10, 10}, {}, {value, 5}});
    }
    const auto heapCopy = [](const auto& values) {
        using T = typename std::decay_t<decltype(values)>::value_type;
        // An empty list is passed as a null pointer with a count of 0. The cast gives this return
        // the same type as the one below, which a lambda with a deduced return type needs.
        if (values.empty()) {
            return static_cast<T*>(nullptr);
        }
        // The array comes from malloc and is not released in this function; it is handed over with
        // the record that holds it. The element types here are double and int, which can be copied
        // into raw storage as they are.
        auto* array = static_cast<T*>(std::malloc(values.size() * sizeof(T)));
        std::copy(values.begin(), values.end(), array);
        return array;
    };
    for (const Record& record : records) {
        SCOPED_TRACE(record.name);
        triangulateio in;
        in.pointList = heapCopy(record.points);
        in.numberOfPoints = static_cast<int>(record.points.size() / 2);
        in.segmentList = heapCopy(record.segments);
        in.numberOfSegments = static_cast<int>(record.segments.size() / 2);
        in.holeList = heapCopy(record.holes);
        in.numberOfHoles = static_cast<int>(record.holes.size() / 2);
        triangulateio out;
        const int code = triangulate(record.switches, &in, &out, nullptr, nullptr);
        if (succeeded(code == kTriangulationOk)) {
            // Taken from the switches because the output numbers its points as the input did. In a
            // one-based result with four points the corner 4 becomes 3 and passes, while 0 becomes
            // -1 and fails.
            const bool zeroBased = std::wstring(record.switches).find(L'z') != std::wstring::npos;
            for (int i = 0; i < 2 * out.numberOfPoints; ++i) {
                EXPECT_TRUE(std::isfinite(out.pointList[i])) << i;
            }
            // A success must name existing points in each of the three corners of each triangle,
            // since a caller will index the point list with them.
            for (int i = 0; i < 3 * out.numberOfTriangles; ++i) {
                const int point = out.triangleList[i] - (zeroBased ? 0 : 1);
                EXPECT_GE(point, 0);
                EXPECT_LT(point, out.numberOfPoints);
            }
        }
        // The output hands back the input's hole and region arrays.
        out.holeList = nullptr;
        // Both pointers are cleared before `in` and `out` go out of scope, so from here on the
        // shared arrays belong to `in` alone.
        out.regionList = nullptr;
    }
}

// Outlines of triangles a host may store: repeated corners, one triangle twice, and none.
void surfaceOutlines() {
    // The sets hold one triangle twice, triangles that use a corner two or three times, and one
    // triangle in both orientations. In each case a count of how often an edge is used, from which
    // an outline may be formed, comes out differently than for a sound mesh.
    const int triangleSets[][3][3] = {{{0, 1, 2}, {1, 3, 2}, {0, 1, 2}},
                                      {{0, 0, 1}, {1, 3, 2}, {2, 2, 2}},
                                      {{0, 1, 2}, {2, 1, 0}, {1, 3, 2}}};
    for (const auto& triangles : triangleSets) {
        SurfaceTin surface;
        for (const TCartesianVector3& p : {TCartesianVector3(5400000.0, 500000.0, 1.0),
                                           TCartesianVector3(5400010.0, 500000.0, 2.0),
                                           TCartesianVector3(5400000.0, 500010.0, 3.0),
                                           TCartesianVector3(5400010.0, 500010.0, 4.0)}) {
            ASSERT_GE(surface.addPoint(p), 0);
        }
        for (const auto& t : triangles) {
            // Such triangles are accepted: an index in range is enough, as opposed to the 99 that
            // the row before sees refused. The outline therefore has to deal with them.
            EXPECT_TRUE(surface.addTriangle(t[0], t[1], t[2]));
        }
        // The outline is asked for from the triangles as stored, then again after the surface has
        // been triangulated. The answers are left open; an empty surface must report success.
        static_cast<void>(surface.computeOutline());
        static_cast<void>(surface.triangulate(nullptr));
        static_cast<void>(surface.computeOutline());
    }
    SurfaceTin empty;
    EXPECT_TRUE(empty.computeOutline());
}

// A function above runs only if it has a row here. The part of the name before the underscore is
// the directory, which lets a test filter select one directory's rows. The rows marked true either
// check what refused calls do as well or have no success to count.
const HostileCase kCases[] = {
    {"foundation_AnglesFromDegreesAndRadians", anglesFromDegreesAndRadians, true},
    {"foundation_StationAndAngleTexts", stationAndAngleTexts},
    {"foundation_InvertPackedSymmetric", packedInverse},
    {"foundation_IntersectCircleLine", circleLine},
    {"foundation_SolveQuadratic", quadraticRoots},
    {"segments_ArcSetUpsAndStationOffset", arcSetUps},
    {"segments_SpiralSetUpsAndStationOffset", spiralSetUps},
    {"segments_IntersectSegments", segmentIntersections},
    {"segments_IpCurves", ipCurves},
    {"cogo_CalcSegmentIntersection", figureIntersections},
    {"cogo_ComputeStationOffset", stationOffsets},
    {"cogo_BestFitPlane", bestFitPlanes},
    {"alignments_HorizontalWithRepeatedAndNaNPoints", horizontalWithRepeatedAndNaNPoints},
    {"alignments_VerticalHeights", verticalHeights},
    {"areas_AreasOfHostileParcels", areasOfHostileParcels},
    {"areas_DivisionWithHostileTargets", divisionWithHostileTargets},
    {"areas_BestFitCircles", bestFitCircles},
    {"areas_ComputePerimeter", perimetersOfHostileParcels},
    {"areas_PolygonAreaCuts", polygonAreaCuts},
    {"areas_ComputeHelmertPointList", helmertPointLists},
    {"stationing_SamplersWithHostileTolerances", samplersWithHostileTolerances},
    {"stationing_SampledPolylinesFromHostileBytes", sampledPolylinesFromHostileBytes},
    {"stationing_SlopeConversions", slopeConversions},
    {"stationing_ChainageWalks", chainageWalks},
    {"road_TemplateRoadSections", templateRoadSections},
    {"road_RoadStringSections", roadStringSections},
    {"survey_GeodesicDirect", geodesicDirect, true},
    {"survey_GeodesicInverse", geodesicInverse},
    {"survey_ComputeResection", resections},
    {"survey_ComputeTwoPointStation", twoPointStations},
    {"survey_Reductions", surveyReductions},
    {"survey_Statistics", surveyStatistics},
    {"survey_GpsTimes", gpsTimes, true},
    {"survey_MatchControlPoints", controlMatching},
    {"surfaces_SurfacesOfHostilePoints", surfacesOfHostilePoints, true},
    {"surfaces_TriangulatorRecords", triangulatorRecords},
    {"surfaces_ComputeOutline", surfaceOutlines, true},
};

// The fixture holds no state. What a row leaves behind is the global count, which the test resets.
class HostileInput : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileInput, EndsWithoutANonFiniteSuccess) {
    // All rows run in one process by default and share the counter, so without the reset a row
    // could pass on the successes of those before it.
    checkedSuccesses = 0;
    // A fatal assertion inside the row returns from that function only, so the count below is
    // still examined. A row that stopped early may therefore report both its own failure and the
    // lack of a success.
    GetParam().run();
    if (!GetParam().checksEveryCall) {
        EXPECT_GT(checkedSuccesses, 0) << "no call succeeded, so no check of a success could fail";
    }
}

// The generator at the end names each test after its row and not after its position, so a row
// keeps its name when others are added before it.
INSTANTIATE_TEST_SUITE_P(Audit, HostileInput, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<HostileCase>& row) {
                             return std::string(row.param.name);
                         });

} // namespace
} // namespace zem_math
