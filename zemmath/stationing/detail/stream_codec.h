#pragma once

#include <zemmath/foundation/points/point_2d.h>
#include <zemmath/foundation/values/station_and_value.h>
#include <zemmath/segments/curves/ip_key_points.h>
#include <zemmath/stationing/sampling/point_and_station.h>
#include <zemmath/stationing/sampling/value_triple.h>
#include <zemmath/stationing/stream/byte_stream.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace zem_math::detail {

/// Sizes of the stored records, in bytes.
///@{
inline constexpr std::uint32_t kCountSize = 8;
inline constexpr std::uint32_t kDoubleSize = 8;
inline constexpr std::uint32_t kIndexSize = 4;
inline constexpr std::uint32_t kFlagSize = 1;
inline constexpr std::uint32_t kPointSize = 16;
inline constexpr std::uint32_t kSampleSize = 32;
inline constexpr std::uint32_t kValueSize = 24;
inline constexpr std::uint32_t kIpRecordSize = 64;
inline constexpr std::uint32_t kTripleSize = 72;
///@}

void encodeDouble(double value, std::uint8_t* bytes);
[[nodiscard]] double decodeDouble(const std::uint8_t* bytes);

/// Writes fields one call each until the stream refuses one; nothing is written after that.
class StreamWriter {
public:
    explicit StreamWriter(IByteStream& target) : stream(target) {}

    [[nodiscard]] bool isGood() const { return good; }

    void putFlag(bool flag);
    void putByte(std::uint8_t byte);
    void putCount(std::uint64_t count);
    void putIndex(std::int32_t index);
    void putDouble(double value);
    void putPoint(const C2DPoint& point);
    void putSample(const C2DPointAndStation& sample);
    void putValue(const StationAndValue& value);
    void putIpRecord(const TIpKeyPoints& record);
    void putTriple(const TValueTriple& triple);

private:
    template <std::size_t N>
    void put(const std::array<std::uint8_t, N>& bytes);

    IByteStream& stream;
    bool good = true;
};

/// Reads fields one call each until the stream fails one; nothing is read after that, and every
/// later read answers false.
class StreamReader {
public:
    explicit StreamReader(IByteStream& source) : stream(source) {}

    [[nodiscard]] bool isGood() const { return good; }

    bool getByte(std::uint8_t& byte);
    /// The whole 64 bits of a count.
    bool getCount(std::uint64_t& count);
    bool getIndex(std::int32_t& index);
    bool getDouble(double& value);
    bool getPoint(C2DPoint& point);
    bool getSample(C2DPointAndStation& sample);
    bool getValue(StationAndValue& value);
    bool getIpRecord(TIpKeyPoints& record);
    bool getTriple(TValueTriple& triple);

    /// Marks the stream as refused, for content that no writer produces.
    bool refuse() { return good = false; }

private:
    template <std::size_t N>
    bool get(std::array<std::uint8_t, N>& bytes);

    IByteStream& stream;
    bool good = true;
};

} // namespace zem_math::detail
