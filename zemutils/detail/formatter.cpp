/*
 * Expands a printf-style wide pattern into text, independent of the process's locale. `formatText`
 * runs a `Formatter`, which eats the pattern from the front: plain characters are copied, while a
 * percent sign makes `readConversion` parse the field's description and `convert` choose the
 * function that fetches the argument and pads its text. Arguments can be fetched only once and in
 * order, so a `*` is read before the value it belongs to, and the size and type letters must match
 * what the caller passed. At an unknown conversion the remainder of the pattern is copied as it
 * stands.
 */
#include <zemutils/detail/formatter.h>
#include <zemutils/detail/utf8.h>
#include <zemutils/number_text.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <optional>

namespace zem_utils::detail {
namespace {

// Caps width and precision alike, which bounds the padding and the buffers that a pattern can ask
// for.
constexpr int kWidestField = 4096;
constexpr int kDefaultPrecision = 6;
/// Room for the digits of any integer, or for the sign, point and exponent of a real number.
constexpr int kNumberRoom = 32;

enum class Size {
    Int,
    Long,
    LongLong,
    SizeT
};

/// One "%..." of a pattern.
struct Conversion {
    std::wstring flags;
    int width = 0;
    // Any negative value means that no precision was given; `%.f` gives 0 instead, because a point
    // without digits reads as a count of 0.
    int precision = -1;
    Size size = Size::Int;
    wchar_t type = L'\0';

    [[nodiscard]] bool has(wchar_t flag) const { return flags.find(flag) != std::wstring::npos; }
    [[nodiscard]] int precisionOr(int fallback) const {
        return precision < 0 ? fallback : precision;
    }
};

// Pads with spaces up to the width and never cuts: "abc" in width 6 gets three spaces, in front
// or, with the '-' flag, behind.
std::wstring justified(std::wstring text, const Conversion& conversion) {
    const int missing = std::max(conversion.width - static_cast<int>(text.size()), 0);
    return text.insert(conversion.has(L'-') ? text.size() : 0, missing, L' ');
}

/// `number` with the sign and the leading zeros that the conversion asks for.
std::wstring justifiedNumber(std::wstring number, const Conversion& conversion,
                             int leastDigits = 0) {
    // '+' wins over the space flag, and the minus of a negative number replaces either. `number`
    // must not be empty, as its first character is examined.
    std::wstring sign = conversion.has(L'+') ? L"+" : conversion.has(L' ') ? L" " : L"";
    if (number.front() == L'-') {
        sign = L"-";
        number.erase(0, 1);
    }
    if (conversion.has(L'0') && !conversion.has(L'-')) {
        // The sign takes its place out of the width before zeros fill the rest: 42 under `%+06d`
        // needs 5 digits and becomes "+00042". Left alignment turns this filling off.
        leastDigits = std::max(leastDigits, conversion.width - static_cast<int>(sign.size()));
    }
    number.insert(0, std::max(leastDigits - static_cast<int>(number.size()), 0), L'0');
    return justified(sign + number, conversion);
}

// Passes `arguments` on to `std::to_chars`, which ignores the locale. `room` must cover the
// longest possible result, because only the end pointer is used. The output is plain ASCII, so
// each char widens unchanged.
template <class... Arguments>
std::wstring digitsOf(int room, Arguments... arguments) {
    std::string buffer(room, '\0');
    char* end = std::to_chars(buffer.data(), buffer.data() + room, arguments...).ptr;
    return {buffer.data(), end};
}

class Formatter {
public:
    Formatter(std::wstring_view pattern, std::va_list source) : rest(pattern) {
        // Works on its own copy of the list, so the caller still has to end the original. The
        // destructor ends this copy, which is why the class cannot be copied.
        va_copy(arguments, source);
    }
    Formatter(const Formatter&) = delete;
    Formatter& operator=(const Formatter&) = delete;
    ~Formatter() { va_end(arguments); }

    std::wstring run() {
        std::wstring text;
        while (!rest.empty()) {
            // Remembered with its percent sign, so that a failed conversion can be written out
            // literally: "100%" ends without a type letter and stays "100%".
            const std::wstring_view unread = rest;
            if (!skip(L"%")) {
                text += take();
            } else if (const std::optional<std::wstring> field = convert(readConversion())) {
                text += *field;
            } else {
                return text.append(unread);
            }
        }
        return text;
    }

private:
    wchar_t take() {
        const wchar_t next = rest.empty() ? L'\0' : rest.front();
        // Removing a character from an empty view is undefined, so at the end nothing is removed
        // and the caller gets a NUL, which `convert` rejects as a type.
        rest.remove_prefix(rest.empty() ? 0 : 1);
        return next;
    }

    bool skip(std::wstring_view expected) {
        const bool found = rest.substr(0, expected.size()) == expected;
        rest.remove_prefix(found ? expected.size() : 0);
        return found;
    }

    [[nodiscard]] bool nextIsOneOf(std::wstring_view set) const {
        return !rest.empty() && set.find(rest.front()) != std::wstring_view::npos;
    }

