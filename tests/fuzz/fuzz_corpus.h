#pragma once

#include <string_view>
#include <vector>

namespace zem_math::fuzz {

/// One input of a checked-in corpus: its name, "<target>/<file>", and its bytes.
struct CorpusFile {
    std::string_view name;
    std::string_view bytes;
};

/// Every file of every corpus, in the order of their names.
const std::vector<CorpusFile>& corpusFiles();

} // namespace zem_math::fuzz
