/*
 * Runs `triangulate` on small inputs built in code and checks the returned code, the geometry of
 * the result and what a failed run leaves in the output. Input arrays are malloc copies of vectors
 * hung on a `triangulateio`; the switch string then selects the behaviour under test, and
 * `signedArea` reads the triangles back. Two callback classes count the cancellation questions: a
 * run that completes gives the total, and later runs cancel or throw at a chosen question. The
 * random breakline tests share one generator and differ in the shift they pass. The last test
 * drives the progress function directly, without a triangulation.
 */
#include <zemmath/surfaces/triangulator/triangulate.h>
#include <zemmath/surfaces/triangulator/triangulation_error.h>
#include <zemmath/surfaces/triangulator/triangulation_progress.h>

#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace zem_math {
namespace {

// The array comes from malloc, not new[], so whoever releases it has to use free. The bytes are
// copied with memcpy, which limits T to trivially copyable types such as the int and double used
// here.
template <class T>
T* copyToHeap(const std::vector<T>& values) {
    auto* array = static_cast<T*>(std::malloc(values.size() * sizeof(T)));
    std::memcpy(array, values.data(), values.size() * sizeof(T));
    return array;
}

// Coordinates are flat pairs, so eight values make four points. An odd last value would be copied
// but not counted.
void setPoints(triangulateio& in, const std::vector<double>& coordinates) {
    in.pointList = copyToHeap(coordinates);
    in.numberOfPoints = static_cast<int>(coordinates.size() / 2);
}

// Positive when the corners run counter-clockwise in the (first, second) plane. `first` is the
// number of the first point, 0 or 1, and is subtracted because `pointList` itself is indexed from
// 0. Corners (0,0), (10,0), (10,10) give 0.5 * (10 * 10 - 10 * 0) = 50.
double signedArea(const triangulateio& out, int t, int first) {
    const int a = out.triangleList[3 * t] - first;
    const int b = out.triangleList[3 * t + 1] - first;
    const int c = out.triangleList[3 * t + 2] - first;
    const double* p = out.pointList;
    return 0.5 * ((p[2 * b] - p[2 * a]) * (p[2 * c + 1] - p[2 * a + 1]) -
                  (p[2 * c] - p[2 * a]) * (p[2 * b + 1] - p[2 * a + 1]));
}

// Records what the triangulation reports and answers yes to exactly one question, number
// `cancelAt`, counted from 1. With -1 the count never matches, so the run completes and
// `questions` holds the total.
class Cancelling : public IProgressCallback {
public:
    explicit Cancelling(int at) : cancelAt(at) {}
    void setRange(int) override { ++rangeCalls; }
    void setProgress(int value) override { reported.push_back(value); }
    int getProgress() override { return reported.empty() ? 0 : reported.back(); }
    // The count goes up before the comparison, so `cancelAt` 1 cancels at the very first question.
    bool isCancelled() override { return ++questions == cancelAt; }

