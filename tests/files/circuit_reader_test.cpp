// Element lines read from small byte strings: what each element becomes and which
// lines raise the invalid-data question.
#include "files/circuit_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "circuit/element_library.h"
#include "files/load_helpers.h"

namespace tirenka {
namespace {

using test::describeAll;
using test::Loaded;

// line:token, and "?" for a line dropped for its unknown type.
std::vector<std::string> describeReports(const std::vector<InvalidDataReport>& reports) {
    // Lines count from 1 over every line, blank and settings lines included. For example, R2 on
    // the fourth line of "R1…\r\n\r\n!NO 3\nR2…" reports as "4:R2".
    std::vector<std::string> all;
    for (const auto& r : reports) all.push_back(std::to_string(r.line) + ":" + r.token + (r.unknownType ? "?" : ""));
    return all;
}

// elements are describeAll strings. reports are describeReports strings, and an empty list means
// no invalid-data question was raised.
struct ElementCase {
    const char* what;
    std::string bytes;
    std::vector<std::string> elements;
    std::vector<std::string> reports;
};

void PrintTo(const ElementCase& c, std::ostream* os) { *os << c.what; }

class ElementLines : public ::testing::TestWithParam<ElementCase> {};

// Even with invalid parameters or dropped lines, the load itself still ends as Loaded.
TEST_P(ElementLines, ReadIntoTheirElements) {
    const ElementCase& c = GetParam();
    Loaded l;
    l.read(c.bytes);
    EXPECT_EQ(l.result.outcome, LoadOutcome::Loaded);
    EXPECT_EQ(describeAll(l.circuit), c.elements);
    EXPECT_EQ(describeReports(l.host.reports), c.reports);
}

// In the expected strings, a two-terminal line such as R1 517 261 lists 517 261 twice. A1 516 517
// 772 gains 773. R3's terminals -3 and 70000 both become 0, and R5's +5 and 00261 read as 5 and
// 261. Names keep five characters (R123456789 gives R1234) and parameters keep nine. A reported
// token keeps ten characters (R3456789012 gives R34567890).
INSTANTIATE_TEST_SUITE_P(
    Cases, ElementLines,
    ::testing::Values(
        ElementCase{"blankLinesTrailingSpacesNoFinalLineEnd",
                    "\r\n\r\n  R1  517  261  1000    \r\n   \r\n\r\nC1 518 262 1E-6   ",
                    {"1 R1 517 261 517 261 | 1000", "3 C1 518 262 518 262 | 1E-6"},
                    {}},
        ElementCase{"lfAloneEndsLines", "R1  517  261  1000  \nC1  518  262  1E-6  \n\nV1 516 260 1 AC\n",
                    {"1 R1 517 261 517 261 | 1000", "3 C1 518 262 518 262 | 1E-6",
                     "11 V1 516 260 516 260 | 1 AC"},
                    {}},
        ElementCase{"mixedLineEnds", "R1 517 261 1000\r\nC1 518 262 1E-6\nR2 1 2 3\r",
                    {"1 R1 517 261 517 261 | 1000", "3 C1 518 262 518 262 | 1E-6", "1 R2 1 2 1 2 | 3"},
                    {}},
        ElementCase{"missingTerminalsFromNextLine", "R1 517\r\n261 1000\r\nC1 518 262 1E-6",
                    {"1 R1 517 261 517 261 | 1000", "3 C1 518 262 518 262 | 1E-6"},
                    {}},
        ElementCase{"badTerminalsGiveZeroNeverAStaleValue",
                    "R1 999 998 5\r\nR2 abc 1.5 5\r\nR3 -3 70000 5\r\nR4 1e2 1.0 5\r\nR5 +5 00261 5\r\nR6 0 65535 5",
                    {"1 R1 999 998 999 998 | 5", "1 R2 0 0 0 0 | 5", "1 R3 0 0 0 0 | 5", "1 R4 0 0 0 0 | 5",
                     "1 R5 5 261 5 261 | 5", "1 R6 0 65535 0 65535 | 5"},
                    {}},
        ElementCase{"threeTerminalsCompleted", "A1 516 517 772 1e6 75",
                    {"6 A1 516 517 772 773 | 1e6 75"}, {}},
        ElementCase{"controlledSourcesReloadAsLowestType", "E1 1 2 257 258 2\r\nG7 1 2 257 258 0.5",
                    {"13 E1 1 2 257 258 | 2", "14 G7 1 2 257 258 | 0.5"}, {}},
        ElementCase{"caseOfCodeLetterMatters", "q1 1 2 257 100 1 0 0\r\nm1 1 2 257 1 0",
                    {"8 q1 1 2 257 258 | 100 1 0 0", "10 m1 1 2 257 258 | 1 0"}, {}},
        ElementCase{"nameCutToFive", "R123456789 1 2 5", {"1 R1234 1 2 1 2 | 5"}, {}},
        ElementCase{"connectionPieces", "\\ 1 2 257\r\n= 1 2\r\n+ 1 2 257 258\r\n9 3 4",
                    {"19 \\ 1 2 257 258 |", "17 = 1 2 1 2 |", "20 + 1 2 257 258 |", "29 9 3 4 3 4 |"}, {}},
        ElementCase{"parameterCutToNine", "R1 1 2 1000000000000", {"1 R1 1 2 1 2 | 100000000"}, {}},
        ElementCase{"invalidParameters", "R1 1 2 1.5e9\r\nR2 1 2 1k\r\nV1 1 2 1 DC\r\nV2 1 2 1 Ac\r\nV3 1 2 1 ac",
                    {"1 R1 1 2 1 2 | ---", "1 R2 1 2 1 2 | ---", "11 V1 1 2 1 2 | 1 ---",
                     "11 V2 1 2 1 2 | 1 ---", "11 V3 1 2 1 2 | 1 ac"},
                    {"1:R1", "2:R2", "3:V1", "4:V2"}},
        ElementCase{"rejectedTextReadBack", "R1 1 2 ---", {"1 R1 1 2 1 2 | ---"}, {"1:R1"}},
        ElementCase{"missingParametersHaveNoValue", "V1 1 2\r\nV2 1 2 5\r\nQ1 1 2 257 100\r\nR9 1 2 ",
                    {"11 V1 1 2 1 2 | --- ---", "11 V2 1 2 1 2 | 5 ---", "7 Q1 1 2 257 258 | 100 --- --- ---",
                     "1 R9 1 2 1 2 | ---"},
                    {}},
        ElementCase{"spacesWhereAParameterShouldBe", "R1 1 2  \r\nR2 1 2 5", {"1 R1 1 2 1 2 | ---", "1 R2 1 2 1 2 | 5"},
                    {"1:R1"}},
        ElementCase{"unknownFirstLetterDropped", "X1 1 2 5\r\nR1 1 2 5\r\n\x87R 1 2\r\nr1 1 2 5",
                    {"1 R1 1 2 1 2 | 5"}, {"1:X1?", "3:\x87R?", "4:r1?"}},
        ElementCase{"reportNamesItsLine", "R1 1 2 5\r\n\r\n!NO 3\nR2 1 2 bad\n\nR3456789012 1 2 x",
                    {"1 R1 1 2 1 2 | 5", "1 R2 1 2 1 2 | ---", "1 R3456 1 2 1 2 | ---"},
                    {"4:R2", "6:R34567890"}},
        ElementCase{"settingsLineRaisesNothing", "R1 1 2 xyz\r\n!NO 3\r\n!F1 abc\r\n!HZ",
                    {"1 R1 1 2 1 2 | ---"}, {"1:R1"}},
        ElementCase{"unknownKeywordLeavesItsValueAsALine", "!FOO R1 1 2 5", {"1 R1 1 2 1 2 | 5"}, {}},
        ElementCase{"keywordReadsNoMoreOfItsLine", "!HZ R1 1 2 5\r\n!NO\r\n!RES 10",
                    {"1 R1 1 2 1 2 | 5", "21 10 0 0 0 0 |"}, {}},
        ElementCase{"ctrlZEndsTheFile", "R1 1 2 5\r\n\x1A" "C1 3 4 5", {"1 R1 1 2 1 2 | 5"}, {}},
        ElementCase{"tabsAreBlanksBeforeALineButNotInside", "\t R1\t7 1 2 5", {"1 R1\t7 1 2 1 2 | 5"}, {}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace tirenka
