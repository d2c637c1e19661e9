#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/horizontal/arc_element.h>
#include <zemmath/alignments/horizontal/straight_element.h>
#include <zemmath/foundation/scalar/constants.h>

#include <tests/alignments/horizontal/road_fixture.h>
#include <tests/support/placement.h>
#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

namespace zem_math {
namespace {

using Real = long double;

/// One element drawn independently of the library, in long double: it starts at (`north`,
/// `east`) in the direction `bearing` (radians, clockwise from north) and its curvature runs
/// linearly from `startCurvature` to `endCurvature` (1/m, positive to the right).
struct Piece {
    Real north = 0;
    Real east = 0;
    Real bearing = 0;
    Real length = 0;
    Real startCurvature = 0;
    Real endCurvature = 0;
    Real chainage = 0;

    [[nodiscard]] Real bearingAt(Real s) const {
        return bearing + startCurvature * s +
               (endCurvature - startCurvature) * s * s / (2 * length);
    }
    [[nodiscard]] Real curvatureAt(Real s) const {
        return startCurvature + (endCurvature - startCurvature) * s / length;
    }

    /// The point at `s` metres along, by five-point Gauss-Legendre quadrature of the direction
    /// over panels of at most 2 m.
    void pointAt(Real s, Real& n, Real& e) const {
        static const Real kNodes[5] = {
            -0.906179845938663992797626878299L, -0.538469310105683091036314420700L, 0.0L,
            0.538469310105683091036314420700L, 0.906179845938663992797626878299L};
        static const Real kWeights[5] = {
            0.236926885056189087514264040720L, 0.478628670499366468041291514836L,
            0.568888888888888888888888888889L, 0.478628670499366468041291514836L,
            0.236926885056189087514264040720L};
        const int panels = std::max(1, static_cast<int>(std::ceil(static_cast<double>(s) / 2.0)));
        const Real width = s / panels;
        n = north;
        e = east;
        for (int p = 0; p < panels; ++p) {
            const Real middle = (p + 0.5L) * width;
            for (int k = 0; k < 5; ++k) {
                const Real t = middle + kNodes[k] * width / 2;
                n += kWeights[k] * width / 2 * std::cos(bearingAt(t));
                e += kWeights[k] * width / 2 * std::sin(bearingAt(t));
            }
        }
    }
};

/// The distance from (`n`, `e`) to `piece`, by Newton on the squared distance from `s`.
Real newtonFoot(const Piece& piece, Real s, Real n, Real e) {
    for (int step = 0; step < 30; ++step) {
        Real pn = 0;
        Real pe = 0;
        piece.pointAt(s, pn, pe);
        const Real theta = piece.bearingAt(s);
        const Real dn = pn - n;
        const Real de = pe - e;
        const Real slope = dn * std::cos(theta) + de * std::sin(theta);
        const Real bend = 1 + piece.curvatureAt(s) * (-dn * std::sin(theta) + de * std::cos(theta));
        if (!(bend > 0)) {
            break;
        }
        const Real next = std::min(std::max(s - slope / bend, Real(0)), piece.length);
        if (std::abs(next - s) < 1e-12L) {
            break;
        }
        s = next;
    }
    Real pn = 0;
    Real pe = 0;
    piece.pointAt(s, pn, pe);
    return std::hypot(n - pn, e - pe);
}

/// The drawn road: its pieces in order, each starting where the one before ends.
class DrawnRoad {
public:
    DrawnRoad(Real north, Real east, Real bearing)
        : startNorth(north), startEast(east), heading(bearing) {}

    void add(Real length, Real startCurvature, Real endCurvature) {
        Piece piece{startNorth, startEast, heading, length, startCurvature, endCurvature, 0};
        if (!pieces.empty()) {
            const Piece& last = pieces.back();
            last.pointAt(last.length, piece.north, piece.east);
            piece.bearing = last.bearingAt(last.length);
            piece.chainage = last.chainage + last.length;
        }
        pieces.push_back(piece);
    }

    [[nodiscard]] Real length() const { return pieces.back().chainage + pieces.back().length; }

    /// The piece that holds `chainage` (the first or last one beyond the ends), and the distance
    /// into it.
    [[nodiscard]] const Piece& pieceAt(Real chainage, Real& s) const {
        std::size_t i = 0;
        while (i + 1 < pieces.size() && chainage >= pieces[i + 1].chainage) {
            ++i;
        }
        s = std::min(std::max(chainage - pieces[i].chainage, Real(0)), pieces[i].length);
        return pieces[i];
    }

