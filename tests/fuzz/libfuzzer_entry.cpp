// The libFuzzer entry of one target; the build names the target's function in
// ZEMMATH_FUZZ_TARGET.

#include <tests/fuzz/fuzz_check.h>

#include <cstdio>
#include <cstdlib>

namespace zem_math::fuzz {

void reportBrokenClaim(const char* claim, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: broken claim: %s\n", file, line, claim);
    std::abort();
}

} // namespace zem_math::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zem_math::fuzz::ZEMMATH_FUZZ_TARGET(data, size);
    return 0;
}