    int cancelAt;
    int questions = 0;
    int rangeCalls = 0;
    std::vector<int> reported;
};

TEST(Triangulate, ResultCodesOfBadInput) {
    const double tiny = std::numeric_limits<double>::denorm_min();
    struct Case {
        const char* name;
        const wchar_t* switches;
        std::vector<double> points;
        std::vector<int> segments;
        int code;
    };
    // Without z the points are numbered from 1, which makes segment end 0 invalid in the fourth
    // case; 1e308 * 10 overflows to infinity in the fifth. In the last case the segments meet a
    // fifth of the way along, where the first coordinate is -0.2 * `tiny`: that lies strictly
    // between the neighbouring doubles -`tiny` and 0, so the crossing cannot be stored.
    const Case cases[] = {
        {"unknown switch", L"pzq", {0, 0, 1, 0, 0, 1}, {}, kTriangulationInvalidInput},
        {"two points", L"pz", {0, 0, 1, 0}, {}, kTriangulationInvalidInput},
        {"segment beyond the points", L"pz", {0, 0, 1, 0, 0, 1}, {0, 3}, 2},
        {"segment numbered from one", L"p", {0, 0, 1, 0, 0, 1}, {0, 1}, 2},
        {"infinite coordinate", L"pz", {0, 0, 1, 0, 0, 1e308 * 10}, {}, 2},
        {"identical points", L"pz", {2, 3, 2, 3, 2, 3}, {}, kTriangulationIdenticalPoints},
        {"segments crossing where no double lies",
         L"pczQSY",
         {0.0, -1e-310, -tiny, 1e-310, -tiny, -1e-310, 3 * tiny, 1e-310},
         {0, 1, 2, 3},
         kTriangulationIntersectionFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        triangulateio in;
        triangulateio out;
        setPoints(in, c.points);
        if (!c.segments.empty()) {
            in.segmentList = copyToHeap(c.segments);
            in.numberOfSegments = static_cast<int>(c.segments.size() / 2);
        }
        // Each failure must leave the output empty as well as return its code, so a caller never
        // sees half a triangulation.
        EXPECT_EQ(triangulate(c.switches, &in, &out, nullptr, nullptr), c.code);
        EXPECT_EQ(out.numberOfTriangles, 0);
        EXPECT_EQ(out.pointList, nullptr);
    }
}

TEST(Triangulate, SquareGivesTwoCounterClockwiseTrianglesNumberedAsAsked) {
    for (const bool zeroBased : {true, false}) {
        triangulateio in;
        triangulateio out;
        setPoints(in, {0, 0, 10, 0, 10, 10, 0, 10});
        in.pointMarkerList = copyToHeap(std::vector<int>{7, 8, 9, 10});
        ASSERT_EQ(triangulate(zeroBased ? L"pcznQ" : L"pcnQ", &in, &out, nullptr, nullptr), 0);
        ASSERT_EQ(out.numberOfTriangles, 2);
        ASSERT_EQ(out.numberOfPoints, 4);
        // Without z, points and triangles are both numbered from 1, so every number read from the
        // output is reduced by `first` before it is used as an index.
        const int first = zeroBased ? 0 : 1;
        for (int t = 0; t < 2; ++t) {
            // Half of the 10 x 10 square, and the positive sign confirms the counter-clockwise
            // order.
            EXPECT_NEAR(signedArea(out, t, first), 50.0, 1e-12);
            // The two triangles are each other's only neighbour.
            int neighbours = 0;
            for (int k = 0; k < 3; ++k) {
                // Three entries per triangle, one for each edge; -1 marks an edge on the outside
                // under either numbering.
                const int n = out.neighborList[3 * t + k];
                if (n != -1) {
                    // 1 - t is the other triangle: 1 for t = 0 and 0 for t = 1.
                    EXPECT_EQ(n - first, 1 - t);
                    ++neighbours;
                }
            }
            EXPECT_EQ(neighbours, 1);
        }
        // Point 2 went in with marker 9, so the points keep their order and carry their markers
        // along.
        EXPECT_EQ(out.pointMarkerList[2], 9);
    }
}

TEST(Triangulate, CancellationLeavesNothingAndProgressNeverFalls) {
    std::vector<double> points;
    // 30 * 30 = 900 points. The small terms skew each cell into a parallelogram without right
    // angles, so its four corners do not share a circle and the choice of diagonal is not a tie.
    for (int i = 0; i < 30; ++i) {
        for (int j = 0; j < 30; ++j) {
            points.push_back(i + 0.01 * j);
            points.push_back(j + 0.003 * i * i);
        }
    }
    // This uncancelled run supplies the number of questions that the cancelled runs below are
    // placed by.
    Cancelling complete(-1);
    {
        triangulateio in;
        triangulateio out;
        setPoints(in, points);
        ASSERT_EQ(triangulate(L"pzjQ", &in, &out, nullptr, &complete), 0);
    }
    ASSERT_GT(complete.reported.size(), 900u);
    EXPECT_EQ(complete.reported.back(), 99);
    EXPECT_EQ(complete.rangeCalls, 0);
    // Each step compares a value with the one before it. The last value needs no check of its own
    // against zero, since it is at least as large as its predecessor.
    for (std::size_t k = 1; k < complete.reported.size(); ++k) {
        ASSERT_LE(complete.reported[k - 1], complete.reported[k]);
        ASSERT_GE(complete.reported[k - 1], 0);
    }
    const int total = complete.questions;
    // The first, a middle and the very last question: a yes counts even when the work is nearly
    // done.
    for (const int at : {1, total / 2, total}) {
        SCOPED_TRACE(at);
        // A fresh callback for each run, because `questions` and `reported` accumulate.
        Cancelling cancelling(at);
        triangulateio in;
        triangulateio out;
        setPoints(in, points);
        EXPECT_EQ(triangulate(L"pzjQ", &in, &out, nullptr, &cancelling), kTriangulationCancelled);
        // One report follows each question answered no, and the question comes first. Cancelling
        // at question 1 therefore leaves no reports, and at question 5 it would leave four.
        EXPECT_EQ(cancelling.reported.size(), static_cast<std::size_t>(at - 1));
        EXPECT_EQ(out.pointList, nullptr);
        EXPECT_EQ(out.numberOfTriangles, 0);
    }
}

// A `TErrorOfTriangul` that the host's callback throws is the host's own: at every call it reaches
// the host with its code, whatever that code, and the output holds nothing.
TEST(Triangulate, TheCallbacksOwnTriangulatorErrorReachesTheHost) {
    // Throws out of `isCancelled` at call number `throwAt`, counted from 1, and otherwise answers
    // no, so the run ends early only through the exception.
    struct Throwing : IProgressCallback {
        Throwing(int at, int thrownCode) : throwAt(at), code(thrownCode) {}
        void setRange(int) override {}
        void setProgress(int) override {}
        int getProgress() override { return 0; }
        bool isCancelled() override {
            if (++calls == throwAt) {
                throw TErrorOfTriangul(code);
            }
            return false;
        }
        int throwAt;
        int code;
        int calls = 0;
    };
    // Point number 5 * i + j lies in row i, column j. Segments 0-24 and 4-20 are thus the
    // diagonals of the sheared grid; up to rounding both pass through point 12 at (20, 20.2), so
    // the run also covers segments that meet at an existing point.
    std::vector<double> points;
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            points.push_back(10.0 * i);
            points.push_back(10.0 * j + 0.1 * i);
        }
    }
    Cancelling complete(-1);
    {
        triangulateio in;
        triangulateio out;
        setPoints(in, points);
        in.segmentList = copyToHeap(std::vector<int>{0, 24, 4, 20});
        in.numberOfSegments = 2;
        ASSERT_EQ(triangulate(L"pzc", &in, &out, nullptr, &complete), kTriangulationOk);
    }
    // These two codes are also ordinary answers of `triangulate`, so an error carrying one of them
    // could pass for a finished or a cancelled run if it were caught on the way.
    for (const int code : {kTriangulationOk, kTriangulationCancelled}) {
        for (int at = 1; at <= complete.questions; ++at) {
            SCOPED_TRACE(testing::Message() << code << " " << at);
            Throwing host(at, code);
            // Both structs are declared outside the try block so that the output can still be
            // inspected after the exception.
            triangulateio in;
            triangulateio out;
            setPoints(in, points);
            in.segmentList = copyToHeap(std::vector<int>{0, 24, 4, 20});
            in.numberOfSegments = 2;
            try {
                const int result = triangulate(L"pzc", &in, &out, nullptr, &host);
                // Any returned value, even the same code, means the host's exception was
                // swallowed.
                ADD_FAILURE() << "answered " << result;
            } catch (const TErrorOfTriangul& error) {
                EXPECT_EQ(error.getCode(), code);
            }
            EXPECT_EQ(out.pointList, nullptr);
            EXPECT_EQ(out.triangleList, nullptr);
            EXPECT_EQ(out.numberOfTriangles, 0);
        }
    }
}

