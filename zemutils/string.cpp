/*
 * Implements a text as one pointer to reference-counted characters, with a `Header` just before
 * them. Copies share the characters, and nothing writes to them once `join` has built them: every
 * edit ends in `replace`, which joins the kept pieces into new characters and then drops its
 * reference to the old. Empty text is the static `kEmpty`, which has no header, so code must
 * compare with that pointer before it calls `headerOf`.
 */
#include <zemutils/allocator.h>
#include <zemutils/detail/formatter.h>
#include <zemutils/detail/utf8.h>
#include <zemutils/detail/white_space.h>
#include <zemutils/string.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdarg>
#include <cstdint>
#include <new>
#include <utility>

namespace zem_utils {
namespace {

/// Stands in memory just before the characters of every text but the empty one.
struct Header {
    std::atomic<int> references;
    int length;
};

constexpr wchar_t kEmpty[] = L"";
// Keeps the whole block, with header and terminator, within INT_MAX bytes, so lengths fit an
// `int`. With a 4-byte `wchar_t` and an 8-byte header that is 536870908 characters.
constexpr std::uint64_t kLongestText = (INT_MAX - sizeof(Header)) / sizeof(wchar_t) - 1;

// Valid only for characters made by `join`; in front of `kEmpty` there is no header to find.
Header* headerOf(const wchar_t* characters) {
    return static_cast<Header*>(static_cast<void*>(const_cast<wchar_t*>(characters))) - 1;
}

/// The pieces joined into new characters that have one reference.
const wchar_t* join(std::wstring_view head, std::wstring_view middle = {},
                    std::wstring_view tail = {}) {
    // Summed in 64 bits, so that three long pieces cannot wrap a 32-bit size and slip under the
    // limit below.
    const std::uint64_t length = std::uint64_t{head.size()} + middle.size() + tail.size();
    // Every empty result has to be this very pointer, since the other functions recognise empty
    // text by address.
    if (length == 0) {
        return kEmpty;
    }
    const auto byteCount =
        static_cast<std::size_t>(sizeof(Header) + (length + 1) * sizeof(wchar_t));
    void* memory = length <= kLongestText ? allocate(byteCount) : nullptr;
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    Header* header = new (memory) Header{{1}, static_cast<int>(length)};
    auto* characters = static_cast<wchar_t*>(static_cast<void*>(header + 1));
    wchar_t* end = characters;
    for (const std::wstring_view piece : {head, middle, tail}) {
        end = std::copy(piece.begin(), piece.end(), end);
    }
    *end = L'\0';
    return characters;
}

const wchar_t* retain(const wchar_t* characters) {
    if (characters != kEmpty) {
        // Relaxed order is enough, because the caller already holds a reference that keeps the
        // block alive.
        headerOf(characters)->references.fetch_add(1, std::memory_order_relaxed);
    }
    return characters;
}

void release(const wchar_t* characters) {
    if (characters != kEmpty &&
        headerOf(characters)->references.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        deallocate(headerOf(characters));
    }
}

std::wstring_view viewOf(const wchar_t* text) {
    return text != nullptr ? text : kEmpty;
}

// Stops at `count` or at the first NUL, so a full buffer needs no terminator. A null buffer or a
// negative count gives an empty view.
std::wstring_view viewOf(const wchar_t* buffer, int count) {
    int length = 0;
    while (buffer != nullptr && length < count && buffer[length] != L'\0') {
        ++length;
    }
    return {buffer, static_cast<std::size_t>(length)};
}

std::size_t atLeastZero(int value) {
    return static_cast<std::size_t>(std::max(value, 0));
}

int indexOf(std::size_t found) {
    return found == std::wstring_view::npos ? -1 : static_cast<int>(found);
}

} // namespace

String::String() noexcept : characters(kEmpty) {}

String::String(const wchar_t* text) : String(viewOf(text)) {}

String::String(const wchar_t* buffer, int count) : String(viewOf(buffer, count)) {}

String::String(std::wstring_view text) : characters(join(text)) {}

String::String(const char* narrowText)
    : String(detail::fromUtf8(narrowText != nullptr ? narrowText : "")) {}

String::String(int count, wchar_t character)
    : String(std::wstring(atLeastZero(count), character)) {}

String::String(const String& other) noexcept : characters(retain(other.characters)) {}

// The source is left as valid empty text, so its destructor has nothing to release.
String::String(String&& other) noexcept : characters(std::exchange(other.characters, kEmpty)) {}

String::~String() {
    release(characters);
}

String& String::operator=(const String& other) noexcept {
    // The temporary takes a reference to the new text before the swap hands it the old one to
    // release, so assigning a text to itself is harmless.
    return *this = String(other);
}

String& String::operator=(String&& other) noexcept {
    // The old characters move into `other` and live until it is destroyed or assigned again.
    std::swap(characters, other.characters);
    return *this;
}

String& String::operator=(const wchar_t* text) {
    return *this = String(text);
}

String String::format(const wchar_t* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    // `formatText` reads from its own copy of the list, so this one is still ended here.
    const std::wstring text = detail::formatText(viewOf(pattern), arguments);
    va_end(arguments);
    return String(text);
}

std::wstring_view String::view() const noexcept {
    return {characters, static_cast<std::size_t>(length())};
}

std::string String::toUtf8() const {
    return detail::toUtf8(view());
}

int String::length() const noexcept {
    return characters == kEmpty ? 0 : headerOf(characters)->length;
}

wchar_t String::operator[](int position) const noexcept {
    // The position just past the last character, like any other outside the text, reads as NUL.
    return position >= 0 && position < length() ? characters[position] : L'\0';
}

String String::left(int count) const {
    return mid(0, count);
}

String String::right(int count) const {
    // Clamping makes an oversized count return the whole text and a negative one nothing: the last
    // 2 of 5 characters start at 3.
    return mid(length() - std::clamp(count, 0, length()));
}

String String::mid(int position) const {
    return mid(position, length());
}

String String::mid(int position, int count) const {
    // `substr` throws for a start beyond the end, hence the `min`. A negative position becomes 0
    // without shortening the count: `mid(-2, 3)` of "abcde" is "abc".
    return String(view().substr(atLeastZero(std::min(position, length())), atLeastZero(count)));
}

int String::find(wchar_t character, int from) const noexcept {
    // A negative `from` searches from the start; one beyond the end finds nothing and gives -1.
    return indexOf(view().find(character, atLeastZero(from)));
}

int String::find(const String& text, int from) const noexcept {
    return indexOf(view().find(text.view(), atLeastZero(from)));
}

int String::findFirstOf(const String& set) const noexcept {
    return indexOf(view().find_first_of(set.view()));
}

int String::compare(const String& other) const noexcept {
    // Orders by the values of the wide characters, not by any language's alphabet.
    return view().compare(other.view());
}

int String::compare(const wchar_t* text) const noexcept {
    return view().compare(viewOf(text));
}

String& String::operator+=(const String& text) {
    // Each append copies the whole text into a new block, so building a long text piece by piece
    // costs quadratic time.
    insert(length(), text);
    return *this;
}

String& String::operator+=(wchar_t character) {
    insert(length(), character);
    return *this;
}

void String::prepend(const String& text) {
    insert(0, text);
}

void String::insert(int position, const String& text) {
    replace(position, 0, text.view());
}

void String::insert(int position, wchar_t character) {
    // The view refers to the parameter itself, which outlives the call that copies it.
    replace(position, 0, {&character, 1});
}

void String::erase(int position, int count) {
    replace(position, count, {});
}

void String::trim() {
    *this = String(detail::trimmed(view()));
}

void String::replace(int position, int count, std::wstring_view replacement) {
    const int first = std::clamp(position, 0, length());
    // Clamping the count to what remains avoids overflow in the sum: position 4 and count 10 in
    // "abcdef" give 4 and 6, which keeps "abcd".
    const int last = first + std::clamp(count, 0, length() - first);
    const wchar_t* changed =
        join(view().substr(0, atLeastZero(first)), replacement, view().substr(atLeastZero(last)));
    // The old characters go only after the join, because `replacement` may be a view of them, as
    // in `s += s`. If the join throws, the text is unchanged.
    release(std::exchange(characters, changed));
}

} // namespace zem_utils
