/*
 * Tests the preferred-number series and the tuning steps built on them. seriesDigits gives each
 * series' sorted integer mantissas for one decade. nextInSeries moves a positive finite value to
 * the neighbouring series value above or below, crossing into the next decade when needed.
 * steppedValue applies a TuneStep, which is either a series or a ratio, and nextTuneStep walks the
 * steps in a cycle starting at FirstTuneStep.
 */
#include "core/e_series.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/typed_value.h"

namespace tirenka {
namespace {

// Converts engineering text such as "4.7k" through readTypedNumber, the same reader a typed entry
// goes through, so expected values are the doubles that entry would give.
double typed(const char* text) { return readTypedNumber(text).value; }

// Each series is paired with one of twice its count. Only E6 in E12, E12 in E24 and E48 in E96 are
// checked for containment; E24 is not paired with E48.
TEST(ESeries, EachSeriesHoldsItsCountOfValuesPerDecadeAndTheCoarserOnesAreInTheFiner) {
    const struct {
        ESeries series;
        std::size_t count;
        ESeries finer;
    } cases[] = {{ESeries::E6, 6, ESeries::E12}, {ESeries::E12, 12, ESeries::E24}, {ESeries::E48, 48, ESeries::E96}};
    for (const auto& c : cases) {
        // Mantissas have two digits up to E24 and three in E96, as the expected 10 to 82 and 976
        // show.
        const std::span<const int> values = seriesDigits(c.series);
        EXPECT_EQ(values.size(), c.count);
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
        for (int v : values) {
            const std::span<const int> finer = seriesDigits(c.finer);
            EXPECT_NE(std::find(finer.begin(), finer.end(), v), finer.end()) << v;
        }
    }
    EXPECT_EQ(seriesDigits(ESeries::E24).size(), 24u);
    EXPECT_EQ(seriesDigits(ESeries::E96).size(), 96u);
    // The values that mark each series apart from the others.
    const std::vector<int> e12(seriesDigits(ESeries::E12).begin(), seriesDigits(ESeries::E12).end());
    EXPECT_EQ(e12, (std::vector<int>{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82}));
    EXPECT_EQ(seriesDigits(ESeries::E24)[19], 62);
    // 976, the last E96 mantissa, is also the value the stepping test expects just below 1k.
    EXPECT_EQ(seriesDigits(ESeries::E96)[95], 976);
}

// Steps cross decades both ways: 8.2k up gives 10k, and E6's 1 down gives 680m. A value between
// two series values, such as 5k, goes to the nearer one on the chosen side: 5.6k up, 4.7k down.
TEST(ESeries, TheNextValueAboveOrBelowIsTheTypedValueOfItsDecimal) {
    const struct {
        ESeries series;
        const char* from;
        int direction;
        const char* to;
    } cases[] = {
        {ESeries::E12, "4.7k", +1, "5.6k"},  {ESeries::E12, "4.7k", -1, "3.9k"},
        {ESeries::E12, "8.2k", +1, "10k"},   {ESeries::E12, "10k", -1, "8.2k"},
        {ESeries::E12, "5k", +1, "5.6k"},    {ESeries::E12, "5k", -1, "4.7k"},  // between two values
        {ESeries::E6, "1", +1, "1.5"},       {ESeries::E6, "1", -1, "680m"},
        {ESeries::E24, "1", +1, "1.1"},      {ESeries::E24, "100n", +1, "110n"},
        {ESeries::E48, "1k", +1, "1.05k"},   {ESeries::E96, "976", +1, "1k"},
        {ESeries::E96, "1k", -1, "976"},     {ESeries::E12, "2.2p", +1, "2.7p"},
        {ESeries::E12, "47u", -1, "39u"},    {ESeries::E96, "4.99M", +1, "5.11M"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        // Direction is +1 for the next value up and -1 for the next value down.
        const std::optional<double> next = nextInSeries(c.series, typed(c.from), c.direction);
        ASSERT_TRUE(next);
        EXPECT_EQ(*next, typed(c.to));  // exactly: the element then holds the decimal typed
    }
}

// A value off by one part in 10^12 counts as 4700 itself, so it steps to 5600 or 3900 rather than
// back to 4700. Off by one part in a million, it is a value of its own just above 4700, so
// stepping down lands on 4700.
TEST(ESeries, AValueWithinABillionthOfASeriesValueStepsFromThatValue) {
    EXPECT_EQ(nextInSeries(ESeries::E12, 4700 * (1 + 1e-12), +1), 5600);
    EXPECT_EQ(nextInSeries(ESeries::E12, 4700 * (1 - 1e-12), -1), 3900);
    EXPECT_EQ(nextInSeries(ESeries::E12, 4700 * (1 + 1e-6), -1), 4700);
}

// Zero, negative values, NaN and infinity have no place in a decade, so nextInSeries returns
// nothing for them. steppedValue also returns nothing for zero and NaN, whether the step is a
// series or a ratio.
TEST(ESeries, NoStepFromZeroANegativeValueOrOneThatIsNotFinite) {
    for (double v : {0.0, -4700.0, std::nan(""), HUGE_VAL}) EXPECT_FALSE(nextInSeries(ESeries::E12, v, +1)) << v;
    EXPECT_FALSE(steppedValue(TuneStep::E12, 0, +1));
    EXPECT_FALSE(steppedValue(TuneStep::Decade, std::nan(""), -1));
}

// Eight calls show seven distinct steps before E12 comes round again. The ratio steps are named by
// their factor.
TEST(TuneSteps, TheKeyGoesThroughTheSeriesFromE12ThenTheRatiosAndRoundAgain) {
    std::vector<std::string_view> names;
    TuneStep step = FirstTuneStep;
    for (int i = 0; i < 8; ++i, step = nextTuneStep(step)) names.push_back(tuneStepName(step));
    EXPECT_EQ(names, (std::vector<std::string_view>{"E12", "E24", "E48", "E96", "x1.01", "x10", "E6", "E12"}));
}

TEST(TuneSteps, ARatioStepKeepsFourSignificantDigitsAndANegativeValueStepsItsSize) {
    const struct {
        TuneStep step;
        double from;
        int direction;
        double to;
    } cases[] = {
        {TuneStep::Percent, 4700, +1, 4747},  {TuneStep::Percent, 4700, -1, 4653},
        {TuneStep::Decade, 4.7e-9, +1, 4.7e-8}, {TuneStep::Decade, 1, -1, 0.1},
        {TuneStep::Percent, 1.234567, +1, 1.247}, {TuneStep::E12, -4700, +1, -5600},
        {TuneStep::Decade, -2, -1, -0.2},
    };
    for (const auto& c : cases) {
        const std::optional<double> next = steppedValue(c.step, c.from, c.direction);
        ASSERT_TRUE(next) << c.from;
        EXPECT_EQ(*next, c.to) << c.from;
    }
}

// The four-digit rounding must never pull a 1% rise back to the starting value. After 300 steps
// the result stays within 0.5 of 1.01^300, which is about 19.8, so the rounding drifts little.
TEST(TuneSteps, RepeatedPercentStepsNeverStall) {
    double value = 1;
    for (int i = 0; i < 300; ++i) {
        const double next = *steppedValue(TuneStep::Percent, value, +1);
        ASSERT_GT(next, value) << i;
        value = next;
    }
    EXPECT_NEAR(value, std::pow(1.01, 300), 0.5);
}

}  // namespace
}  // namespace tirenka
