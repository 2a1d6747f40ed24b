/*
 * Tests readToken on a TextStream: tokens end at spaces, a line end is left unread, a lone LF
 * counts as a line end, Ctrl-Z ends the text and a long token is cut but consumed whole. Also
 * tests plainWholeNumberLow16, which accepts only plain signed digits and keeps their low 16 bits.
 */
#include "files/read_token.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/whole_number.h"

namespace tirenka {
namespace {

struct TokenCase {
    const char* what;
    std::string bytes;
    int calls;
    std::vector<std::string> tokens;
    // Read through atLineEnd once all the calls are done.
    bool lineEndNext;  // after the calls, the next character ends a line
};

// Lets a failing case print as its name.
void PrintTo(const TokenCase& c, std::ostream* os) { *os << c.what; }

class ReadTokenTest : public ::testing::TestWithParam<TokenCase> {};

TEST_P(ReadTokenTest, GivesTheTokensAndStopsWhereTheLineEnds) {
    const TokenCase& c = GetParam();
    TextStream stream(c.bytes);
    std::vector<std::string> tokens;
    // Each case makes a fixed number of calls, and once nothing is left a call gives "".
    for (int i = 0; i < c.calls; ++i) tokens.push_back(readToken(stream));
    EXPECT_EQ(tokens, c.tokens);
    EXPECT_EQ(stream.atLineEnd(), c.lineEndNext);
}

// Among the cases, a call that meets spaces and then a line end gives "" and stays before the line
// end; a single line end after a token is crossed by the next call, but a blank line stops it. A
// tab is part of the token, and high bytes are kept as they are.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadTokenTest,
    ::testing::Values(
        TokenCase{"spaces", "  R1   517 ", 2, {"R1", "517"}, false},
        TokenCase{"crLeftUnread", "517\r\nC1", 1, {"517"}, true},
        TokenCase{"lfAloneLeftUnread", "517\nC1", 1, {"517"}, true},
        TokenCase{"spacesBeforeLineEnd", "1000   \r\nC1", 2, {"1000", ""}, true},
        TokenCase{"nextLine", "R1\r\n  261 x", 2, {"R1", "261"}, false},
        TokenCase{"nextLineAfterLf", "R1\n261", 2, {"R1", "261"}, false},
        TokenCase{"blankLineStops", "R1\r\n\r\n261", 2, {"R1", ""}, true},
        TokenCase{"blankLfLineStops", "R1\n\n261", 2, {"R1", ""}, true},
        TokenCase{"tabIsOrdinary", "a\tb c", 1, {"a\tb"}, false},
        TokenCase{"ctrlZEnds", "ab\x1A" "cd", 2, {"ab", ""}, false},
        TokenCase{"nothingLeft", "   ", 2, {"", ""}, false},
        TokenCase{"highBytes", "\x87\xA0\xFF z", 2, {"\x87\xA0\xFF", "z"}, false}),
    [](const auto& info) { return std::string(info.param.what); });

// 300 characters give a token cut to TokenMax, and the rest of it is read past, so the next call
// gives "next".
TEST(ReadToken, CutsLongTokensAndConsumesThemWhole) {
    const std::string bytes = std::string(300, 'x') + " next";
    TextStream stream(bytes);
    // Cut to TokenMax characters.
    EXPECT_EQ(readToken(stream), std::string(TokenMax, 'x'));
    EXPECT_EQ(readToken(stream), "next");
}

TEST(PlainWholeNumber, KeepsTheLow16BitsOfPlainNumbersOnly) {
    struct Case {
        const char* text;
        std::optional<uint16_t> value;
    };
    // The values wrap modulo 65536: "-1" gives 65535 and "65536" gives 0, and an overflowing
    // number keeps its low 16 bits with no error. A point, an exponent, a leading space, a
    // trailing letter, an empty text or a sign alone gives no value.
    const Case cases[] = {
        {"517", 517},   {"+5", 5},        {"-1", 65535},      {"65536", 0},  {"0000261", 261},
        {"1.0", std::nullopt}, {"1e2", std::nullopt}, {"", std::nullopt}, {"-", std::nullopt},
        {" 5", std::nullopt},  {"5x", std::nullopt},  {"123456789012345678901", 0x6C35},
    };
    for (const Case& c : cases) EXPECT_EQ(plainWholeNumberLow16(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace tirenka
