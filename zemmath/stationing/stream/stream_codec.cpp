/*
 * Turns the numbers and records of the stored form into byte arrays and back, and passes each
 * array to the host's stream in a single call. Integers are built by shifts, so the layout does
 * not depend on the machine's byte order. Writer and reader each keep a good state that a failed
 * call clears, after which the stream is not called again; callers may therefore chain many calls
 * and check once. A get method assigns its target only after the whole record has arrived. Offsets
 * in an encoding and its decoding have to stay the same.
 */
#include <zemmath/stationing/detail/stream_codec.h>

#include <cmath>
#include <cstring>

namespace zem_math::detail {
namespace {

// The exponent is all ones and the mantissa is not zero, so this decodes to NaN again. A single
// pattern makes equal data give equal bytes, whatever sign or payload a NaN had.
constexpr std::uint64_t kStoredNaN = ~std::uint64_t{0};

// Lowest byte first: 0x1234 in 4 bytes gives 34 12 00 00. The size may be 8 at most, since a
// 64-bit value cannot be shifted by 64; bits beyond the size are dropped.
void encodeUnsigned(std::uint64_t value, std::uint8_t* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

std::uint64_t decodeUnsigned(const std::uint8_t* bytes, std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        // The byte is widened to 64 bits before the shift; as an int it could not be shifted by 32
        // or more.
        value |= std::uint64_t{bytes[i]} << (8 * i);
    }
    return value;
}

void encodePoint(const C2DPoint& point, std::uint8_t* bytes) {
    encodeDouble(point.x, bytes);
    encodeDouble(point.y, bytes + kDoubleSize);
}

C2DPoint decodePoint(const std::uint8_t* bytes) {
    return {decodeDouble(bytes), decodeDouble(bytes + kDoubleSize)};
}

// Leaves the bytes behind the flag alone. The callers pass a zero-filled array, and that is what
// makes the padding 0.
void encodeValue(const StationAndValue& value, std::uint8_t* bytes) {
    encodeDouble(value.chainage, bytes);
    encodeDouble(value.value, bytes + kDoubleSize);
    bytes[2 * kDoubleSize] = value.flag;
}

StationAndValue decodeValue(const std::uint8_t* bytes) {
    // The braces rely on StationAndValue taking chainage, value and flag in this order.
    return {decodeDouble(bytes), decodeDouble(bytes + kDoubleSize), bytes[2 * kDoubleSize]};
}

} // namespace

// The bits are copied with memcpy because reading a double through an integer pointer breaks the
// aliasing rules. 1.0 has the bits 3FF0000000000000 and is stored as 00 00 00 00 00 00 F0 3F;
// infinities and -0.0 keep their own bits.
void encodeDouble(double value, std::uint8_t* bytes) {
    std::uint64_t bits = kStoredNaN;
    if (!std::isnan(value)) {
        std::memcpy(&bits, &value, sizeof bits);
    }
    encodeUnsigned(bits, bytes, kDoubleSize);
}

// Takes every bit pattern, NaN and infinity included; a field that must be finite is tested by the
// code that reads it, as the polylines do for their stations.
double decodeDouble(const std::uint8_t* bytes) {
    const std::uint64_t bits = decodeUnsigned(bytes, kDoubleSize);
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

template <std::size_t N>
void StreamWriter::put(const std::array<std::uint8_t, N>& bytes) {
    // Skipping the rest after a failure keeps records from following a gap, and keeps a later
    // success from hiding the failure.
    if (good) {
        good = stream.write(static_cast<std::uint32_t>(N), bytes.data());
    }
}

void StreamWriter::putFlag(bool flag) {
    putByte(flag ? 1 : 0);
}

void StreamWriter::putByte(std::uint8_t byte) {
    put(std::array<std::uint8_t, kFlagSize>{byte});
}

void StreamWriter::putCount(std::uint64_t count) {
    std::array<std::uint8_t, kCountSize> bytes{};
    encodeUnsigned(count, bytes.data(), bytes.size());
    put(bytes);
}

void StreamWriter::putIndex(std::int32_t index) {
    std::array<std::uint8_t, kIndexSize> bytes{};
    // A negative index is stored in two's complement: -1 gives FF FF FF FF, and getIndex casts it
    // back to -1.
    encodeUnsigned(static_cast<std::uint32_t>(index), bytes.data(), bytes.size());
    put(bytes);
}

void StreamWriter::putDouble(double value) {
    std::array<std::uint8_t, kDoubleSize> bytes{};
    encodeDouble(value, bytes.data());
    put(bytes);
}

void StreamWriter::putPoint(const C2DPoint& point) {
    std::array<std::uint8_t, kPointSize> bytes{};
    encodePoint(point, bytes.data());
    put(bytes);
}

// Point, station and flag go out together. The flag follows the three doubles, and what is left of
// the zero-filled array is padding.
void StreamWriter::putSample(const C2DPointAndStation& sample) {
    std::array<std::uint8_t, kSampleSize> bytes{};
    encodePoint(sample.point, bytes.data());
    encodeDouble(sample.station, bytes.data() + kPointSize);
    bytes[kPointSize + kDoubleSize] = sample.flag;
    put(bytes);
}

void StreamWriter::putValue(const StationAndValue& value) {
    std::array<std::uint8_t, kValueSize> bytes{};
    encodeValue(value, bytes.data());
    put(bytes);
}

// Four points in a fixed order, the intersection last; getIpRecord reads at the same offsets, so a
// swap here must be made there too.
void StreamWriter::putIpRecord(const TIpKeyPoints& record) {
    std::array<std::uint8_t, kIpRecordSize> bytes{};
    encodePoint(record.spiralInStart, bytes.data());
    encodePoint(record.arcStart, bytes.data() + kPointSize);
    encodePoint(record.spiralOutStart, bytes.data() + 2 * kPointSize);
    encodePoint(record.intersectionPoint, bytes.data() + 3 * kPointSize);
    put(bytes);
}

// Each value keeps its own slot of kValueSize, flag included, so the slots can be decoded
// separately.
void StreamWriter::putTriple(const TValueTriple& triple) {
    std::array<std::uint8_t, kTripleSize> bytes{};
    encodeValue(triple.start, bytes.data());
    encodeValue(triple.end, bytes.data() + kValueSize);
    encodeValue(triple.intersection, bytes.data() + 2 * kValueSize);
    put(bytes);
}

template <std::size_t N>
bool StreamReader::get(std::array<std::uint8_t, N>& bytes) {
    // Once good is false no read takes place, so the stream's position stays where the failure
    // left it.
    if (good) {
        good = stream.read(static_cast<std::uint32_t>(N), bytes.data());
    }
    return good;
}

// Hands on the raw byte; a caller that needs 0 or 1 has to test it, as readUniqueFlag does.
bool StreamReader::getByte(std::uint8_t& byte) {
    std::array<std::uint8_t, kFlagSize> bytes{};
    if (!get(bytes)) {
        return false;
    }
    byte = bytes[0];
    return true;
}

bool StreamReader::getCount(std::uint64_t& count) {
    std::array<std::uint8_t, kCountSize> bytes{};
    if (!get(bytes)) {
        return false;
    }
    count = decodeUnsigned(bytes.data(), bytes.size());
    return true;
}

bool StreamReader::getIndex(std::int32_t& index) {
    std::array<std::uint8_t, kIndexSize> bytes{};
    if (!get(bytes)) {
        return false;
    }
    index = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(decodeUnsigned(bytes.data(), bytes.size())));
    return true;
}

bool StreamReader::getDouble(double& value) {
    std::array<std::uint8_t, kDoubleSize> bytes{};
    if (!get(bytes)) {
        return false;
    }
    value = decodeDouble(bytes.data());
    return true;
}

bool StreamReader::getPoint(C2DPoint& point) {
    std::array<std::uint8_t, kPointSize> bytes{};
    if (!get(bytes)) {
        return false;
    }
    point = decodePoint(bytes.data());
    return true;
}

bool StreamReader::getSample(C2DPointAndStation& sample) {
    std::array<std::uint8_t, kSampleSize> bytes{};
    if (!get(bytes)) {
        return false;
    }
    sample.point = decodePoint(bytes.data());
    sample.station = decodeDouble(bytes.data() + kPointSize);
    sample.flag = bytes[kPointSize + kDoubleSize];
    return true;
}

bool StreamReader::getValue(StationAndValue& value) {
    std::array<std::uint8_t, kValueSize> bytes{};
    if (!get(bytes)) {
        return false;
    }
    value = decodeValue(bytes.data());
    return true;
}

bool StreamReader::getIpRecord(TIpKeyPoints& record) {
    std::array<std::uint8_t, kIpRecordSize> bytes{};
    if (!get(bytes)) {
        return false;
    }
    record.spiralInStart = decodePoint(bytes.data());
    record.arcStart = decodePoint(bytes.data() + kPointSize);
    record.spiralOutStart = decodePoint(bytes.data() + 2 * kPointSize);
    record.intersectionPoint = decodePoint(bytes.data() + 3 * kPointSize);
    return true;
}

// The three values come in one read, so a stream that ends inside a triple changes none of them.
bool StreamReader::getTriple(TValueTriple& triple) {
    std::array<std::uint8_t, kTripleSize> bytes{};
    if (!get(bytes)) {
        return false;
    }
    triple.start = decodeValue(bytes.data());
    triple.end = decodeValue(bytes.data() + kValueSize);
    triple.intersection = decodeValue(bytes.data() + 2 * kValueSize);
    return true;
}

} // namespace zem_math::detail
