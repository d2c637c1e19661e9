/*
 * Feeds hand-made template points to a line builder and checks the rows of station, offset and
 * height it collects. The calls follow a fixed order: startSide sets the first chainage of a side,
 * moveToChainage opens the interval up to the next one, and the receive calls then pair a point at
 * the interval's start with its partner at the end. Side 0 goes with the left calls and gives
 * negative offsets, side 1 with the right calls.
 */
#include <zemmath/road/polylines/road_polyline_builder.h>
#include <zemmath/road/templates/template_impl.h>

#include <gtest/gtest.h>

#include <vector>

namespace zem_math {
namespace {

/// A host's template point with a feature code.
class CodedPoint : public CCrossSectTemplPointImpl {
public:
    CodedPoint(std::int32_t featureCode, double at, double rise, bool flag2 = false)
        : CCrossSectTemplPointImpl(L"", at, rise, 0, 0.0, flag2 ? 1u << 2 : 0u, {}),
          code(featureCode) {}
    std::int32_t getFeatureCode() const override { return code; }

private:
    std::int32_t code;
};

using Rows = std::vector<std::vector<double>>;

// Copies the numbers without rounding. The tests compare them for exact equality, so expected
// values must be ones that pass through the builder unchanged.
Rows rowsOf(const CRoadPolyLineBuilder::Line& line) {
    Rows rows;
    for (const StationOffsetHeight& row : line) {
        rows.push_back({row.station, row.offset, row.heightOffset});
    }
    return rows;
}

TEST(CRoadPolyLineBuilder, PointsOfCodeZeroEachKeepALine) {
    // Three points of code 0 linked at 0 and 100 once fell into a single line.
    const CodedPoint a(0, 3.5, 0.0);
    const CodedPoint b(0, 5.0, 0.0);
    const CodedPoint c(0, 7.0, 0.0);
    CRoadPolyLineBuilder builder;
    builder.startSide(1, 0.0);
    builder.moveToChainage(1, 100.0);
    // Passing one point as both start and end gives equal offsets at 0 and 100. The order of these
    // calls is also the order of the lines read back.
    for (const CodedPoint* p : {&a, &b, &c}) {
        builder.receiveRightPoint(0, *p, p, false);
    }
    const auto& lines = builder.getLines(1);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(rowsOf(lines[0]), (Rows{{0, 3.5, 0}, {100, 3.5, 0}}));
    EXPECT_EQ(rowsOf(lines[1]), (Rows{{0, 5, 0}, {100, 5, 0}}));
    EXPECT_EQ(rowsOf(lines[2]), (Rows{{0, 7, 0}, {100, 7, 0}}));

    // At the next link code 0 starts new lines again.
    builder.moveToChainage(1, 150.0);
    // The interval now starts at 100. Although the first line ends there at the same offset, the
    // new line repeats that row instead of extending it.
    builder.receiveRightPoint(0, a, &a, false);
    ASSERT_EQ(builder.getLines(1).size(), 4u);
    EXPECT_EQ(rowsOf(builder.getLines(1)[3]), (Rows{{100, 3.5, 0}, {150, 3.5, 0}}));
}

TEST(CRoadPolyLineBuilder, CodedPointsContinueAndANewPointStartsFromItsNeighbour) {
    const CodedPoint edge0(1, 3.0, 0.0);
    const CodedPoint ditch0(3, 6.0, -1.0);
    const CodedPoint edge1(1, 3.5, 0.1);
    const CodedPoint kerb1(2, 3.6, 0.25);
    const CodedPoint ditch1(3, 7.0, -1.0);
    CRoadPolyLineBuilder builder;
    builder.startSide(0, 0.0);
    builder.moveToChainage(0, 100.0);
    builder.receiveLeftPoint(0, edge0, &edge1, false);
    // No point at chainage 0 has code 2, so edge0 is the start: the line opens at -3 and reaches
    // -3.6 at 100. It is filed under the end point's code, which is how kerb1 continues it below.
    builder.receiveLeftPoint(1, edge0, &kerb1, false);
    builder.receiveLeftPoint(0, ditch0, &ditch1, false);
    builder.moveToChainage(0, 150.0);
    // Each code finds its open line here, so just the row at 150 is added and the lines have three
    // rows, not four.
    for (const CodedPoint* p : {&edge1, &kerb1, &ditch1}) {
        builder.receiveLeftPoint(0, *p, p, false);
    }
    const auto& lines = builder.getLines(0);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(rowsOf(lines[0]), (Rows{{0, -3, 0}, {100, -3.5, 0.1}, {150, -3.5, 0.1}}));
    EXPECT_EQ(rowsOf(lines[1]), (Rows{{0, -3, 0}, {100, -3.6, 0.25}, {150, -3.6, 0.25}}));
    EXPECT_EQ(rowsOf(lines[2]), (Rows{{0, -6, -1}, {100, -7, -1}, {150, -7, -1}}));
    EXPECT_TRUE(builder.getLines(1).empty());
}

TEST(CRoadPolyLineBuilder, Flag2EndsRunsAndFlaggedPointsAddNothing) {
    const CodedPoint edge(1, 3.0, 0.0);
    const CodedPoint hidden(4, 5.0, 0.0, true);
    CRoadPolyLineBuilder builder;
    builder.startSide(1, 0.0);
    builder.moveToChainage(1, 100.0);
    builder.receiveRightPoint(0, edge, &edge, false);
    builder.receiveRightPoint(0, hidden, &hidden, false);
    builder.receiveRightPoint(0, edge, nullptr, false); // a single template adds nothing
    builder.moveToChainage(1, 200.0);
    // With the last argument true, the row at 100 is not repeated as a start; the new line holds
    // the row at 200 alone.
    builder.receiveRightPoint(0, edge, &edge, true); // the run ended at 100
    const auto& lines = builder.getLines(1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(rowsOf(lines[0]), (Rows{{0, 3, 0}, {100, 3, 0}}));
    EXPECT_EQ(rowsOf(lines[1]), (Rows{{200, 3, 0}}));
    // Starting a side again drops its lines, so they have to be read before this call.
    builder.startSide(1, 300.0);
    EXPECT_TRUE(builder.getLines(1).empty());
}

} // namespace
} // namespace zem_math
