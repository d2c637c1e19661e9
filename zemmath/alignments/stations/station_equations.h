#pragma once

#include <zemmath/alignments/stations/station_equation.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/typed_object.h>

#include <cstdint>
#include <vector>

namespace zem_math {

class IStationZoneChooser;

/// The station equations of one alignment, in ascending order of position, which convert between
/// chainage (metres along the horizontal alignment, as everywhere else in the library) and the
/// displayed station.
///
/// Zone 0 lies before the first equation, and there the station equals the chainage. Zone i
/// (i >= 1) runs from the position of equation i - 1 to that of the next, with
/// station = chainage - position + ahead station of equation i - 1.
///
/// The list **borrows** its equations: the caller keeps them alive for as long as the list or any
/// copy of it is used, and a copy shares them. The list derives every back station when it is
/// built and when it is updated.
///
/// Surprises:
/// - Zone 0 is never a candidate of `toChainages`, so a station in an overlap at the first
///   equation resolves to zone 1 without asking the chooser.
/// - `incrementStation` passes over an equation point whose station has the wanted remainder.
/// - `isPositionUsed` tests ahead stations, and `isStationInZone` answers true **in a gap**.
class ZEMMATH_API StationEquations : public virtual CTypedObject {
public:
    ZEMMATH_TYPED_OBJECT(StationEquations);

    /// Makes one equation on each call; null ends the list.
    using Generator = StationEquation* (*)(void* context);

    StationEquations() = default;
    /// Shares the pointers, without sorting.
    StationEquations(const StationEquations& other);
    /// Each of the `count` consecutive equations of `equations`.
    StationEquations(StationEquation* equations, std::uint32_t count);
    StationEquations(StationEquation* const* equations, std::uint32_t count);
    /// The equations that `generator` gives until it gives null, or at most `count` of them.
    ///@{
    StationEquations(Generator generator, void* context);
    StationEquations(Generator generator, void* context, std::uint32_t count);
    ///@}
    ~StationEquations() override;
    /// Shares the pointers, without sorting.
    StationEquations& operator=(const StationEquations& other);

    [[nodiscard]] std::uint32_t getCount() const;
    /// Equation `index`, or null when there is no such equation.
    [[nodiscard]] StationEquation* FindEquation(std::uint32_t index) const;
    /// The first equation of that name, or null.
    [[nodiscard]] StationEquation* findByName(const zem_utils::String& name) const;
    /// Whether some equation's **ahead station** equals `value` within 1e-12.
    [[nodiscard]] bool isPositionUsed(double value) const;
    /// Whether `station` lies strictly within the gap of some forward jump, from the back station
    /// to the ahead station of an equation (1e-12). False at an ahead station, and false for an
    /// empty list.
    [[nodiscard]] bool isStationInZone(double station) const;
    /// The last equation whose position is at most `chainage`; null in zone 0.
    [[nodiscard]] StationEquation* findForChainage(double chainage) const;
    /// The last equation whose ahead station is at most `station`, found by bisection: right when
    /// the ahead stations ascend with the positions. Null when there is none.
    [[nodiscard]] StationEquation* findForStation(double station) const;
    /// The station at `chainage`; `governing`, when given, receives the equation of its zone (null
    /// in zone 0).
    [[nodiscard]] double evaluateStation(double chainage,
                                         StationEquation** governing = nullptr) const;
    /// What to add to `station` to get its chainage, by `findForStation`: position less ahead
    /// station, or 0 when no equation is found.
    [[nodiscard]] double getPosition(double station) const;
    /// The chainage of the next (or, backwards, the previous) regular station: a station with the
    /// same remainder, modulo `interval`, as the station at `chainage`. False for an interval of at
    /// most 1e-12.
    bool incrementStation(double chainage, double& next, double interval, bool forward) const;
    /// The chainage of `station`. Where it occurs in several zones the chooser decides; false when
    /// it lies in no zone (in a gap), or when the choice is refused, out of range, or there is no
    /// chooser.
    bool toChainages(double station, double& chainage, IStationZoneChooser* chooser) const;

    /// Sorts by position when asked, then derives every back station.
    void sortAndUpdate(bool sort);
    /// Copies `equation` into equation `index` and derives the back stations again. False,
    /// changing nothing, for an index out of range, a name that another equation has, or a
    /// position that is not strictly between those of the neighbours.
    bool UpdateEquation(std::uint32_t index, const StationEquation& equation);

    /// The same number of equations, pairwise equal.
    ///@{
    [[nodiscard]] bool operator==(const StationEquations& other) const;
    [[nodiscard]] bool operator!=(const StationEquations& other) const { return !(*this == other); }
    ///@}

private:
    [[nodiscard]] int indexOf(const StationEquation* equation) const;

    std::vector<StationEquation*> equations;
};

} // namespace zem_math
