/*
 * Turns a typed value list into TypedValues. items splits the text at the separator, and
 * readValueList reads each item either as one typed value or, when it holds "..", through
 * rangeValues. rangeValues reads both ends and the count, then fills in the logarithmic steps with
 * roundedValue. Reading stops at the first item that fails, which comes back as refused with no
 * values.
 */
#include "core/value_list.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "core/text_to_real.h"

namespace tirenka {

namespace {

constexpr std::string_view RangeMark = "..";
constexpr char CountMark = '/';
constexpr int RangeDigits = 3;

// The whole text must be a decimal integer from 2 to RangeCountMax; "5x", "1" or an empty text
// give nothing.
std::optional<int> rangeCount(std::string_view text) {
    int count = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, count);
    if (error != std::errc() || rest != end || count < 2 || count > RangeCountMax) return std::nullopt;
    return count;
}

std::optional<TypedValue> roundedValue(double value, std::size_t maxLength) {
    char text[40];
    // The exponent form with RangeDigits - 1 digits after the point keeps three significant
    // digits: 1778.28 prints as "1.78e+03" and reads back as 1780.
    std::snprintf(text, sizeof text, "%.*e", RangeDigits - 1, value);
    const double rounded = textToReal(text).value;
    // A step whose plain text does not fit maxLength fails the whole range.
    std::optional<std::string> stored = plainDecimalText(rounded, maxLength);
    if (!stored) return std::nullopt;
    return TypedValue{rounded, std::move(*stored), true};
}

// "A..B/N" into its values; nothing when the item is no such range.
std::optional<std::vector<TypedValue>> rangeValues(std::string_view item, std::size_t maxLength) {
    const std::size_t dots = item.find(RangeMark);
    const std::size_t slash = item.rfind(CountMark);
    // The last slash is taken, and it must follow the first "..", so the count is the text after
    // it.
    if (dots == std::string_view::npos || slash == std::string_view::npos || slash < dots) return std::nullopt;
    const TypedValue first = readTypedValue(item.substr(0, dots), maxLength);
    const TypedValue last = readTypedValue(item.substr(dots + RangeMark.size(), slash - dots - RangeMark.size()),
                                           maxLength);
    const std::optional<int> count = rangeCount(item.substr(slash + 1));
    // Both ends must be above 0 for the ratio and its powers, and the negated test also refuses
    // NaN. A falling range such as 10k..1k/3 passes and gives a ratio below 1.
    if (!first.ok || !last.ok || !count || !(first.value > 0) || !(last.value > 0)) return std::nullopt;
    std::vector<TypedValue> values{first};
    const double ratio = last.value / first.value;
    // Only the count - 2 inner values are computed, so N = 2 gives just A and B. For 1k..10k/5 the
    // ratio is 10, and k = 1 gives 1000 × 10^0.25 ≈ 1778, stored as 1780.
    for (int k = 1; k + 1 < *count; ++k) {
        const std::optional<TypedValue> between =
            roundedValue(first.value * std::pow(ratio, static_cast<double>(k) / (*count - 1)), maxLength);
        if (!between) return std::nullopt;
        values.push_back(*between);
    }
    values.push_back(last);
    return values;
}

// The items between separators, empty ones left out.
std::vector<std::string_view> items(std::string_view text, char separator) {
    std::vector<std::string_view> found;
    while (!text.empty()) {
        const std::size_t end = text.find(separator);
        const std::string_view item = text.substr(0, end);
        // "a,,b" and a trailing separator yield only "a" and "b".
        if (!item.empty()) found.push_back(item);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return found;
}

}  // namespace

ValueList readValueList(std::string_view text, char separator, std::size_t maxLength) {
    ValueList list;
    for (std::string_view item : items(text, separator)) {
        // An item with ".." is only ever read as a range, so a malformed range is refused rather
        // than read as a plain value.
        if (item.find(RangeMark) != std::string_view::npos) {
            const std::optional<std::vector<TypedValue>> range = rangeValues(item, maxLength);
            // The values read so far are dropped; only the failing item is kept.
            if (!range) return {{}, std::string(item)};
            list.values.insert(list.values.end(), range->begin(), range->end());
            continue;
        }
        const TypedValue value = readTypedValue(item, maxLength);
        if (!value.ok) return {{}, std::string(item)};
        list.values.push_back(value);
    }
    return list;
}

}  // namespace tirenka
