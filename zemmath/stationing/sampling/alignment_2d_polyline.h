#pragma once

#include <zemmath/segments/curves/ip_key_points.h>
#include <zemmath/stationing/sampling/boundary_index_list.h>
#include <zemmath/stationing/sampling/polyline_2d.h>

#include <cstdint>
#include <vector>

namespace zem_math {

class CHorzAlntBase;
class CHorzAlntElemBase;
class CHorzElemWalker;
class IByteStream;
class IPointConverter;

/// The sampled copy of a horizontal alignment: a plan polyline that also records which samples
/// begin an element, the key points of the IP elements met while sampling, three reference points
/// and an edge flag of the host's.
///
/// Boundaries are sample indices taken when they were recorded: a sample inserted before them
/// does not renumber them, so they stay meaningful only while samples come in increasing chainage,
/// as every sampler adds them. An index at or beyond the count (after `removeAt`, or from a stream)
/// is kept, and the queries that would read a sample through it answer false.
class ZEMMATH_API CAlignment2DPolyLine : public C2DPolyLine {
public:
    explicit CAlignment2DPolyLine(bool unique = true);

    /// Adds `sample`; with `asBoundary` its index, or that of the sample already at its chainage,
    /// becomes a boundary. False when the sample was refused and is not a boundary either.
    bool add(const C2DPointAndStation& sample, bool asBoundary);
    bool addPoint(const C2DPointAndStation& sample, bool asBoundary) {
        return add(sample, asBoundary);
    }
    /// Adds `sample` and makes it the boundary of element `elementNumber` and of every element
    /// below it that has none yet; a negative or already covered number records nothing.
    bool add(const C2DPointAndStation& sample, std::int32_t elementNumber);

    void addIpRecord(const TIpKeyPoints& record) { ipRecords.push_back(record); }
    [[nodiscard]] const std::vector<TIpKeyPoints>& getIpRecords() const { return ipRecords; }

    /// Stores the three points and grows the box by each (never as its first point).
    void setReferencePoints(const C2DPoint& p1, const C2DPoint& p2, const C2DPoint& p3);
    [[nodiscard]] C2DPoint getFirstReferencePoint() const { return reference1; }
    [[nodiscard]] C2DPoint getSecondReferencePoint() const { return reference2; }
    [[nodiscard]] C2DPoint getThirdReferencePoint() const { return reference3; }
    /// Whether the three reference points are set and no two of them are equal.
    [[nodiscard]] bool isAnchored() const;

    [[nodiscard]] std::uint8_t getEdgeFlag() const { return edgeFlag; }
    void setEdgeFlag(std::uint8_t flag) { edgeFlag = flag; }

    [[nodiscard]] std::int32_t getNumberOfBoundaries() const {
        return static_cast<std::int32_t>(boundaries.size());
    }
    /// Boundary entry `i`; -1 out of range.
    [[nodiscard]] std::int32_t getPointIndex(std::int32_t i) const;
    /// The samples of element `i`: from its boundary to the next, or to the last sample. Writes
    /// both and answers first < last; false, writing nothing, for `i` out of range, and false when
    /// either index lies beyond the samples.
    bool getBoundarySpan(std::int32_t i, std::int32_t& first, std::int32_t& last) const;
    [[nodiscard]] bool isBoundaryIndex(std::int32_t sampleIndex) const;
    /// Whether a sample lies at `station` and is a boundary.
    [[nodiscard]] bool isBoundaryStation(double station) const;
    [[nodiscard]] std::int32_t pointToBoundaryNumber(std::int32_t sampleIndex) const;
    /// The boundary number of the stretch that holds the segment nearest to `point`; -1 without a
    /// segment.
    std::int32_t findNearest(const C2DPoint& point, double* distance = nullptr) const;

    /// The chainages of the first and last sample; (0, 0) and false without samples.
    bool getRange(double& first, double& last) const;
    /// Whether `station` lies within the range, its ends widened by 1e-12.
    [[nodiscard]] bool checkStation(double station) const;
    /// The point at `station`, interpolated between samples, or the last sample at that chainage.
    /// False, with `point` untouched, outside the samples, where the two samples around `station`
    /// are further apart than the doubles hold (as a stream may hold them), beside a sample
    /// without a plan position (see `isValidValue`), and where the point would not be finite.
    bool getPointAtStation(double station, C2DPoint& point) const;

    /// Whether `point` lies inside the polygon of the samples, the last joined to the first, or
    /// within `tolerance` metres of its edges. The box is trusted: a point outside it is outside,
    /// so a box that does not enclose the samples (as a stream may hold) gives wrong answers.
    [[nodiscard]] bool IsPointInside(const C2DPoint& point, double tolerance) const;

