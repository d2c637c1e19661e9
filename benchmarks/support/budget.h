#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace zem_math::bench {

/// A limit on what a benchmark may cost, declared beside it and checked when the program ends:
///
///     BENCHMARK(clothoidPoint);
///     const Budget kClothoidPoint = Budget::inT("a point on a clothoid", "clothoidPoint", 10);
///
/// A benchmark is named by its function and arguments ("crossings/10000"). Its time is the
/// processor time of one iteration, or of one item where it calls `SetItemsProcessed`, and the best
/// of several repetitions counts. A budget whose benchmark fails is over.
struct Budget {
    /// At most `limit` T, the time of one `std::sin` plus one `std::cos`.
    static Budget inT(const std::string& what, const std::string& benchmark, double limit);

    /// At most `limit` times the time of the benchmark `reference`.
    static Budget ratio(const std::string& what, const std::string& benchmark,
                        const std::string& reference, double limit);

    /// The benchmark's `state.counters[counter]` is at most `limit` in every repetition.
    static Budget counter(const std::string& what, const std::string& benchmark,
                          const std::string& counter, double limit);

    /// The largest `state.counters[counter]` of the benchmark over its repetitions is at most
    /// `limit` times the largest of the benchmark `reference`.
    static Budget counterRatio(const std::string& what, const std::string& benchmark,
                               const std::string& reference, const std::string& counter,
                               double limit);

    std::string what;
    std::string benchmark;
    std::string reference; ///< Empty for a budget on a counter.
    std::string unit;      ///< Also the name of the counter.
    double limit = 0.0;
    std::string counterName; ///< The counter that a ratio of counters compares.
};

} // namespace zem_math::bench
