/*
 * Forwards both queries to `zem_utils`, which holds the device separators; nothing is cached here.
 */
#include <zemmath/foundation/texts/separators.h>
#include <zemutils/device_separators.h>

namespace zem_math {

zem_utils::String GetDecimalSeparator() {
    return zem_utils::deviceDecimalSeparator();
}

zem_utils::String GetGroupSeparator() {
    return zem_utils::deviceGroupSeparator();
}

} // namespace zem_math
