#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/values/station_and_value.h>

#include <cstdint>
#include <vector>

namespace zem_math {

/// A byte stream of the host, into which sampled alignments are stored and from which they are
/// read back. The library issues one call for each field and each record of the stored form.
///
/// The stored form is little-endian throughout, the same on every target: doubles are IEEE 754
/// binary64, with every NaN written as eight bytes FF; counts are 8 bytes (high half 0 when
/// written), boundary indices 4, flags 1; padding is written as 0 and ignored when read. It holds
/// no magic number, version or checksum: a reader trusts nothing but the record layout, refuses
/// what no writer produces, and never reserves memory by a count it has read.
/// A host's stream over a buffer in memory, and a list of indices written to it and read back;
/// a sampled alignment goes through the same two calls (`putToStream`, `fromStream`):
/// \code
/// #include <cstring>
/// class Memory final : public IByteStream {
/// public:
///     bool write(std::uint32_t count, const void* bytes) override {
///         const auto* first = static_cast<const std::uint8_t*>(bytes);
///         data.insert(data.end(), first, first + count);
///         return true;
///     }
///     bool read(std::uint32_t count, void* bytes) override {
///         if (data.size() - position < count) {
///             return false; // the stream is cut short: the reader refuses it
///         }
///         std::memcpy(bytes, data.data() + position, count);
///         position += count;
///         return true;
///     }
///     std::vector<std::uint8_t> data;
///     std::size_t position = 0;
/// };
/// Memory stream;
/// std::vector<std::int32_t> indices = {0, 7, 12}, copy;
/// if (putToStream(indices, stream) && fromStream(copy, stream)) {
///     const auto bytes = static_cast<unsigned>(stream.data.size());
///     std::printf("%u bytes, %d %d %d\n", bytes, copy[0], copy[1], copy[2]);
/// }
/// \endcode
/// prints
/// \verbatim
/// 20 bytes, 0 7 12
/// \endverbatim
class ZEMMATH_API IByteStream {
public:
    virtual ~IByteStream();
    /// Fills `buffer` with the next `byteCount` bytes; false when they are not available.
    virtual bool read(std::uint32_t byteCount, void* buffer) = 0;
    /// Appends `byteCount` bytes from `buffer`; false when they cannot be written.
    virtual bool write(std::uint32_t byteCount, const void* buffer) = 0;
};

/// A vector of 32-bit indices: an 8-byte count, then 4 bytes an index.
ZEMMATH_API bool putToStream(const std::vector<std::int32_t>& indices, IByteStream& stream);
/// A vector of (chainage, value, flag): an 8-byte count, then for each 8 bytes of chainage, 8 of
/// value, and the flag byte with 7 bytes of padding, each in a call of its own.
ZEMMATH_API bool putToStream(const std::vector<StationAndValue>& values, IByteStream& stream);

/// Appends what the stream holds to `indices`, reading the count and then one entry a call while
/// the reads succeed. True when every read succeeded (so for a count of 0).
ZEMMATH_API bool fromStream(std::vector<std::int32_t>& indices, IByteStream& stream);
ZEMMATH_API bool fromStream(std::vector<StationAndValue>& values, IByteStream& stream);

} // namespace zem_math
