#include <zemmath/alignments/elements/horizontal_element_base.h>
#include <zemmath/alignments/elements/vertical_element_base.h>
#include <zemmath/alignments/interfaces/horizontal_alignment_base.h>
#include <zemmath/alignments/interfaces/vertical_alignment_base.h>
#include <zemmath/areas/boundary/boundary_intersection.h>
#include <zemmath/foundation/points/point_converter.h>
#include <zemmath/foundation/scalar/algebra.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/stationing/sampling/alignment_2d_polyline.h>
#include <zemmath/stationing/sampling/alignment_3d_polyline.h>
#include <zemmath/stationing/sampling/alignment_profile_polyline.h>
#include <zemmath/stationing/sampling/polyline_from_alignment.h>
#include <zemmath/stationing/walkers/horizontal_alignment_walker.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zem_math {
namespace {

/// Chainages, plan positions and heights within this many metres are one.
constexpr double kTolerance = kTenthMillimetre;
/// A vertical element must reach this far beyond the station to give it a step; the second of two
/// rows at one chainage lies this far on under the unique rule.
constexpr double kClearance = EPSILON_MM;
/// Two points within this in both plan coordinates are the same point.
constexpr double kSameSamplePoint = 9e-10;

bool isSamePlan(const TCoord3& a, const TCoord3& b, double tolerance) {
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

struct PlanBox {
    double minFirst;
    double maxFirst;
    double minSecond;
    double maxSecond;

    static PlanBox of(const TCoord3& p) { return {p.x, p.x, p.y, p.y}; }
    static PlanBox of(const TCoord3& p, const TCoord3& q) { return of(p).united(of(q)); }
    [[nodiscard]] PlanBox united(const PlanBox& other) const {
        return {std::min(minFirst, other.minFirst), std::max(maxFirst, other.maxFirst),
                std::min(minSecond, other.minSecond), std::max(maxSecond, other.maxSecond)};
    }
    [[nodiscard]] bool overlaps(const PlanBox& other, double tolerance) const {
        return !(minFirst - tolerance > other.maxFirst || minSecond - tolerance > other.maxSecond ||
                 maxFirst + tolerance < other.minFirst || maxSecond + tolerance < other.minSecond);
    }
};

/// The height on the segment p0-p1 at the plan point `q`, measured along its longer plan axis.
double heightOnSegment(const TCoord3& p0, const TCoord3& p1, const TCoord3& q) {
    const double dFirst = p1.x - p0.x;
    const double dSecond = p1.y - p0.y;
    const bool alongFirst = std::abs(dFirst) > std::abs(dSecond);
    const double d = alongFirst ? dFirst : dSecond;
    const double t = isZero(d) ? 0.5 : ((alongFirst ? q.x - p0.x : q.y - p0.y) / d);
    return p0.z + t * (p1.z - p0.z);
}

/// The segments accepted so far by the loop search: each one's box, the union of the boxes up to
/// it and whether its ends coincide.
struct SegmentRecords {
    std::vector<PlanBox> own;
    std::vector<PlanBox> upTo;
    std::vector<bool> degenerate;

    void accept(const PlanBox& box, const PlanBox& union_, bool isDegenerate) {
        own.push_back(box);
        upTo.push_back(union_);
        degenerate.push_back(isDegenerate);
    }
    void truncate(std::size_t count) {
        own.resize(count);
        upTo.resize(count);
        degenerate.resize(count);
    }
};

/// Looks for an earlier segment that segment `i` crosses; on a find cuts the loop out of
/// `samples`, updates `records` and returns the index to go on from, else 0.
std::size_t cutLoop(std::vector<OffsetSample>& samples, SegmentRecords& records, std::size_t i,
                    const PlanBox& box) {
    for (std::size_t j = i - 2; j >= 1 && j < i; --j) {
        if (records.degenerate[j]) {
            continue;
        }
        if (!box.overlaps(records.upTo[j], kTolerance)) {
            return 0;
        }
        TCoord3 crossing;
        if (!box.overlaps(records.own[j], kTolerance) ||
            !IntersectSegments3D(samples[i - 1].point, samples[i].point, samples[j - 1].point,
                                 samples[j].point, crossing) ||
            isSamePlan(crossing, samples[j - 1].point, kTolerance)) {
            continue;
        }
        const bool endsAtCrossing = isSamePlan(crossing, samples[i].point, kTolerance);
        samples[j].point = crossing;
        const auto first = samples.begin() + static_cast<std::ptrdiff_t>(j + 1);
        const auto last = samples.begin() + static_cast<std::ptrdiff_t>(endsAtCrossing ? i + 1 : i);
        samples.erase(first, last);
        records.truncate(j);
        records.accept(PlanBox::of(samples[j - 1].point, crossing),
                       records.upTo[j - 1].united(PlanBox::of(crossing)), false);
        return j + 1;
    }
    return 0;
}

void writeSamples(const std::vector<OffsetSample>& samples, CAlignment2DPolyLine& plan,
                  CAlntProfilePolyLine* profile) {
    const OffsetSample* written = nullptr;
    for (const OffsetSample& sample : samples) {
        if (written != nullptr && isSamePlan(sample.point, written->point, kTolerance) &&
            (profile == nullptr || std::abs(sample.point.z - written->point.z) <= kTolerance)) {
            continue;
        }
        plan.add(C2DPointAndStation(sample.point.x, sample.point.y, sample.station),
                 sample.horzElement);
        if (profile != nullptr) {
            profile->add(StationAndValue(sample.station, sample.point.z), sample.vertElement);
        }
        written = &sample;
    }
}

/// The walk of `PolyLineFromAlignment`, kept for one call.
class OffsetStringSampler {
public:
    OffsetStringSampler(const CHorzAlntBase& plan, const std::vector<StationOffsetHeight>& table,
                        double stepTolerance, int extendFlag, const IPointConverter& pointConverter,
                        const CVertAlntBase* heights, bool uniquePlan)
        : alignment(plan), rows(table), tolerance(stepTolerance), extend(extendFlag == 1),
          converter(pointConverter), vertical(heights), unique(uniquePlan), walker(&plan) {}

    /// False when the walk fails; `samples` then holds what was gathered.
    bool run(std::vector<OffsetSample>& gathered) {
        samples = &gathered;
        if (rows.empty()) {
            return true;
        }
        if (!GetWalkerElement(walker)) {
            return false;
        }
        readRanges();
        std::size_t row = 0;
        bool outside = false;
        chooseStart(row, outside);
        if (outside) {
            return true;
        }
        beforeStart = isLess(s, hStart, kTolerance);
        atEnd = isGreaterOrEqual(s, hEnd, kTolerance);
        for (; row + 1 < rows.size(); ++row) {
            bool leave = false;
            if (!walkInterval(row, leave)) {
                return false;
            }
            if (leave) {
                break;
            }
        }
        return true;
    }

private:
    void readRanges() {
        hStart = alignment.getStartChainage();
        if (!alignment.getEndChainage(hEnd)) {
            hEnd = hStart;
        }
        if (vertical != nullptr) {
            vStart = vertical->getStartChainage();
            if (!vertical->getEndChainage(vEnd)) {
                vEnd = vStart;
            }
        }
    }

    void chooseStart(std::size_t& row, bool& outside) {
        if (extend) {
            s = rows.front().station;
            return;
        }
        if (isLessOrEqual(rows.back().station, hStart, kTolerance) ||
            rows.front().station >= hEnd - kZeroTolerance) {
            outside = true;
            return;
        }
        while (row + 1 < rows.size() && isLess(rows[row].station, hStart, kTolerance) &&
               isLess(rows[row + 1].station, hStart, kTolerance)) {
            ++row;
        }
        s = std::max(hStart, rows[row].station);
    }

    /// Brings the walker up to `station`, unless the walk is past the end.
    void advanceWalkerTo(double station) {
        if (atEnd) {
            return;
        }
        while (walker.isValid() && walker.getStation() < station) {
            const double before = walker.getStation();
            if (!walker.advance(station - before) || !(walker.getStation() > before)) {
                return;
            }
        }
    }

    /// Samples from the current station up to the row after `row`. `leave` ends the whole walk.
    bool walkInterval(std::size_t row, bool& leave) {
        const StationOffsetHeight& r = rows[row];
        const StationOffsetHeight& n = rows[row + 1];
        const bool nIsLast = row + 2 == rows.size();
        advanceWalkerTo(r.station);
        if (isZero(n.station - r.station)) {
            // Two rows at one chainage, as an abrupt change of the string makes: the first is
            // sampled here, the second where the next interval starts.
            if (std::abs(s - r.station) <= kTolerance) {
                addSample(r.station, r.offset, r.heightOffset);
                rememberSample(r.station);
                secondOfPair = true;
            }
            if (nIsLast && s >= n.station - kTolerance) {
                addSample(pairedStation(n.station), n.offset, n.heightOffset);
                leave = true;
            }
            return true;
        }
        while (s < n.station) {
            sampleWithin(r, n);
            double next = 0.0;
            if (!chooseNext(n, next)) {
                return false;
            }
            rememberSample(s);
            const bool hit = std::abs(next - n.station) <= kTolerance;
            if (hit) {
                next = n.station;
            }
            if (!moveOn(next)) {
                leave = true;
                return true;
            }
            if (nIsLast && (hit || s >= n.station)) {
                // The last row is sampled whenever the walk reaches it, also through a snap.
                addSample(n.station, n.offset, n.heightOffset);
                leave = true;
                return true;
            }
        }
        return true;
    }

    void rememberSample(double station) {
        hasPrevious = true;
        previous = station;
    }

    double pairedStation(double station) const { return unique ? station + kClearance : station; }

    /// The sample at s inside the interval from `r` to `n`.
    void sampleWithin(const StationOffsetHeight& r, const StationOffsetHeight& n) {
        if (secondOfPair) {
            secondOfPair = false;
            const double station = pairedStation(s);
            addInterpolatedSample(r, n, station);
            return;
        }
        if (hasPrevious && std::abs(s - previous) <= kTolerance) {
            return;
        }
        addInterpolatedSample(r, n, s);
    }

    void addInterpolatedSample(const StationOffsetHeight& r, const StationOffsetHeight& n,
                               double station) {
        double offset = 0.0;
        double heightOffset = 0.0;
        InterpolateLinear(r.offset, r.station, n.offset, n.station, station, offset);
        InterpolateLinear(r.heightOffset, r.station, n.heightOffset, n.station, station,
                          heightOffset);
        addSample(station, offset, heightOffset);
    }

    /// The smallest of the candidates for the next station.
    bool chooseNext(const StationOffsetHeight& n, double& next) {
        next = n.station;
        if (beforeStart) {
            takeSmaller(next, hStart);
        } else if (!atEnd) {
            const CHorzAlntElemBase* element = walker.getHorzElement();
            if (!walker.isValid() || element == nullptr) {
                return false;
            }
            double north = 0.0;
            double east = 0.0;
            double candidate = element->getNextPoint(s, tolerance, north, east);
            double end = 0.0;
            if (!element->getEndChainage(end)) {
                return false;
            }
            if (isGreaterOrEqual(candidate, end, kTolerance)) {
                candidate = end;
            }
            takeSmaller(next, candidate);
        }
        if (vertical != nullptr) {
            if (s < vStart) {
                takeSmaller(next, vStart);
            } else if (vEnd > s + kTolerance) {
                double candidate = 0.0;
                if (verticalCandidate(candidate)) {
                    takeSmaller(next, candidate);
                }
            }
        }
        return true;
    }

    static void takeSmaller(double& next, double candidate) {
        if (candidate < next) {
            next = candidate;
        }
    }

    /// The step of the first vertical element that reaches beyond s by more than the clearance,
    /// taken from s or from that element's start, whichever is later. An element that ends
    /// within the clearance gives no step of its own, and its successor's curve must not be
    /// passed over.
    bool verticalCandidate(double& candidate) const {
        std::uint32_t index = 0;
        const CVertAlntElemBase* element = vertical->findElementAt(s, nullptr, &index);
        const std::uint32_t count = vertical->getNumberOfElements();
        while (element != nullptr) {
            double start = 0.0;
            double end = 0.0;
            if (!element->getStartChainage(start) || !element->getEndChainage(end)) {
                return false;
            }
            if (end > s + kClearance) {
                const double from = std::max(s, start);
                candidate = from + element->getStepLength(from, tolerance);
                return candidate > s;
            }
            ++index;
            element = index < count ? vertical->getElement(index) : nullptr;
        }
        return false;
    }

    /// Moves the walker and s on to `next`; false when the walk does not continue.
    bool moveOn(double next) {
        const double from = s;
        bool moved = true;
        bool goesOn = true;
        // Before the alignment the walker waits at its start; on it the walker steps within its
        // element or on to the next one.
        const bool waits = s < hStart;
        if (!waits && !(next > s && walker.advance(next - s)) &&
            !walker.moveTo(walker.getNumber() + 1)) {
            moved = false;
            goesOn = extend;
        }
        // Beyond the end the walker stays at the end, and s follows the stations chosen.
        s = moved ? walker.getStation() : next;
        beforeStart = beforeStart && isLess(s, hStart, kTolerance);
        atEnd = atEnd || isGreaterOrEqual(s, hEnd, kTolerance);
        if (!moved && !(s > from)) {
            return false;
        }
        return goesOn;
    }

    /// The height of the profile at `station`, and the number of the element that gave it.
    double heightAt(double station, std::int32_t& elementNumber) const {
        double z = 0.0;
        elementNumber = -1;
        if (vertical == nullptr) {
            return z;
        }
        double end = 0.0;
        const bool hasEnd = vertical->getEndChainage(end);
        if (station < vertical->getStartChainage() || (hasEnd && station > end + kTolerance)) {
            if (!vertical->getHeightAtChainageExtrapolated(station, z)) {
                z = 0.0;
            }
            return z;
        }
        double distance = 0.0;
        std::uint32_t index = 0;
        const CVertAlntElemBase* element = vertical->findElementAt(station, &distance, &index);
        if (element != nullptr) {
            static_cast<void>(element->getHeightCodeAt(distance, z));
            elementNumber = static_cast<std::int32_t>(index);
        }
        return z;
    }

    /// Gathers the sample at `station`; one that cannot be computed or converted is left out.
    void addSample(double station, double offset, double heightOffset) {
        double north = 0.0;
        double east = 0.0;
        if (!alignment.getPointAtChainageOffset(station, offset, north, east, nullptr)) {
            return;
        }
        OffsetSample sample;
        const double z = heightAt(station, sample.vertElement) + heightOffset;
        // A converter may only clear bits, so the output starts with all three set.
        TCoord3 converted(0.0, 0.0, 0.0, TCoord3::kMaskAll);
        if (!converter.convert(TCoord3(north, east, z, TCoord3::kMaskAll), converted) ||
            !converted.is3DValid()) {
            return;
        }
        sample.point = converted;
        sample.station = station;
        sample.horzElement = walker.getNumber();
        samples->push_back(sample);
    }

    const CHorzAlntBase& alignment;
    const std::vector<StationOffsetHeight>& rows;
    double tolerance;
    bool extend;
    const IPointConverter& converter;
    const CVertAlntBase* vertical;
    bool unique;
    CHorzAlntElemWalker walker;
    std::vector<OffsetSample>* samples = nullptr;

    double hStart = 0.0;
    double hEnd = 0.0;
    double vStart = 0.0;
    double vEnd = 0.0;
    double s = 0.0;
    bool beforeStart = false;
    bool atEnd = false;
    bool hasPrevious = false;
    double previous = 0.0;
    bool secondOfPair = false;
};

} // namespace

bool IntersectSegments3D(const TCoord3& a0, const TCoord3& a1, const TCoord3& b0, const TCoord3& b1,
                         TCoord3& crossing) {
    if (isSamePlan(b0, a1, kSameSamplePoint)) {
        crossing = TCoord3(b0.x, b0.y, (b0.z + a1.z) / 2.0, TCoord3::kMaskAll);
        return true;
    }
    if (isSamePlan(b1, a1, kSameSamplePoint)) {
        crossing = TCoord3(b1.x, b1.y, (a1.z + b1.z) / 2.0, TCoord3::kMaskAll);
        return true;
    }
    TCoord3 first;
    TCoord3 second;
    std::uint8_t twoPoints = 0;
    if (!calcIntersectionWithBoundary(first, second, twoPoints, TAreaSegment(a0, a1),
                                      TAreaSegment(b0, b1), true)) {
        return false;
    }
    TCoord3 q = first;
    if (twoPoints == 1) {
        const auto squared = [&a0](const TCoord3& p) {
            return (p.x - a0.x) * (p.x - a0.x) + (p.y - a0.y) * (p.y - a0.y);
        };
        q = squared(first) < squared(second) ? first : second;
    }
    const double z = (heightOnSegment(a0, a1, q) + heightOnSegment(b0, b1, q)) / 2.0;
    crossing = TCoord3(q.x, q.y, z, TCoord3::kMaskAll);
    return true;
}

void doSampleElement(std::vector<OffsetSample>& samples, CAlignment2DPolyLine& plan,
                     CAlntProfilePolyLine* profile) {
    if (samples.empty()) {
        return;
    }
    SegmentRecords records;
    const PlanBox start = PlanBox::of(samples[0].point);
    records.accept(start, start, false);
    std::size_t i = 1;
    while (i < samples.size()) {
        const PlanBox box = PlanBox::of(samples[i - 1].point, samples[i].point);
        const bool degenerate =
            isSamePlan(samples[i - 1].point, samples[i].point, kSameSamplePoint);
        if (!degenerate && i >= 3) {
            const std::size_t resume = cutLoop(samples, records, i, box);
            if (resume != 0) {
                i = resume;
                continue;
            }
        }
        records.accept(box, records.upTo[i - 1].united(box), degenerate);
        ++i;
    }
    writeSamples(samples, plan, profile);
}

bool PolyLineFromAlignment(const CHorzAlntBase& alignment, CAlignment2DPolyLine& plan,
                           const std::vector<StationOffsetHeight>& rows, double tolerance,
                           int extend, const IPointConverter& converter,
                           const CVertAlntBase* vertical, CAlntProfilePolyLine* profile) {
    std::vector<OffsetSample> samples;
    OffsetStringSampler sampler(alignment, rows, tolerance, extend, converter, vertical,
                                plan.isUnique());
    if (!sampler.run(samples)) {
        return false;
    }
    doSampleElement(samples, plan, profile);
    return true;
}

bool CAlignment3DPolyLine::addPointAtStationOffset(
    double station, double offset, double heightOffset, const CAlntElemWalker& walker,
    CAlignment2DPolyLine& plan, const IPointConverter& converter, const CVertAlntBase* vertical,
    CAlntProfilePolyLine* profile) {
    const CHorzAlntBase* alignment = CHorzAlntBase::castFrom(walker.getWalked());
    double north = 0.0;
    double east = 0.0;
    if (alignment == nullptr ||
        !alignment->getPointAtChainageOffset(station, offset, north, east, nullptr)) {
        return false;
    }
    double z = 0.0;
    if (vertical != nullptr && !vertical->getHeightAtChainage(station, z)) {
        // Outside the profile its first or last grade goes on.
        z = 0.0;
        if (!vertical->getHeightAtChainageExtrapolated(station, z)) {
            z = 0.0;
        }
    }
    z += heightOffset;
    TCoord3 converted(0.0, 0.0, 0.0, TCoord3::kMaskAll);
    if (!converter.convert(TCoord3(north, east, z, TCoord3::kMaskAll), converted) ||
        !converted.is3DValid()) {
        return false;
    }
    plan.add(C2DPointAndStation(converted.x, converted.y, station), true);
    if (profile != nullptr) {
        profile->add(StationAndValue(station, converted.z), false);
    }
    return true;
}

} // namespace zem_math
