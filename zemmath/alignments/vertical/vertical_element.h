#pragma once

#include <zemmath/alignments/vertical/vertical_element_impl.h>
#include <zemmath/foundation/export.h>

namespace zem_math {

/// The basic vertical element: a straight grade, a parabolic vertical curve between two grades,
/// or a height step of zero length.
///
/// Heights, chainages and lengths are metres, grades percent. With the factor
/// k = (g1 - g0) / (200 L) the height at distance x is H0 + (k x + g0 / 100) x, so the grade runs
/// linearly from g0 to g1. The element is curved when neither grade is NaN and they differ by more
/// than 2^-52; otherwise it is a grade g0 (g1 unread), and with a length within 1e-12 of 0 a
/// single point, or a height step when its step exceeds 1e-12.
///
/// A distance within 0.001 m outside an end still lies on the element: its height and grade are
/// those of the end grade continued there, and inside the element every height is that of the
/// curve at its own distance, to the ends.
///
/// Surprises:
/// - The start tolerance of a grade query is 1e-12, that of a height query 0.001 m.
/// - `setCurveByRadius` takes a crest radius as **positive**; `getParabolaRadius` reports a crest
///   as **negative**.
/// - The element data of a height step omit the step.
/// - `setFromTwoPoints` with a falling chainage collapses to a zero-length element at the first
///   point.
/// - Equality ignores the start chainage; copies and assignments never carry the name.
/// - The element keeps its start chainage in a field of its own, which `setStart` moves; the
///   start chainage of the `CAlntElemImpl` part is only copied.
class ZEMMATH_API CVerticalElement : public CAlntVe {
public:
    ZEMMATH_TYPED_OBJECT(CVerticalElement);

    /// All fields 0: a point at chainage 0, height 0.
    CVerticalElement() = default;
    /// A grade of `grade` percent over `length` metres from (`chainage`, `height`).
    CVerticalElement(double height, double chainage, double length, double grade);
    /// A parabola from `startGrade` to `endGrade` (a grade when they are equal).
    CVerticalElement(double height, double chainage, double length, double startGrade,
                     double endGrade);
    CVerticalElement(const CVerticalElement& other);
    ~CVerticalElement() override;
    /// Copies all but the name.
    CVerticalElement& operator=(const CVerticalElement& other);
    /// Copies the start chainages, the start height, the length, both grades and the step.
    void copyFrom(const CVerticalElement& other);

    /// All six fields 0.
    void reset();
    /// A grade of `grade` percent over `length` metres; start and step stay.
    void setGrade(double length, double grade);
    /// A parabola over `length` metres from `startGrade` to `endGrade` percent; start and step
    /// stay.
    void setCurveByGrades(double length, double startGrade, double endGrade);
    /// A parabola over `length` whose back tangent rises `rise` to mid-length, with radius
    /// `radius`, **positive for a crest**.
    void setCurveByRadius(double length, double rise, double radius);
    /// The same with the middle ordinate: the drop from the PVI to the curve at mid-length,
    /// positive for a crest.
    void setCurveByMiddleOrdinate(double length, double rise, double middleOrdinate);
    /// A straight grade starting at the first point and ending at the second. Equal chainages give
    /// a height step; a second chainage below the first gives a zero-length element at the first
    /// point without a step.
    void setFromTwoPoints(double chainage1, double height1, double chainage2, double height2);

    /// Curved, straight, or a height step, as the class says.
    ///@{
    [[nodiscard]] bool isCurved() const;
    [[nodiscard]] bool isStraight() const { return !isCurved(); }
    [[nodiscard]] bool isHeightStep() const;
    ///@}

    /// The coefficients of H(x) = k x^2 + b x + H0. These three divide without a guard: test
    /// `isCurved` and a non-zero length first.
    ///@{
    [[nodiscard]] double getParabolaFactor() const;
    [[nodiscard]] double getParabolaGrade() const;
    /// (g0 - g1) / 100.
    [[nodiscard]] double getParabolaGradeDrop() const;
    /// 1 / (2 k) in metres: negative for a crest, positive for a sag.
    [[nodiscard]] double getParabolaRadius() const;
    ///@}
    /// The high or low point of the parabola and whether it lies on the element (0.001 m at the
    /// ends). False, writing nothing, for a straight or zero-length element.
    bool getParabolaVertex(double& chainage, double& height, bool& inside) const;

    /// Whether the element answers a finite height and grade at its end, so that nothing it
    /// holds overflows.
    [[nodiscard]] bool isFiniteToItsEnd() const;
    /// The height step in metres (0 unless the element is a step).
    [[nodiscard]] double getHeightStep() const { return heightStep; }

    bool getStartChainage(double& chainage) const override;
    [[nodiscard]] int getType() const override;
    [[nodiscard]] double getStartHeight() const override;
    /// After a step, the height after it; 0 when the end height cannot be had.
    [[nodiscard]] double getEndHeight() const override;
    /// Start chainage plus length, whether valid or not.
    [[nodiscard]] double getEndChainageValue() const override;
    [[nodiscard]] double getLength() const override;
    [[nodiscard]] double getStartGrade() const override;
    [[nodiscard]] double getEndGrade() const override;
    /// Code 2 (beyond the end), the height untouched, when the element is not valid or the
    /// height would not be finite.
    int getHeightCodeAt(double distance, double& height) const override;
    /// True on the element: from -1e-12 to 0.001 m beyond the end, where the end grade holds.
    /// False when the element is not valid.
    bool getGradeAt(double distance, double& grade) const override;
    [[nodiscard]] double getStepLength(double chainage, double tolerance) const override;
    /// A curve gives its PVI at mid-length on the back tangent; a straight gives its end point.
    bool getAsElementData(CVerticalElementData& record) const override;

    /// A finite length of at least 0, a finite start, start grade and step, an end grade that is
    /// finite or NaN, and a finite end chainage and end height.
    [[nodiscard]] bool isValid() const override;
    [[nodiscard]] CVerticalElement* clone() const override;
    bool Accept(CVertAlntElemVisitor& visitor) override;
    bool Accept(CVertAlntElemVisitor& visitor) const override;
    bool setStart(double height, double chainage) override;
    /// H0, L, both grades and the step within 1e-12; the start chainage is not compared.
    [[nodiscard]] bool isEqual(const CVertAlntElemBase* element) const override;

private:
    /// The height of the element's own curve at `distance`, continued along the start or end
    /// grade outside the element; the height after the step for a zero-length element.
    [[nodiscard]] double heightOnCurve(double distance) const;

    double startHeight = 0.0;
    double firstChainage = 0.0;
    double length = 0.0;
    double startGrade = 0.0;
    double endGrade = 0.0;
    double heightStep = 0.0;
};

} // namespace zem_math
