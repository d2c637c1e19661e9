#pragma once

#include <zemmath/stationing/sampling/boundary_index_list.h>
#include <zemmath/stationing/sampling/profile_polyline.h>
#include <zemmath/stationing/sampling/value_triple.h>

#include <cstdint>
#include <vector>

namespace zem_math {

class CHorzAndVertAlnt;
class CVertAlntBase;
class CVertAlntElemBase;
class CVertElemWalkerBase;
class IByteStream;

/// The sampled copy of a vertical alignment: a profile polyline that also records which values
/// begin an element and the key values of every vertical element met while sampling.
///
/// Boundaries behave as those of the plan polyline: indices taken when recorded, kept even when
/// they lie beyond the values, and then refused by the queries that would read through them.
class ZEMMATH_API CAlntProfilePolyLine : public CProfilePolyLine {
public:
    explicit CAlntProfilePolyLine(bool unique = true) : CProfilePolyLine(unique) {}

    /// Adds `value`; with `asBoundary` its index, or that of the value already at its chainage,
    /// becomes a boundary. False when the value was refused and is not a boundary either.
    bool add(const StationAndValue& value, bool asBoundary);
    bool addPoint(const StationAndValue& value, bool asBoundary) { return add(value, asBoundary); }
    /// Adds `value` and makes it the boundary of element `elementNumber` and of every element
    /// below it that has none yet.
    bool add(const StationAndValue& value, std::int32_t elementNumber);

    void addElementTriple(const TValueTriple& triple) { triples.push_back(triple); }
    [[nodiscard]] std::int32_t getNumberOfElementTriples() const {
        return static_cast<std::int32_t>(triples.size());
    }
    /// Triple `i`; throws `std::out_of_range` for an index out of range.
    [[nodiscard]] const TValueTriple& getElementTriple(std::int32_t i) const;

    [[nodiscard]] std::int32_t getNumberOfBoundaries() const {
        return static_cast<std::int32_t>(boundaries.size());
    }
    /// Boundary entry `i`; -1 out of range.
    [[nodiscard]] std::int32_t getPointIndex(std::int32_t i) const;
    /// As for the plan polyline.
    bool getBoundarySpan(std::int32_t i, std::int32_t& first, std::int32_t& last) const;
    /// Whether value `valueIndex` is a boundary.
    [[nodiscard]] bool isBoundaryIndex(std::int32_t valueIndex) const;
    /// Whether a value lies at `station` and is a boundary.
    [[nodiscard]] bool isBoundaryStation(double station) const;
    [[nodiscard]] std::int32_t pointToBoundaryNumber(std::int32_t valueIndex) const;
    std::int32_t findNearest(const StationAndValue& query, double* distance = nullptr) const;

    /// The chainages of the first and last value; (0, 0) and false without values.
    bool getRange(double& first, double& last) const;
    /// Whether `station` lies within the range, its ends widened by 1e-12.
    [[nodiscard]] bool checkStation(double station) const;

    /// The height at `station`, interpolated between values, or taken from a value within
    /// 0.0005 m beyond either end. At a height step the search finds the last value there;
    /// `stepBack` steps back over up to that many earlier values within 0.0005 m, so 0 gives the
    /// height after a step and 1 the height before it. Between a missing height (one that is
    /// not a valid value) and another the height is missing too, the unset marker NaN. False
    /// where the two values around `station` are further apart in chainage than the doubles hold,
    /// or their heights so far apart that the height between them overflows (as a stream may
    /// hold them). `height` is written only on success.
    bool getHeightAtStation(double station, double& height, std::int32_t stepBack) const;

    /// Empties the values, the range, the boundaries and the triples.
    void reset();

    /// Samplers. Each empties the object first and reports false when an element cannot give a
    /// chainage, a length or a height that a step needs, when a step does not advance, or when a
    /// walk ends at an element that cannot be entered before the profile's end; what was added
    /// stays. The interval and tolerance are in metres and must be positive.
    ///@{
    /// At `start + k * interval` below the element's end, which is not sampled. False, with the
    /// profile empty, for an interval that is not finite or not above 0.0005 m.
    bool makeEvenlySpaced(const CVertAlntElemBase& element, double interval);
    bool makeEvenlySpaced(const CHorzAndVertAlnt& alignment, double interval);
    bool makeEvenlySpaced(const CVertAlntBase& alignment, double interval);
    /// By the steps that keep the profile within `tolerance` of each element. Over an alignment a
    /// height step gives two values at its chainage, the heights before and after it (the second
    /// is refused under the unique rule), and a missing height is stored as 0.
    bool makeByChordTolerance(const CVertAlntElemBase& element, double tolerance);
    bool makeByChordTolerance(const CHorzAndVertAlnt& alignment, double tolerance);
    bool makeByChordTolerance(const CVertAlntBase& alignment, double tolerance);
    /// One value at the start of the profile and one at the end of each element, all boundaries.
    bool makeFromElements(const CHorzAndVertAlnt& alignment);
    bool makeFromElements(const CVertAlntBase& alignment);
    ///@}

    /// The stored form (see the byte stream's description).
    ///@{
    [[nodiscard]] std::uint32_t calcStreamSize() const;
    bool putToStream(IByteStream& stream) const;
    /// Reads a stored form into this object, adding to what it holds. False when the stored
    /// unique flag is not this object's, at the first short read, and for a value whose chainage
    /// is not finite or a negative boundary index; what was read before stays.
    bool fromStream(IByteStream& stream);
    ///@}

private:
    bool addValue(const StationAndValue& value, std::int32_t& index);
    /// Records the key values of the walker's element when the walk has just entered it.
    void recordTriple(const CVertElemWalkerBase& walker, const void*& previousElement);
    bool walkEvenlySpaced(CVertElemWalkerBase& walker, double interval);
    bool walkByTolerance(CVertElemWalkerBase& walker, double tolerance);
    bool addElementEnds(const CVertAlntBase& profile, double startChainage, double startHeight);

    TBoundaryIndexList boundaries;
    std::vector<TValueTriple> triples;
};

} // namespace zem_math
