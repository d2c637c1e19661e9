// The projection of a point onto a horizontal alignment: the nearest element's chainage and
// offset, and the continuation along the end tangents beyond the ends.

#include <zemmath/alignments/detail/long_element.h>
#include <zemmath/alignments/detail/offset_point.h>
#include <zemmath/alignments/detail/projection_index.h>
#include <zemmath/alignments/elements/horizontal_element_base.h>
#include <zemmath/alignments/horizontal/horizontal_element.h>
#include <zemmath/alignments/interfaces/alignment_lock.h>
#include <zemmath/alignments/interfaces/horizontal_alignment_base.h>
#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/points/point_2d.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/segments/generic/bounding_box_visitor.h>

#include <cmath>
#include <limits>
#include <mutex>
#include <new>
#include <type_traits>

namespace zem_math {

namespace {

/// Projections whose offsets differ by no more than this, in metres, count as equally good.
constexpr double kProjectionSlack = EPSILON_MM;
/// An alignment whose ends lie closer than this, in metres, may come back to its start.
constexpr double kClosingGap = 0.5;
/// ... when its end directions differ by less than this, in degrees.
constexpr double kClosingAngle = 11.25;
/// A point within 1e-8 m of the tangent point lies at it; this is the square, in m^2.
constexpr double kAtTangentPointSquared = 1e-16;

/// One element's answer to the projection, independent of the best answer so far.
struct Candidate {
    bool exists = false;
    bool atJoin = false;
    double size = 0.0; ///< |offset|
    double chainage = 0.0;
    double offset = 0.0;
};

/// The best answer so far, and the rule by which a later candidate replaces it.
struct Best {
    bool exists = false;
    double chainage = 0.0;
    double offset = 0.0;
    std::uint32_t index = CHorzAlntBase::kNoElement;
    bool atJoin = false;

    [[nodiscard]] double limit() const { return std::abs(offset) + kProjectionSlack; }
    void offer(const Candidate& candidate, std::uint32_t i) {
        if (!candidate.exists) {
            return;
        }
        const bool better =
            !exists || (candidate.atJoin ? candidate.size < limit() : candidate.size <= limit());
        if (better) {
            exists = true;
            chainage = candidate.chainage;
            offset = candidate.offset;
            index = i;
            atJoin = candidate.atJoin;
        }
    }
};

} // namespace

/// The projection of one point onto the alignment: the candidate of each element, the plain walk
/// over all of them, and the same walk pruned by the index's lower bounds of the distance to
/// elements and runs of them.
class CHorzAlntBase::Projection {
public:
    Projection(const CHorzAlntBase& alignment, double north, double east)
        : owner(alignment), point(north, east), count(alignment.getNumberOfElements()) {}

    /// The plain walk, every element in order.
    void walk(Best& best) const {
        const CHorzAlntElemBase* previous = nullptr;
        for (std::uint32_t i = 0; i < count; ++i) {
            const CHorzAlntElemBase* element = owner.getElement(i);
            if (i == 0 && owner.isClosed()) {
                previous = closingPrevious();
            }
            bool failed = false;
            if (element == nullptr || !detail::isLongElement(*element, failed)) {
                continue;
            }
            double distance = 0.0;
            if (!(best.exists && element->getDistanceTo(point.x, point.y, distance) &&
                  distance > best.limit())) {
                best.offer(candidateOf(*element, [previous] { return previous; }), i);
            }
            previous = element;
        }
    }

    /// The walk's answer with fewer projections: a candidate of least |offset| is always taken,
    /// so the walk is replayed from the first one found, passing over runs whose bound exceeds the
    /// current limit. False when the index is not of these elements: the caller walks instead.
    bool prune(const detail::ProjectionIndex& index, Best& best) {
        if (index.size() != count) {
            return false;
        }
        placed = &index;
        std::uint32_t least = kNoElement;
        double leastSize = kInfinity;
        findLeast(index, 0, 0, count - 1, least, leastSize);
        if (least == kNoElement) {
            return true;
        }
        best.offer(candidateAt(least), least);
        if (least + 1 < count) {
            replay(index, least + 1, 0, 0, count - 1, best);
        }
        return true;
    }