    int readCount() {
        if (skip(L"*")) {
            // A count taken from the arguments may be negative: `readConversion` reads that as
            // left alignment for a width, and `precisionOr` as no precision.
            return std::clamp(va_arg(arguments, int), -kWidestField, kWidestField);
        }
        int count = 0;
        while (nextIsOneOf(L"0123456789")) {
            // Capping after each digit keeps the product far from overflow: "99999" goes 9, 99,
            // 999, 4096, 4096, and all its digits are still consumed.
            count = std::min(count * 10 + static_cast<int>(take() - L'0'), kWidestField);
        }
        return count;
    }

    Conversion readConversion() {
        Conversion conversion;
        while (nextIsOneOf(L"-+ 0")) {
            conversion.flags += take();
        }
        conversion.width = readCount();
        if (conversion.width < 0) {
            conversion.flags += L'-';
            conversion.width = -conversion.width;
        }
        if (skip(L".")) {
            conversion.precision = readCount();
        }
        // "ll" must be tried before "l"; otherwise `%lld` would be taken as a long whose type
        // letter is 'l', and that is unknown.
        conversion.size = skip(L"ll")  ? Size::LongLong
                          : skip(L"l") ? Size::Long
                          : skip(L"z") ? Size::SizeT
                                       : Size::Int;
        conversion.type = take();
        return conversion;
    }

    // Two of the argument types are one type on some targets, where two branches read alike.
    // NOLINTBEGIN(bugprone-branch-clone): each branch names the type its size letter promises
    template <class Int, class Long, class SizeT, class LongLong>
    LongLong nextInteger(Size size) {
        // Only the chosen branch is evaluated, so exactly one argument is consumed, with the type
        // it was passed as. The result is then widened to the largest type.
        return size == Size::Int     ? va_arg(arguments, Int)
               : size == Size::Long  ? va_arg(arguments, Long)
               : size == Size::SizeT ? va_arg(arguments, SizeT)
                                     : va_arg(arguments, LongLong);
    }
    // NOLINTEND(bugprone-branch-clone)

    std::wstring signedField(const Conversion& conversion) {
        const auto value = nextInteger<int, long, std::ptrdiff_t, long long>(conversion.size);
        return justifiedNumber(digitsOf(kNumberRoom, value), conversion, conversion.precision);
    }

    std::wstring unsignedField(const Conversion& conversion, int base) {
        const auto value =
            nextInteger<unsigned, unsigned long, std::size_t, unsigned long long>(conversion.size);
        std::wstring digits = digitsOf(kNumberRoom, value, base);
        for (wchar_t& digit : digits) {
            // `std::to_chars` writes hexadecimal letters in lower case only, so `%X` raises them
            // here.
            if (conversion.type == L'X' && digit >= L'a') {
                digit = static_cast<wchar_t>(digit - L'a' + L'A');
            }
        }
        return justifiedNumber(digits, conversion, conversion.precision);
    }

    std::wstring realField(const Conversion& conversion) {
        const double value = va_arg(arguments, double);
        const int precision = conversion.precisionOr(kDefaultPrecision);
        // `%f` shares the rounding of `fixedPointText`, which takes ties away from zero: 0.125
        // under `%.2f` gives "0.13".
        if (conversion.type == L'f') {
            return justifiedNumber(fixedPointText(value, precision).c_str(), conversion);
        }
        const std::chars_format style =
            conversion.type == L'e' ? std::chars_format::scientific : std::chars_format::general;
        // The digits grow with the precision, so the buffer does too; the fixed part holds the
        // sign, point and exponent.
        return justifiedNumber(digitsOf(precision + kNumberRoom, value, style, precision),
                               conversion);
    }

    std::wstring textField(const Conversion& conversion) {
        const String text = conversion.size == Size::Long
                                ? String(va_arg(arguments, const wchar_t*))
                                : String(va_arg(arguments, const char*));
        // The argument is converted whole before the cut. Precision therefore counts wide
        // characters rather than UTF-8 bytes, and the argument needs its terminating NUL even when
        // a precision is given. A null pointer prints as empty text.
        return justified(text.left(conversion.precisionOr(text.length())).c_str(), conversion);
    }

    std::optional<std::wstring> convert(const Conversion& conversion) {
        switch (conversion.type) {
        case L'%':
            return L"%";
        case L'd':
        case L'i':
            return signedField(conversion);
        case L'u':
            return unsignedField(conversion, 10);
        case L'o':
            return unsignedField(conversion, 8);
        case L'x':
        case L'X':
            return unsignedField(conversion, 16);
        case L'f':
        case L'e':
        case L'g':
            return realField(conversion);
        case L'c':
            // Types narrower than `int` are promoted when passed through an ellipsis, so the
            // character is fetched as an `int`.
            return justified({static_cast<wchar_t>(va_arg(arguments, int))}, conversion);
        case L's':
            return textField(conversion);
        default:
            return std::nullopt;
        }
    }

    std::wstring_view rest;
    std::va_list arguments;
};

} // namespace

std::wstring formatText(std::wstring_view pattern, std::va_list arguments) {
    return Formatter(pattern, arguments).run();
}

} // namespace zem_utils::detail
