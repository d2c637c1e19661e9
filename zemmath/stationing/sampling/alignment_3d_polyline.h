#pragma once

#include <zemmath/alignments/records/point_record.h>
#include <zemmath/foundation/class_allocation.h>
#include <zemmath/foundation/points/coord3.h>
#include <zemmath/stationing/sampling/alignment_2d_polyline.h>
#include <zemmath/stationing/sampling/alignment_profile_polyline.h>
#include <zemmath/stationing/sampling/offset_profiles.h>
#include <zemmath/stationing/sampling/polyline_from_alignment.h>

#include <cstdint>

namespace zem_math {

class CAlntElemWalker;
class CHorzAlntBase;
class CHorzAndVertAlnt;
class CHorzAndVertAlntBase;
class CHorzAlntElemBase;
class CVertAlntBase;
class IByteStream;
class IPointConverter;

/// The sampled copy of a three-dimensional alignment: a plan part and a profile part over the same
/// chainages, both without the unique rule, and whether they were sampled together, sample by
/// sample at common chainages.
/// An arc of 100 m at radius 200 m, level at 50 m, sampled so that its chords stay within 1 cm
/// in plan and 5 mm in height, written to a host's byte stream in memory and read back. On the
/// arc itself the point at 50 m is N 5400049.481 E 500006.218, 9.6 mm from the chord's:
/// \code
/// #include <zemmath/alignments/containers/horizontal_and_vertical_alignment.h>
/// #include <zemmath/alignments/horizontal/arc_element.h>
/// #include <zemmath/alignments/vertical/two_part_vertical_element.h>
/// #include <zemmath/alignments/vertical/vertical_element_data.h>
/// #include <zemmath/stationing/stream/byte_stream.h>
/// #include <cstring>
/// #include <vector>
/// class Memory final : public IByteStream {
/// public:
///     bool write(std::uint32_t count, const void* bytes) override {
///         const auto* first = static_cast<const std::uint8_t*>(bytes);
///         data.insert(data.end(), first, first + count);
///         return true;
///     }
///     bool read(std::uint32_t count, void* bytes) override {
///         if (data.size() - position < count) {
///             return false;
///         }
///         std::memcpy(bytes, data.data() + position, count);
///         position += count;
///         return true;
///     }
///     std::vector<std::uint8_t> data;
///     std::size_t position = 0;
/// };
/// CHorzAndVertAlnt road;
/// road.setStartPoint(5400000.0, 500000.0, 50.0);
/// CAlntHeArc arc;
/// arc.getCurve().getCurveGeom().SetDefinition(100.0, 200.0, true); // length, radius, right
/// CVerticalLSElement start, end;
/// start.setData({0.0, 50.0, 0.0}, false);
/// end.setData({100.0, 50.0, 0.0}, false);
/// CAlignment3DPolyLine samples, copy;
/// Memory stream;
/// if (road.appendElement(arc) && road.appendVertElement(start) && road.appendVertElement(end) &&
///     samples.makeByChordTolerance(road, 0.01, 0.005) && samples.putToStream(stream) &&
///     copy.fromStream(stream)) {
///     TCoord3 point;
///     copy.getPoint3DAtStation(50.0, point);
///     std::printf("%d samples in %u bytes; at 50: N %.3f E %.3f H %.3f\n",
///                 static_cast<int>(copy.getHorizontal().count()),
///                 static_cast<unsigned>(stream.data.size()), point.x, point.y, point.z);
/// }
/// \endcode
/// prints
/// \verbatim
/// 26 samples in 1072 bytes; at 50: N 5400049.478 E 500006.227 H 50.000
/// \endverbatim
class ZEMMATH_API CAlignment3DPolyLine {
public:
    ZEMMATH_CLASS_ALLOCATION;

    CAlignment3DPolyLine() : horizontal(false), profile(false) {}

    [[nodiscard]] const CAlignment2DPolyLine& getHorizontal() const { return horizontal; }
    [[nodiscard]] CAlignment2DPolyLine& getHorizontal() { return horizontal; }
    [[nodiscard]] const CAlntProfilePolyLine& getProfile() const { return profile; }
    [[nodiscard]] CAlntProfilePolyLine& getProfile() { return profile; }

    /// Converts (sample, height) by `converter` and adds the result to both parts at `station`,
    /// each as a boundary when its flag is set; both flags are then cleared. A missing (NaN)
    /// height gives a NaN profile value. False, storing nothing, when the converter refuses the
    /// point; else the result of adding to the profile.
    bool addPointWithHeight(const C2DPointAndStation& sample, double height, double station,
                            const IPointConverter& converter, bool& horizontalBoundary,
                            bool& profileBoundary);