    /// The walk's answer from the elements that the point's cell lists alone, where that answer
    /// cannot go beyond `kCellReach`: an element that the cell does not list lies farther away, so
    /// it neither holds the least candidate nor replaces an answer so near. False, with `best`
    /// to be discarded, when no cell lists elements there or the answer reaches that far.
    bool nearCell(const detail::ProjectionIndex& index, Best& best) {
        placed = &index;
        const detail::ProjectionIndex::CellList list = index.cellOf(point);
        if (list.empty()) {
            return false;
        }
        static_assert(std::is_trivially_destructible_v<Candidate>);
        static_assert(detail::ProjectionIndex::kMaxCellList <= 32, "one bit for each element");
        const std::uint32_t size = list.size();
        double bounds[detail::ProjectionIndex::kMaxCellList];
        // Only the candidates that `projected` marks are read, so they are never cleared.
        alignas(Candidate) unsigned char
            candidateBytes[sizeof(bounds) / sizeof(double) * sizeof(Candidate)];
        Candidate* const candidates = reinterpret_cast<Candidate*>(candidateBytes);
        std::uint32_t projected = 0;
        for (std::uint32_t k = 0; k < size; ++k) {
            bounds[k] = index.elementBound(list.begin[k], point);
        }
        const auto project = [&](std::uint32_t k) -> const Candidate& {
            if ((projected & (1u << k)) == 0) {
                new (&candidates[k]) Candidate(candidateAtPlace(list.begin[k]));
                projected |= 1u << k;
            }
            return candidates[k];
        };
        // The least candidate: the elements in the order of their bounds, while a bound may
        // still undercut it.
        std::uint32_t least = size;
        double leastSize = kInfinity;
        for (;;) {
            std::uint32_t next = size;
            for (std::uint32_t k = 0; k < size; ++k) {
                if ((projected & (1u << k)) == 0 && bounds[k] <= leastSize &&
                    (next == size || bounds[k] < bounds[next])) {
                    next = k;
                }
            }
            if (next == size) {
                break;
            }
            const Candidate& candidate = project(next);
            if (candidate.exists && candidate.size < leastSize) {
                least = next;
                leastSize = candidate.size;
            }
        }
        if (least == size) {
            return false;
        }
        constexpr double kReach = detail::ProjectionIndex::kCellReach;
        best.offer(candidates[least], list.begin[least]);
        if (!(best.limit() <= kReach)) {
            return false;
        }
        for (std::uint32_t k = least + 1; k < size; ++k) {
            if (bounds[k] <= best.limit()) {
                best.offer(project(k), list.begin[k]);
                if (!(best.limit() <= kReach)) {
                    return false;
                }
            }
        }
        return true;
    }

private:
    static constexpr double kInfinity = std::numeric_limits<double>::infinity();

    /// The element before element 0 of a closed alignment: the last one longer than 1e-4 m.
    const CHorzAlntElemBase* closingPrevious() const {
        bool failed = false;
        const std::uint32_t last = owner.nearestLongElement(count - 1, -1, failed);
        return last == kNoElement ? owner.getElement(count - 1) : owner.getElement(last);
    }

    /// The element before `index` as the walk sees it.
    const CHorzAlntElemBase* previousOf(std::uint32_t index) const {
        bool failed = false;
        const std::uint32_t before =
            index == 0 ? kNoElement : owner.nearestLongElement(index - 1, -1, failed);
        if (before != kNoElement) {
            return owner.getElement(before);
        }
        return owner.isClosed() ? closingPrevious() : nullptr;
    }

