/*
 * Stores a vertical profile element as a start point, a length, two grades and a height step, and
 * answers heights, grades, step lengths and record data from them. The setters only write fields
 * and check nothing; isValid decides later whether the values describe an element. The kind is not
 * stored either: isCurved derives it from the two grades, and the type, the formulas and the
 * record all follow from that. Height queries pass through isValid and a range check before
 * heightOnCurve evaluates the parabola or straight line. Grades are in percent while the parabola
 * coefficients work in metres per metre, hence the constant conversions.
 */
#include <zemmath/alignments/detail/grade_percent.h>
#include <zemmath/alignments/elements/element_types.h>
#include <zemmath/alignments/vertical/vertical_element.h>
#include <zemmath/alignments/vertical/vertical_element_data.h>
#include <zemmath/alignments/vertical/vertical_element_visitor.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <cmath>

namespace zem_math {

namespace {

/// Two grades closer than this (percent) make no curve.
constexpr double kCurvedGradeTolerance = 2.220446049250313e-16;

} // namespace

ZEMMATH_DEFINE_TYPED_OBJECT(CVerticalElement, CAlntVe);

// Storing the one grade at both ends makes the difference zero, so isCurved reports a straight.
CVerticalElement::CVerticalElement(double height, double chainage, double elementLength,
                                   double grade)
    : CVerticalElement(height, chainage, elementLength, grade, grade) {}

CVerticalElement::CVerticalElement(double height, double chainage, double elementLength,
                                   double grade0, double grade1)
    : startHeight(height), firstChainage(chainage), length(elementLength), startGrade(grade0),
      endGrade(grade1) {}

// CTypedObject is a virtual base, so this class must initialise it itself when it is the most
// derived one. The fields start from their default initialisers and are then filled by copyFrom.
CVerticalElement::CVerticalElement(const CVerticalElement& other)
    : CTypedObject(other), CAlntVe(other) {
    copyFrom(other);
}

CVerticalElement::~CVerticalElement() = default;

CVerticalElement& CVerticalElement::operator=(const CVerticalElement& other) {
    copyFrom(other);
    return *this;
}

void CVerticalElement::copyFrom(const CVerticalElement& other) {
    CAlntElemImpl::assignFrom(other);
    startHeight = other.startHeight;
    firstChainage = other.firstChainage;
    length = other.length;
    startGrade = other.startGrade;
    endGrade = other.endGrade;
    heightStep = other.heightStep;
}

void CVerticalElement::reset() {
    startHeight = firstChainage = length = startGrade = endGrade = heightStep = 0.0;
}

// A step set earlier survives here, but heightOnCurve reads it only when the length is zero;
// isEqual compares it at any length.
void CVerticalElement::setGrade(double elementLength, double grade) {
    length = elementLength;
    startGrade = endGrade = grade;
}

void CVerticalElement::setCurveByGrades(double elementLength, double grade0, double grade1) {
    length = elementLength;
    startGrade = grade0;
    endGrade = grade1;
}

// The rise covers half the length, hence 200 rather than 100 in the start grade. With length 100,
// rise 1 and radius 5000 the grades are 2 and 100 * (0.02 - 0.02) = 0 percent, and
// getParabolaRadius then gives -5000. Length and radius are divisors and must not be zero.
void CVerticalElement::setCurveByRadius(double elementLength, double rise, double radius) {
    length = elementLength;
    startGrade = 200.0 * rise / elementLength;
    endGrade = detail::kPercentPerRise * (2.0 * rise / elementLength - elementLength / radius);
}

// The grade change is 8 m / L, which matches L / R for m = L^2 / (8 R): length 100, rise 1 and
// ordinate 0.25 give 2 and 0 percent, the same curve as radius 5000.
void CVerticalElement::setCurveByMiddleOrdinate(double elementLength, double rise,
                                                double middleOrdinate) {
    length = elementLength;
    startGrade = 200.0 * rise / elementLength;
    endGrade = detail::kPercentPerRise *
               (2.0 * rise / elementLength - 8.0 * middleOrdinate / elementLength);
}

void CVerticalElement::setFromTwoPoints(double chainage1, double height1, double chainage2,
                                        double height2) {
    const bool firstIsLater = chainage1 > chainage2;
    // A second chainage that is not finite gives no element, rather than one at the first point.
    const double endChainage = firstIsLater && std::isfinite(chainage2) ? chainage1 : chainage2;
    const double endHeight = firstIsLater ? height1 : height2;
    // When the first point is the later one, the end has been replaced by that point, so rise and
    // run both vanish and no step arises. From (10, 5) to (10, 7) the run is 0 and the step 2.
    const double rise = endHeight - height1;
    const double run = isZero(endChainage - chainage1) ? 0.0 : endChainage - chainage1;
    const double grade = run == 0.0 ? 0.0 : rise / run * detail::kPercentPerRise;
    heightStep = run == 0.0 && !isZero(rise) ? rise : 0.0;
    setStart(height1, chainage1);
    length = run;
    startGrade = endGrade = grade;
}

// A NaN grade at either end counts as straight, which keeps NaN out of the parabola formulas.
bool CVerticalElement::isCurved() const {
    return !std::isnan(startGrade) && !std::isnan(endGrade) &&
           !isZero(startGrade - endGrade, kCurvedGradeTolerance);
}

bool CVerticalElement::isHeightStep() const {
    return !isCurved() && !isZero(heightStep) && isZero(length);
}

double CVerticalElement::getParabolaFactor() const {
    return (endGrade - startGrade) / (length * 200.0);
}

double CVerticalElement::getParabolaGrade() const {
    return startGrade * detail::kRisePerPercent;
}

// Since k holds the grade change over 200 L, this is the drop as a ratio: from 2 to 0 percent it
// is 0.02.
double CVerticalElement::getParabolaGradeDrop() const {
    return -2.0 * getParabolaFactor() * getLength();
}

double CVerticalElement::getParabolaRadius() const {
    return 1.0 / (2.0 * getParabolaFactor());
}

bool CVerticalElement::getParabolaVertex(double& chainage, double& height, bool& inside) const {
    if (!isCurved() || isZero(length)) {
        return false;
    }
    // The vertex lies where the slope 2 k x + b is zero. For 2 to -2 percent over 100 m from
    // height 10, k = -0.0002, so x = 50 and the height is 10.5.
    const double factor = getParabolaFactor();
    const double b = startGrade * detail::kRisePerPercent;
    double vertex = -(b / (2.0 * factor));
    height = (factor * vertex + b) * vertex + startHeight;
    // Snapping to an end follows the height calculation, so it moves the reported chainage and
    // settles the inside flag, but the height remains that of the unsnapped vertex.
    if (std::abs(vertex) <= EPSILON_MM) {
        vertex = 0.0;
    }
    if (std::abs(length - vertex) <= EPSILON_MM) {
        vertex = length;
    }
    chainage = firstChainage + vertex;
    inside = 0.0 <= vertex && vertex <= length;
    return true;
}

bool CVerticalElement::getStartChainage(double& chainage) const {
    chainage = firstChainage;
    return true;
}

int CVerticalElement::getType() const {
    return isCurved() ? EAlntVeParabola : EAlntVeSegment;
}

double CVerticalElement::getStartHeight() const {
    return startHeight;
}

// A result of 0 can also be a real height; isFiniteToItsEnd tells the two apart.
double CVerticalElement::getEndHeight() const {
    double height = 0.0;
    return getHeightCodeAt(length, height) == kInside ? height : 0.0;
}

double CVerticalElement::getEndChainageValue() const {
    return firstChainage + length;
}

double CVerticalElement::getLength() const {
    return length;
}

double CVerticalElement::getStartGrade() const {
    return startGrade;
}

double CVerticalElement::getEndGrade() const {
    return endGrade;
}

// Does no range or validity check, so isValid can call it. The zero-length case comes first
// because getParabolaFactor divides by the length.
double CVerticalElement::heightOnCurve(double distance) const {
    if (isZero(length)) {
        // A point of the profile, or a step: the grade on the side of the distance goes on.
        const double grade = distance > 0.0 && isCurved() ? endGrade : startGrade;
        const double after = isCurved() ? startHeight : startHeight + heightStep;
        return after + grade * distance * detail::kRisePerPercent;
    }
    if (distance < 0.0 || !isCurved()) {
        return startGrade * distance * detail::kRisePerPercent + startHeight;
    }
    if (distance > length) {
        // Just beyond the end the profile continues along the end grade.
        return (getParabolaFactor() * length + startGrade * detail::kRisePerPercent) * length +
               startHeight + endGrade * (distance - length) * detail::kRisePerPercent;
    }
    // For 2 to 0 percent over 100 m from height 0, the height at 50 is (-0.005 + 0.02) * 50 =
    // 0.75.
    return (getParabolaFactor() * distance + startGrade * detail::kRisePerPercent) * distance +
           startHeight;
}

int CVerticalElement::getHeightCodeAt(double distance, double& height) const {
    if (!isValid()) {
        return kBeyondEnd;
    }
    // The tolerance applies at the nearer end.
    if (2.0 * distance >= length) {
        if (distance > length + EPSILON_MM || std::isnan(distance)) {
            return kBeyondEnd;
        }
    } else if (distance < -EPSILON_MM) {
        return kBeforeStart;
    }
    const double value = heightOnCurve(distance);
    // The output is written only after this test, so a failed query leaves the caller's height
    // alone. A NaN distance yields a NaN height and ends here too.
    if (!std::isfinite(value)) {
        return kBeyondEnd;
    }
    height = value;
    return kInside;
}

bool CVerticalElement::isFiniteToItsEnd() const {
    double height = 0.0;
    double grade = 0.0;
    return getHeightCodeAt(length, height) == kInside && getGradeAt(length, grade);
}

// The ends return the stored grades rather than computed ones, so rounding cannot alter them. In
// between, the slope 2 k x + b applies: 2 to 0 percent over 100 m gives 1 percent at 50.
bool CVerticalElement::getGradeAt(double distance, double& grade) const {
    if (!isValid() || distance < -kZeroTolerance || distance > length + EPSILON_MM ||
        std::isnan(distance)) {
        return false;
    }
    double value = startGrade;
    if (isCurved() && !isZero(length)) {
        // Just beyond the end the profile continues along the end grade.
        value =
            distance >= length ? endGrade
            : distance <= 0.0
                ? startGrade
                : (2.0 * getParabolaFactor() * distance + startGrade * detail::kRisePerPercent) *
                      detail::kPercentPerRise;
    }
    if (!std::isfinite(value)) {
        return false;
    }
    grade = value;
    return true;
}

double CVerticalElement::getStepLength(double chainage, double tolerance) const {
    // Chainages that miss an end by rounding are moved onto it first; otherwise the range test
    // below would reject them with 0.
    if (isZero(chainage - firstChainage)) {
        chainage = firstChainage;
    }
    if (std::abs((chainage - firstChainage) - length) <= EPSILON_MM) {
        chainage = firstChainage + length;
    }
    if (length < 0.0 || chainage < firstChainage || chainage > firstChainage + length) {
        return 0.0;
    }
    const double remaining = firstChainage + length - chainage;
    if (isStraight() || std::abs(length) <= EPSILON_MM) {
        return remaining;
    }
    // The chord of a parabola over a step s deviates from it by k s^2 / 4 at its middle.
    const double step = 2.0 * std::sqrt(std::abs(tolerance / getParabolaFactor()));
    // With k = 0.0001 in magnitude and tolerance 0.01 the step is 20 m; 15 m before the end, the
    // remaining 15 is returned instead. A tolerance of 0 gives a step of 0, so a caller that
    // advances by the result would stand still.
    if (remaining < step || std::abs(remaining - step) <= EPSILON_MM || std::isnan(step)) {
        return remaining;
    }
    return step;
}

bool CVerticalElement::getAsElementData(CVerticalElementData& record) const {
    double chainage = 0.0;
    if (!isValid() || !getStartChainage(chainage)) {
        return false;
    }
    const double elementLength = getLength();
    const double height = getStartHeight();
    const double grade = getStartGrade();
    // The end tangents of a parabola meet at mid-length, so the start grade alone locates the PVI:
    // 2 percent over 100 m from (0, 0) puts it at chainage 50, height 1.
    if (isCurved()) {
        record.setCurve(chainage + elementLength / 2.0,
                        height + grade * (elementLength / 2.0) * detail::kRisePerPercent,
                        elementLength);
    } else {
        record.setPoint(chainage + elementLength,
                        height + grade * elementLength * detail::kRisePerPercent);
    }
    return true;
}

// Must evaluate the end through heightOnCurve, not getHeightCodeAt or getEndHeight, which call
// isValid themselves and would recurse without end.
bool CVerticalElement::isValid() const {
    // A NaN end grade is a plain grade; any other value that is not finite defines nothing, and
    // neither do finite values whose end chainage or end height overflows.
    return getLength() >= 0.0 && std::isfinite(length) && std::isfinite(startHeight) &&
           std::isfinite(firstChainage) && std::isfinite(startGrade) && !std::isinf(endGrade) &&
           std::isfinite(heightStep) && std::isfinite(firstChainage + length) &&
           std::isfinite(heightOnCurve(length));
}

// The caller owns the new object.
CVerticalElement* CVerticalElement::clone() const {
    return new CVerticalElement(*this);
}

bool CVerticalElement::Accept(CVertAlntElemVisitor& visitor) {
    return visitor.visitVerticalElement(*this);
}

bool CVerticalElement::Accept(CVertAlntElemVisitor& visitor) const {
    return visitor.visitVerticalElement(*this);
}

// Height comes first here, whereas setFromTwoPoints takes chainage first; both are doubles, so the
// compiler cannot catch a swap.
bool CVerticalElement::setStart(double height, double chainage) {
    startHeight = height;
    firstChainage = chainage;
    return true;
}

// An element that castFrom does not accept as a CVerticalElement compares unequal, even if it
// describes the same profile.
bool CVerticalElement::isEqual(const CVertAlntElemBase* element) const {
    const CVerticalElement* other = CVerticalElement::castFrom(element);
    if (other == nullptr) {
        return false;
    }
    return isZero(startHeight - other->startHeight) && isZero(length - other->length) &&
           isZero(startGrade - other->startGrade) && isZero(endGrade - other->endGrade) &&
           isZero(heightStep - other->heightStep);
}

} // namespace zem_math
