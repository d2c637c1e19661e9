#pragma once

#include <zemmath/stationing/stream/byte_stream.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace zem_math::test {

/// A byte stream in memory that can be told to refuse calls after some point.
class MemoryStream : public IByteStream {
public:
    MemoryStream() = default;
    explicit MemoryStream(std::vector<std::uint8_t> content) : bytes(std::move(content)) {}

    bool read(std::uint32_t byteCount, void* buffer) override {
        ++calls;
        if (shortReads > 0) {
            ++callsAfterShortRead;
        }
        if (byteCount > bytes.size() - position) {
            ++shortReads;
            return false;
        }
        std::memcpy(buffer, bytes.data() + position, byteCount);
        position += byteCount;
        return true;
    }

    bool write(std::uint32_t byteCount, const void* buffer) override {
        ++calls;
        if (refuseFromCall >= 0 && calls > refuseFromCall) {
            ++callsAfterRefusal;
            return false;
        }
        const auto* first = static_cast<const std::uint8_t*>(buffer);
        bytes.insert(bytes.end(), first, first + byteCount);
        return true;
    }

    std::vector<std::uint8_t> bytes;
    std::size_t position = 0;
    int calls = 0;
    /// Writes from this call number on (counting from 1) are refused; -1 for none.
    int refuseFromCall = -1;
    int callsAfterRefusal = 0;
    /// Reads that found too few bytes, and calls of any kind made after the first of them.
    int shortReads = 0;
    int callsAfterShortRead = 0;
};

} // namespace zem_math::test
