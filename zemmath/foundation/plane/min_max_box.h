#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/point_2d.h>

#include <algorithm>

namespace zem_math {

/// An axis-parallel bounding box that starts empty and grows by points and boxes.
///
/// x is North and y is East, so "top" is the largest x and "right" the largest y. The box is
/// closed: its edges belong to it. The bounds of an empty box read as 0.
class ZEMMATH_API C2DMinMaxBox {
public:
    static constexpr int kCornerCount = 4;

    C2DMinMaxBox() = default;
    /// The box of two opposite corners, given in any order.
    ///@{
    C2DMinMaxBox(const C2DPoint& p1, const C2DPoint& p2) { add(p1, p2); }
    C2DMinMaxBox(double x1, double y1, double x2, double y2)
        : C2DMinMaxBox(C2DPoint(x1, y1), C2DPoint(x2, y2)) {}
    void set(const C2DPoint& p1, const C2DPoint& p2) { *this = C2DMinMaxBox(p1, p2); }
    void set(double x1, double y1, double x2, double y2) { *this = C2DMinMaxBox(x1, y1, x2, y2); }
    ///@}

    /// Grows the box just enough to hold the argument; an empty box as argument changes nothing.
    ///@{
    void add(double x, double y) {
        minX = isSet ? std::min(minX, x) : x;
        minY = isSet ? std::min(minY, y) : y;
        maxX = isSet ? std::max(maxX, x) : x;
        maxY = isSet ? std::max(maxY, y) : y;
        isSet = true;
    }
    void add(const C2DPoint& point) { add(point.x, point.y); }
    void add(const C2DPoint& p1, const C2DPoint& p2) {
        add(p1);
        add(p2);
    }
    C2DMinMaxBox& add(const C2DMinMaxBox& other) {
        if (other.isSet) {
            add(other.getBottomLeft(), other.getTopRight());
        }
        return *this;
    }
    C2DMinMaxBox& operator|=(const C2DMinMaxBox& other) { return add(other); }
    ///@}

    bool isEmpty() const { return !isSet; }

    /// False for an empty box.
    bool contains(const C2DPoint& point) const {
        return isSet && minX <= point.x && point.x <= maxX && minY <= point.y && point.y <= maxY;
    }
    /// False when either box is empty.
    bool contains(const C2DMinMaxBox& other) const {
        return other.isSet && contains(other.getBottomLeft()) && contains(other.getTopRight());
    }
    /// Whether the boxes share at least one point; false when either is empty.
    bool touches(const C2DMinMaxBox& other) const {
        return isSet && other.isSet && other.maxX >= minX && other.minX <= maxX &&
               other.maxY >= minY && other.minY <= maxY;
    }

    /// Whether both boxes are empty, or neither is and their bounds agree within 2.2e-16.
    bool isEqual(const C2DMinMaxBox& other) const;
    bool operator==(const C2DMinMaxBox& other) const { return isEqual(other); }
    bool operator!=(const C2DMinMaxBox& other) const { return !isEqual(other); }

    /// The corner with both minima.
    C2DPoint getBottomLeft() const { return {minX, minY}; }
    C2DPoint getTopLeft() const { return {maxX, minY}; }
    /// The corner with both maxima.
    C2DPoint getTopRight() const { return {maxX, maxY}; }
    C2DPoint getBottomRight() const { return {minX, maxY}; }
    /// Corner 0 to 3, clockwise from the bottom left; (0, 0) for any other index.
    C2DPoint getCorner(int index) const;

    /// Moves every edge outwards; an empty box stays empty. Shrinking by more than half the size
    /// makes opposite edges pass each other, and the box grows again.
    ///@{
    void inflate(double dx, double dy);
    void inflate(double margin) { inflate(margin, margin); }
    ///@}

    /// Widens the smaller extent about its centre to match the larger; an empty box stays empty.
    void adjustToSquare();

private:
    double minX = 0.0;
    double minY = 0.0;
    double maxX = 0.0;
    double maxY = 0.0;
    bool isSet = false;
};

} // namespace zem_math
