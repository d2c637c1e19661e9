#include <zemmath/alignments/elements/element_types.h>
#include <zemmath/alignments/elements/horizontal_element_base.h>
#include <zemmath/alignments/horizontal/ip_element.h>
#include <zemmath/alignments/interfaces/horizontal_alignment_base.h>
#include <zemmath/foundation/plane/line_equation.h>
#include <zemmath/foundation/points/point_converter.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/stationing/detail/spacing_interval.h>
#include <zemmath/stationing/sampling/alignment_2d_polyline.h>
#include <zemmath/stationing/walkers/element_walker.h>

#include <cmath>
#include <cstdint>

namespace zem_math {
namespace {

/// An offset sample is left out only when it lies this much closer than the offset to a
/// neighbouring element, so that a point exactly the offset away survives rounding.
constexpr double kDropTolerance = 0.0005;
/// Directions that differ by no more than this (radians) meet tangentially and get no mitre; the
/// mitre of a smaller deflection lies too far out to be intersected reliably.
constexpr double kTangentDeflection = 1e-7;

using detail::isSpacingInterval;

/// Converts the plan point of `sample` through `converter` into `output`. False when the
/// converter refuses it. `keepUnplaced` leaves the sample's point as it is when the output has no
/// plan position; otherwise the output's plan coordinates are taken as they stand.
bool convertSample(const IPointConverter& converter, TCoord3& output, C2DPointAndStation& sample,
                   bool keepUnplaced) {
    const TCoord3 input(sample.point.x, sample.point.y, 0.0, TCoord3::kMaskPlan);
    if (!converter.convert(input, output)) {
        return false;
    }
    if (keepUnplaced) {
        output.get2D(sample.point);
    } else {
        sample.point = output.get2D();
    }
    return true;
}

/// The point where the line through `q1` in direction `a1` meets the line through `q2` in
/// direction `a2`, both given relative to `origin`; the result is absolute. Intersecting near the
/// origin keeps grid coordinates from swamping the small differences that fix the mitre.
bool intersectRelative(const C2DPoint& origin, const C2DPoint& q1, const CPlaneAngle& a1,
                       const C2DPoint& q2, const CPlaneAngle& a2, C2DPoint& mitre) {
    C2DPoint relative;
    if (!C2DLineEquation(q1, a1).intersect(C2DLineEquation(q2, a2), relative)) {
        return false;
    }
    mitre = origin + relative;
    return true;
}

/// Whether the two directions form a joint that needs a mitre.
bool isDeflected(const CPlaneAngle& a1, const CPlaneAngle& a2) {
    return a1.isValid() && a2.isValid() && !a1.isEqual(a2, kTangentDeflection);
}

/// The mitre point of two offset lines at the joint `joint`: the line `offset` beside the incoming
/// direction `a1` and the one beside the outgoing direction `a2`.
bool offsetMitre(const C2DPoint& joint, const CPlaneAngle& a1, const CPlaneAngle& a2, double offset,
                 C2DPoint& mitre) {
    const C2DPoint origin(0.0, 0.0);
    return intersectRelative(joint, a1.getOffsetPoint(offset, origin), a1,
                             a2.getOffsetPoint(offset, origin), a2, mitre);
}

/// Whether `point` lies more than the drop tolerance closer than |offset| to element `index`.
bool isTooCloseTo(const CHorzAlntBase& alignment, std::int64_t index, const C2DPoint& point,
                  double offset) {
    if (index < 0 || index >= static_cast<std::int64_t>(alignment.getNumberOfElements())) {
        return false;
    }
    const CHorzAlntElemBase* neighbour = alignment.getElement(static_cast<std::uint32_t>(index));
    double chainage = 0.0;
    double distance = 0.0;
    return neighbour != nullptr &&
           neighbour->getChainageOffset(point.x, point.y, chainage, distance) &&
           std::abs(distance) + kDropTolerance < std::abs(offset);
}

/// Whether the walker stands at the end of the alignment's last element.
bool standsAtEnd(const CHorzElemWalker& walker) {
    return walker.getNumber() + 1 >= walker.getNumberOfElements() && walker.isExhausted();
}

/// The offset sample of the walker's position: the point `offset` beside its element at its
/// chainage, on the end tangents beyond the ends. `keep` is false for a point that crowds a
/// neighbouring element. False when the element gives no point.
bool offsetSample(const CHorzAlntBase& alignment, const CHorzElemWalker& walker, double offset,
                  C2DPointAndStation& sample, bool& keep) {
    const CHorzAlntElemBase* element = walker.getHorzElement();
    if (!element->getPointAtChainageOffset(walker.getStation(), offset, sample.point.x,
                                           sample.point.y)) {
        return false;
    }
    const std::int64_t number = walker.getNumber();
    keep = !isTooCloseTo(alignment, number - 1, sample.point, offset) &&
           !isTooCloseTo(alignment, number + 1, sample.point, offset);
    return true;
}

} // namespace

void CAlignment2DPolyLine::recordIpKeyPoints(const CHorzElemWalker& walker,
                                             const void*& previousElement) {
    const CAlntElBase* element = walker.getElement();
    if (element == previousElement) {
        return;
    }
    previousElement = element;
    const CAlntHeIp* ip = CAlntHeIp::castFrom(element);
    if (ip != nullptr && !ip->getCurve().isStraight()) {
        addIpRecord(ip->getCurve().getKeyPoints());
    }
}

bool CAlignment2DPolyLine::makeEvenlySpaced(const CHorzAlntElemBase& element, double interval) {
    reset();
    C2DPointAndStation sample;
    double length = 0.0;
    if (!element.getStartChainage(sample.station) || !element.getHLengthInM(length) ||
        !isSpacingInterval(interval)) {
        return false;
    }
    static_cast<void>(element.getStartPoint(sample.point.x, sample.point.y));
    add(sample, true);
    const double start = sample.station;
    const double end = start + length;
    // Accumulating the step is the spacing; a step lost in rounding ends the walk below.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (double s = start + interval; s < end; s += interval) {
        if (!(s > sample.station)) {
            // The interval is lost in the rounding of the chainage: the walk would not move.
            return false;
        }
        if (!element.getPointAtChainage(s, sample.point.x, sample.point.y)) {
            return false;
        }
        sample.station = s;
        add(sample, false);
    }
    return true;
}

