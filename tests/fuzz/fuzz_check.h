#pragma once

// What the fuzz targets share: the report of a broken claim, and the reading of the fuzzer's bytes
// as the numbers and choices of a host.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

namespace zem_math::fuzz {

/// Reports that an input broke a claim of the library's headers. The fuzzer stops at once with the
/// input as its artifact; the corpus replay records a test failure and goes on.
void reportBrokenClaim(const char* claim, const char* file, int line);

/// The targets. Each takes one whole input, calls the library with it and checks what the headers
/// promise about the answers. None keeps state from one input to the next.
///@{
/// The byte stream of sampled alignments, of every object kind.
void checkSampledStream(const std::uint8_t* data, std::size_t size);
/// The station, angle, degree-minute, number and string texts.
void checkTexts(const std::uint8_t* data, std::size_t size);
/// A short sequence of calls over alignments, profiles, the chainage iterator, intersections,
/// areas, resection and the surface.
void checkScenario(const std::uint8_t* data, std::size_t size);
///@}

#define ZEM_FUZZ_CHECK(condition)                                                                  \
    ((condition) ? static_cast<void>(0)                                                            \
                 : ::zem_math::fuzz::reportBrokenClaim(#condition, __FILE__, __LINE__))

/// Whether every value is finite.
inline bool allFinite(std::initializer_list<double> values) {
    for (const double value : values) {
        if (!std::isfinite(value)) {
            return false;
        }
    }
    return true;
}

/// The fuzzer's bytes read front to back as a host's inputs. Once the bytes run out every read
/// answers 0, so that any input decodes to something.
class FuzzBytes {
public:
    FuzzBytes(const std::uint8_t* data, std::size_t size) : next(data), left(size) {}

    [[nodiscard]] bool isEmpty() const { return left == 0; }
    [[nodiscard]] std::size_t remaining() const { return left; }
    [[nodiscard]] const std::uint8_t* position() const { return next; }

    std::uint8_t byte() {
        if (left == 0) {
            return 0;
        }
        --left;
        return *next++;
    }
    bool flag() { return (byte() & 1U) != 0; }
    /// A choice among `count` (at least 1) alternatives.
    unsigned pick(unsigned count) { return byte() % count; }
    std::uint32_t word() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            value |= std::uint32_t{byte()} << (8 * i);
        }
        return value;
    }
    /// Any double, NaN and the infinities included: eight bytes as they stand.
    double anyDouble() {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) {
            bits |= std::uint64_t{byte()} << (8 * i);
        }
        double value = 0.0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    /// A value in [lo, hi] in 65536 steps, the inputs a field host sends most.
    double inRange(double lo, double hi) {
        const double fraction = static_cast<double>(word() & 0xFFFFU) / 65535.0;
        return lo + (hi - lo) * fraction;
    }
    /// Mostly a value in [lo, hi], sometimes any double: hostile values come through now and then.
    double number(double lo, double hi) { return pick(16) == 0 ? anyDouble() : inRange(lo, hi); }

private:
    const std::uint8_t* next;
    std::size_t left;
};

} // namespace zem_math::fuzz
