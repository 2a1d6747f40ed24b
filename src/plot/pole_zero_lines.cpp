/*
 * Turns analysed roots into the pole-zero view's texts. Numbers are formatted and stripped of
 * their leading blank. Each root with a nonnegative imaginary part becomes one factor string, and
 * neighbouring equal factors collapse into a power. poleZeroListLines stacks the gain K, the form
 * of H(s), the numerator and denominator products wrapped to the width, and a titled section for
 * each nonempty root list. rootReadoutLines describes a single mark with more digits.
 */
#include "plot/pole_zero_lines.h"

#include <cmath>
#include <optional>

#include "analysis/point_analysis.h"
#include "core/number_format.h"
#include "core/text_entries.h"
#include "core/text_tables.h"

namespace tirenka {

namespace {

std::string message(int entry, Language language) { return std::string(text(TextTableId::Message, entry, language)); }

// A number in the plot's labels' form (or the dialog's, with `more` digits) without the
// blank a positive one starts with.
std::string compact(double x, bool more = false) {
    const std::string s = more ? formatScientific13(x) : formatScientific10(x);
    // This drops the blank the formatters put before a positive value, so " 1.000E+04" becomes
    // "1.000E+04".
    return s.substr(s.find_first_not_of(' '));
}

// "+1.000E+04" or "-1.000E+04".
std::string signedTerm(double x) { return (x >= 0 ? "+" : "") + compact(x); }

// s, (s - a) or (s^2 + b s + c) for a real root or the upper root of a pair.
std::string factor(Complex r) {
    if (r.re == 0 && r.im == 0) return "s";
    // A real root a gives (s - a), so its real part is negated: a root at -100 reads
    // "(s+1.000E+02)".
    if (r.im == 0) return "(s" + signedTerm(-r.re) + ")";
    // The pair re ± j im multiplies out to s^2 - 2 re s + (re^2 + im^2); for -1 ± j2 that gives b
    // = 2 and c = 5. The middle term is left out when re is 0.
    const std::string middle = r.re == 0 ? "" : signedTerm(-2 * r.re) + "s";
    return "(s^2" + middle + signedTerm(r.re * r.re + r.im * r.im) + ")";
}

// The factors of the roots, the lower root of each pair left to its partner, each
// repeated factor once with its power.
std::vector<std::string> factors(const std::vector<Complex>& roots) {
    std::vector<std::string> out;
    std::string last;
    int power = 0;
    const auto flush = [&] {
        if (power > 0) out.push_back(last + (power > 1 ? "^" + std::to_string(power) : ""));
    };
    for (Complex r : roots) {
        // A lower root of a pair is skipped because the upper one's quadratic already covers both.
        if (r.im < 0) continue;
        const std::string f = factor(r);
        // Only a factor equal to the one just before raises the power, so repeats are counted only
        // when adjacent in the list.
        if (f == last) {
            ++power;
            continue;
        }
        flush();
        last = f;
        power = 1;
    }
    flush();
    return out;
}

// "N(s) = " and the factors, on as many lines as the width asks, continued under the first.
void addProduct(std::vector<std::string>& lines, const std::string& name, const std::vector<Complex>& roots,
                std::size_t width) {
    const std::string head = name + "(s) = ";
    std::string line = head;
    const std::vector<std::string> parts = factors(roots);
    // With no roots, the product is the constant 1.
    if (parts.empty()) line += "1";
    for (const std::string& part : parts) {
        // The line breaks before a part that would pass the width, unless the line still holds
        // only the head, so an overlong part stays on the first line.
        if (line.size() > head.size() && line.size() + part.size() > width) {
            lines.push_back(line);
            // Continuation lines are indented by the head's length, so the factors line up under
            // the first one.
            line = std::string(head.size(), ' ');
        }
        line += part;
    }
    lines.push_back(line);
}

std::string frequencyName(FrequencyUnit unit) { return unit == FrequencyUnit::hertz ? "f = " : "w = "; }

std::string rootLine(char mark, Complex r, FrequencyUnit unit) {
    const std::string head = std::string(1, mark) + " ";
    // A real root shows its real part in rad/s; a complex one shows its natural frequency in the
    // chosen unit and its Q.
    if (r.im == 0) return head + "s = " + compact(r.re);
    return head + frequencyName(unit) + compact(frequencyInUnit(naturalFrequency(r), unit)) + "  Q = " +
           compact(*qualityFactor(r));
}

void addSection(std::vector<std::string>& lines, int title, char mark, const std::vector<Complex>& roots,
                FrequencyUnit unit, Language language) {
    if (roots.empty()) return;
    lines.push_back(message(title, language));
    for (Complex r : roots)
        if (r.im >= 0) lines.push_back(rootLine(mark, r, unit));
}

}  // namespace

std::string poleZeroTitle(const QuantityChoice& choice, Language language) {
    return message(messageEntry::PolesAndZeros, language) + " : " + quantityLabel(choice);
}

std::vector<std::string> poleZeroListLines(const PoleZeros& roots, FrequencyUnit unit, Language language,
                                           std::size_t width) {
    std::vector<std::string> lines;
    // A missing gain prints the out-of-range message in place of a number.
    lines.push_back("K = " + (roots.gain ? compact(*roots.gain, true) : message(messageEntry::OutOfRange, language)));
    lines.push_back("H(s) = K N(s) / D(s)");
    addProduct(lines, "N", roots.zeros, width);
    addProduct(lines, "D", roots.poles, width);
    if (roots.poles.empty()) lines.push_back(message(messageEntry::NoFinitePoles, language));
    addSection(lines, messageEntry::Poles, 'x', roots.poles, unit, language);
    addSection(lines, messageEntry::Zeros, 'o', roots.zeros, unit, language);
    addSection(lines, messageEntry::Cancelled, '=', roots.cancelled, unit, language);
    return lines;
}

std::vector<std::string> rootReadoutLines(const RootMark& mark, FrequencyUnit unit, Language language) {
    const Complex r = mark.root;
    std::string first = std::string(mark.pole ? "x" : "o") + " s = " + compact(r.re, true);
    // The sign of the imaginary part goes into the operator, so the number after j is its
    // magnitude.
    if (r.im != 0) first += (r.im < 0 ? " -j " : " +j ") + compact(std::abs(r.im), true);
    if (mark.count > 1) first += " (" + std::to_string(mark.count) + ")";
    std::vector<std::string> lines{first};
    lines.push_back("  " + frequencyName(unit) + compact(frequencyInUnit(naturalFrequency(r), unit), true) +
                    labelText(labelEntry::frequencyUnitLabel(unit == FrequencyUnit::hertz), language));
    // The Q line appears only when qualityFactor yields a value.
    if (const std::optional<double> q = qualityFactor(r)) lines.push_back("  Q = " + compact(*q, true));
    return lines;
}

}  // namespace tirenka