TEST(Triangulate, WithoutTheHullSwitchOnlyBoundedAreasRemain) {
    // Points around a square region boundary (marker 101) crossed by a breakline (100): the
    // outside goes up to the boundary, not up to the breakline.
    triangulateio in;
    triangulateio out;
    // Points 0-3 are the outer corners, 4-7 the region's corners and 8-9 the breakline's ends at
    // (-3, 5) and (13, 5).
    setPoints(in, {-5, -5, 15, -5, 15, 15, -5, 15, 0, 0, 10, 0, 10, 10, 0, 10, -3, 5, 13, 5});
    // The breakline comes first, so its crossings take their heights along it.
    in.segmentList = copyToHeap(std::vector<int>{8, 9, 4, 5, 5, 6, 6, 7, 7, 4});
    in.segmentMarkerList = copyToHeap(std::vector<int>{100, 101, 101, 101, 101});
    in.numberOfSegments = 5;
    // The breakline rises from 1 to 17 over a length of 16, one unit per unit, while the boundary
    // lies at 0. A crossing that took its height from the boundary would show up as 0.
    in.pointAttributeList = copyToHeap(std::vector<double>{0, 0, 0, 0, 0, 0, 0, 0, 1, 17});
    in.numberOfPointAttributes = 1;
    ASSERT_EQ(triangulate(L"pzjQSY", &in, &out, nullptr, nullptr), 0);
    double area = 0.0;
    for (int t = 0; t < out.numberOfTriangles; ++t) {
        area += signedArea(out, t, 0);
    }
    // The 10 x 10 region alone; the outer square of 20 x 20 would give 400.
    EXPECT_NEAR(area, 100.0, 1e-12);
    // j leaves out the outer corners and the breakline's ends; its crossings with the boundary
    // follow the region's corners.
    ASSERT_EQ(out.numberOfPoints, 4 + 2);
    for (int k = 4; k < 6; ++k) {
        EXPECT_EQ(out.pointMarkerList[k], 100);
        const double north = out.pointList[2 * k];
        // The breakline starts at -3 with height 1, so the crossings at 0 and 10 get 4 and 14.
        EXPECT_NEAR(out.pointAttributeList[k], 1.0 + (north + 3.0), 1e-12) << north;
    }
    out.holeList = nullptr;
    out.regionList = nullptr;
}

