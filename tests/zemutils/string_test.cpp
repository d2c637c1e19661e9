/*
 * Pins a wide string class whose copies share their characters until one of them changes. The
 * tests cover editing, clamped positions, ordinal search and comparison, UTF-8 in both directions,
 * printf-style formatting and copying across threads. The UTF-8 reader is measured against
 * separate helpers: one decides whether a sequence is well formed, one computes its code point,
 * and one extracts what the string made of the bytes.
 */
#include <zemutils/string.h>

#include <tests/support/string_printer.h>

#include <gtest/gtest.h>

#include <climits>
#include <thread>
#include <vector>

namespace zem_utils {
namespace {

// Exactly one pointer in size, so no length or share count can be added as a member.
static_assert(sizeof(String) == sizeof(const wchar_t*));

TEST(String, CopiesShareCharactersUntilOneChanges) {
    String text = L"kerb";
    const String copy = text;
    // Equal addresses, not just equal text, prove that the copy shares the characters.
    EXPECT_EQ(copy.c_str(), text.c_str());

    // The source is the string being changed, so its characters must stay readable while the
    // longer text is built.
    text += text;
    text.prepend(L" \t");
    // Position 6 counts the two blanks just prepended and the four letters, so the dash lands
    // between the two words.
    text.insert(6, L'-');
    text += L' ';
    text.trim();
    EXPECT_EQ(text, L"kerb-kerb");
    EXPECT_EQ(copy, L"kerb");

    // Assigns from a pointer into the string's own characters, which must be copied before the old
    // ones are released.
    text = text.c_str() + 5;
    EXPECT_EQ(text, L"kerb");
}

TEST(String, ClampsPositionsAndCounts) {
    const String text = L"abcdef";
    EXPECT_EQ(text.left(2), L"ab");
    EXPECT_EQ(text.left(-1), L"");
    EXPECT_EQ(text.right(2), L"ef");
    EXPECT_EQ(text.right(INT_MIN), L"");
    EXPECT_EQ(text.right(99), text);
    // Adding 4 and INT_MAX would overflow, so the count has to be clamped against what remains.
    EXPECT_EQ(text.mid(4, INT_MAX), L"ef");
    // A negative start moves to 0 without shortening the count, so two characters still come back.
    EXPECT_EQ(text.mid(-3, 2), L"ab");
    EXPECT_EQ(text.mid(7), L"");
    EXPECT_EQ(text[6], L'\0');
    EXPECT_EQ(text[-1], L'\0');
    EXPECT_EQ(String(L"abc", 99), L"abc");
    EXPECT_EQ(String(-2, L'x'), L"");
    EXPECT_TRUE(String(static_cast<const wchar_t*>(nullptr)).isEmpty());

    String changed = text;
    // Leaves "abcd"; the insertion then clamps to the end for "abcd!", and the last erase, one
    // character by default, clamps to the start.
    changed.erase(4, INT_MAX);
    changed.insert(99, L"!");
    changed.erase(-5);
    EXPECT_EQ(changed, L"bcd!");
}

TEST(String, FindsAndComparesByOrdinal) {
    const String text = L"12+34+5";
    EXPECT_EQ(text.find(L'+'), 2);
    EXPECT_EQ(text.find(L'+', 3), 5);
    EXPECT_EQ(text.find(L'+', 99), -1);
    EXPECT_EQ(text.find(L"34"), 3);
    // The earliest match in the text wins, not the first character of the set: the 4 stands before
    // the 5.
    EXPECT_EQ(text.findFirstOf(L"54"), 4);

    // Neither blanks nor number values count: a space sorts before any digit, and capitals before
    // small letters.
    EXPECT_LT(String(L" 9").compare(L"10"), 0);
    EXPECT_LT(String(L"Z").compare(L"a"), 0);
    EXPECT_GT(String(L"ab").compare(String(L"a")), 0);
}

TEST(String, ConvertsUtf8BothWays) {
    const char* narrow = "12\u00b0 \u2033 \U0001F6A7";
    EXPECT_EQ(String(narrow), L"12\u00b0 \u2033 \U0001F6A7");
    EXPECT_EQ(String(narrow).toUtf8(), narrow);
    // 0xE9 would open a three-byte sequence, but the text ends there, so the byte is read as
    // Latin-1.
    EXPECT_EQ(String("caf\xe9"), L"caf\u00e9");
}

/// Whether `bytes` open with a well-formed UTF-8 sequence of `size` bytes, by the byte ranges of
/// the Unicode standard's table of well-formed sequences.
bool isWellFormed(const unsigned char* bytes, int size) {
    const auto in = [](unsigned char byte, int low, int high) {
        return byte >= low && byte <= high;
    };
    const auto tail = [&](int from) {
        for (int i = from; i < size; ++i) {
            if (!in(bytes[i], 0x80, 0xBF)) {
                return false;
            }
        }
        return true;
    };
    const unsigned char lead = bytes[0];
    const unsigned char second = size > 1 ? bytes[1] : 0;
    switch (size) {
    case 2:
        return in(lead, 0xC2, 0xDF) && tail(1);
    case 3:
        // The narrower second bytes shut out longer spellings of smaller code points after 0xE0
        // and surrogates after 0xED.
        return ((lead == 0xE0 && in(second, 0xA0, 0xBF)) ||
                ((in(lead, 0xE1, 0xEC) || in(lead, 0xEE, 0xEF)) && in(second, 0x80, 0xBF)) ||
                (lead == 0xED && in(second, 0x80, 0x9F))) &&
               tail(2);
    default:
        // After 0xF0 a second byte below 0x90 would spell a code point under 0x10000; after 0xF4
        // one above 0x8F would pass 0x10FFFF.
        return ((lead == 0xF0 && in(second, 0x90, 0xBF)) ||
                (in(lead, 0xF1, 0xF3) && in(second, 0x80, 0xBF)) ||
                (lead == 0xF4 && in(second, 0x80, 0x8F))) &&
               tail(2);
    }
}

/// The code point that a well-formed sequence spells, by its bit layout.
char32_t spelled(const unsigned char* bytes, int size) {
    // Indexed by the sequence size, so the first two entries only fill the places of sizes 0 and
    // 1.
    const unsigned leadBits[] = {0, 0, 0x1F, 0x0F, 0x07};
    char32_t code = bytes[0] & leadBits[size];
    for (int i = 1; i < size; ++i) {
        // Each further byte adds six bits: E2 80 B3 goes from 2 to 0x80 to 0x2033.
        code = code << 6 | (bytes[i] & 0x3F);
    }
    return code;
}

/// The first character that `String` reads from `bytes`, as a code point.
char32_t firstCodePoint(const std::string& bytes) {
    const String text(bytes.c_str());
    const auto first = static_cast<char32_t>(text[0]);
    // With 16-bit wide characters a code point above 0xFFFF arrives as a surrogate pair: D83D DEA7
    // gives 0x1F6A7.
    if (sizeof(wchar_t) == 2 && first >= 0xD800 && first < 0xDC00) {
        return 0x10000 + ((first - 0xD800) << 10 | (static_cast<char32_t>(text[1]) - 0xDC00));
    }
    return first;
}

TEST(String, ReadsOnlyWellFormedUtf8AsSequences) {
    // Every sequence of two and three bytes that a lead byte of two or three opens, and the leads
    // of four with every second byte: a well-formed one gives the code point it spells, any other
    // gives its lead byte alone, as Latin-1.
    int checked = 0;
    for (int lead = 0xC0; lead <= 0xFF; ++lead) {
        const int size = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        for (int second = 0x00; second <= 0xFF; ++second) {
            for (int third = size == 2 ? 0x80 : 0x01; third <= (size == 2 ? 0x80 : 0xFF); ++third) {
                // A zero second byte would end the C string early. Four-byte leads try only one
                // valid and one invalid third byte to keep the count down.
                if (second == 0 || (size == 4 && third != 0x80 && third != 0x41)) {
                    continue;
                }
                const unsigned char bytes[] = {static_cast<unsigned char>(lead),
                                               static_cast<unsigned char>(second),
                                               static_cast<unsigned char>(third), 0x80};
                const std::string text(reinterpret_cast<const char*>(bytes),
                                       static_cast<std::size_t>(size));
                const char32_t expected =
                    isWellFormed(bytes, size) ? spelled(bytes, size) : static_cast<char32_t>(lead);
                ASSERT_EQ(firstCodePoint(text), expected)
                    << std::hex << lead << ' ' << second << ' ' << third;
                ++checked;
            }
        }
    }
    // Guards against loop bounds that skip the work; as written the loops make 1056720 checks.
    EXPECT_GT(checked, 250000);
}

TEST(String, NeverHidesANulOrASlashAndRoundTripsWhatItRead) {
    // These are overlong forms, encoded surrogates, values past the Unicode range and cut or stray
    // bytes. One literal is split because "\xFFb" would be read as a single hex escape.
    const std::string hostile[] = {"\xC0\x80",
                                   "\xE0\x80\xAF",
                                   "\xC0\xAF",
                                   "\xF0\x80\x80\xAF",
                                   "\xED\xA0\x80\xED\xB0\x80",
                                   "\xF4\x90\x80\x80",
                                   "\xF8\x88\x80\x80\x80",
                                   "\xE2\x82",
                                   "a\xFF"
                                   "b",
                                   "\xBF/"};
    for (const std::string& bytes : hostile) {
        const String text(bytes.c_str());
        const std::wstring_view characters = text.view();
        EXPECT_EQ(characters.find(L'\0'), std::wstring_view::npos) << bytes;
        // A slash may appear only if the bytes held a real one, as the last entry does.
        EXPECT_EQ(characters.find(L'/') == std::wstring_view::npos,
                  bytes.find('/') == std::string::npos)
            << bytes;
        for (const wchar_t character : characters) {
            const auto code = static_cast<char32_t>(character);
            EXPECT_TRUE(code < 0xD800 || code > 0xDFFF) << bytes;
        }
        // What was read is written as well-formed UTF-8 and reads back the same.
        EXPECT_EQ(String(text.toUtf8().c_str()), text) << bytes;
    }
}

TEST(String, WritesWhatUtf8CannotCarryAsTheReplacementCharacter) {
    const std::wstring lone[] = {std::wstring(1, static_cast<wchar_t>(0xD800)),
                                 std::wstring(1, static_cast<wchar_t>(0xDFFF)) + L"x"};
    EXPECT_EQ(String(lone[0]).toUtf8(), "\xEF\xBF\xBD");
    EXPECT_EQ(String(lone[1]).toUtf8(), "\xEF\xBF\xBDx");
    // A pair of surrogates is one character only where wide characters are UTF-16.
    const std::wstring pair = {static_cast<wchar_t>(0xD83D), static_cast<wchar_t>(0xDEA7)};
    EXPECT_EQ(String(pair).toUtf8(),
              sizeof(wchar_t) == 2 ? "\xF0\x9F\x9A\xA7" : "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(String, FormatsAlikeOnEveryTarget) {
    // %s takes narrow text and %ls wide text even in a wide format, where C libraries differ.
    EXPECT_EQ(String::format(L"%s|%ls|%c|%%", "narrow", L"wide", 'c'), L"narrow|wide|c|%");
    // -50.125 is an exact tie and goes away from zero, where rounding half to even would give
    // -50.12.
    EXPECT_EQ(String::format(L"%d+%.2f", -1, -50.125), L"-1+-50.13");
    EXPECT_EQ(String::format(L"[%05d|%-4u|%+.3d|%02X]", -42, 7U, 5, 11), L"[-0042|7   |+005|0B]");
    EXPECT_EQ(String::format(L"%lld %zu %ld", LLONG_MIN, sizeof(char), 3L),
              L"-9223372036854775808 1 3");
    EXPECT_EQ(String::format(L"%16.9f|%*.*f|%g|%.1e", 1.5, 6, 1, 2.0, 0.25, 1500.0),
              L"     1.500000000|   2.0|0.25|1.5e+03");
    // 1e300 has 301 digits before the point, and the point and six decimals make 308.
    EXPECT_EQ(String::format(L"%f", 1e300).length(), 308);
    // %n, a specification with no argument left and a lone percent sign are all written out as
    // they stand.
    EXPECT_EQ(String::format(L"%d %n %d %", 1), L"1 %n %d %");
}

TEST(String, CopiesMayCrossThreads) {
    const String shared = L"control point";
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        // Capturing by value gives each thread its own copy, and making and dropping 100 more per
        // round lets the threads contend for the shared characters.
        threads.emplace_back([shared] {
            for (int round = 0; round < 200; ++round) {
                const std::vector<String> copies(100, shared);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(shared, L"control point");
}

} // namespace
} // namespace zem_utils
