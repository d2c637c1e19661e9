/*
 * Collects the performance limits that benchmark files declare as constants, runs the benchmarks
 * and turns the outcome into the exit status. Each declaration stores a copy in one shared list
 * during static initialisation, before main starts. A reporter then gathers the best time and the
 * largest counters of each benchmark under its name, and the final report looks those names up for
 * every stored budget. The names in a budget must therefore match the registered benchmarks
 * exactly, arguments included.
 */
#include <benchmarks/support/budget.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>
#include <vector>

namespace zem_math::bench {
namespace {

// The list is a local static because budgets are declared from several files, whose initialisation
// order is not fixed. The first declaration creates it, whichever file that comes from.
std::vector<Budget>& declaredBudgets() {
    static std::vector<Budget> budgets;
    return budgets;
}

// The report reads the stored copy; the returned one only gives the declaring constant its value.
Budget declare(Budget budget) {
    declaredBudgets().push_back(budget);
    return budget;
}

void sineAndCosine(benchmark::State& state) {
    constexpr double kStep = 0.7390851332;
    constexpr double kTurn = 6.283185307179586;
    double angle = 0.0;
    for ([[maybe_unused]] auto iteration : state) {
        // Wrapping before the angle passes a full turn keeps the argument small, so its size does
        // not affect the cost. From 6.0 the next value is 6.0 + 0.739 - 6.283, about 0.456. The
        // changing angle also prevents the result from being computed once and reused.
        angle = angle > kTurn - kStep ? angle + kStep - kTurn : angle + kStep;
        benchmark::DoNotOptimize(std::sin(angle) + std::cos(angle));
    }
}
BENCHMARK(sineAndCosine);

/// Keeps each benchmark's best time and largest counters.
class Measurements final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Repetitions also yield aggregate runs such as mean and median, which are not
            // measurements and must not enter the minimum.
            if (run.run_type == Run::RT_Iteration) {
                record(run);
            }
        }
    }

    /// What `budget` limits; nothing when its benchmarks did not run, NaN when one failed.
    [[nodiscard]] std::optional<double> valueOf(const Budget& budget) const {
        const auto measured = results.find(budget.benchmark);
        if (measured == results.end()) {
            return std::nullopt;
        }
        const Result& result = measured->second;
        // An empty reference marks a budget on a plain counter, and the unit then holds that
        // counter's name.
        if (budget.reference.empty()) {
            const auto counter = result.counters.find(budget.unit);
            return result.failed || counter == result.counters.end() ? kFailed : counter->second;
        }
        const auto reference = results.find(budget.reference);
        if (reference == results.end()) {
            return std::nullopt;
        }
        // With a counter name, the two benchmarks are compared by that counter and not by time.
        if (!budget.counterName.empty()) {
            const auto counter = result.counters.find(budget.counterName);
            const auto base = reference->second.counters.find(budget.counterName);
            return result.failed || reference->second.failed || counter == result.counters.end() ||
                           base == reference->second.counters.end()
                       ? kFailed
                       : counter->second / base->second;
        }
        return result.failed || reference->second.failed
                   ? kFailed
                   : result.seconds / reference->second.seconds;
    }

