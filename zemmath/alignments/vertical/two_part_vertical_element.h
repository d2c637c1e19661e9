#pragma once

#include <zemmath/alignments/vertical/vertical_element.h>
#include <zemmath/alignments/vertical/vertical_element_data.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/values/optional.h>

namespace zem_math {

/// A profile element given by its point of vertical intersection (PVI): once it knows its own
/// PVI record and that of its successor, it builds a straight grade from its start (the end of
/// its predecessor) to the start of the parabola at its PVI, and that parabola from the incoming
/// to the outgoing grade. The element is "split" when the parabola is in use.
///
/// A vertical alignment gives its first element the alignment's start point as its own record and
/// then places every element after its predecessor, so that the profile runs tangent, curve,
/// tangent, curve through the PVIs. Metres and percent throughout.
///
/// The element never answers from a curve it cannot hold whole. It is valid only while its last
/// rebuild succeeded: a start that lies after the start of its own curve, a next record whose
/// curve overlaps its own by more than `kCurveJoinTolerance`, a record or start that is not
/// finite, and grades or heights that overflow leave it unbuilt, and an unbuilt element answers
/// no height or grade. Within 0.001 m outside its ends a height or grade is that of the end
/// grade continued; inside, that of the part at the distance, to the junction.
///
/// Surprises:
/// - A curve whose record starts within `kCurveJoinTolerance` of the element's start, before or
///   after it, starts at the element's start instead: the grade before it vanishes and the whole
///   curve moves by that much along the chainage. Moves of back-to-back curves add up, so a run
///   of them whose overlaps together exceed the tolerance leaves an element unbuilt.
/// - `setStart` answers true even when the rebuild fails. An unbuilt element has length 0 and
///   hands on its start height as its end height.
/// - Placed with no predecessor the element is the profile's start point: a curve length in its
///   record is kept in the record but builds no curve.
/// - Equality ignores the start chainage, and compares the **first** parts of split elements but
///   the **second** parts of unsplit ones.
/// - Copies and assignments never carry the name.
class ZEMMATH_API CVerticalLSElement : public CAlntVe {
public:
    ZEMMATH_TYPED_OBJECT(CVerticalLSElement);

    /// Not built, with no start chainage and no records.
    CVerticalLSElement();
    CVerticalLSElement(const CVerticalLSElement& other);
    ~CVerticalLSElement() override;
    CVerticalLSElement& operator=(const CVerticalLSElement& other);
    void copyFrom(const CVerticalLSElement& other);

    /// Unbuilt, with both parts zero, start height 0 and start chainage NaN; the records and the
    /// optional value stay.
    void reset();
    /// Sets the own PVI record and rebuilds; the order test checks that the start does not lie
    /// after the start of the curve. Returns whether the element is built.
    bool setData(const CVerticalElementData& record, bool skipOrderTest);
    /// Sets the successor's PVI record without rebuilding.
    void setNextData(const CVerticalElementData& record);
    /// The own record, defined or not.
    void getData(CVerticalElementData& record) const { record = ownRecord; }
    [[nodiscard]] const CVerticalElement& getFirstPart() const { return firstPart; }
    /// The parabola, or null when the element is not split.
    [[nodiscard]] const CVerticalElement* getSecondPart() const;
    /// Builds both parts from the start point and the records; returns whether it is built.
    bool rebuild(bool skipOrderTest);
    /// A value that the element carries for its user and never reads.
    ///@{
    [[nodiscard]] TOptional<double>& getOptionalValue() { return optionalValue; }
    /// Ignored when the own record is an arc.
    void setOptionalValue(const TOptional<double>& value);
    ///@}

    bool getStartChainage(double& chainage) const override;
    [[nodiscard]] int getType() const override;
    [[nodiscard]] double getStartHeight() const override;
    [[nodiscard]] double getEndHeight() const override;
    [[nodiscard]] double getEndChainageValue() const override;
    [[nodiscard]] double getLength() const override;
    [[nodiscard]] double getStartGrade() const override;
    [[nodiscard]] double getEndGrade() const override;
    int getHeightCodeAt(double distance, double& height) const override;
    /// The grade of the part at `distance`: the incoming grade up to the junction, then the
    /// parabola's.
    bool getGradeAt(double distance, double& grade) const override;
    [[nodiscard]] double getStepLength(double chainage, double tolerance) const override;
    /// The own record, when defined.
    bool getAsElementData(CVerticalElementData& record) const override;

    /// Whether the last rebuild succeeded.
    [[nodiscard]] bool isValid() const override;
    [[nodiscard]] CVerticalLSElement* clone() const override;
    bool Accept(CVertAlntElemVisitor& visitor) override;
    bool Accept(CVertAlntElemVisitor& visitor) const override;
    /// Moves the start and rebuilds; true even when the rebuild fails.
    bool setStart(double height, double chainage) override;
    /// Starts after `previous` (a first element starts at its own PVI) and takes the PVI record of
    /// `next` when that is a two-part or straight-with-arc element. False, the element unbuilt,
    /// when that record overlaps the own one or `previous` is not valid.
    bool placeAfter(const CVertAlntElemBase* previous, const CVertAlntElemBase* next) override;
    [[nodiscard]] bool isEqual(const CVertAlntElemBase* element) const override;

private:
    [[nodiscard]] double incomingGrade() const;
    [[nodiscard]] double outgoingGrade() const;

    bool built = false;
    bool split = false;
    CVerticalElementData ownRecord;
    CVerticalElementData nextRecord;
    double startHeight = 0.0;
    double startChainageValue = 0.0;
    bool ownRecordDefined = false;
    bool nextRecordDefined = false;
    /// Placed with no predecessor: the element is the profile's start point.
    bool startsProfile = false;
    CVerticalElement firstPart;
    CVerticalElement secondPart;
    TOptional<double> optionalValue;
};

} // namespace zem_math