    /// The candidate of element `index`, not remembered. The foot on an arc comes from what the
    /// index keeps of it, where the point lies clearly beside the arc or beyond its ends.
    Candidate candidateAtPlace(std::uint32_t index) const {
        const CHorzAlntElemBase* element = owner.getElement(index);
        const auto previous = [this, index] { return previousOf(index); };
        double distance = 0.0;
        double offset = 0.0;
        switch (placed == nullptr ? detail::ProjectionIndex::ArcSide::kUnsure
                                  : placed->arcFoot(index, point, distance, offset)) {
        case detail::ProjectionIndex::ArcSide::kBeside: {
            Candidate candidate;
            candidate.exists = element->distanceToChainage(distance, candidate.chainage);
            candidate.offset = offset;
            candidate.size = std::abs(offset);
            if (!std::isfinite(candidate.chainage) || !std::isfinite(candidate.offset)) {
                candidate.exists = false;
            }
            return candidate;
        }
        case detail::ProjectionIndex::ArcSide::kBeyond:
            return candidateOf(*element, previous, Foot::kNone);
        case detail::ProjectionIndex::ArcSide::kUnsure:
            break;
        }
        bool failed = false;
        if (element != nullptr && detail::isLongElement(*element, failed)) {
            return candidateOf(*element, previous, Foot::kAsk);
        }
        return Candidate();
    }

    /// The candidate of element `index`, remembered for the replay, which meets most of the
    /// elements that the search has projected.
    Candidate candidateAt(std::uint32_t index) {
        for (std::size_t k = 0; k < remembered; ++k) {
            if (memory[k].index == index) {
                return memory[k].candidate;
            }
        }
        const Candidate candidate = candidateAtPlace(index);
        new (&memory[nextMemory]) Remembered{index, candidate};
        nextMemory = (nextMemory + 1) % kMemory;
        remembered = remembered < kMemory ? remembered + 1 : kMemory;
        return candidate;
    }

    /// The foot on `element`, or else the join with the element before it when the point lies in
    /// the wedge outside the bend; none that is not finite, and none on an element without end,
    /// whose foot no search can reach. `previousOf()` gives the element before, or null; it is
    /// called only for a point beside no foot, so that the search for it is made only then.
    /// Whether the element is asked for a foot, or is known to have none.
    enum class Foot {
        kAsk,
        kNone,
    };

    template <class PreviousOf>
    Candidate candidateOf(const CHorzAlntElemBase& element, const PreviousOf& previousOf,
                          Foot foot = Foot::kAsk) const {
        double length = 0.0;
        if (!element.getHLengthInM(length) || !std::isfinite(length)) {
            return Candidate();
        }
        Candidate candidate = footOrJoin(element, previousOf, foot);
        if (!std::isfinite(candidate.chainage) || !std::isfinite(candidate.offset)) {
            candidate.exists = false;
        }
        return candidate;
    }

    template <class PreviousOf>
    Candidate footOrJoin(const CHorzAlntElemBase& element, const PreviousOf& previousOf,
                         Foot foot) const {
        Candidate candidate;
        double distance = 0.0;
        double offset = 0.0;
        if (foot == Foot::kAsk && element.getStationOffset(point.x, point.y, distance, offset)) {
            candidate.exists = element.distanceToChainage(distance, candidate.chainage);
            candidate.offset = offset;
            candidate.size = std::abs(offset);
            return candidate;
        }
        const CHorzAlntElemBase* previous = previousOf();
        if (previous == nullptr) {
            return candidate;
        }
        CPlaneAngle ahead;
        CPlaneAngle behind;
        element.getStartAzimuth(ahead);
        if (!previous->getEndAzimuth(behind) || behind == ahead) {
            return candidate;
        }
        C2DPoint start;
        if (!element.getStartPoint(start.x, start.y)) {
            return candidate;
        }
        const C2DPoint toPoint = point - start;
        if (!(toPoint * behind.getDirectionVector() > 0.0 &&
              toPoint * ahead.getDirectionVector() < 0.0)) {
            return candidate;
        }
        const double radius = toPoint.getLength();
        if (!element.getStartChainage(candidate.chainage)) {
            return candidate;
        }
        candidate.exists = true;
        candidate.atJoin = true;
        candidate.size = radius;
        // The turn is taken in [-pi, pi): a reversal is one turn, however its directions were
        // stored, and the point beyond it reads as on the right.
        const double turn = (ahead - behind).getRadians();
        candidate.offset = turn >= 0.0 && turn < kPi ? -radius : radius;
        return candidate;
    }

