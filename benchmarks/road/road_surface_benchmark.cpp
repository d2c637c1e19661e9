// The surface height of a template road at random chainages and offsets on the reference road,
// with few and with many template links.

#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/containers/vertical_alignment.h>
#include <zemmath/alignments/vertical/two_part_vertical_element.h>
#include <zemmath/road/base/road_base_impl.h>
#include <zemmath/road/templates/surface_function_impl.h>
#include <zemmath/road/templates/template_impl.h>

#include <benchmarks/support/budget.h>
#include <benchmarks/support/cases.h>
#include <tests/alignments/horizontal/road_fixture.h>
#include <tests/support/placement.h>
#include <tests/support/random.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace zem_math::bench {
namespace {

constexpr std::uint32_t kElements = 1000;
constexpr int kPointsPerSide = 5;

/// The reference road in plan and profile, with `linkCount` links per side of a template of five
/// points a side, spread evenly along it.
struct ReferenceTemplateRoad {
    // The road is declared after the plan, the profile and the links, whose addresses it receives,
    // so it is destroyed before them.
    CAlntH plan;
    CAlntV profile;
    CXsSfImpl links;
    CRoadBaseImpl road;
    double length = 0.0;

    explicit ReferenceTemplateRoad(int linkCount) {
        // One generator feeds the plan and then the profile, so swapping those calls would change
        // both. The link count plays no part in the seed, and fixtures with 10 and 1,000 links
        // therefore share the same road.
        test::Random random(kElements);
        test::buildReferenceRoad(plan, kElements, random, test::kGridNorth, test::kGridEast, 31.7);
        plan.getHLengthInM(length);
        test::buildReferenceProfile(profile, length, random);
        auto narrow = makeTemplate(0.0);
        auto wide = makeTemplate(1.0);
        for (int i = 0; i < linkCount; ++i) {
            // The product is formed in double before the division, so nothing is truncated. With
            // 10 links they fall at 0, 0.1, up to 0.9 of the length, and none at the very end.
            const double chainage = length * i / linkCount;
            // Even links take the narrow template and odd ones the wide, so neighbouring links
            // always differ. The two sides at one chainage share a template object.
            const auto& templ = i % 2 == 0 ? narrow : wide;
            links.addLink(chainage, templ, 0, false);
            links.addLink(chainage, templ, 1, false);
        }
        road.setHorzAlnt(&plan);
        road.setVertAlnt(&profile);
        road.setXsSf(&links);
    }

    static std::shared_ptr<CCrossSectTemplateImpl> makeTemplate(double extra) {
        auto templ = std::make_shared<CCrossSectTemplateImpl>();
        const wchar_t* names[kPointsPerSide] = {L"lane", L"edge", L"shoulder", L"verge", L"ditch"};
        for (const wchar_t* name : names) {
            // Every point is passed the same offset and height, 3.0 and -0.1 for the narrow
            // template or 4.0 and -0.1 for the wide one; only the names differ.
            templ->addPointByOffset(name, 3.0 + extra, -0.1);
        }
        return templ;
    }
};

void heightAtChainageOffset(benchmark::State& state) {
    const ReferenceTemplateRoad fixture(static_cast<int>(state.range(0)));
    test::Random random(17);
    // The queries are drawn before timing starts, so random number generation is not measured. The
    // fixed seed gives both link counts the same positions.
    std::vector<std::pair<double, double>> queries(4096);
    for (auto& query : queries) {
        query = {random.uniform(0.0, fixture.length), random.uniform(-30.0, 30.0)};
    }
    double elevation = 0.0;
    timeOverCases(state, queries, [&fixture, &elevation](const std::pair<double, double>& query) {
        benchmark::DoNotOptimize(fixture.road.getHeightAtChainageOffset(
            query.first, query.second, elevation, true, nullptr, false));
    });
}
BENCHMARK(heightAtChainageOffset)->Arg(10)->Arg(1000);

const Budget kHeight =
    Budget::inT("surface height on the reference road of 1,000 elements, 5 points a side",
                "heightAtChainageOffset/10", 500.0);
// The links grow a hundredfold while the time may only double, so a cost in proportion to the
// number of links would break this limit.
const Budget kHeightManyLinks =
    Budget::ratio("surface height with 1,000 template links against 10",
                  "heightAtChainageOffset/1000", "heightAtChainageOffset/10", 2.0);

} // namespace
} // namespace zem_math::bench