    /// Transforms the samples and then the IP points; reference points and box are left alone.
    bool transform(IPointTransformProvider& provider);

    /// Empties the object: samples, box, boundaries, IP records, reference points, edge flag.
    void reset();

    /// Samplers. Each empties the object first and fills it in increasing chainage, marking the
    /// first sample of every element as a boundary and recording the key points of every curved
    /// IP element met (once per element, in element order). Chainages are in metres along the
    /// horizontal alignment; intervals and chord tolerances are in metres and must make the walk
    /// advance; the fixed-interval forms take only a finite interval longer than 0.0005 m, and
    /// report false, empty, for any other. Each reports false when an element cannot give a
    /// chainage, a length or a point that a step needs, when a step does not advance, when the
    /// converter refuses a point, or when a walk stops at an element that cannot be entered before
    /// the alignment's end; what was added before stays.
    ///@{
    /// At `start + k * interval` below the element's end, which is not sampled.
    bool makeEvenlySpaced(const CHorzAlntElemBase& element, double interval);
    /// At every `interval` within each element and at every element start and the end. Samples
    /// of hidden straights carry flag 0 here.
    bool makeEvenlySpaced(const CHorzAlntBase& alignment, double interval);
    /// By the steps that keep each chord within `tolerance` of the element; the start and the
    /// end are boundaries. An element shorter than 0.0005 m gives its start alone.
    bool makeByChordTolerance(const CHorzAlntElemBase& element, double tolerance);
    /// By the chord steps of each element. Samples of hidden straights carry flag 1. An element
    /// whose host count is n > 0 repeats the sample after its first n + 1 times.
    bool makeByChordTolerance(const CHorzAlntBase& alignment, double tolerance);
    /// The line `offset` metres beside the alignment, positive to the right, sampled by chord
    /// steps. Where two elements meet at a deflection above 1e-7 rad the two offset lines are
    /// joined at their mitre point, which is the boundary of the second element; a sample that
    /// lies more than 0.0005 m closer than |offset| to a neighbouring element is left out. With
    /// `closed`, the ends meet at the mitre of the last and first directions, stored at both the
    /// first chainage and the last chainage plus the mitre's distance; an alignment that closes
    /// tangentially gets its end sample instead. No IP key points are recorded. False for an
    /// offset that is not finite.
    bool makeByChordTolerance(const CHorzAlntBase& alignment, bool closed, double tolerance,
                              double offset);
    /// As the chord-tolerance forms, with every plan point passed through `converter`; the
    /// chainages stay those of the alignment. A start point whose conversion has no plan position
    /// keeps its own.
    bool makeConverted(const CHorzAlntElemBase& element, double tolerance,
                       const IPointConverter& converter);
    bool makeConverted(const CHorzAlntBase& alignment, double tolerance,
                       const IPointConverter& converter);
    /// One sample at the alignment's start and one at the end of each element, all boundaries.
    bool makeFromElements(const CHorzAlntBase& alignment);
    ///@}

    /// The stored form (see the byte stream's description).
    ///@{
    [[nodiscard]] std::uint32_t calcStreamSize() const;
    bool putToStream(IByteStream& stream) const;
    /// Reads a stored form into this object, adding to what it holds. False when the stored
    /// unique flag is not this object's, at the first short read, and for a sample whose chainage
    /// is not finite or a negative boundary index; what was read before stays.
    bool fromStream(IByteStream& stream);
    ///@}

private:
    /// The index of the sample that `add` placed or refused; false when a refused sample's
    /// chainage cannot be found.
    bool addSample(const C2DPointAndStation& sample, std::int32_t& index);
    /// Records the key points of the walker's element when it differs from `previousElement`.
    void recordIpKeyPoints(const CHorzElemWalker& walker, const void*& previousElement);
    /// The chord-tolerance walk, converting each point when `converter` is given.
    bool walkByTolerance(const CHorzAlntBase& alignment, double tolerance,
                         const IPointConverter* converter);
    /// Joins the two ends of a closed offset line at the mitre of the last and first directions;
    /// false, adding nothing, when they meet tangentially or do not meet.
    bool closeOffsetLine(const CHorzAlntBase& alignment);
    /// The chord-tolerance sampling of one element, converting when `converter` is given.
    bool sampleElement(const CHorzAlntElemBase& element, double tolerance,
                       const IPointConverter* converter);

    TBoundaryIndexList boundaries;
    std::vector<TIpKeyPoints> ipRecords;
    C2DPoint reference1;
    C2DPoint reference2;
    C2DPoint reference3;
    std::uint8_t edgeFlag = 0;
};

} // namespace zem_math