    /// The index's bound of elements `low` to `high`, the run at `node` when they are several.
    double boundOf(const detail::ProjectionIndex& index, std::uint32_t node, std::uint32_t low,
                   std::uint32_t high) const {
        return low == high ? index.elementBound(low, point) : index.runBound(node, point);
    }

    /// Branch and bound over the halved index ranges, the half of lower bound first, for a
    /// candidate of least |offset| (`least` stays `kNoElement` when there is none). The order
    /// changes nothing but the work; the farther half is taken by the loop, not a call.
    void findLeast(const detail::ProjectionIndex& index, std::uint32_t node, std::uint32_t low,
                   std::uint32_t high, std::uint32_t& least, double& leastSize) {
        while (low != high) {
            const std::uint32_t middle = low + (high - low) / 2;
            const std::uint32_t lowerNode = detail::ProjectionIndex::lowerRun(node);
            const std::uint32_t upperNode = detail::ProjectionIndex::upperRun(node, low, middle);
            const double lowerBound = boundOf(index, lowerNode, low, middle);
            const double upperBound = boundOf(index, upperNode, middle + 1, high);
            if (lowerBound <= upperBound) {
                if (lowerBound <= leastSize) {
                    findLeast(index, lowerNode, low, middle, least, leastSize);
                }
                if (!(upperBound <= leastSize)) {
                    return;
                }
                node = upperNode;
                low = middle + 1;
            } else {
                if (upperBound <= leastSize) {
                    findLeast(index, upperNode, middle + 1, high, least, leastSize);
                }
                if (!(lowerBound <= leastSize)) {
                    return;
                }
                node = lowerNode;
                high = middle;
            }
        }
        const Candidate candidate = candidateAt(low);
        if (candidate.exists && candidate.size < leastSize) {
            least = low;
            leastSize = candidate.size;
        }
    }

    /// The walk over elements `from` to the last in order, within the run at `node` of elements
    /// `low` to `high`, passing over runs that cannot reach the current limit: nothing there
    /// could replace the best answer.
    void replay(const detail::ProjectionIndex& index, std::uint32_t from, std::uint32_t node,
                std::uint32_t low, std::uint32_t high, Best& best) {
        while (from <= high && boundOf(index, node, low, high) <= best.limit()) {
            if (low == high) {
                best.offer(candidateAt(low), low);
                return;
            }
            // The lower half first, when it holds elements from `from` on; the upper half by
            // the loop.
            const std::uint32_t middle = low + (high - low) / 2;
            if (from <= middle) {
                replay(index, from, detail::ProjectionIndex::lowerRun(node), low, middle, best);
            }
            node = detail::ProjectionIndex::upperRun(node, low, middle);
            low = middle + 1;
        }
    }

    struct Remembered {
        std::uint32_t index;
        Candidate candidate;
    };
    static_assert(std::is_trivially_destructible_v<Remembered>);
    static constexpr std::size_t kMemory = 32;