    /// The point `offset` metres to the right of the road at `chainage`.
    void pointAt(Real chainage, Real offset, Real& n, Real& e) const {
        Real s = 0;
        const Piece& piece = pieceAt(chainage, s);
        piece.pointAt(s, n, e);
        n -= offset * std::sin(piece.bearingAt(s));
        e += offset * std::cos(piece.bearingAt(s));
    }

    /// The distance from (`n`, `e`) to the nearest point of the road: samples every metre or
    /// closer, then Newton on the squared distance from the best sample of every piece whose
    /// samples come near the best one.
    [[nodiscard]] Real distanceTo(Real n, Real e) const {
        std::vector<Real> nearestSample(pieces.size());
        std::vector<Real> sampleAt(pieces.size());
        Real best = std::numeric_limits<Real>::infinity();
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const Piece& piece = pieces[i];
            const int samples = static_cast<int>(std::ceil(static_cast<double>(piece.length)));
            const Real step = piece.length / samples;
            nearestSample[i] = std::numeric_limits<Real>::infinity();
            Real pn = piece.north;
            Real pe = piece.east;
            for (int k = 0; k <= samples; ++k) {
                if (k > 0) {
                    // One panel further along.
                    Piece rest = piece;
                    rest.north = pn;
                    rest.east = pe;
                    rest.bearing = piece.bearingAt(step * (k - 1));
                    rest.startCurvature = piece.curvatureAt(step * (k - 1));
                    rest.endCurvature = piece.curvatureAt(step * k);
                    rest.length = step;
                    rest.pointAt(step, pn, pe);
                }
                const Real d = std::hypot(n - pn, e - pe);
                if (d < nearestSample[i]) {
                    nearestSample[i] = d;
                    sampleAt[i] = step * k;
                }
            }
            best = std::min(best, nearestSample[i]);
        }
        const Real bestSample = best;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (nearestSample[i] > bestSample + 1) {
                continue;
            }
            best = std::min(best, newtonFoot(pieces[i], sampleAt[i], n, e));
        }
        return best;
    }

private:
    Real startNorth;
    Real startEast;
    Real heading;

public:
    std::vector<Piece> pieces;
};

constexpr double kRadiansPerDegree = 0.017453292519943295;

/// A road that climbs in hairpins, in the library and drawn: straights of 200 m whose legs lie
/// about 83 m apart, joined by clothoids of 40 m and arcs of radius 40 m that turn by half a
/// circle, alternately right and left (`firstTurn` +1) or left and right (-1).
void buildSwitchback(const test::Placement& placement, double firstTurn, CAlntH& road,
                     DrawnRoad& drawn) {
    constexpr double kRadius = 40.0;
    constexpr double kSpiral = 40.0;
    const double arcLength = kRadius * (std::acos(-1.0) - kSpiral / kRadius);
    road.setStartPoint(placement.originNorth, placement.originEast);
    CAlntHeSegment lead = test::straight(200.0);
    lead.setStartAzimuth(placement.turnDegrees);
    ASSERT_TRUE(road.appendElement(lead));
    drawn.add(200, 0, 0);
    double turn = firstTurn;
    for (int hairpin = 0; hairpin < 4; ++hairpin, turn = -turn) {
        const double radius = turn * kRadius;
        const Real curvature = 1 / static_cast<Real>(radius);
        ASSERT_TRUE(road.appendElement(test::spiral(kSpiral, radius, true)));
        drawn.add(kSpiral, 0, curvature);
        ASSERT_TRUE(road.appendElement(test::arc(arcLength, radius)));
        drawn.add(arcLength, curvature, curvature);
        ASSERT_TRUE(road.appendElement(test::spiral(kSpiral, radius, false)));
        drawn.add(kSpiral, curvature, 0);
        ASSERT_TRUE(road.appendElement(test::straight(200.0)));
        drawn.add(200, 0, 0);
    }
    // The drawing is of the road that was built.
    double north = 0.0;
    double east = 0.0;
    ASSERT_TRUE(road.getEndPoint(north, east));
    Real n = 0;
    Real e = 0;
    drawn.pointAt(drawn.length(), 0, n, e);
    ASSERT_NEAR(static_cast<double>(n), north, 1e-7);
    ASSERT_NEAR(static_cast<double>(e), east, 1e-7);
}

