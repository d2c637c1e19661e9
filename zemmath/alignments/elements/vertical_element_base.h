#pragma once

#include <zemmath/alignments/elements/alignment_element.h>
#include <zemmath/foundation/export.h>

namespace zem_math {

class CAlntVe;
class CVerticalElementData;

/// Heights and grades of a vertical alignment element: a grade, parabola, two-part element,
/// vertical arc or straight with arc.
///
/// Heights, chainages and lengths are metres, lengths horizontal (along the horizontal
/// alignment); grades are **percent**, rise per 100 m. Distances count from the element's start
/// chainage. A distance within 0.001 m outside an end still belongs to the element; its height
/// and grade there are those of the end grade continued, never those of the end itself.
class ZEMMATH_API CVertAlntElemBase : public CAlntElBase {
public:
    ZEMMATH_TYPED_OBJECT(CVertAlntElemBase);

    ~CVertAlntElemBase() override;

    /// `getLength`; false when that is NaN.
    bool getHLengthInM(double& length) const override;

    /// One of the vertical codes of element_types.h, `EAlntVeSegment` for a straight grade.
    [[nodiscard]] virtual int getType() const = 0;
    /// The heights at the start and the end, metres.
    ///@{
    [[nodiscard]] virtual double getStartHeight() const = 0;
    [[nodiscard]] virtual double getEndHeight() const = 0;
    ///@}
    /// The end chainage, or 0.0 when it cannot be had.
    [[nodiscard]] virtual double getEndChainageValue() const;
    /// The horizontal length, metres; NaN when undefined.
    [[nodiscard]] virtual double getLength() const = 0;
    /// Grades in percent.
    ///@{
    [[nodiscard]] virtual double getStartGrade() const = 0;
    [[nodiscard]] virtual double getEndGrade() const = 0;
    ///@}

    /// Codes of `getHeightCodeAt`.
    ///@{
    static constexpr int kInside = 0;
    static constexpr int kBeforeStart = 1;
    static constexpr int kBeyondEnd = 2;
    ///@}
    /// The height at `distance`: `kInside`, or `kBeforeStart` or `kBeyondEnd` with `height`
    /// untouched.
    virtual int getHeightCodeAt(double distance, double& height) const = 0;
    /// True only inside the element.
    ///@{
    virtual bool getHeightAtChainage(double chainage, double& height) const;
    virtual bool getHeightAt(double distance, double& height) const;
    ///@}
    /// The grade in percent at `distance` metres from the start, and at the distance of
    /// `chainage`; false when that cannot be had.
    ///@{
    virtual bool getGradeAt(double distance, double& grade) const = 0;
    virtual bool getGradeAtChainage(double chainage, double& grade) const;
    ///@}
    /// The step forward from `chainage` for which the chord of the profile stays within
    /// `tolerance` metres of it, at most to the element's end; 0 outside the element.
    [[nodiscard]] virtual double getStepLength(double chainage, double tolerance) const = 0;
    /// The element's definition in PVI form.
    virtual bool getAsElementData(CVerticalElementData& record) const = 0;

    /// The start or the end of `element` as a point record. False, the record untouched, when the
    /// element is not valid or its chainage cannot be had.
    ///@{
    static bool getStartProfilePoint(CVerticalElementData& record, const CAlntVe& element);
    static bool getEndProfilePoint(CVerticalElementData& record, const CAlntVe& element);
    ///@}

protected:
    CVertAlntElemBase() = default;
    CVertAlntElemBase(const CVertAlntElemBase& other) = default;
    CVertAlntElemBase& operator=(const CVertAlntElemBase&) = default;
};

} // namespace zem_math