    const CHorzAlntBase& owner;
    /// The index whose arcs give feet, once a search by it has begun.
    const detail::ProjectionIndex* placed = nullptr;
    C2DPoint point;
    std::uint32_t count;
    // Only the first `remembered` slots are read, so the memory is never cleared: raw storage
    // spares every projection the construction of all its slots.
    alignas(Remembered) unsigned char memoryBytes[kMemory * sizeof(Remembered)];
    Remembered* const memory = reinterpret_cast<Remembered*>(memoryBytes);
    std::size_t remembered = 0;
    std::size_t nextMemory = 0;
};

const detail::ProjectionIndex* CHorzAlntBase::placedIndex() const {
    if (!projectionIndex) {
        projectionIndex.reset(new (std::nothrow) detail::ProjectionIndex);
        if (!projectionIndex) {
            return nullptr;
        }
        projectionIndex->build(*this);
    }
    return projectionIndex->size() > 0 ? projectionIndex.get() : nullptr;
}

bool CHorzAlntBase::FindChainageOffset(double north, double east, double& chainage, double& offset,
                                       std::uint32_t* elementIndex, bool* atJoin) const {
    const std::lock_guard<boost::recursive_mutex> guard(lock->projection);
    if (!std::isfinite(north) || !std::isfinite(east)) {
        return false;
    }
    Best best;
    Projection projection(*this, north, east);
    const detail::ProjectionIndex* index = isPlacedChain() ? placedIndex() : nullptr;
    if (index != nullptr && !projection.nearCell(*index, best)) {
        best = Best();
        if (!projection.prune(*index, best)) {
            index = nullptr;
        }
    }
    if (index == nullptr) {
        best = Best();
        projection.walk(best);
    }
    if (!best.exists) {
        return false;
    }
    chainage = best.chainage;
    offset = best.offset;
    if (elementIndex != nullptr) {
        *elementIndex = best.index;
    }
    if (atJoin != nullptr) {
        *atJoin = best.atJoin;
    }
    return true;
}

namespace {

/// A point's run along and across a tangent line.
struct TangentRun {
    bool exists = false;
    double along = 0.0;
    double across = 0.0;
    std::uint32_t index = 0;
    C2DPoint from;
};

/// The run of `point` along and across the line from `from` in `direction`, in metres, positive
/// forwards and to the right; `index` is the element whose tangent the line is.
TangentRun runAlong(const C2DPoint& point, const C2DPoint& from, const CPlaneAngle& direction,
                    std::uint32_t index) {
    TangentRun run;
    run.exists = true;
    run.from = from;
    const C2DPoint v = point - from;
    run.along = v * direction.getDirectionVector();
    run.across = -v.x * direction.getSin() + v.y * direction.getCos();
    run.index = index;
    return run;
}

/// The run of `point` along the start tangent of `first`, element `index`; `direction` receives
/// the start azimuth. None when the start point cannot be read.
TangentRun runAlongStart(const CHorzAlntElemBase& first, std::uint32_t index, const C2DPoint& point,
                         CPlaneAngle& direction) {
    first.getStartAzimuth(direction);
    C2DPoint from;
    return first.getStartPoint(from.x, from.y) ? runAlong(point, from, direction, index)
                                               : TangentRun();
}

/// The run of `point` along the end tangent of `last`, element `index`; `direction` receives the
/// end azimuth. None when the end azimuth or the end point cannot be read.
TangentRun runAlongEnd(const CHorzAlntElemBase& last, std::uint32_t index, const C2DPoint& point,
                       CPlaneAngle& direction) {
    C2DPoint from;
    return last.getEndAzimuth(direction) && last.getEndPoint(from.x, from.y)
               ? runAlong(point, from, direction, index)
               : TangentRun();
}

/// Whether an alignment may come back to its start: its ends lie within `kClosingGap` and its end
/// directions, taken as lines, differ by less than `kClosingAngle`.
bool comesBackToStart(const TangentRun& start, const TangentRun& end,
                      const CPlaneAngle& startDirection, const CPlaneAngle& endDirection) {
    if (!start.exists || !end.exists) {
        return false;
    }
    const double gap = C2DPoint::getDistance(start.from, end.from);
    double alpha = startDirection.getDegrees360();
    double beta = endDirection.getDegrees360();
    if (alpha > 270.0 && beta < 90.0) {
        alpha -= 360.0;
    }
    if (beta > 270.0 && alpha < 90.0) {
        beta -= 360.0;
    }
    double delta = std::abs(beta - alpha);
    if (delta >= 180.0) {
        delta -= 180.0;
    }
    return gap < kClosingGap && delta < kClosingAngle;
}

/// One answer of `findChainageOffsetOfPoint`: a projection onto the elements, or an extension.
struct Answer {
    bool found = false;
    double chainage = 0.0;
    double offset = 0.0;
    std::uint32_t index = 0;
    bool extended = false;
};

/// The point's runs along the start tangent of the first longer element and the end tangent of
/// the last one, and whether it lies before the start or beyond the end.
struct EndRuns {
    TangentRun before;
    TangentRun beyond;
    CPlaneAngle startDirection;
    CPlaneAngle endDirection;
    bool beforeStart = false;
    bool beyondEnd = false;
};

/// The runs of `point` along the ends of `alignment`, whose first and last longer elements are
/// `first` and `last` (`kNoElement` for none).
EndRuns endRunsOf(const CHorzAlntBase& alignment, std::uint32_t first, std::uint32_t last,
                  const C2DPoint& point) {
    EndRuns ends;
    if (first != CHorzAlntBase::kNoElement) {
        ends.before =
            runAlongStart(*alignment.getElement(first), first, point, ends.startDirection);
    }
    ends.beforeStart = ends.before.exists && ends.before.along < 0.0;
    if (last != CHorzAlntBase::kNoElement) {
        ends.beyond = runAlongEnd(*alignment.getElement(last), last, point, ends.endDirection);
    }
    ends.beyondEnd = ends.beyond.exists && ends.beyond.along > 0.0;
    return ends;
}

/// The extensions along the start and the end tangent, and whether one of them was taken.
struct Extensions {
    Answer start;
    Answer end;
    bool taken = false;
};

/// `extension` in place of `answer` when nothing has been found or it lies nearer.
bool takeNearer(const Answer& extension, Answer& answer) {
    if (answer.found && !(std::abs(extension.offset) < std::abs(answer.offset))) {
        return false;
    }
    answer = extension;
    return true;
}

/// The rule for an alignment that comes back to its start, where the extension of one end runs
/// along the other end: beyond both ends the shorter run along a tangent wins over the other
/// extension, though an inside projection nearer than both stays; beyond only one end an inside
/// projection stays whenever there is one.
/// `insideDistance` is the inside projection's distance from the start.
Answer closingRule(const EndRuns& ends, const Extensions& extensions, const Answer& inside,
                   double insideDistance, const Answer& answer) {
    if (ends.beforeStart && ends.beyondEnd && extensions.taken) {
        return std::abs(ends.before.along) < std::abs(ends.beyond.along) ? extensions.start
                                                                         : extensions.end;
    }
    if (ends.beforeStart != ends.beyondEnd && inside.found && insideDistance >= 0.0) {
        return inside;
    }
    return answer;
}

/// `inside`, the projection onto the elements, or an extension along the start tangent of element
/// `first` or the end tangent of element `last` (the first and last longer ones) where one lies
/// nearer, with the rule for an alignment that comes back to its start.
Answer extendAlongEnds(const CHorzAlntBase& alignment, std::uint32_t first, std::uint32_t last,
                       const C2DPoint& point, const Answer& inside) {
    double length = 0.0;
    if (!alignment.getHLengthInM(length)) {
        length = 0.0;
    }
    const EndRuns ends = endRunsOf(alignment, first, last, point);
    Extensions extensions;
    extensions.start = {true, alignment.distanceToChainage(ends.before.along), ends.before.across,
                        ends.before.index, true};
    extensions.end = {true, alignment.distanceToChainage(length + ends.beyond.along),
                      ends.beyond.across, ends.beyond.index, true};
    Answer answer = inside;
    extensions.taken = ends.beforeStart && takeNearer(extensions.start, answer);
    if (ends.beyondEnd && length > 0.0 && takeNearer(extensions.end, answer)) {
        extensions.taken = true;
    }
    if (!comesBackToStart(ends.before, ends.beyond, ends.startDirection, ends.endDirection)) {
        return answer;
    }
    return closingRule(ends, extensions, inside, alignment.chainageToDistance(inside.chainage),
                       answer);
}

} // namespace

bool CHorzAlntBase::findChainageOffsetOfPoint(double north, double east, double& chainage,
                                              double& offset, bool& extended,
                                              std::uint32_t* elementIndex, bool* atJoin) const {
    if (!std::isfinite(north) || !std::isfinite(east)) {
        return false;
    }
    Answer inside;
    bool insideAtJoin = false;
    inside.found = FindChainageOffset(north, east, inside.chainage, inside.offset, &inside.index,
                                      &insideAtJoin);
    Answer answer = inside;
    if (!(inside.found && isClosedLoop())) {
        std::uint32_t first = kNoElement;
        std::uint32_t last = kNoElement;
        findLongEnds(first, last);
        answer = extendAlongEnds(*this, first, last, C2DPoint(north, east), inside);
    }
    if (!answer.found || !std::isfinite(answer.chainage) || !std::isfinite(answer.offset)) {
        return false;
    }
    chainage = answer.chainage;
    offset = answer.offset;
    extended = answer.extended;
    if (elementIndex != nullptr) {
        *elementIndex = answer.index;
    }
    if (atJoin != nullptr && inside.found) {
        *atJoin = insideAtJoin;
    }
    return true;
}

void CHorzAlntBase::findLongEnds(std::uint32_t& first, std::uint32_t& last) const {
    const std::uint32_t count = getNumberOfElements();
    if (count == 0) {
        return;
    }
    bool failed = false;
    first = nearestLongElement(0, +1, failed);
    failed = false;
    last = nearestLongElement(count - 1, -1, failed);
}

bool CHorzAlntBase::FindChainageByTangent(double chainage, double north, double east,
                                          double& outChainage, double& outOffset) const {
    outChainage = 0.0;
    outOffset = 0.0;
    const std::uint32_t count = getNumberOfElements();
    if (count == 0 || !std::isfinite(chainage) || !std::isfinite(north) || !std::isfinite(east)) {
        return false;
    }
    std::uint32_t index = 0;
    double distance = 0.0;
    const CHorzAlntElemBase* element = findElementAt(chainage, &distance, &index);
    while (element != nullptr) {
        double length = 0.0;
        if (!element->getHLengthInM(length) || !isZero(length, detail::kShortElement) ||
            index + 1 >= count) {
            break;
        }
        element = getElement(++index);
    }
    C2DPoint tangentPoint;
    double degrees = 0.0;
    if (element == nullptr || !element->getAzimuthAt(distance, degrees) ||
        !element->getPointAt(distance, tangentPoint.x, tangentPoint.y)) {
        if (!getAzimuthDegAtChainage(chainage, degrees) ||
            !getPointAtChainageOrExtension(chainage, tangentPoint.x, tangentPoint.y)) {
            return false;
        }
    }
    const double dNorth = north - tangentPoint.x;
    const double dEast = east - tangentPoint.y;
    if (dNorth * dNorth + dEast * dEast < kAtTangentPointSquared) {
        outChainage = chainage;
        outOffset = 0.0;
        return true;
    }
    const double radians = degrees * kRadiansPerDegree;
    const double across = std::cos(radians) * dEast - std::sin(radians) * dNorth;
    const double along = chainage + (std::sin(radians) * dEast + std::cos(radians) * dNorth);
    // Differences that overflow give no frame.
    if (!std::isfinite(across) || !std::isfinite(along)) {
        return false;
    }
    outOffset = across;
    outChainage = along;
    return true;
}

} // namespace zem_math
