#include <zemmath/areas/boundary/detail/exact_sign.h>
#include <zemmath/areas/boundary/detail/ray_parity.h>

#include <cstddef>

namespace zem_math::detail {
namespace {

/// Coordinates are (North, East); in these the cross product (u1 v2 - u2 v1) is positive when v
/// lies clockwise of u on the map, the sense in which azimuths grow.
class Ray {
public:
    Ray(const TCoord3& from, const TCoord3& through) : p(from), e(through) {}

    /// +1 when `v` lies clockwise of the ray on the map or on its line, else -1.
    [[nodiscard]] int side(const TCoord3& v) const {
        const TDifferenceProduct terms[] = {{e.x, p.x, v.y, p.y}, {e.y, p.y, p.x, v.x}};
        return exactSignOfSum(terms, 2) >= 0 ? 1 : -1;
    }

    /// The sign of cross(b - a, q - a) for the ray's start q moved by an infinitesimal step
    /// along the ray and a smaller one to its right: 0 only when `a` and `b` coincide.
    [[nodiscard]] int turnOfStartFrom(const TCoord3& a, const TCoord3& b) const {
        const TDifferenceProduct at[] = {{b.x, a.x, p.y, a.y}, {b.y, a.y, a.x, p.x}};
        const int exact = exactSignOfSum(at, 2);
        if (exact != 0) {
            return exact;
        }
        const TDifferenceProduct along[] = {{b.x, a.x, e.y, p.y}, {b.y, a.y, p.x, e.x}};
        const int ahead = exactSignOfSum(along, 2);
        if (ahead != 0) {
            return ahead;
        }
        // The step to the right, (e2 - p2, p1 - e1), against b - a.
        const TDifferenceProduct right[] = {{b.x, a.x, p.x, e.x}, {b.y, a.y, p.y, e.y}};
        return exactSignOfSum(right, 2);
    }

    /// Whether the moved start lies strictly inside the circle about `c` through `a`.
    [[nodiscard]] bool startInsideCircle(const TCoord3& c, const TCoord3& a) const {
        const TDifferenceProduct power[] = {
            {p.x, c.x, p.x, c.x}, {p.y, c.y, p.y, c.y}, {a.x, c.x, c.x, a.x}, {a.y, c.y, c.y, a.y}};
        const int exact = exactSignOfSum(power, 4);
        if (exact != 0) {
            return exact < 0;
        }
        // On the circle: the step along the ray enters it when it heads towards the centre's side.
        const TDifferenceProduct along[] = {{p.x, c.x, e.x, p.x}, {p.y, c.y, e.y, p.y}};
        return exactSignOfSum(along, 2) < 0;
    }

    /// The crossings, 0 or 1, of the ray with the straight from `a` to `b`.
    [[nodiscard]] int straightCrossings(const TCoord3& a, const TCoord3& b) const {
        const int sa = side(a);
        const int sb = side(b);
        if (sa == sb) {
            return 0;
        }
        // The crossing lies ahead of the start when the start turns from the straight the way
        // its end lies from the ray.
        return turnOfStartFrom(a, b) == sb ? 1 : 0;
    }

    /// Whether the moved start lies in the sector of the arc: inside its circle and within the
    /// angle that it sweeps, in its sense, from the direction of its start to that of its end.
    [[nodiscard]] bool startInsideSector(const TAreaSegment& arc) const {
        const TCoord3& c = arc.centre;
        const bool clockwise = arc.turn != TAreaSegment::kCounterClockwise;
        // The sweep runs clockwise on the map from `from` to `to`.
        const TCoord3& from = clockwise ? arc.start : arc.end;
        const TCoord3& to = clockwise ? arc.end : arc.start;
        if (!startInsideCircle(c, arc.start)) {
            return false;
        }
        const bool pastFrom = turnOfStartFrom(c, from) > 0;
        const bool beforeTo = turnOfStartFrom(c, to) < 0;
        const TDifferenceProduct turn[] = {{from.x, c.x, to.y, c.y}, {from.y, c.y, c.x, to.x}};
        const int sweep = exactSignOfSum(turn, 2);
        if (sweep > 0) {
            return pastFrom && beforeTo;
        }
        if (sweep < 0) {
            return pastFrom || beforeTo;
        }
        const TDifferenceProduct facing[] = {{from.x, c.x, to.x, c.x}, {from.y, c.y, to.y, c.y}};
        // A half turn sweeps the side clockwise of its start; ends in one direction sweep nothing.
        return exactSignOfSum(facing, 2) < 0 && pastFrom;
    }

    /// The parity of the crossings with an arc: the arc with the two radii of its ends closes the
    /// sector, which the ray leaves once more than it enters when its start lies inside.
    [[nodiscard]] int arcCrossings(const TAreaSegment& arc) const {
        const int sector = startInsideSector(arc) ? 1 : 0;
        return sector + straightCrossings(arc.centre, arc.start) +
               straightCrossings(arc.end, arc.centre);
    }

private:
    const TCoord3& p;
    const TCoord3& e;
};

} // namespace

bool crossesAnOddNumberOfTimes(const std::vector<TAreaSegment>& pieces, const TCoord3& point,
                               const TCoord3& far) {
    const Ray ray(point, far);
    int count = 0;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const TAreaSegment& s = pieces[k];
        if (s.isArc()) {
            count += ray.arcCrossings(s);
        } else if (s.isLine()) {
            count += ray.straightCrossings(s.start, s.end);
        }
        // A boundary closed within a tolerance is closed here by the straight across each gap.
        count += ray.straightCrossings(s.end, pieces[(k + 1) % pieces.size()].start);
    }
    return count % 2 == 1;
}

} // namespace zem_math::detail
