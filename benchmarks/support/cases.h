#pragma once

#include <benchmark/benchmark.h>

#include <cassert>
#include <cstddef>
#include <vector>

namespace zem_math::bench {

/// Times `operation` on one case an iteration, taking `cases` in turn and starting again from the
/// first after the last, so that a benchmark and the reference of its ratio meet the same inputs
/// in the same order:
///
///     timeOverCases(state, lines(), [](const Line& line) { ... });
///
/// The number of cases is a power of two, so that choosing the next one costs a mask and no
/// division. What `operation` computes it hands to `benchmark::DoNotOptimize` itself.
template <class Case, class Operation>
void timeOverCases(benchmark::State& state, const std::vector<Case>& cases, Operation operation) {
    const std::size_t mask = cases.size() - 1;
    assert(!cases.empty() && (cases.size() & mask) == 0);
    std::size_t i = 0;
    for ([[maybe_unused]] auto iteration : state) {
        operation(cases[i++ & mask]);
    }
}

} // namespace zem_math::bench