TEST(Triangulate, OverlappingSegmentsAndSegmentsThroughPoints) {
    triangulateio in;
    triangulateio out;
    setPoints(in, {0, 0, 10, 0, 10, 10, 0, 10, 2, 2, 5, 5, 8, 8});
    // 4-6 runs through 5; 4-5 overlaps it.
    in.segmentList = copyToHeap(std::vector<int>{4, 6, 4, 5});
    in.numberOfSegments = 2;
    ASSERT_EQ(triangulate(L"pzcnQ", &in, &out, nullptr, nullptr), 0);
    EXPECT_EQ(out.numberOfPoints, 7);
    // With n points of which h lie on the convex hull, a full triangulation has 2n - 2 - h
    // triangles: 14 - 2 - 4 = 8. A duplicated point or a missing triangle would change the count.
    EXPECT_EQ(out.numberOfTriangles, 2 * 7 - 2 - 4);
}

// At this size neighbouring doubles are about 9.3e-10 apart, so a shift of 1e-7 spans only about a
// hundred steps and rounding a crossing visibly moves it.
constexpr double kGridNorth = 5400000.0;
constexpr double kGridEast = 500000.0;

/// Random points and breaklines within 100 m at grid coordinates, every fourth breakline a copy of
/// the one before whose ends are moved by `shift` and a few times that, so that the two cross at
/// an angle of about `shift` / 10 m.
void makeNearlyCoincidentSegments(std::uint64_t seed, double shift, triangulateio& in) {
    test::Random random(seed);
    std::vector<double> points;
    std::vector<int> segments;
    for (int i = 0; i < 20; ++i) {
        const double n = random.uniform(0.0, 100.0);
        const double e = random.uniform(0.0, 100.0);
        points.insert(points.end(), {kGridNorth + n, kGridEast + e});
    }
    for (int s = 0; s < 8; ++s) {
        double ends[4];
        // Four values are drawn even for a copy, which then overwrites them. A seed therefore
        // gives the same points and independent breaklines whatever the shift.
        for (double& value : ends) {
            value = random.uniform(0.0, 100.0);
        }
        if (s % 4 == 3) {
            // The last four doubles are the two ends of the breakline before. They are taken back
            // to local coordinates here, since the offsets are added again on insertion.
            const std::size_t previous = points.size() - 4;
            ends[0] = points[previous] - kGridNorth + shift;
            ends[1] = points[previous + 1] - kGridEast;
            ends[2] = points[previous + 2] - kGridNorth - 5.0 * shift;
            ends[3] = points[previous + 3] - kGridEast + 10.0 * shift;
        }
        // The number of the first end has to be taken before the points are appended: 20 for the
        // first breakline, 26 for the copy at s = 3.
        const int first = static_cast<int>(points.size() / 2);
        segments.insert(segments.end(), {first, first + 1});
        points.insert(points.end(), {kGridNorth + ends[0], kGridEast + ends[1],
                                     kGridNorth + ends[2], kGridEast + ends[3]});
    }
    setPoints(in, points);
    in.segmentList = copyToHeap(segments);
    in.numberOfSegments = static_cast<int>(segments.size() / 2);
}

