// Reading a stored plan polyline of 200,000 samples whose records come in ascending chainage, and
// the same stream with the records reversed. A stream is untrusted input, so the order it comes in
// must not decide the cost: descending order may cost at most five times ascending order.

#include <zemmath/stationing/sampling/alignment_2d_polyline.h>
#include <zemmath/stationing/stream/byte_stream.h>

#include <benchmarks/support/budget.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace zem_math::bench {
namespace {

constexpr std::int32_t kSampleCount = 200000;
/// Where the sample records begin in a stored plan polyline: the unique flag and the count.
constexpr std::size_t kFirstSampleOffset = 9;
constexpr std::size_t kSampleRecordSize = 32;

/// A stream that reads from, or appends to, bytes in memory.
class BufferStream : public IByteStream {
public:
    bool read(std::uint32_t byteCount, void* buffer) override {
        if (byteCount > bytes.size() - position) {
            return false;
        }
        std::memcpy(buffer, bytes.data() + position, byteCount);
        position += byteCount;
        return true;
    }

    bool write(std::uint32_t byteCount, const void* buffer) override {
        const auto* first = static_cast<const std::uint8_t*>(buffer);
        bytes.insert(bytes.end(), first, first + byteCount);
        return true;
    }

    std::vector<std::uint8_t> bytes;
    std::size_t position = 0;
};

/// The stored form of a line of `kSampleCount` samples a metre apart, records in ascending
/// chainage, or reversed when `descending`.
std::vector<std::uint8_t> storedLine(bool descending) {
    CAlignment2DPolyLine line;
    for (std::int32_t i = 0; i < kSampleCount; ++i) {
        const double station = 1000.0 + i;
        line.add(C2DPointAndStation(5400000.0 + 0.6 * i, 500000.0 + 0.8 * i, station), false);
    }
    BufferStream stream;
    line.putToStream(stream);
    if (descending) {
        std::vector<std::uint8_t> records(stream.bytes.begin() + kFirstSampleOffset,
                                          stream.bytes.begin() + kFirstSampleOffset +
                                              kSampleRecordSize * kSampleCount);
        for (std::int32_t i = 0; i < kSampleCount; ++i) {
            std::memcpy(stream.bytes.data() + kFirstSampleOffset + kSampleRecordSize * i,
                        records.data() + kSampleRecordSize * (kSampleCount - 1 - i),
                        kSampleRecordSize);
        }
    }
    return stream.bytes;
}

void readStream(benchmark::State& state, bool descending) {
    BufferStream stream;
    stream.bytes = storedLine(descending);
    for ([[maybe_unused]] auto iteration : state) {
        stream.position = 0;
        CAlignment2DPolyLine line;
        if (!line.fromStream(stream) || line.count() != kSampleCount) {
            state.SkipWithError("the stream was not read whole");
            break;
        }
        benchmark::DoNotOptimize(line.getVertex(kSampleCount / 2));
    }
}

void readAscendingStream(benchmark::State& state) {
    readStream(state, false);
}
BENCHMARK(readAscendingStream)->Unit(benchmark::kMillisecond);

void readDescendingStream(benchmark::State& state) {
    readStream(state, true);
}
BENCHMARK(readDescendingStream)->Unit(benchmark::kMillisecond);

const Budget kDescendingStream =
    Budget::ratio("reading 200,000 stored samples in descending order, against ascending",
                  "readDescendingStream", "readAscendingStream", 5.0);

} // namespace
} // namespace zem_math::bench
