// The byte stream of sampled alignments. The first byte chooses the kind of object, the rest is
// the stream. A stream that is read must write back to the size announced, and what it writes
// must read back to the same bytes; every query of what was read, or half read, answers with
// finite numbers or not at all.

#include <zemmath/foundation/points/coord3.h>
#include <zemmath/foundation/values/station_and_value.h>
#include <zemmath/stationing/sampling/alignment_2d_polyline.h>
#include <zemmath/stationing/sampling/alignment_3d_polyline.h>
#include <zemmath/stationing/sampling/alignment_profile_polyline.h>
#include <zemmath/stationing/stream/byte_stream.h>

#include <tests/fuzz/fuzz_check.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace zem_math::fuzz {
namespace {

/// The host's stream: reads from the fuzzer's bytes, writes into a vector.
class BytesStream final : public IByteStream {
public:
    BytesStream() = default;
    BytesStream(const std::uint8_t* data, std::size_t size) : bytes(data, data + size) {}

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

/// The object kinds, as the first byte chooses them.
enum Kind : unsigned {
    kUniquePlan,
    kPlan,
    kUniqueProfile,
    kProfile,
    kThreeD,
    kIndices,
    kValues,
    kKinds
};

/// Writes `object`, reads the bytes into a fresh object and writes that: the sizes are those
/// announced and the two writes agree byte for byte.
template <class Object, class Make>
void checkRoundTrip(const Object& object, const Make& make) {
    BytesStream first;
    ZEM_FUZZ_CHECK(object.putToStream(first));
    ZEM_FUZZ_CHECK(first.bytes.size() == object.calcStreamSize());
    Object copy = make();
    ZEM_FUZZ_CHECK(copy.fromStream(first));
    ZEM_FUZZ_CHECK(first.position == first.bytes.size());
    BytesStream second;
    ZEM_FUZZ_CHECK(copy.putToStream(second));
    ZEM_FUZZ_CHECK(second.bytes == first.bytes);
}

/// The chainages worth asking about: each sampled one, the midpoints between neighbours, and
/// points just outside the ends.
template <class Station>
std::vector<double> stationsToAsk(std::int32_t count, const Station& stationOf) {
    std::vector<double> stations;
    const std::int32_t last = std::min<std::int32_t>(count, 24);
    for (std::int32_t i = 0; i < last; ++i) {
        const double station = stationOf(i);
        stations.push_back(station);
        if (i + 1 < count) {
            const double next = stationOf(i + 1);
            stations.push_back(station / 2.0 + next / 2.0);
        }
    }
    if (count > 0) {
        stations.push_back(stationOf(0) - 1.0);
        stations.push_back(stationOf(count - 1) + 1.0);
    }
    return stations;
}

void checkPlanQueries(const CAlignment2DPolyLine& line) {
    const auto stations =
        stationsToAsk(line.count(), [&](std::int32_t i) { return line.getVertex(i).station; });
    for (const double station : stations) {
        C2DPoint point;
        if (line.getPointAtStation(station, point)) {
            ZEM_FUZZ_CHECK(allFinite({point.x, point.y}));
        }
        static_cast<void>(line.checkStation(station));
        static_cast<void>(line.isBoundaryStation(station));
    }
    for (std::int32_t i = -1; i <= std::min(line.getNumberOfBoundaries(), 8); ++i) {
        std::int32_t first = -7;
        std::int32_t last = -7;
        if (line.getBoundarySpan(i, first, last)) {
            ZEM_FUZZ_CHECK(0 <= first && first < last && last < line.count());
        }
    }
    if (line.count() > 0) {
        const C2DPoint near = line.getVertex(line.count() / 2).point;
        double distance = 0.0;
        static_cast<void>(line.findNearest(C2DPoint(near.x + 1.0, near.y - 1.0), &distance));
        static_cast<void>(line.IsPointInside(near, 0.001));
    }
}

void checkProfileQueries(const CAlntProfilePolyLine& line) {
    bool holdsMissing = false;
    for (std::int32_t i = 0; i < line.count(); ++i) {
        holdsMissing = holdsMissing || !isValidValue(line.getVertex(i).value);
    }
    const auto stations =
        stationsToAsk(line.count(), [&](std::int32_t i) { return line.getVertex(i).chainage; });
    for (const double station : stations) {
        for (const std::int32_t stepBack : {0, 1}) {
            double height = 0.0;
            if (line.getHeightAtStation(station, height, stepBack)) {
                // A stored missing height is handed on as it is; arithmetic never makes one.
                ZEM_FUZZ_CHECK(std::isfinite(height) || holdsMissing);
            }
        }
    }
    for (std::int32_t i = -1; i <= std::min(line.getNumberOfBoundaries(), 8); ++i) {
        std::int32_t first = -7;
        std::int32_t last = -7;
        if (line.getBoundarySpan(i, first, last)) {
            ZEM_FUZZ_CHECK(0 <= first && first < last && last < line.count());
        }
    }
}

void check3DQueries(const CAlignment3DPolyLine& line) {
    checkPlanQueries(line.getHorizontal());
    checkProfileQueries(line.getProfile());
    const CAlignment2DPolyLine& plan = line.getHorizontal();
    const auto stations =
        stationsToAsk(plan.count(), [&](std::int32_t i) { return plan.getVertex(i).station; });
    for (const double station : stations) {
        TCoord3 point;
        line.getPoint3DAtStation(station, point);
        if ((point.mask & TCoord3::kMaskPlan) == TCoord3::kMaskPlan) {
            ZEM_FUZZ_CHECK(allFinite({point.x, point.y}));
        }
        if ((point.mask & TCoord3::kMaskZ) != 0) {
            ZEM_FUZZ_CHECK(std::isfinite(point.z));
        }
        double next = 0.0;
        static_cast<void>(line.getNextStation(station, next));
    }
}

template <class Vector>
void checkVector(BytesStream& stream) {
    Vector read;
    if (!fromStream(read, stream)) {
        return;
    }
    BytesStream first;
    ZEM_FUZZ_CHECK(putToStream(read, first));
    Vector copy;
    ZEM_FUZZ_CHECK(fromStream(copy, first));
    ZEM_FUZZ_CHECK(first.position == first.bytes.size());
    BytesStream second;
    ZEM_FUZZ_CHECK(putToStream(copy, second));
    ZEM_FUZZ_CHECK(second.bytes == first.bytes);
}

} // namespace

void checkSampledStream(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return;
    }
    BytesStream stream(data + 1, size - 1);
    switch (data[0] % kKinds) {
    case kUniquePlan:
    case kPlan: {
        const bool unique = data[0] % kKinds == kUniquePlan;
        CAlignment2DPolyLine line(unique);
        if (line.fromStream(stream)) {
            checkRoundTrip(line, [&] { return CAlignment2DPolyLine(unique); });
        }
        checkPlanQueries(line);
        break;
    }
    case kUniqueProfile:
    case kProfile: {
        const bool unique = data[0] % kKinds == kUniqueProfile;
        CAlntProfilePolyLine line(unique);
        if (line.fromStream(stream)) {
            checkRoundTrip(line, [&] { return CAlntProfilePolyLine(unique); });
        }
        checkProfileQueries(line);
        break;
    }
    case kThreeD: {
        CAlignment3DPolyLine line;
        if (line.fromStream(stream)) {
            checkRoundTrip(line, [] { return CAlignment3DPolyLine(); });
        }
        check3DQueries(line);
        break;
    }
    case kIndices:
        checkVector<std::vector<std::int32_t>>(stream);
        break;
    default:
        checkVector<std::vector<StationAndValue>>(stream);
        break;
    }
}

} // namespace zem_math::fuzz