/// Height of the tilted plane of the tests at (first, second).
double planeHeight(double first, double second) {
    return 0.3 * (first - kGridNorth) - 0.7 * (second - kGridEast);
}

TEST(Triangulate, NearlyCoincidentSegmentsAtGridEndPromptly) {
    // Segments crossing at about 1e-8: the triangulation either succeeds or reports an internal
    // failure; it never runs on until memory is gone.
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE(seed);
        triangulateio in;
        triangulateio out;
        makeNearlyCoincidentSegments(seed, 1e-7, in);
        const int code = triangulate(L"pczjQSY", &in, &out, nullptr, nullptr);
        if (code == kTriangulationOk) {
            ASSERT_GT(out.numberOfTriangles, 0);
            for (int t = 0; t < out.numberOfTriangles; ++t) {
                // Zero is not accepted either, so a triangle flattened by a rounded crossing fails
                // the test.
                EXPECT_GT(signedArea(out, t, 0), 0.0) << t;
            }
        } else {
            EXPECT_TRUE(code == kTriangulationSegmentWalkFailed ||
                        code == kTriangulationIntersectionFailed)
                << code;
            EXPECT_EQ(out.pointList, nullptr);
        }
        out.holeList = nullptr;
        out.regionList = nullptr;
    }
}

TEST(Triangulate, SegmentsCrossingAtASmallAngleGiveCrossingsOnThePlane) {
    // Breaklines redrawn a tenth of a millimetre apart cross at about 1e-5; their rounded
    // crossings bend the segments a little, and each is still followed to its end. Heights on a
    // tilted plane stay on it at every crossing.
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE(seed);
        triangulateio in;
        triangulateio out;
        makeNearlyCoincidentSegments(seed, 1e-4, in);
        std::vector<double> heights;
        for (int k = 0; k < in.numberOfPoints; ++k) {
            // Interpolating a linear function along either of two crossing segments gives the same
            // height, so the expected value does not depend on which segment supplies it.
            heights.push_back(planeHeight(in.pointList[2 * k], in.pointList[2 * k + 1]));
        }
        in.pointAttributeList = copyToHeap(heights);
        in.numberOfPointAttributes = 1;
        ASSERT_EQ(triangulate(L"pczjQSY", &in, &out, nullptr, nullptr), kTriangulationOk);
        // Proves that crossings were added; otherwise the height check below would look at input
        // points alone.
        ASSERT_GT(out.numberOfPoints, in.numberOfPoints);
        for (int k = 0; k < out.numberOfPoints; ++k) {
            EXPECT_NEAR(out.pointAttributeList[k],
                        planeHeight(out.pointList[2 * k], out.pointList[2 * k + 1]), 1e-8)
                << k;
        }
        for (int t = 0; t < out.numberOfTriangles; ++t) {
            EXPECT_GT(signedArea(out, t, 0), 0.0) << t;
        }
        out.holeList = nullptr;
        out.regionList = nullptr;
    }
}

