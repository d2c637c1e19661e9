/*
 * Finds an approximate station by solving small subsets of the sightings in closed form and
 * looking for two solutions that agree. Repeated sightings of a known point are screened out
 * first, then neighbouring sightings in the remaining list are combined into triples and pairs,
 * and CandidateList gathers what they yield. The midpoint of the closest agreeing pair becomes the
 * station. Coordinates are swapped to (second, first) on the way into the closed forms and swapped
 * back only when the station is written.
 */
#include <zemmath/foundation/plane/circle_solutions.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/survey/resection/approximate_station.h>
#include <zemmath/survey/resection/station_solutions.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

namespace zem_math {

namespace {

/// Sightings of one known point closer than this are repeats.
constexpr double kSamePointDistance = 0.01;
/// Marks a horizontal distance that cannot be formed.
constexpr double kAbsentDistance = std::numeric_limits<double>::max();
/// Where the search for the closest pair of candidates starts.
constexpr double kNoPairYet = 1e30;

/// A candidate station as the closed-form solutions see it: p = East, q = North.
struct Candidate {
    double p;
    double q;
};

/// The observation arrays, read by index.
struct Sightings {
    // Only pointers are held, so the caller's arrays must outlive this object, and each must reach
    // every index that is used.
    const double* knownFirst;
    const double* knownSecond;
    const std::uint8_t* useForPosition;
    const double* directions;
    const std::uint8_t* directionValid;
    const std::uint8_t* zenithValid;
    const double* zenithAngles;
    const double* slopeDistances;
    const std::uint8_t* distanceMeasured;
    const std::uint8_t* distanceEnabled;

    [[nodiscard]] bool hasDistance(std::int32_t i) const {
        return distanceMeasured[i] != 0 && distanceEnabled[i] != 0;
    }
    [[nodiscard]] bool isFull(std::int32_t i) const {
        return directionValid[i] != 0 && zenithValid[i] != 0 && hasDistance(i);
    }
    [[nodiscard]] double horizontalDistance(std::int32_t i) const {
        // Without a zenith angle a slope distance cannot be reduced, so the sighting then serves
        // by its direction alone.
        if (!hasDistance(i) || zenithValid[i] == 0) {
            return kAbsentDistance;
        }
        // Zenith angles are in degrees: a slope distance of 100 at 60 degrees gives 86.603, and at
        // 90 degrees the full 100.
        return slopeDistances[i] * std::sin(zenithAngles[i] * kRadiansPerDegree);
    }
    [[nodiscard]] double distanceBetween(std::int32_t i, std::int32_t j) const {
        return HorizontalDistance(knownFirst[i], knownSecond[i], knownFirst[j], knownSecond[j]);
    }
};

/// The sightings that take part, in index order: each known point counts once, and a full
/// observation is preferred to one without distance.
std::vector<std::int32_t> screenRepeatedSightings(const Sightings& s, std::int32_t n) {
    std::vector<std::uint8_t> excluded(static_cast<std::size_t>(n), 0);
    std::vector<std::int32_t> repeats;
    for (std::int32_t i = 0; i + 1 < n; ++i) {
        if (s.useForPosition[i] == 0 || excluded[i] != 0) {
            continue;
        }
        repeats.clear();
        for (std::int32_t j = i + 1; j < n; ++j) {
            // The negated comparison makes a NaN distance count as a different point, so such a
            // sighting is not dropped as a repeat.
            if (s.useForPosition[j] == 0 || excluded[j] != 0 ||
                !(s.distanceBetween(i, j) < kSamePointDistance)) {
                continue;
            }
            // The earlier sighting gives way only when it is not full and the later one is; in
            // every other case the earlier one stays.
            if (!s.isFull(i) && s.isFull(j)) {
                excluded[i] = 1;
                break;
            }
            excluded[j] = 1;
            repeats.push_back(j);
        }
        if (excluded[i] != 0) {
            // What sighting i excluded is released once i itself drops out, because a point close
            // to i need not be close to the one that replaced it. With sightings 0, 1 and 2 of one
            // point and only 2 full, 0 excludes 1 and then yields to 2; 1 is released and yields
            // to 2 on its own turn, so only 2 remains.
            for (const std::int32_t j : repeats) {
                excluded[j] = 0;
            }
        }
    }
    std::vector<std::int32_t> taking;
    for (std::int32_t i = 0; i < n; ++i) {
        if (s.useForPosition[i] != 0 && excluded[i] == 0) {
            taking.push_back(i);
        }
    }
    return taking;
}

/// Collects the solutions of the closed forms. Points go in as (second, first) coordinates.
class CandidateList {
public:
    CandidateList(const Sightings& sightings, double angleTolerance)
        : s(sightings), tolerance(angleTolerance) {}

