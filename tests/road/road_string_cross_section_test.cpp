/*
 * Checks how a point of a road-string cross section gets its offset, elevation, name and place in
 * the sort order. The fixture owns the section, strings, piece and profile element, and its helper
 * builds points from their addresses, so a test declares the fixture before its points. Offsets
 * follow from the plan position relative to the section, while elevations come from a vertical
 * element or from a value set by hand.
 */
#include <zemmath/alignments/vertical/vertical_element.h>
#include <zemmath/road/strings/road_string_cross_section.h>

#include <tests/road/road_string_hosts.h>
#include <tests/support/unset_marker.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace zem_math {
namespace {

using test::HostPiece;
using test::HostString;

/// A section at (1000, 2000) heading north.
struct Section {
    CRoadStringCrossSection section{50.0, C2DPoint(1000.0, 2000.0), false, CPlaneAngle(0.0)};
    HostString string{L"edge", 4};
    HostString other{L"kerb", 2};
    HostPiece piece;
    // Level at 7.25 from chainage 0 over 100 m, so it holds the chainage 20 that the helper gives
    // its points.
    CVerticalElement level{7.25, 0.0, 100.0, 0.0};

    std::unique_ptr<CRoadStringCrossSectPoint> point(double north, double east,
                                                     const CVertAlntElemBase* vertical,
                                                     HostString* owner = nullptr,
                                                     std::uint32_t code = 0) {
        // A null owner falls back to the string with id 4. The vertical element may be null too,
        // for tests that ask for no elevation.
        return std::make_unique<CRoadStringCrossSectPoint>(
            &section, C2DPoint(north, east), nullptr, vertical, 20.0,
            owner != nullptr ? owner : &string, &piece, code);
    }
};

TEST(CRoadStringCrossSectPoint, OffsetsAreSignedAcrossTheSection) {
    Section s;
    // The section heads north, so east is right and positive: 2003 - 2000 = 3. A shift along the
    // heading, as with north 1010 below, does not count.
    EXPECT_EQ(s.point(1000.0, 2003.0, nullptr)->getOffset(), 3.0);
    EXPECT_EQ(s.point(1000.0, 1996.0, nullptr)->getOffset(), -4.0);
    EXPECT_EQ(s.point(1010.0, 2000.0, nullptr)->getOffset(), 0.0);

    auto moved = s.point(1000.0, 2003.0, nullptr);
    EXPECT_EQ(moved->getOffset(), 3.0);
    // The offset was read once already, so the new position must replace that result. It gives
    // 2001.5 - 2000 = 1.5; the 99.0 has no effect on it.
    moved->setOffset(C2DPoint(1000.0, 2001.5), 99.0);
    EXPECT_EQ(moved->getOffset(), 1.5);
    EXPECT_EQ(moved->getPlanPosition(), C2DPoint(1000.0, 2001.5));

    C2DPoint base;
    // Starts as true so that the check below proves the call writes it.
    bool outside = true;
    s.section.getBasePoint(base, outside);
    EXPECT_EQ(base, C2DPoint(1000.0, 2000.0));
    EXPECT_FALSE(outside);
    EXPECT_STREQ(s.section.getTypeName(), "CRoadStringCrossSection");
    EXPECT_FALSE(s.section.getLeftSide().hasCutRatio());
    EXPECT_TRUE(s.section.getRightSide().isRightSide());
}

TEST(CRoadStringCrossSectPoint, ElevationFromTheProfileOrAsSet) {
    Section s;
    auto onProfile = s.point(1000.0, 2003.0, &s.level);
    EXPECT_EQ(onProfile->getElevation(), 7.25);

    CVerticalElement elsewhere(7.25, 500.0, 10.0, 0.0); // does not hold chainage 20
    auto off = s.point(1000.0, 2003.0, &elsewhere);
    EXPECT_TRUE(test::isUnsetMarker(off->getElevation()));
    EXPECT_TRUE(test::isUnsetMarker(off->getElevation())) << "the next call tries again";
    // A height set by hand is returned even though the element cannot supply one.
    off->setElevation(12.5);
    EXPECT_EQ(off->getElevation(), 12.5);
    // NaN is ignored and the height set before it stays.
    off->setElevation(std::nan(""));
    EXPECT_EQ(off->getElevation(), 12.5);
    EXPECT_EQ(off->getFeatureName().compare(L"edge"), 0);
    EXPECT_TRUE(off->getFeatureAzimuth().isInvalid()); // no element
}

TEST(CRoadStringCrossSectPoint, OrderByOffsetThenStringId) {
    Section s;
    // string id 4, other id 2
    const struct {
        double eastA;
        double eastB;
        bool aFirst;
        bool bFirst;
    } cases[] = {
        {2005.0, 2005.0 + 1e-13, false, true}, // tie: smaller id (b) first
        {2005.0, 2005.001, true, false},       // by offset
        {2005.001, 2005.0, false, true},
    };
    for (const auto& c : cases) {
        auto a = s.point(1000.0, c.eastA, nullptr, &s.string);
        auto b = s.point(1000.0, c.eastB, nullptr, &s.other);
        EXPECT_EQ(CRoadStringCrossSectPoint::lessByOffset(a.get(), b.get()), c.aFirst) << c.eastA;
        EXPECT_EQ(CRoadStringCrossSectPoint::lessByOffset(b.get(), a.get()), c.bFirst) << c.eastA;
    }
    auto a = s.point(1000.0, 2005.0, nullptr, &s.string);
    auto same = s.point(1000.0, 2005.0, nullptr, &s.string);
    // With equal offset and equal id neither point is less than the other, as a comparator for
    // std::sort requires.
    EXPECT_FALSE(CRoadStringCrossSectPoint::lessByOffset(a.get(), same.get()));
    EXPECT_FALSE(CRoadStringCrossSectPoint::lessByOffset(same.get(), a.get()));
}

TEST(CRoadStringCrossSectPoint, FeatureCodeIsThePieceCode) {
    Section s;
    EXPECT_EQ(s.point(1000.0, 2001.0, nullptr, nullptr, 7)->getFeatureCode(), 7);
    EXPECT_EQ(s.point(1000.0, 2002.0, nullptr, nullptr, 7)->getFeatureCode(), 7);
    EXPECT_EQ(s.point(1000.0, 2003.0, nullptr, nullptr, 8)->getFeatureCode(), 8);
}

} // namespace
} // namespace zem_math