// The crossing of the diagonals of a square gets the height halfway along either, whatever the
// square's size; heights whose interpolation overflows fail the run instead of giving a crossing
// that is not finite.
TEST(Triangulate, CrossingHeightsAreFiniteOrTheRunFails) {
    struct Case {
        double side;
        double lowHeight;
        double highHeight;
        int code;
        double tolerance;
    };
    // The subnormal square's crossing lies on a grid of a thousandth of its side.
    const double tiny = std::numeric_limits<double>::denorm_min();
    // Both diagonals reach 2.5 halfway, (1 + 4) / 2 and (2 + 3) / 2. Products of two sides would
    // overflow at 1e300 and vanish at 1e-300. On the subnormal square one grid step shifts the
    // height by (4 - 1) / 1000 = 3e-3, hence that tolerance. In the last case the difference 1e308
    // - (-1e308) already exceeds the largest double.
    const Case cases[] = {{1e300, 1.0, 4.0, kTriangulationOk, 1e-14},
                          {1e-300, 1.0, 4.0, kTriangulationOk, 1e-14},
                          {1000 * tiny, 1.0, 4.0, kTriangulationOk, 3e-3},
                          {1.0, -1e308, 1e308, kTriangulationIntersectionFailed, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        triangulateio in;
        triangulateio out;
        setPoints(in, {0.0, 0.0, c.side, 0.0, 0.0, c.side, c.side, c.side});
        in.pointAttributeList =
            copyToHeap(std::vector<double>{c.lowHeight, 2.0, 3.0, c.highHeight});
        in.numberOfPointAttributes = 1;
        in.segmentList = copyToHeap(std::vector<int>{0, 3, 1, 2});
        in.numberOfSegments = 2;
        ASSERT_EQ(triangulate(L"pczQSY", &in, &out, nullptr, nullptr), c.code);
        if (c.code == kTriangulationOk) {
            // Four corners and one crossing, which is appended as point 4.
            ASSERT_EQ(out.numberOfPoints, 5);
            EXPECT_NEAR(out.pointAttributeList[4], 2.5, c.tolerance);
        }
        out.holeList = nullptr;
        out.regionList = nullptr;
    }
}

TEST(TriangulationProgress, ReportsTheRoundedShareAndStopsAt99) {
    Cancelling host(-1);
    TriangulationProgressState state;
    state.stageTotal = 10.0;
    state.callback = &host;
    reportTriangulationProgress(state, 1.0);
    // One of ten units is 9.9 because the full stage maps to 99, and the host sees it rounded to
    // 10.
    EXPECT_NEAR(state.percentage, 9.9, 1e-12);
    reportTriangulationProgress(state, 20.0);
    // The overshoot is capped at 98.6, which still rounds to 99; 100 is not reported.
    EXPECT_EQ(state.percentage, 98.6);
    EXPECT_EQ(host.reported, (std::vector<int>{10, 99}));
    // Placed relative to the questions already asked, so that the very next one cancels.
    host.cancelAt = host.questions + 1;
    try {
        // At this level cancellation arrives as an exception; `triangulate` is what turns it into
        // a returned code.
        reportTriangulationProgress(state, 1.0);
        ADD_FAILURE() << "no cancellation";
    } catch (const TErrorOfTriangul& error) {
        EXPECT_EQ(error.getCode(), kTriangulationCancelled);
    }
}

} // namespace
} // namespace zem_math