    void addThreeDirections(std::int32_t a, std::int32_t b, std::int32_t e) {
        Candidate first{0.0, 0.0};
        Candidate second{0.0, 0.0};
        // The returned code is ignored and `count` alone decides how many solutions are kept;
        // starting from 0, a call that leaves it unset adds nothing.
        std::int32_t count = 0;
        (void)StationFromThreeDirections(s.knownSecond[a], s.knownFirst[a], s.directions[a],
                                         s.knownSecond[b], s.knownFirst[b], s.directions[b],
                                         s.knownSecond[e], s.knownFirst[e], s.directions[e],
                                         tolerance, first.p, first.q, second.p, second.q, count);
        add(first, second, count);
    }

    // `distance` belongs to the sighting `second`, so the order of the two indices matters.
    void addDirectionsAndDistance(std::int32_t first, std::int32_t second, double distance) {
        Candidate one{0.0, 0.0};
        Candidate two{0.0, 0.0};
        std::int32_t count = 0;
        (void)StationFromDirectionsAndDistance(s.knownSecond[first], s.knownFirst[first],
                                               s.directions[first], s.knownSecond[second],
                                               s.knownFirst[second], s.directions[second], distance,
                                               one.p, one.q, two.p, two.q, count);
        add(one, two, count);
    }

    void addTwoDistances(std::int32_t a, double distanceA, std::int32_t b, double distanceB) {
        Candidate one{0.0, 0.0};
        Candidate two{0.0, 0.0};
        std::int32_t count = 0;
        (void)StationFromTwoDistances(s.knownSecond[a], s.knownFirst[a], distanceA,
                                      s.knownSecond[b], s.knownFirst[b], distanceB, one.p, one.q,
                                      two.p, two.q, count);
        add(one, two, count);
    }

    /// Drops the candidates from `begin` on that repeat an earlier one from `begin` on.
    void dropRepeatsFrom(std::size_t begin) {
        // Kept candidates are packed to the front of the range. `kept` never passes i, so no
        // candidate is overwritten before it has been read.
        std::size_t kept = begin;
        for (std::size_t i = begin; i < points.size(); ++i) {
            bool repeat = false;
            for (std::size_t j = begin; j < kept && !repeat; ++j) {
                repeat = isZero(points[i].p - points[j].p) && isZero(points[i].q - points[j].q);
            }
            if (!repeat) {
                points[kept++] = points[i];
            }
        }
        points.resize(kept);
    }

    [[nodiscard]] std::size_t size() const { return points.size(); }
    [[nodiscard]] const std::vector<Candidate>& all() const { return points; }

private:
    void add(const Candidate& first, const Candidate& second, std::int32_t count) {
        if (count > 0) {
            points.push_back(first);
        }
        if (count > 1) {
            points.push_back(second);
        }
    }