// Beside a road whose legs lie closer together than twice the distance of the points, every
// point gets the nearest foot: its offset is the distance to the drawn road, and the drawn road
// at the answer's chainage lies that far from the point.
TEST(AlignmentProjection, SwitchbackPointsGetTheNearestFootOfTheDrawnRoad) {
    for (const test::Placement& placement : test::kPlacements) {
        for (const double firstTurn : {1.0, -1.0}) {
            SCOPED_TRACE(placement.name);
            SCOPED_TRACE(firstTurn);
            CAlntH road;
            DrawnRoad drawn(placement.originNorth, placement.originEast,
                            placement.turnDegrees * kRadiansPerDegree);
            buildSwitchback(placement, firstTurn, road, drawn);
            const test::WalkedAlignment walked(road);
            test::Random random(41);
            for (int k = 0; k < 60; ++k) {
                const double along = random.uniform(0.0, static_cast<double>(drawn.length()));
                const double beside = random.uniform(-30.0, 30.0);
                Real n = 0;
                Real e = 0;
                drawn.pointAt(along, beside, n, e);
                const Real nearest = drawn.distanceTo(n, e);
                for (const CHorzAlntBase* alignment :
                     {static_cast<const CHorzAlntBase*>(&road),
                      static_cast<const CHorzAlntBase*>(&walked)}) {
                    double chainage = 0.0;
                    double offset = 0.0;
                    bool atJoin = false;
                    ASSERT_TRUE(alignment->FindChainageOffset(static_cast<double>(n),
                                                              static_cast<double>(e), chainage,
                                                              offset, nullptr, &atJoin))
                        << along << " " << beside;
                    EXPECT_NEAR(std::abs(offset), static_cast<double>(nearest), 1e-6)
                        << along << " " << beside;
                    Real footN = 0;
                    Real footE = 0;
                    drawn.pointAt(chainage, 0, footN, footE);
                    EXPECT_NEAR(static_cast<double>(std::hypot(n - footN, e - footE)),
                                static_cast<double>(nearest), 1e-6)
                        << along << " " << beside;
                    EXPECT_FALSE(atJoin);
                }
            }
        }
    }
}

bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

/// What a projection and a point at a chainage answer.
struct Answers {
    std::vector<double> values;
    std::vector<std::uint32_t> indices;

    bool operator==(const Answers& other) const {
        if (values.size() != other.values.size() || indices != other.indices) {
            return false;
        }
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (!sameBits(values[i], other.values[i])) {
                return false;
            }
        }
        return true;
    }
};

/// The projections of `points`, and the points at a chainage every 20 m from -200 m on, one for
/// each of `points`.
Answers answersOf(const CAlntH& alignment, const std::vector<C2DPoint>& points) {
    Answers answers;
    double along = -200.0;
    for (const C2DPoint& point : points) {
        double chainage = -1.0;
        double offset = -1.0;
        std::uint32_t index = CHorzAlntBase::kNoElement;
        const bool found =
            alignment.FindChainageOffset(point.x, point.y, chainage, offset, &index, nullptr);
        answers.values.push_back(found ? chainage : -1.0);
        answers.values.push_back(found ? offset : -1.0);
        answers.indices.push_back(found ? index : CHorzAlntBase::kNoElement);
        double north = 0.0;
        double east = 0.0;
        const bool placed = alignment.getPointAtChainage(along, north, east, nullptr);
        along += 20.0;
        answers.values.push_back(placed ? north : -1.0);
        answers.values.push_back(placed ? east : -1.0);
    }
    return answers;
}