bool CAlignment2DPolyLine::sampleElement(const CHorzAlntElemBase& element, double tolerance,
                                         const IPointConverter* converter) {
    reset();
    C2DPointAndStation sample;
    double length = 0.0;
    if (!element.getStartChainage(sample.station) || !element.getHLengthInM(length)) {
        return false;
    }
    static_cast<void>(element.getStartPoint(sample.point.x, sample.point.y));
    // The output is filled once; a converter that only clears bits leaves the earlier answer.
    TCoord3 output(0.0, 0.0, 0.0, TCoord3::kMaskAll);
    if (converter != nullptr && !convertSample(*converter, output, sample, true)) {
        return false;
    }
    add(sample, true);
    const double end = sample.station + length;
    while (std::abs(sample.station - end) > detail::kSampleEndTolerance && sample.station < end) {
        const double next =
            element.getNextPoint(sample.station, tolerance, sample.point.x, sample.point.y);
        if (!(next > sample.station)) {
            // The element could not step on, or no longer moves: the walk would never end.
            return false;
        }
        sample.station = next;
        if (converter != nullptr && !convertSample(*converter, output, sample, false)) {
            return false;
        }
        add(sample, std::abs(sample.station - end) <= detail::kSampleEndTolerance);
    }
    return true;
}

bool CAlignment2DPolyLine::makeByChordTolerance(const CHorzAlntElemBase& element,
                                                double tolerance) {
    return sampleElement(element, tolerance, nullptr);
}

bool CAlignment2DPolyLine::makeConverted(const CHorzAlntElemBase& element, double tolerance,
                                         const IPointConverter& converter) {
    return sampleElement(element, tolerance, &converter);
}

bool CAlignment2DPolyLine::makeEvenlySpaced(const CHorzAlntBase& alignment, double interval) {
    reset();
    CHorzElemWalker walker(&alignment);
    if (!walker.isValid() || !isSpacingInterval(interval)) {
        return false;
    }
    const void* previousElement = nullptr;
    do {
        recordIpKeyPoints(walker, previousElement);
        C2DPointAndStation sample;
        if (!GetWalkerPoint(walker, sample.point.x, sample.point.y)) {
            return false;
        }
        sample.station = walker.getStation();
        add(sample, walker.isAtBoundary());
    } while (walker.advance(interval));
    return walker.hasReachedEnd();
}

bool CAlignment2DPolyLine::walkByTolerance(const CHorzAlntBase& alignment, double tolerance,
                                           const IPointConverter* converter) {
    reset();
    CHorzElemWalker walker(&alignment);
    if (!walker.isValid() || walker.getElement() == nullptr) {
        return false;
    }
    const void* previousElement = nullptr;
    const void* lastElement = nullptr;
    double lastStation = 0.0;
    // Takes the sample at the walker's position `copies` times; false when it cannot.
    auto sampleHere = [&](std::uint32_t copies) {
        const CAlntElBase* element = walker.getElement();
        if (element == lastElement && !(walker.getStation() > lastStation)) {
            // A step inside one element that does not move on would repeat for ever.
            return false;
        }
        lastElement = element;
        lastStation = walker.getStation();
        recordIpKeyPoints(walker, previousElement);
        C2DPointAndStation sample;
        if (!GetWalkerPoint(walker, sample.point.x, sample.point.y)) {
            return false;
        }
        if (converter != nullptr) {
            TCoord3 output(0.0, 0.0, 0.0, TCoord3::kMaskAll);
            if (!convertSample(*converter, output, sample, true)) {
                return false;
            }
        }
        sample.station = walker.getStation();
        sample.setFlag(walker.getHorzElement()->getType() == EAlntHeHiddenSegment ? 1 : 0);
        const bool boundary = walker.isAtBoundary();
        for (std::uint32_t i = 0; i < copies; ++i) {
            add(sample, boundary);
        }
        return true;
    };
    do {
        if (!sampleHere(1)) {
            return false;
        }
        const std::uint32_t extra = walker.getHorzElement()->getReservedCount();
        if (extra != 0) {
            if (!walker.advanceByTolerance(tolerance)) {
                return walker.hasReachedEnd();
            }
            if (!sampleHere(extra + 1)) {
                return false;
            }
        }
    } while (walker.advanceByTolerance(tolerance));
    return walker.hasReachedEnd();
}

