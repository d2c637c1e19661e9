#include <zemutils/string.h>

#include <tests/support/string_printer.h>

#include <gtest/gtest.h>

#include <climits>
#include <thread>
#include <vector>

namespace zem_utils {
namespace {

static_assert(sizeof(String) == sizeof(const wchar_t*));

TEST(String, CopiesShareCharactersUntilOneChanges) {
    String text = L"kerb";
    const String copy = text;
    EXPECT_EQ(copy.c_str(), text.c_str());

    text += text;
    text.prepend(L" \t");
    text.insert(6, L'-');
    text += L' ';
    text.trim();
    EXPECT_EQ(text, L"kerb-kerb");
    EXPECT_EQ(copy, L"kerb");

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
    EXPECT_EQ(text.mid(4, INT_MAX), L"ef");
    EXPECT_EQ(text.mid(-3, 2), L"ab");
    EXPECT_EQ(text.mid(7), L"");
    EXPECT_EQ(text[6], L'\0');
    EXPECT_EQ(text[-1], L'\0');
    EXPECT_EQ(String(L"abc", 99), L"abc");
    EXPECT_EQ(String(-2, L'x'), L"");
    EXPECT_TRUE(String(static_cast<const wchar_t*>(nullptr)).isEmpty());

    String changed = text;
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
    EXPECT_EQ(text.findFirstOf(L"54"), 4);

    EXPECT_LT(String(L" 9").compare(L"10"), 0);
    EXPECT_LT(String(L"Z").compare(L"a"), 0);
    EXPECT_GT(String(L"ab").compare(String(L"a")), 0);
}

TEST(String, ConvertsUtf8BothWays) {
    const char* narrow = "12\u00b0 \u2033 \U0001F6A7";
    EXPECT_EQ(String(narrow), L"12\u00b0 \u2033 \U0001F6A7");
    EXPECT_EQ(String(narrow).toUtf8(), narrow);
    EXPECT_EQ(String("caf\xe9"), L"caf\u00e9");
}

TEST(String, FormatsAlikeOnEveryTarget) {
    EXPECT_EQ(String::format(L"%s|%ls|%c|%%", "narrow", L"wide", 'c'), L"narrow|wide|c|%");
    EXPECT_EQ(String::format(L"%d+%.2f", -1, -50.125), L"-1+-50.13");
    EXPECT_EQ(String::format(L"[%05d|%-4u|%+.3d|%02X]", -42, 7U, 5, 11), L"[-0042|7   |+005|0B]");
    EXPECT_EQ(String::format(L"%lld %zu %ld", LLONG_MIN, sizeof(char), 3L),
              L"-9223372036854775808 1 3");
    EXPECT_EQ(String::format(L"%16.9f|%*.*f|%g|%.1e", 1.5, 6, 1, 2.0, 0.25, 1500.0),
              L"     1.500000000|   2.0|0.25|1.5e+03");
    EXPECT_EQ(String::format(L"%f", 1e300).length(), 308);
    EXPECT_EQ(String::format(L"%d %n %d %", 1), L"1 %n %d %");
}

TEST(String, CopiesMayCrossThreads) {
    const String shared = L"control point";
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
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