// The projection's index and the array of start chainages follow every edit: after each kind of
// edit, made after a projection, the alignment answers as a copy of it, which reads its elements
// afresh.
TEST(AlignmentProjection, EveryEditRenewsTheIndexAndTheStartChainages) {
    const auto build = [](CAlntH& road) {
        test::Random random(3);
        test::buildReferenceRoad(road, 24, random, test::kGridNorth, test::kGridEast, 21.0);
    };
    using Edit = std::function<void(CAlntH&)>;
    struct Case {
        const char* name;
        Edit edit;
    };
    const Case cases[] = {
        {"append", [](CAlntH& road) { EXPECT_TRUE(road.appendElement(test::arc(300.0, 150.0))); }},
        {"insert", [](CAlntH& road) { EXPECT_TRUE(road.insertElement(2, test::straight(90.0))); }},
        {"replace",
         [](CAlntH& road) { EXPECT_TRUE(road.replaceElement(4, test::straight(120.0))); }},
        {"remove", [](CAlntH& road) { EXPECT_TRUE(road.removeElement(1)); }},
        {"start point",
         [](CAlntH& road) { road.setStartPoint(test::kGridNorth + 40.0, test::kGridEast - 25.0); }},
        {"start chainage", [](CAlntH& road) { road.setStartChainage(130.0); }},
        {"recalculate after a change in place",
         [](CAlntH& road) {
             CAlntHeSegment* first = CAlntHeSegment::castFrom(road.getElement(0));
             ASSERT_NE(first, nullptr);
             first->getCurve().getCurveGeom().setLength(60.0);
             road.recalculate();
         }},
        // The foot on an arc is taken from its centre, radius and end radials as the index
        // read them.
        {"an arc turned tighter in place, then recalculated",
         [](CAlntH& road) {
             CAlntHeArc* arc = CAlntHeArc::castFrom(road.getElement(6));
             ASSERT_NE(arc, nullptr);
             arc->getCurve().getCurveGeom().SetDefinition(170.0, 150.0, true);
             road.recalculate();
         }},
        {"frozen edits, then thawed",
         [](CAlntH& road) {
             road.markFrozen();
             EXPECT_TRUE(road.replaceElement(0, test::straight(20.0)));
             EXPECT_TRUE(road.insertElement(0, test::arc(50.0, -80.0)));
             road.recalculate();
         }},
        {"all removed and built again",
         [](CAlntH& road) {
             road.removeAllElements();
             CAlntHeSegment lead = test::straight(500.0);
             lead.setStartAzimuth(95.0);
             EXPECT_TRUE(road.appendElement(lead));
             EXPECT_TRUE(road.appendElement(test::arc(200.0, 250.0)));
         }},
        {"assigned", [](CAlntH& road) {
             CAlntH other;
             test::Random random(3);
             test::buildReferenceRoad(other, 24, random, test::kGridNorth + 40.0,
                                      test::kGridEast - 25.0, 21.0);
             road = other;
         }}};
    test::Random random(29);
    std::vector<C2DPoint> points;
    for (int k = 0; k < 200; ++k) {
        points.push_back(test::uniformPoint(random, test::kGridNorth + 1300.0,
                                            test::kGridEast + 500.0, 1700.0, 1700.0));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CAlntH road;
        build(road);
        const Answers before = answersOf(road, points);
        c.edit(road);
        const Answers after = answersOf(road, points);
        EXPECT_FALSE(after == before); // the edit moved the road
        EXPECT_TRUE(after == answersOf(CAlntH(road), points));
    }
}

// An input that is not finite, or whose arithmetic overflows, gives no answer, and the outputs
// stay as they were.
TEST(AlignmentProjection, InputsThatAreNotFiniteGiveNoAnswer) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kLargest = std::numeric_limits<double>::max();
    // South, then a sharp turn to the north-east: the wedge outside the bend opens southwards.
    CAlntH bend;
    bend.setStartPoint(test::kGridNorth, test::kGridEast);
    CAlntHeSegment south = test::straight(100.0);
    south.setStartAzimuth(180.0);
    ASSERT_TRUE(bend.appendElement(south));
    CAlntHeSegment northEast = test::straight(100.0);
    northEast.setStartAzimuth(45.0);
    ASSERT_TRUE(bend.appendElement(northEast));
    CAlntH unset(bend);
    unset.setStartChainage(kNaN);
    // Hosts' alignments over the same elements, which project every element.
    const test::WalkedAlignment walked(bend);
    const test::WalkedAlignment unsetWalked(unset);
    struct Case {
        const char* name;
        const CAlntH& alignment;
        double north;
        double east;
        bool tangentFails; ///< also relative to the tangent at chainage 150
    };
    const Case cases[] = {
        {"infinite east", bend, test::kGridNorth - 50.0, kInfinity, true},
        {"NaN north", bend, kNaN, test::kGridEast, true},
        {"infinite north", bend, -kInfinity, test::kGridEast, true},
        {"a start chainage that is NaN", unset, test::kGridNorth - 50.0, test::kGridEast + 3.0,
         true},
        // The join's distance overflows.
        {"far south of the join", bend, -1e200, test::kGridEast, false},
        // The run along the tangent overflows.
        {"the largest double", bend, -kLargest, -kLargest, true},
    };
    for (const Case& c : cases) {
        const CHorzAlntBase& copy = &c.alignment == &bend ? walked : unsetWalked;
        for (const CHorzAlntBase* alignment : {static_cast<const CHorzAlntBase*>(&c.alignment),
                                               static_cast<const CHorzAlntBase*>(&copy)}) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(alignment == &copy ? "walked" : "placed");
            double chainage = 7.0;
            double offset = 7.0;
            bool extended = false;
            std::uint32_t index = 7;
            bool atJoin = true;
            EXPECT_FALSE(
                alignment->FindChainageOffset(c.north, c.east, chainage, offset, &index, &atJoin));
            if (c.tangentFails || c.north == -1e200) {
                EXPECT_FALSE(alignment->findChainageOffsetOfPoint(c.north, c.east, chainage, offset,
                                                                  extended, &index, &atJoin));
            }
            EXPECT_EQ(chainage, 7.0);
            EXPECT_EQ(offset, 7.0);
            EXPECT_EQ(index, 7U);
            EXPECT_TRUE(atJoin);
            EXPECT_FALSE(extended);
            if (c.tangentFails) {
                EXPECT_FALSE(
                    alignment->FindChainageByTangent(150.0, c.north, c.east, chainage, offset));
                EXPECT_EQ(chainage, 0.0);
                EXPECT_EQ(offset, 0.0);
            }
        }
    }
    double chainage = 7.0;
    double offset = 7.0;
    for (const double at : {kInfinity, -kInfinity, kNaN}) {
        EXPECT_FALSE(
            bend.FindChainageByTangent(at, test::kGridNorth, test::kGridEast, chainage, offset));
    }
}