    /// Makers. Each empties the parts it fills first, reports false when an alignment, element,
    /// chainage, point or height that a step needs is missing or when the converter refuses a
    /// point, and leaves what was added before a failure. Chainages are in metres along the
    /// horizontal alignment; tolerances are in metres.
    ///@{
    /// The string that `rows` describes beside `alignment` (see `PolyLineFromAlignment`), with
    /// `tolerance` in metres and `extend` 0 or 1. Without `vertical` only the plan part is
    /// emptied and filled and "sampled together" is cleared; with it both parts are, and it is
    /// set. The sampler's result.
    bool make(const CHorzAlntBase& alignment, const std::vector<StationOffsetHeight>& rows,
              double tolerance, int extend, const IPointConverter& converter);
    bool make(const CHorzAlntBase& alignment, const std::vector<StationOffsetHeight>& rows,
              double tolerance, int extend, const IPointConverter& converter,
              const CVertAlntBase& vertical);
    /// The profile part alone, emptied and filled by `VertOffsetPolyLine` from `source`, or by
    /// `VertPolyLineAtStations` from `vertical` with `tolerance` metres; "sampled together" is
    /// cleared. The builder's result.
    bool make(const CAlntProfilePolyLine& source, const std::vector<StationValuePair>& rows);
    bool make(const CVertAlntBase& vertical, const std::vector<StationValuePair>& rows,
              double tolerance);
    /// One sample per record point (`point2` with `useSecondPoint`, else `point1`), a boundary
    /// of both parts, at the running plan distance from the first from chainage 0; a missing
    /// height gives a NaN value. With `closed` the first point is added again at the end, as no
    /// boundary. Fewer than two records give empty parts and true; a point without a plan position
    /// gives false. Sets "sampled together".
    bool makeFromPoints(const TAlntPointRecords& records, bool closed,
                        const IPointConverter& converter, bool useSecondPoint);
    /// Both parts sample by sample at common chainages: the chord steps of the plan for
    /// `horizontalTolerance`, shortened to the steps of the profile for `verticalTolerance`, with
    /// a sample at the start of the profile, at every element joint of either alignment (a
    /// boundary of the part it belongs to) and, at a height step of more than
    /// `verticalTolerance`, two samples with the heights before and after it. Outside the profile
    /// the heights continue its first or last grade; without a profile they are NaN. False without
    /// a horizontal alignment; true, with empty parts, when it has no elements. Sets "sampled
    /// together".
    bool makeConverted(const CHorzAlntBase* horizontalAlignment,
                       const CVertAlntBase* verticalAlignment, double horizontalTolerance,
                       double verticalTolerance, const IPointConverter& converter);
    /// The two parts sampled separately by chord tolerance (the element samplers of each part);
    /// a vertical tolerance within 1e-12 of zero is replaced by the horizontal one. Both parts are
    /// emptied first; the profile is sampled only when the plan succeeded. Without elements the
    /// samplers, and so these, report false. Clears "sampled together".
    bool makeByChordTolerance(const CHorzAndVertAlnt& alignment, double horizontalTolerance,
                              double verticalTolerance);
    /// Without a horizontal alignment the plan part stays empty and false; without a profile the
    /// profile part stays empty and the plan's result is reported.
    bool makeByChordTolerance(const CHorzAndVertAlntBase& alignment, double horizontalTolerance,
                              double verticalTolerance);
    /// Records that carry no code pair other than (0, 0) are plain points and go to
    /// `makeFromPoints` (closed as the horizontal alignment is; false without one); otherwise the
    /// alignments are sampled by `makeConverted`.
    bool chainageWalk(const TAlntPointRecords& records, const CHorzAlntBase* horizontalAlignment,
                      const CVertAlntBase* verticalAlignment, double horizontalTolerance,
                      double verticalTolerance, const IPointConverter& converter);
    /// The same over a combined alignment: plain records go to `makeFromPoints` with their second
    /// points and the identity converter, coded ones to `makeByChordTolerance`.
    bool chainageWalk(const TAlntPointRecords& records, const CHorzAndVertAlnt& alignment,
                      double horizontalTolerance, double verticalTolerance);
    ///@}

    /// Adds to `plan` the point `offset` metres beside the alignment that `walker` walks (positive
    /// to the right, continued along the end tangents outside it) at `station`, as a boundary,
    /// and to `profile`, when given, its height: the height of `vertical` there (extrapolated
    /// along its first or last grade outside it, 0 without one) plus `heightOffset`, all passed
    /// through `converter`. False, adding nothing, when the walker walks no horizontal alignment,
    /// the point cannot be computed, or the converter refuses it or leaves a coordinate invalid.
    static bool addPointAtStationOffset(double station, double offset, double heightOffset,
                                        const CAlntElemWalker& walker, CAlignment2DPolyLine& plan,
                                        const IPointConverter& converter,
                                        const CVertAlntBase* vertical,
                                        CAlntProfilePolyLine* profile);

    /// Empties both parts; whether they were sampled together stays.
    void reset();
    [[nodiscard]] bool isJointlySampled() const { return jointlySampled; }
    [[nodiscard]] bool isEmpty() const { return horizontal.count() == 0 && profile.count() == 0; }

    /// The union of the two parts' chainage ranges; (0, 0) and false when both are empty.
    bool getRange(double& first, double& last) const;
    /// Whether `station` lies within the range, its ends widened by 1e-12.
    [[nodiscard]] bool checkStation(double station) const;
    /// The nearest sampled chainage beyond `station` in either part. A part counts only when its
    /// next sample is not its first. False when neither counts.
    bool getNextStation(double station, double& next) const;
    /// The point at `station`: the plan position with mask 3 when the plan part has one (bits 1
    /// and 2 cleared otherwise), and the height with bit 4 when the profile has a valid one.
    void getPoint3DAtStation(double station, TCoord3& point) const;

    /// Transforms the plan part; the profile is not touched.
    bool transform(IPointTransformProvider& provider) { return horizontal.transform(provider); }

    /// The stored form: the byte "sampled together", the plan part, the profile part.
    ///@{
    [[nodiscard]] std::uint32_t calcStreamSize() const;
    bool putToStream(IByteStream& stream) const;
    bool fromStream(IByteStream& stream);
    ///@}

protected:
    void setJointlySampled(bool value) { jointlySampled = value; }

private:
    CAlignment2DPolyLine horizontal;
    CAlntProfilePolyLine profile;
    bool jointlySampled = false;
};

} // namespace zem_math
