#pragma once

#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/containers/vertical_alignment.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace zem_math {

/// A three-dimensional alignment as one object: a horizontal alignment that owns its profile.
///
/// The plan elements are those of `CAlntH`; the profile is a `CAlntV` member reached through
/// `getVertAlnt` and the vertical edits. Points are (north, east, height) in metres. It is a
/// `CAlntH`, not a `CHorzAndVertAlntBase`.
///
/// Surprises:
/// - `removeAllVertElements` and `removeAllElements` place nothing.
/// - `getVertStepPoints` pairs plan and profile elements by index, and "lower" is simply the
///   start of the step.
/// A straight of 100 m due East rising at 2 %, and its point in three dimensions at chainage 50 m:
/// \code
/// #include <zemmath/alignments/horizontal/straight_element.h>
/// #include <zemmath/alignments/vertical/two_part_vertical_element.h>
/// #include <zemmath/alignments/vertical/vertical_element_data.h>
/// CHorzAndVertAlnt road;
/// road.setStartPoint(5400000.0, 500000.0, 95.0); // north, east, height (metres)
/// CAlntHeSegment straight;
/// straight.getCurve().getCurveGeom().setLength(100.0);
/// straight.setStartAzimuth(90.0); // degrees from North towards East
/// CVerticalLSElement start;
/// start.setData({0.0, 95.0, 0.0}, false); // chainage, height, curve length
/// CVerticalLSElement end;
/// end.setData({100.0, 97.0, 0.0}, false);
/// if (!road.appendElement(straight) || !road.appendVertElement(start) ||
///     !road.appendVertElement(end)) {
///     return;
/// }
/// double north = 0.0, east = 0.0, height = 0.0;
/// if (road.getPointAtChainage(50.0, north, east, nullptr) &&
///     road.getVertAlnt()->getHeightAtChainage(50.0, height)) {
///     std::printf("N %.3f E %.3f H %.3f\n", north, east, height);
/// }
/// \endcode
/// prints
/// \verbatim
/// N 5400000.000 E 500050.000 H 96.000
/// \endverbatim
class ZEMMATH_API CHorzAndVertAlnt : public CAlntH {
public:
    ZEMMATH_TYPED_OBJECT(CHorzAndVertAlnt);

    /// The chord tolerance and the unit scale that hosts read, metres and a factor.
    ///@{
    static constexpr double kChordTolerance = 0.001;
    static constexpr double kUnitScale = 1.0;
    ///@}

    CHorzAndVertAlnt() = default;
    /// Copies plan, chord length and profile.
    CHorzAndVertAlnt(const CHorzAndVertAlnt& other);
    ~CHorzAndVertAlnt() override;
    /// Copies plan, chord length and profile; assigning an alignment to itself changes nothing.
    CHorzAndVertAlnt& operator=(const CHorzAndVertAlnt& other);

    /// Stores the plan's start point and places the plan; the profile keeps its start height.
    using CAlntH::setStartPoint;
    /// The same, and gives the profile the start height (`CAlntV::setStartHeight`).
    void setStartPoint(double north, double east, double height) override;
    /// Stores the start chainage, places the plan from it and gives it to the profile
    /// (`CAlntV::setStartChainage`): a profile of grades moves whole, one of PVIs moves only its
    /// first PVI, and the start height stays.
    void setStartChainage(double chainage) override;

    /// A length for the host, metres; 100 at construction.
    virtual void setChordLength(double length);
    /// The profile's `appendElement`, `insertElement` and `replaceElement`: a clone of `element`
    /// goes in; false when the clone cannot be made or `index` is out of range.
    ///@{
    virtual bool appendVertElement(const CAlntVe& element);
    virtual bool insertVertElement(std::uint32_t index, const CAlntVe& element);
    virtual bool replaceVertElement(std::uint32_t index, const CAlntVe& element);
    ///@}
    /// Frees every profile element.
    virtual void removeAllVertElements();
    /// The profile's `removeElement`; false for an index out of range.
    virtual bool removeVertElement(std::uint32_t index);
    /// Frees every element of the plan and of the profile.
    virtual void removeAllElements();

    /// Metres.
    [[nodiscard]] double getChordLength() const { return chordLength; }
    /// The profile the alignment owns; never null.
    ///@{
    [[nodiscard]] CAlntV* getVertAlnt() { return &vertAlnt; }
    [[nodiscard]] const CAlntV* getVertAlnt() const { return &vertAlnt; }
    ///@}
    /// The profile's elements in chainage order.
    [[nodiscard]] const std::vector<std::unique_ptr<CAlntVe>>& getVertElements() const {
        return vertAlnt.getElements();
    }
    /// The profile's start height, metres.
    [[nodiscard]] double getStartHeight() const { return vertAlnt.getStartHeight(); }
    [[nodiscard]] std::uint32_t getVertElementCount() const { return vertAlnt.getElementCount(); }
    /// The profile's elements; null for an empty profile or an index out of range.
    ///@{
    [[nodiscard]] CAlntVe* getFirstVertElement() const { return vertAlnt.getFirstVertElement(); }
    [[nodiscard]] CAlntVe* getLastVertElement() const { return vertAlnt.getLastVertElement(); }
    [[nodiscard]] CAlntVe* getVertElement(std::uint32_t index) const {
        return vertAlnt.getVertElement(index);
    }
    ///@}
    /// The profile element that holds `chainage`, as `CVertAlntBase::findElementAt`; null when
    /// none does.
    CAlntVe* findVertElementAt(double chainage, double* distance, std::uint32_t* indexHint) const;
    /// The profile's height at `chainage`; true only inside an element.
    bool getHeightCodeAtChainage(double chainage, double& height, std::uint32_t* indexHint) const;
    /// Percent; false outside the profile.
    bool getGradeAtChainage(double chainage, double& grade) const;
    /// The profile's height at `chainage`, metres, beyond its ends along its first or last grade.
    bool getHeightAtChainageExtrapolated(double chainage, double& height) const;
    /// The last profile element's end height; false for an empty profile.
    bool getEndHeight(double& height) const;
    /// Start point and start height, all valid.
    void getStartCoord(TCoord3& point) const;
    /// End point and end height; false, `point` untouched, when either is missing.
    bool getEndCoord(TCoord3& point) const;
    /// The plan point and the height at `chainage`, each with its validity bits; true when either
    /// could be had.
    bool getPoint3DAtChainage(double chainage, TCoord3& point, std::uint32_t* horizontalHint,
                              std::uint32_t* verticalHint) const;
    /// The start and end of a vertical wall: a plan element `index` of no length paired with a
    /// profile element `index` that is a height step. False, both points with no valid bits,
    /// otherwise.
    bool getVertStepPoints(std::uint32_t index, TCoord3& lower, TCoord3& upper) const;
    /// Both element lists are empty.
    [[nodiscard]] bool isEmpty() const;
    /// `kChordTolerance` and `kUnitScale`.
    ///@{
    [[nodiscard]] static double getChordTolerance() { return kChordTolerance; }
    [[nodiscard]] static double getUnitScale() { return kUnitScale; }
    ///@}

private:
    double chordLength = 100.0;
    CAlntV vertAlnt;
};

} // namespace zem_math