/// Where a road of the tests below starts.
struct Start {
    const char* name;
    double north;
    double east;
};
const Start kStarts[] = {{"at the origin", 0.0, 0.0},
                         {"on the grid", test::kGridNorth, test::kGridEast}};

TEST(AlignmentProjection, AReversalGivesTheJoinOneSideHoweverItsDirectionIsStored) {
    // A straight, then one straight back: the point beyond the join reads as on the right (the
    // turn taken in [-180, 180) degrees) whether the second direction is stored as +180, -180
    // or 540 degrees from the first.
    for (const Start& start : kStarts) {
        for (const double first : {0.0, 90.0, 233.0}) {
            for (const double back : {180.0, -180.0, 540.0}) {
                SCOPED_TRACE(start.name);
                SCOPED_TRACE(first);
                SCOPED_TRACE(back);
                CAlntH road;
                road.setStartPoint(start.north, start.east);
                CAlntHeSegment out = test::straight(100.0);
                out.setStartAzimuth(first);
                ASSERT_TRUE(road.appendElement(out));
                CAlntHeSegment in = test::straight(50.0);
                in.setStartAzimuth(first + back);
                ASSERT_TRUE(road.appendElement(in));
                const double radians = first * kPi / 180.0;
                const double north = start.north + 110.0 * std::cos(radians);
                const double east = start.east + 110.0 * std::sin(radians);
                double chainage = 0.0;
                double offset = 0.0;
                std::uint32_t index = 0;
                bool atJoin = false;
                ASSERT_TRUE(
                    road.FindChainageOffset(north, east, chainage, offset, &index, &atJoin));
                EXPECT_TRUE(atJoin);
                EXPECT_EQ(index, 1u);
                EXPECT_NEAR(chainage, 100.0, 1e-9);
                EXPECT_NEAR(offset, 10.0, 1e-6);
            }
        }
    }
}

TEST(AlignmentProjection, AnElementWithoutBoundsIsProjectedAsTheWalkProjectsIt) {
    // An arc whose curve a host let answer feet beyond its ends: the index bounds no such foot,
    // so the answer is the walk's, the foot on the arc's circle past its end.
    for (const Start& start : kStarts) {
        SCOPED_TRACE(start.name);
        CAlntH road;
        road.setStartPoint(start.north, start.east);
        ASSERT_TRUE(road.appendElement(test::straight(100.0)));
        CAlntHeArc arc;
        arc.getCurve().getCurveGeom().SetDefinition(50.0, 100.0, true);
        arc.getCurve().setRangeMode(ESegmentBounds::kUnbounded);
        ASSERT_TRUE(road.appendElement(arc));
        const test::WalkedAlignment walked(road);
        for (const C2DPoint& local : {C2DPoint(203.0, 100.0), C2DPoint(120.0, 30.0)}) {
            double chainage = 0.0;
            double offset = 0.0;
            double walkedChainage = 0.0;
            double walkedOffset = 0.0;
            const bool found = road.FindChainageOffset(start.north + local.x, start.east + local.y,
                                                       chainage, offset, nullptr, nullptr);
            ASSERT_TRUE(walked.FindChainageOffset(start.north + local.x, start.east + local.y,
                                                  walkedChainage, walkedOffset, nullptr, nullptr));
            ASSERT_TRUE(found);
            EXPECT_EQ(chainage, walkedChainage);
            EXPECT_EQ(offset, walkedOffset);
        }
    }
}

} // namespace
} // namespace zem_math
