#pragma once

#include <zemutils/export.h>

#include <string>
#include <string_view>

namespace zem_utils {

/// A reference-counted text of `wchar_t`. The object is one pointer to its NUL-terminated
/// characters, so copying is cheap, and a change to one copy never shows in another.
///
/// Copies of one text may be used and destroyed on different threads; one object belongs to one
/// thread at a time. Positions and counts are in `wchar_t` units and are clamped to the text, so no
/// argument is out of range. A null pointer counts as the empty text. Narrow texts are UTF-8: a
/// byte that begins no well-formed sequence (an overlong form, an encoded surrogate, a stray or
/// cut-short one) is read alone as Latin-1, so a text never holds a hidden NUL or slash, and a wide
/// character that UTF-8 cannot carry (a lone surrogate) is written as U+FFFD.
/// Whatever makes a new text throws `std::bad_alloc` when memory runs out.
class ZEMUTILS_API String {
public:
    String() noexcept;
    String(const wchar_t* text);
    /// The first `count` characters of `buffer`, or those before its first NUL if that is sooner.
    String(const wchar_t* buffer, int count);
    explicit String(std::wstring_view text);
    explicit String(const char* narrowText);
    /// `count` times `character`.
    String(int count, wchar_t character);
    String(const String& other) noexcept;
    String(String&& other) noexcept;
    ~String();

    String& operator=(const String& other) noexcept;
    String& operator=(String&& other) noexcept;
    String& operator=(const wchar_t* text);

    /// printf-style formatting that is the same on every target and in every locale: `%s` takes a
    /// narrow text and `%ls` a wide one, and `%f` rounds as `fixedPointText` does. Knows
    /// `d i u o x X c s f e g` with flags, width, precision and the sizes `l`, `ll` and `z`; any
    /// other conversion ends the formatting, and the rest of the pattern is copied as it stands.
    [[nodiscard]] static String format(const wchar_t* pattern, ...);

    /// The characters, never null; valid until this object changes or ends.
    [[nodiscard]] const wchar_t* c_str() const noexcept { return characters; }
    [[nodiscard]] std::wstring_view view() const noexcept;
    [[nodiscard]] std::string toUtf8() const;
    [[nodiscard]] int length() const noexcept;
    [[nodiscard]] bool isEmpty() const noexcept { return length() == 0; }
    /// The character at `position`; NUL outside the text.
    [[nodiscard]] wchar_t operator[](int position) const noexcept;

    [[nodiscard]] String left(int count) const;
    [[nodiscard]] String right(int count) const;
    /// From `position` to the end.
    [[nodiscard]] String mid(int position) const;
    [[nodiscard]] String mid(int position, int count) const;

    /// Index of the first match at or after `from`, or -1.
    [[nodiscard]] int find(wchar_t character, int from = 0) const noexcept;
    [[nodiscard]] int find(const String& text, int from = 0) const noexcept;
    /// Index of the first character that is one of `set`, or -1.
    [[nodiscard]] int findFirstOf(const String& set) const noexcept;

    /// Ordinal three-way comparison: negative, 0 or positive as this text sorts before, with or
    /// after the other.
    [[nodiscard]] int compare(const String& other) const noexcept;
    [[nodiscard]] int compare(const wchar_t* text) const noexcept;

    String& operator+=(const String& text);
    String& operator+=(wchar_t character);
    void prepend(const String& text);
    void insert(int position, const String& text);
    void insert(int position, wchar_t character);
    void erase(int position, int count = 1);
    /// Removes the white space at both ends.
    void trim();

private:
    void replace(int position, int count, std::wstring_view replacement);

    const wchar_t* characters;
};

inline String operator+(String text, const String& tail) {
    text += tail;
    return text;
}

inline String operator+(String text, wchar_t tail) {
    text += tail;
    return text;
}

inline bool operator==(const String& a, const String& b) noexcept {
    return a.compare(b) == 0;
}

inline bool operator!=(const String& a, const String& b) noexcept {
    return a.compare(b) != 0;
}

inline bool operator<(const String& a, const String& b) noexcept {
    return a.compare(b) < 0;
}

} // namespace zem_utils