    // A reference, so the sightings must outlive the list.
    const Sightings& s;
    double tolerance;
    std::vector<Candidate> points;
};

void addTripleCandidates(const Sightings& s, CandidateList& list, std::int32_t a, std::int32_t b,
                         std::int32_t e) {
    if (s.directionValid[a] == 0 || s.directionValid[b] == 0 || s.directionValid[e] == 0) {
        return;
    }
    const std::size_t begin = list.size();
    // All six orders of the same three sightings are solved, each giving up to two candidates.
    list.addThreeDirections(a, b, e);
    list.addThreeDirections(a, e, b);
    list.addThreeDirections(b, a, e);
    list.addThreeDirections(b, e, a);
    list.addThreeDirections(e, a, b);
    list.addThreeDirections(e, b, a);
    // Without this, equal results from the same three sightings would form a pair at distance 0
    // and win in agreedPosition. Only this triple's candidates are compared, so a match with
    // another subset still counts as agreement.
    list.dropRepeatsFrom(begin);
}

void addPairCandidates(const Sightings& s, CandidateList& list, std::int32_t a, std::int32_t b) {
    const double distanceA = s.horizontalDistance(a);
    const double distanceB = s.horizontalDistance(b);
    if (s.directionValid[a] != 0 && s.directionValid[b] != 0) {
        // Two directions with both distances are solved once with each distance, and the two
        // distances are also solved alone below, so one pair can yield up to six candidates.
        if (distanceA != kAbsentDistance) {
            list.addDirectionsAndDistance(b, a, distanceA);
        }
        if (s.hasDistance(b) && distanceB != kAbsentDistance) {
            list.addDirectionsAndDistance(a, b, distanceB);
        }
    }
    if (s.hasDistance(a) && s.hasDistance(b) && distanceA != kAbsentDistance &&
        distanceB != kAbsentDistance) {
        list.addTwoDistances(a, distanceA, b, distanceB);
    }
}

CandidateList collectCandidates(const Sightings& s, const std::vector<std::int32_t>& taking,
                                double angleTolerance) {
    CandidateList list(s, angleTolerance);
    const auto c = static_cast<std::int32_t>(taking.size());
    for (std::int32_t k = 0; k < c; ++k) {
        const std::int32_t a = taking[k];
        // Indices wrap round, so five sightings give the last triple 4, 0, 1. Only neighbours are
        // combined: with four sightings the pairs 0-2 and 1-3 are not tried, which keeps the work
        // in step with the number of sightings.
        const std::int32_t b = taking[(k + 1) % c];
        const std::int32_t e = taking[(k + 2) % c];
        // With three sightings each rotation is the same triple, already solved in all its orders,
        // so only the first is used.
        if (c >= 3 && !(c == 3 && k > 0)) {
            addTripleCandidates(s, list, a, b, e);
        }
        // With two sightings the second turn would solve the same pair again, and its repeated
        // candidates would seem to agree.
        if (c == 2 && k > 0) {
            break;
        }
        addPairCandidates(s, list, a, b);
    }
    return list;
}

/// The midpoint of the closest pair of candidates closer than `agreement`, or the only candidate.
bool agreedPosition(const std::vector<Candidate>& candidates, double agreement, Candidate& out) {
    // A single candidate is accepted without any check against another.
    if (candidates.size() == 1) {
        out = candidates.front();
        return true;
    }
    double best = kNoPairYet;
    std::size_t bestI = 0;
    std::size_t bestJ = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        for (std::size_t j = i + 1; j < candidates.size(); ++j) {
            const double between = HorizontalDistance(candidates[i].p, candidates[i].q,
                                                      candidates[j].p, candidates[j].q);
            // A NaN separation fails both tests, so such a pair is passed over.
            if (between < agreement && between < best) {
                best = between;
                bestI = i;
                bestJ = j;
            }
        }
    }
    // The exact comparison is sound because `best` is replaced only by smaller values.
    if (best == kNoPairYet) {
        return false;
    }
    // Only the closest pair counts: at equal North, candidates at East 100.00, 100.04 and 250 with
    // an agreement of 0.1 give 100.02.
    out.p = 0.5 * (candidates[bestI].p + candidates[bestJ].p);
    out.q = 0.5 * (candidates[bestI].q + candidates[bestJ].q);
    return true;
}

} // namespace

std::int32_t
approximateStationPosition(std::int32_t n, const double* knownFirst, const double* knownSecond,
                           const std::uint8_t* useForPosition, const double* directions,
                           const std::uint8_t* directionValid, const std::uint8_t* zenithValid,
                           const double* zenithAngles, const double* slopeDistances,
                           const std::uint8_t* distanceMeasured,
                           const std::uint8_t* distanceEnabled, double* stationFirst,
                           double* stationSecond, double angleTolerance, double agreementDistance) {
    if (n < 2) {
        return kApproximateStationTooFew;
    }
    const Sightings sightings{knownFirst,       knownSecond,    useForPosition, directions,
                              directionValid,   zenithValid,    zenithAngles,   slopeDistances,
                              distanceMeasured, distanceEnabled};
    const std::vector<std::int32_t> taking = screenRepeatedSightings(sightings, n);
    // Counted again after screening, since two usable sightings of one known point leave just one.
    if (taking.size() < 2) {
        return kApproximateStationTooFew;
    }
    const CandidateList candidates = collectCandidates(sightings, taking, angleTolerance);
    if (candidates.size() == 0) {
        return kApproximateStationTooFew;
    }
    Candidate position{0.0, 0.0};
    // The station outputs are written only after this succeeds, so every other return code leaves
    // them as they were.
    if (!agreedPosition(candidates.all(), agreementDistance, position)) {
        return kApproximateStationDisagree;
    }
    *stationFirst = position.q;
    *stationSecond = position.p;
    return kApproximateStationFound;
}

} // namespace zem_math
