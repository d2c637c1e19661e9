#pragma once

#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/containers/vertical_alignment.h>
#include <zemmath/alignments/vertical/vertical_element.h>

#include <gtest/gtest.h>

#include "../support/placement.h"
#include <cmath>
#include <utility>
#include <vector>

namespace zem_math::test {

/// One element of a test profile: a grade of `length` metres rising `rise`, a vertical step when
/// the length is 0, or with `curved` a parabola from grade `rise` to its negative (percent).
struct ProfilePiece {
    double length = 0.0;
    double rise = 0.0;
    bool curved = false;
};

/// A profile of the pieces, one after the other from (`startChainage`, `startHeight`).
inline CAlntV makeProfile(double startChainage, double startHeight,
                          const std::vector<ProfilePiece>& pieces) {
    CAlntV profile;
    profile.setStartChainage(startChainage);
    profile.setStartHeight(startHeight);
    double chainage = startChainage;
    double height = startHeight;
    for (const ProfilePiece& piece : pieces) {
        CVerticalElement element;
        if (piece.curved) {
            element = CVerticalElement(height, chainage, piece.length, piece.rise, -piece.rise);
        } else {
            element.setFromTwoPoints(chainage, height, chainage + piece.length,
                                     height + piece.rise);
        }
        EXPECT_TRUE(profile.appendElement(element));
        chainage += piece.length;
        height = element.getEndHeight();
    }
    return profile;
}

/// Consecutive grades from (`startChainage`, `startHeight`): pairs of length in metres and grade in
/// percent.
inline CAlntV makeGrades(double startChainage, double startHeight,
                         const std::vector<std::pair<double, double>>& runs) {
    CAlntV profile;
    profile.setStartChainage(startChainage);
    profile.setStartHeight(startHeight);
    double chainage = startChainage;
    double height = startHeight;
    for (const auto& [length, grade] : runs) {
        EXPECT_TRUE(profile.appendElement(CVerticalElement(height, chainage, length, grade)));
        chainage += length;
        height += length * grade / 100.0;
    }
    return profile;
}

/// A straight plan alignment of `length` metres from (0, 0) along North, from `startChainage`,
/// put on the map by `placement`.
inline CAlntH makeStraight(double startChainage, double length,
                           const Placement& placement = kPlacements[0]) {
    CAlntH alignment;
    const auto start = placement.at<C2DPoint>(0.0, 0.0);
    alignment.setStartPoint(start.x, start.y);
    alignment.setStartChainage(startChainage);
    EXPECT_TRUE(appendLineToPoint(placement.at<C2DPoint>(length, 0.0), alignment));
    return alignment;
}

} // namespace zem_math::test