bool CAlignment2DPolyLine::makeByChordTolerance(const CHorzAlntBase& alignment, double tolerance) {
    return walkByTolerance(alignment, tolerance, nullptr);
}

bool CAlignment2DPolyLine::makeConverted(const CHorzAlntBase& alignment, double tolerance,
                                         const IPointConverter& converter) {
    return walkByTolerance(alignment, tolerance, &converter);
}

bool CAlignment2DPolyLine::makeByChordTolerance(const CHorzAlntBase& alignment, bool closed,
                                                double tolerance, double offset) {
    reset();
    CHorzElemWalker walker(&alignment);
    double endS = 0.0;
    if (!walker.isValid() || !std::isfinite(offset) || !alignment.getEndChainage(endS)) {
        return false;
    }
    const CHorzAlntElemBase* previous = nullptr;
    bool endedAtClosure = false;
    C2DPointAndStation endSample;
    bool keepEnd = false;
    double lastStation = 0.0;
    do {
        const CHorzAlntElemBase* current = walker.getHorzElement();
        if (current == previous && !(walker.getStation() > lastStation)) {
            return false;
        }
        lastStation = walker.getStation();
        C2DPointAndStation sample;
        sample.station = walker.getStation();
        bool keep = true;
        endedAtClosure = false;
        if (walker.isAtBoundary() && previous != nullptr && previous != current) {
            C2DPoint joint;
            if (!current->getStartPoint(joint.x, joint.y)) {
                return false;
            }
            CPlaneAngle incoming;
            CPlaneAngle outgoing;
            if (previous->getEndAzimuth(incoming) && current->getStartAzimuth(outgoing) &&
                isDeflected(incoming, outgoing) &&
                offsetMitre(joint, incoming, outgoing, offset, sample.point)) {
                add(sample, true);
                keep = false;
            }
        }
        if (keep) {
            bool keepSample = false;
            if (!offsetSample(alignment, walker, offset, sample, keepSample)) {
                return false;
            }
            if (closed && standsAtEnd(walker)) {
                // The closing joint decides what stands at the end.
                endedAtClosure = true;
                endSample = sample;
                keepEnd = keepSample;
            } else if (keepSample) {
                add(sample, walker.isAtBoundary());
            }
        }
        previous = current;
    } while (walker.advanceByTolerance(tolerance));
    if (!walker.hasReachedEnd()) {
        return false;
    }
    if (!endedAtClosure) {
        return true;
    }
    if (!closeOffsetLine(alignment) && keepEnd) {
        add(endSample, true);
    }
    return true;
}

bool CAlignment2DPolyLine::closeOffsetLine(const CHorzAlntBase& alignment) {
    double first = 0.0;
    double last = 0.0;
    C2DPoint a;
    C2DPoint z;
    if (!getRange(first, last) || !getPointAtStation(first, a) || !getPointAtStation(last, z)) {
        return false;
    }
    const CHorzAlntElemBase* firstElement = alignment.findElementAt(first, nullptr, nullptr);
    const CHorzAlntElemBase* lastElement = alignment.findElementAt(last, nullptr, nullptr);
    CPlaneAngle firstDirection;
    CPlaneAngle lastDirection;
    if (firstElement == nullptr || lastElement == nullptr ||
        !firstElement->getStartAzimuth(firstDirection) ||
        !lastElement->getEndAzimuth(lastDirection) || !isDeflected(firstDirection, lastDirection)) {
        return false;
    }
    C2DPointAndStation mitre;
    if (!intersectRelative(a, C2DPoint(0.0, 0.0), firstDirection, z - a, lastDirection,
                           mitre.point)) {
        return false;
    }
    mitre.station = last + C2DPoint::getDistance(z, mitre.point);
    add(mitre, true);
    std::int32_t index = 0;
    if (searchStation(first, index)) {
        removeAt(index);
        // The first sample's boundary entry still stands for its place.
        mitre.station = first;
        add(mitre, false);
    }
    return true;
}

bool CAlignment2DPolyLine::makeFromElements(const CHorzAlntBase& alignment) {
    reset();
    C2DPointAndStation sample(alignment.getStartNorth(), alignment.getStartEast(),
                              alignment.getStartChainage());
    add(sample, true);
    // The count is read anew for every element.
    for (std::uint32_t i = 0; i < alignment.getNumberOfElements(); ++i) {
        const CHorzAlntElemBase* element = alignment.getElement(i);
        double length = 0.0;
        if (element == nullptr || !element->getEndPoint(sample.point.x, sample.point.y) ||
            !element->getHLengthInM(length)) {
            return false;
        }
        sample.station += length;
        add(sample, true);
    }
    return true;
}

} // namespace zem_math