private:
    // NaN compares false with every limit, so a failed benchmark always counts as over budget.
    static constexpr double kFailed = std::numeric_limits<double>::quiet_NaN();

    struct Result {
        // Infinity lets the first measured run replace it in the minimum.
        double seconds = std::numeric_limits<double>::infinity();
        std::map<std::string, double> counters;
        bool failed = false;
    };

    void record(const Run& run) {
        const std::string& arguments = run.run_name.args;
        // The name is the function and its arguments, such as crossings/10000, without the
        // suffixes the library adds for repetitions or minimum time.
        const std::string name =
            run.run_name.function_name + (arguments.empty() ? "" : "/" + arguments);
        Result& result = results[name];
        if (run.error_occurred) {
            std::printf("%s failed: %s\n", name.c_str(), run.error_message.c_str());
            // The flag is never reset, so one failed repetition spoils the result even if the
            // others succeed.
            result.failed = true;
            return;
        }
        const auto rate = run.counters.find("items_per_second");
        // A benchmark that counts items is judged per item: 4,000,000 items per second become 0.25
        // microseconds. Otherwise the figure is CPU time per iteration.
        const double seconds = rate != run.counters.end()
                                   ? 1.0 / rate->second.value
                                   : run.cpu_accumulated_time / static_cast<double>(run.iterations);
        // Disturbance from the machine only adds time, so the fastest repetition is the steadiest
        // figure. Counters take the largest value instead, so one bad repetition shows.
        result.seconds = std::min(result.seconds, seconds);
        for (const auto& [counter, measured] : run.counters) {
            result.counters[counter] = std::max(result.counters[counter], measured.value);
        }
    }

    std::map<std::string, Result> results;
};

/// Prints one line for each budget and returns how many are over.
int report(const Measurements& measurements) {
    // The pattern "." is the default set in main. Any other means that only some benchmarks were
    // selected, and budgets without a measurement are then skipped.
    const bool filtered = benchmark::GetBenchmarkFilter() != ".";
    int over = 0;
    for (const Budget& budget : declaredBudgets()) {
        const std::optional<double> value = measurements.valueOf(budget);
        if (!value && filtered) {
            continue;
        }
        // A value equal to the limit passes. In an unfiltered run a budget whose benchmark was not
        // found has no value and counts as over, which exposes a misspelt name.
        const bool within = value && *value <= budget.limit;
        over += within ? 0 : 1;
        std::printf("%-6s %s: %.2f %s (budget %.10g)\n", within ? "within" : "OVER",
                    budget.what.c_str(), value.value_or(std::nan("")), budget.unit.c_str(),
                    budget.limit);
    }
    return over;
}

} // namespace

Budget Budget::inT(const std::string& what, const std::string& benchmark, double limit) {
    return declare({what, benchmark, "sineAndCosine", "T", limit, ""});
}

Budget Budget::ratio(const std::string& what, const std::string& benchmark,
                     const std::string& reference, double limit) {
    return declare({what, benchmark, reference, "times", limit, ""});
}

Budget Budget::counter(const std::string& what, const std::string& benchmark,
                       const std::string& counter, double limit) {
    // The empty reference and the counter name in place of the unit are what the lookup uses to
    // recognise this kind of budget.
    return declare({what, benchmark, "", counter, limit, ""});
}

Budget Budget::counterRatio(const std::string& what, const std::string& benchmark,
                            const std::string& reference, const std::string& counter,
                            double limit) {
    return declare({what, benchmark, reference, "times", limit, counter});
}

} // namespace zem_math::bench

/// Takes Google Benchmark's options. To see some budgets only, select their benchmarks and T:
/// `--benchmark_filter='clothoid|sineAndCosine'`.
int main(int argc, char** argv) {
    // The strings must outlive the initialisation below, because the argument list holds pointers
    // into them.
    std::string defaults[] = {"--benchmark_filter=.", "--benchmark_repetitions=5",
                              "--benchmark_min_time=0.1",
                              "--benchmark_enable_random_interleaving=true"};
    std::vector<char*> arguments(argv, argv + argc);
    for (std::string& option : defaults) {
        // Inserting right after the program name puts the defaults ahead of the caller's options.
        // The library lets a later option override an earlier one, so the caller's choice wins.
        arguments.insert(arguments.begin() + 1, option.data());
    }
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());

    zem_math::bench::Measurements measurements;
    benchmark::RunSpecifiedBenchmarks(&measurements);
    // The exit status is 1 as soon as one budget is over, so a script can act on it.
    return zem_math::bench::report(measurements) == 0 ? 0 : 1;
}
