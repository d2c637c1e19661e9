// The first cross section of a road cut through ten road strings, which builds the road-string
// index, on the reference road of 100 and of 1,000 elements.

#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/containers/vertical_alignment.h>
#include <zemmath/alignments/vertical/vertical_element.h>
#include <zemmath/road/base/road_base_impl.h>
#include <zemmath/road/sections/cross_section.h>
#include <zemmath/road/strings/road_string.h>

#include <benchmarks/support/budget.h>
#include <tests/alignments/horizontal/road_fixture.h>
#include <tests/support/placement.h>
#include <tests/support/random.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace zem_math::bench {
namespace {

constexpr int kStrings = 10;
constexpr double kStartDegrees = 31.7;
// The plan under test and every string are built from this seed, so they all draw the same random
// elements and differ only in where they start.
constexpr std::uint64_t kSeed = 1009;

/// A level copy of the reference road shifted across its start.
class BenchPiece : public CRoadStringAlnt {
public:
    BenchPiece(std::uint32_t elements, double shift, double height) {
        test::Random random(kSeed);
        const double radians = kStartDegrees * std::acos(-1.0) / 180.0;
        // For a direction a, the vector (-sin a, cos a) in north and east is at right angles to
        // it. With a = 31.7 degrees, a shift of 3 m moves the start by about -1.58 m north and
        // 2.55 m east. The whole road is translated, so where it bends the gap measured across it
        // is no longer exactly the shift.
        test::buildReferenceRoad(plan, elements, random,
                                 test::kGridNorth - std::sin(radians) * shift,
                                 test::kGridEast + std::cos(radians) * shift, kStartDegrees);
        double length = 0.0;
        // The length is read back only after the plan has been built, so that the single profile
        // element can be given the plan's own length.
        plan.getHLengthInM(length);
        profile.setStartChainage(0.0);
        profile.setStartHeight(height);
        profile.appendElement(CVerticalElement(height, 0.0, length, 0.0));
    }

    // The interface hands out mutable pointers from const methods, hence the casts. The piece
    // keeps ownership, and the pointers are good only as long as it lives.
    CHorzAlntBase* getHorzAlnt() const override { return const_cast<CAlntH*>(&plan); }
    CVertAlntBase* getVertAlnt() const override { return const_cast<CAlntV*>(&profile); }

private:
    CAlntH plan;
    CAlntV profile;
};

/// A road string of one piece.
class BenchString : public CRoadString {
public:
    // The id also sets the level: string 0 lies at 250 m and string 9 at 259 m, so no two strings
    // share a height.
    BenchString(std::uint32_t elements, double shift, int stringId)
        : piece(elements, shift, 250.0 + stringId), id(stringId) {}

    zem_utils::String getName() const override { return L"string"; }
    int getId() const override { return id; }
    int getNumberOfAlignments() const override { return 1; }
    CRoadStringAlnt* getAlignment(int index) const override {
        // A string has one piece, so any index other than 0 gives null.
        return index == 0 ? const_cast<BenchPiece*>(&piece) : nullptr;
    }

private:
    BenchPiece piece;
    int id;
};

class BenchStringSet : public CRoadStringSet {
public:
    explicit BenchStringSet(std::uint32_t elements) {
        for (int i = 0; i < kStrings; ++i) {
            // Shifts run from -15 m for i = 0 to 12 m for i = 9 in steps of 3 m. String 5 has a
            // shift of 0 and so starts where the road itself starts.
            strings.push_back(std::make_unique<BenchString>(elements, -15.0 + 3.0 * i, i));
        }
    }
    int getNumberOfStrings() const override { return kStrings; }
    CRoadString* getString(int index) const override {
        // An index outside 0 to kStrings - 1 gives null rather than reaching past the vector.
        return index >= 0 && index < kStrings ? strings[index].get() : nullptr;
    }

private:
    std::vector<std::unique_ptr<BenchString>> strings;
};

void firstStringSection(benchmark::State& state) {
    const auto elements = static_cast<std::uint32_t>(state.range(0));
    CAlntH plan;
    test::Random random(kSeed);
    test::buildReferenceRoad(plan, elements, random, test::kGridNorth, test::kGridEast,
                             kStartDegrees);
    double length = 0.0;
    plan.getHLengthInM(length);
    const BenchStringSet strings(elements);
    // Declared after the plan and the strings, so it is destroyed before the objects whose
    // addresses it is given below.
    CRoadBaseImpl road;
    road.setHorzAlnt(&plan);
    road.setRoadStringSet(const_cast<BenchStringSet*>(&strings));
    test::Random chainages(17);
    boost::shared_ptr<CRoadCrossSection> section;
    for ([[maybe_unused]] auto iteration : state) {
        // Clearing inside the loop makes every pass a first section; without it, later passes
        // could reuse what an earlier one had built. The cost of clearing is timed too.
        road.clearCache();
        benchmark::DoNotOptimize(
            road.getFirstCrossSectionAt(chainages.uniform(0.0, length), section, false, false));
    }
    // The strings crossed by the last section, to show that the cut finds them.
    int points = 0;
    // The walk starts at the leftmost point and follows the right-hand neighbours until null. A
    // missing section gives a count of 0.
    for (const CRoadCrossSectPoint* p = section != nullptr ? section->getLeftPoint() : nullptr;
         p != nullptr; p = p->getRightPoint()) {
        ++points;
    }
    state.counters["strings crossed"] = points;
}
BENCHMARK(firstStringSection)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Ten times the elements may cost at most twenty times as much, which leaves room for somewhat
// more than linear growth but not for quadratic growth, which would be a hundredfold.
const Budget kFirstStringSection =
    Budget::ratio("the first cross section through ten road strings, 10x the elements",
                  "firstStringSection/1000", "firstStringSection/100", 20.0);

} // namespace
} // namespace zem_math::bench
