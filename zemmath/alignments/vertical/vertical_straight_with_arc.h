#pragma once

#include <zemmath/alignments/vertical/vertical_arc.h>
#include <zemmath/alignments/vertical/vertical_element.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/values/station_and_value.h>

namespace zem_math {

/// A profile element given by its PVI and an arc radius: once placed between its neighbours it
/// holds a straight grade from its start (the end of its predecessor) to the start of a circular
/// arc that is tangent to the incoming and the outgoing grade at the PVI.
///
/// The arc is built only when the radius value is not 0, the successor is a two-part or
/// straight-with-arc element whose PVI lies at or after this one, and the grades differ enough to
/// form an arc; otherwise the element ends at its PVI with a zero-radius arc there. Metres and
/// percent; the sign of the radius comes from the grades.
///
/// The element never answers from an arc it cannot hold whole: an arc that would begin before
/// the element's start by more than `kCurveJoinTolerance` leaves the element not valid, and so
/// does a PVI value that is not finite or a radius value above `kLargestCurveRadius` (1e9 m). An
/// arc that begins within that tolerance of the start, before or after it, keeps its place tangent
/// at the PVI, and the straight part has no length. Within 0.001 m outside its ends a height or
/// grade is that of the end grade continued; inside, that of the part at the distance.
///
/// Surprises:
/// - `setStart` moves only the straight part; the arc follows at the next `placeAfter`.
/// - Equality compares the two parts only, not the PVI or the radius value; copies and
///   assignments never carry the name.
class ZEMMATH_API CAlntVeLsWithArc : public CAlntVe {
public:
    ZEMMATH_TYPED_OBJECT(CAlntVeLsWithArc);

    /// No PVI, both parts reset, radius value 0.
    CAlntVeLsWithArc();
    CAlntVeLsWithArc(const CAlntVeLsWithArc& other);
    ~CAlntVeLsWithArc() override;
    CAlntVeLsWithArc& operator=(const CAlntVeLsWithArc& other);
    void copyFrom(const CAlntVeLsWithArc& other);

    void reset();
    /// An element at its PVI, both parts points there, with the radius wanted for the arc (0 for
    /// none); always true.
    ///@{
    bool setFromPoint(const StationAndValue& point, double radiusValue);
    bool setFromPoint(double chainage, double height, double radiusValue);
    ///@}
    [[nodiscard]] const StationAndValue& getPviPoint() const { return pviPoint; }
    /// The radius wanted for the arc.
    ///@{
    [[nodiscard]] double getRadius() const { return wantedRadius; }
    /// Takes effect at the next `placeAfter`.
    void setRadius(double radiusValue) { wantedRadius = radiusValue; }
    ///@}
    /// Whether the arc part has no radius.
    [[nodiscard]] bool isRadiusZero() const { return arc.isRadiusZero(); }
    [[nodiscard]] const CAlntVeArc& getArc() const { return arc; }
    [[nodiscard]] const CVerticalElement& getStraight() const { return straight; }
    [[nodiscard]] StationAndValue getEndPoint() const { return arc.getEndPoint(); }

    bool getStartChainage(double& chainage) const override;
    [[nodiscard]] int getType() const override;
    [[nodiscard]] double getStartHeight() const override;
    [[nodiscard]] double getEndHeight() const override;
    [[nodiscard]] double getEndChainageValue() const override;
    [[nodiscard]] double getLength() const override;
    [[nodiscard]] double getStartGrade() const override;
    [[nodiscard]] double getEndGrade() const override;
    int getHeightCodeAt(double distance, double& height) const override;
    bool getGradeAt(double distance, double& grade) const override;
    [[nodiscard]] double getStepLength(double chainage, double tolerance) const override;
    /// The arc in PVI form, or a point record at the PVI when there is no arc.
    bool getAsElementData(CVerticalElementData& record) const override;

    /// Both parts are valid, the PVI is finite and the radius value at most
    /// `kLargestCurveRadius` in magnitude.
    [[nodiscard]] bool isValid() const override;
    [[nodiscard]] CAlntVeLsWithArc* clone() const override;
    bool Accept(CVertAlntElemVisitor& visitor) override;
    bool Accept(CVertAlntElemVisitor& visitor) const override;
    bool setStart(double height, double chainage) override;
    /// Starts after `previous` and builds the straight and the arc towards the PVI of `next`.
    /// False when the start cannot be placed (`previous` is not valid) or a height or grade
    /// overflows: the element is then a point with a NaN height at its start, and not valid.
    bool placeAfter(const CVertAlntElemBase* previous, const CVertAlntElemBase* next) override;
    [[nodiscard]] bool isEqual(const CVertAlntElemBase* element) const override;

private:
    /// Both parts a point with a NaN height at `start`.
    void unplace(double start);
    /// The straight and the arc from `start`, once the start is placed.
    void build(const CVertAlntElemBase* previous, const CVertAlntElemBase* next, double start);
    /// A straight grade from the start to the PVI, and a point arc there.
    bool buildWithoutArc(double start);
    /// False when the arc's PVI form cannot be had.
    bool buildWithArc(double start, const CVerticalElementData& next);
    /// Where the arc begins, in metres from the element's start.
    [[nodiscard]] double getArcOffset() const;

    CVerticalElement straight;
    CAlntVeArc arc;
    StationAndValue pviPoint;
    double wantedRadius = 0.0;
};

} // namespace zem_math
