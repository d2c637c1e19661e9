/*
 * Holds one process-wide pair of separator texts, which the getters hand out as copies and the
 * setter replaces.
 */
#include <zemutils/device_separators.h>

namespace zem_utils {
namespace {

constexpr const wchar_t* kPoint = L".";
constexpr const wchar_t* kComma = L",";

struct Separators {
    String decimal{kPoint};
    String group{kComma};
};

// Built on first use, so it is ready even for calls made during static initialisation.
Separators& separators() {
    static Separators cached;
    return cached;
}

String orPoint(const String& separator) {
    return separator.isEmpty() ? String(kPoint) : separator;
}

} // namespace

String deviceDecimalSeparator() {
    return separators().decimal;
}

String deviceGroupSeparator() {
    return separators().group;
}

void setDeviceSeparators(const String& decimal, const String& group) {
    Separators& cached = separators();
    cached.decimal = orPoint(decimal);
    cached.group = orPoint(group);
}

} // namespace zem_utils
