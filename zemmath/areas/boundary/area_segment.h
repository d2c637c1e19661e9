#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>
#include <zemmath/foundation/values/optional.h>

#include <cstdint>
#include <list>

namespace zem_math {

/// One piece of an area boundary: a straight line or a circular arc between two masked points.
///
/// Plan coordinates are (North, East) in metres; heights ride along and play no part. Azimuths are
/// in radians from North towards East, in [0, 2 pi). An arc's turn is 0 when it runs clockwise
/// on the map (the azimuth from the centre increases) and 1 when it runs counter-clockwise; its
/// length is the radius times the sweep in that sense, so an arc whose start equals its end has
/// length 0 and a full circle needs two pieces.
///
/// The area computations follow these pieces: every azimuth that a boundary or division function
/// takes is a plain double in RADIANS from North towards East, and none takes east first. The
/// polygons (polygon.h) take `CPlaneAngle`s. The fits differ one by one, as each header says:
/// rotations in RADIANS from East towards North (similarity_parts.h, helmert_point_list.h) or as
/// the `CPlaneAngle` of `CHorzSimilarityTransform`; `TBestFitCircle` holds its centre EAST FIRST
/// and `TBestFitLine` regresses North on East.
///
/// Constructors never fail: a computation that cannot be made (a non-finite coordinate,
/// coincident points) leaves 0 in the field it would fill. An arc whose centre cannot be found
/// (a radius shorter than half the chord) or whose sweep cannot be measured (an end at the
/// centre) keeps length 0 although its ends differ: that marks an arc that cannot be placed, its
/// centre is not to be used: it contains no point, has no tangent and gives no part, and the area
/// computations, divisions, cuts, crossings, the inside test and the conversion to an alignment
/// refuse a boundary that holds one.
struct ZEMMATH_API TAreaSegment {
    static constexpr std::int32_t kLine = 0;
    static constexpr std::int32_t kArc = 1;
    static constexpr std::uint8_t kClockwise = 0;
    static constexpr std::uint8_t kCounterClockwise = 1;

    TCoord3 start;
    std::uint32_t startFlag = 0; ///< Travels with the start point when pieces are cut or joined.
    TCoord3 end;
    std::uint32_t endFlag = 0;
    double length = 0.0; ///< Metres.
    std::int32_t kind = kLine;
    /// An arc's radius in metres, or a line's azimuth from start to end in radians.
    double radiusOrDirection = 0.0;
    std::uint8_t turn = kClockwise;
    TCoord3 centre; ///< An arc's centre; (0, 0, 0) for a line.

    /// A line of length 0 at (0, 0, 0).
    TAreaSegment() = default;
    /// The line from `from` to `to`.
    TAreaSegment(const TCoord3& from, const TCoord3& to);
    /// The arc from `from` to `to` about `arcCentre`, turning as `arcTurn` says.
    TAreaSegment(const TCoord3& from, const TCoord3& to, const TCoord3& arcCentre,
                 std::uint8_t arcTurn);
    /// The arc of `radius` metres from `from` to `to` whose shorter part turns as `arcTurn` says.
    TAreaSegment(const TCoord3& from, const TCoord3& to, double radius, std::uint8_t arcTurn);
    /// The arc that sweeps `sweep` radians from `from` to `to`, turning as `arcTurn` says.
    TAreaSegment(double sweep, const TCoord3& from, const TCoord3& to, std::uint8_t arcTurn);

    /// The kind, and setting it alone; the other fields stay as they are.
    ///@{
    [[nodiscard]] bool isLine() const { return kind == kLine; }
    [[nodiscard]] bool isArc() const { return kind == kArc; }
    void useLine() { kind = kLine; }
    void useArc() { kind = kArc; }
    ///@}

    /// Makes the piece a line from `from` to `to`, or with `arcCentre` an arc about it turning as
    /// `arcTurn` says (which must then be given). The flags stay. False when a length or direction
    /// cannot be computed; the record is then partly written.
    bool calcGeometry(const TCoord3& from, const TCoord3& to, const TCoord3* arcCentre,
                      const std::uint8_t* arcTurn);
    /// The part between one end and `point` on the piece: from the start with `fromStart`, else to
    /// the end. False when that part would be empty (the point is the kept end), its length
    /// cannot be computed or the piece is an arc that could not be placed; `piece` is then partly
    /// written.
    bool cutPart(TAreaSegment& piece, const TCoord3& point, bool fromStart) const;
    /// Whether `point` lies on the piece (within 0.0005 m at its ends). False on an arc that could
    /// not be placed.
    [[nodiscard]] bool containsPoint(const TCoord3& point) const;
    /// The same piece run the other way. False when a line's direction cannot be computed.
    bool createReversed(TAreaSegment& reversed) const;
    /// The azimuth of travel along an arc at `point`, radians in [0, 2 pi] (due north may come as
    /// 2 pi); unset when it cannot be formed or the arc could not be placed.
    [[nodiscard]] TOptional<double> getTangentDirectionAt(const TCoord3& point) const;
    /// The azimuth of travel at the start and at the end, radians; unset for an unknown kind or
    /// an arc whose tangent cannot be formed (among them one that could not be placed).
    ///@{
    [[nodiscard]] TOptional<double> getStartDirection() const;
    [[nodiscard]] TOptional<double> getEndDirection() const;
    ///@}
};

/// A boundary: its pieces in the order of travel. It is closed when the last piece ends where the
/// first begins; walks round it continue with the first piece after the last.
using TBoundary = std::list<TAreaSegment>;

} // namespace zem_math
