// Every input of the checked-in corpora, fed through its fuzz target's checks without libFuzzer, so
// that the plain test build of every target keeps what fuzzing found.

#include <tests/fuzz/fuzz_check.h>
#include <tests/fuzz/fuzz_corpus.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace zem_math::fuzz {

void reportBrokenClaim(const char* claim, const char* file, int line) {
    ADD_FAILURE_AT(file, line) << "broken claim: " << claim;
}

namespace {

using Target = void (*)(const std::uint8_t*, std::size_t);

/// Replays the corpus of `target`; false when it holds no file.
int replay(std::string_view corpus, Target target) {
    int files = 0;
    for (const CorpusFile& file : corpusFiles()) {
        if (file.name.substr(0, file.name.find('/')) != corpus) {
            continue;
        }
        SCOPED_TRACE(std::string(file.name));
        try {
            target(reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size());
        } catch (const std::exception& thrown) {
            // The library throws nothing across its boundary; the fuzzer sees this as a crash.
            ADD_FAILURE() << "threw: " << thrown.what();
        }
        ++files;
    }
    return files;
}

TEST(FuzzCorpus, SampledStreamInputsKeepTheirClaims) {
    EXPECT_GT(replay("sampled_stream", checkSampledStream), 0);
}

TEST(FuzzCorpus, TextInputsKeepTheirClaims) {
    EXPECT_GT(replay("texts", checkTexts), 0);
}

TEST(FuzzCorpus, ScenarioInputsKeepTheirClaims) {
    EXPECT_GT(replay("scenario", checkScenario), 0);
}

} // namespace
} // namespace zem_math::fuzz
