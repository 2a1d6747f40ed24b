#include "files/circuit_reader.h"

#include <cmath>
#include <optional>

#include "core/text_to_real.h"
#include "circuit/element_library.h"
#include "files/read_token.h"
#include "files/rejected_parameter.h"
#include "files/settings_keywords.h"
#include "files/whole_number.h"

namespace tirenka {

namespace {

constexpr std::size_t JudgedLength = 9;  // keywords and names are judged on this much

// A whole number from 0 to 65535 gives a position; a number written with a point or
// an exponent, or no number at all, gives 0; any other number leaves the terminal unset.
std::optional<GridPos> terminalFromToken(std::string_view token) {
    const double r = textToReal(token).value;
    if (!(r >= 0 && r <= 65535 && r == std::floor(r))) return std::nullopt;
    return plainWholeNumberLow16(token).value_or(0);
}

bool parameterTextValid(ElementKind kind, int field, std::string_view text) {
    return isSignalTypeField(kind, field) ? checkSignalTypeText(text) : checkParamText(text);
}

// Only 1 and 2 name a language; anything else reads as English.
Language languageFromToken(std::string_view token) {
    const int lowByte = plainWholeNumberLow16(token).value_or(0) & 0xFF;
    return lowByte == static_cast<int>(Language::Portuguese) ? Language::Portuguese : Language::English;
}

}  // namespace

LoadResult CircuitReader::read() {
    startLoad();
    bool elementDropped = false;
    bool circuitLineSeen = false;
    LoadStop stop = LoadStop::none;
    while (stop == LoadStop::none) {
        in_.skipBlanks();
        if (in_.atEnd()) break;
        const int line = in_.lineNumber();
        const std::string token = readToken(in_);
        const std::string_view first = std::string_view(token).substr(0, JudgedLength);
        if (!first.empty() && first.front() == '!') {
            // The quantity's tokens are judged whole: they are longer than the keywords.
            if (readQuantityToken(token, settings_) || readSettingsLine(first)) circuitLineSeen = true;
            continue;
        }
        const ElementLine result = readElementLine(first);
        if (result == ElementLine::circuitFull) stop = LoadStop::tooManyElements;
        if (result == ElementLine::unknownType) elementDropped = true;
        if (result == ElementLine::stored || result == ElementLine::storedWithInvalidParameter)
            circuitLineSeen = true;
        if (result == ElementLine::unknownType || result == ElementLine::storedWithInvalidParameter) {
            const InvalidDataReport report{std::string(first), line, result == ElementLine::unknownType};
            if (host_.onInvalidData(report) == InvalidDataChoice::abortReading) stop = LoadStop::aborted;
        }
    }
    if (stop == LoadStop::none && !circuitLineSeen) stop = LoadStop::notACircuit;
    if (elementDropped) settings_.analysisNode = 1;
    return {stop == LoadStop::none ? LoadOutcome::Loaded : LoadOutcome::Stopped, stop};
}

void CircuitReader::startLoad() {
    emptyCircuit();
    // The store is replaced, so an earlier numbering and its results no longer apply.
    state_.nodesNumbered = false;
    state_.resultsValid = false;
    // A file that names no unit or axis has the start ones, not those shown before.
    const Settings start;
    settings_.frequencyUnit = start.frequencyUnit;
    settings_.moduleUnit = start.moduleUnit;
    settings_.frequencyAxis = start.frequencyAxis;
    resetQuantity(settings_);
}

void CircuitReader::emptyCircuit() {
    circuit_.clear();
    settings_.analysisNode = 1;
}

ElementLine CircuitReader::readElementLine(std::string_view first) {
    if (circuit_.full()) return ElementLine::circuitFull;
    const std::optional<ElementKind> kind = first.empty() ? std::nullopt : findTypeByCode(first.front());
    if (!kind) {
        in_.skipRestOfLine();
        return ElementLine::unknownType;
    }
    // A fresh record: nothing of an earlier element can show through unset fields.
    Element element(*kind);
    element.name = std::string(first.substr(0, ElementNameMax));
    readTerminals(element);
    const bool valid = readParameters(element);
    in_.skipRestOfLine();
    circuit_.append(element);
    state_.invalidData = !valid;
    return valid ? ElementLine::stored : ElementLine::storedWithInvalidParameter;
}

void CircuitReader::readTerminals(Element& element) {
    const int count = elementType(element.type).terminalCount;
    for (int i = 0; i < count; ++i) {
        if (const auto position = terminalFromToken(readToken(in_))) element.terminals[i] = *position;
    }
    completeTerminals(element);
}

bool CircuitReader::readParameters(Element& element) {
    const int count = elementType(element.type).paramCount;
    bool valid = true;
    for (int field = 1; field <= count; ++field) {
        std::string& text = element.params[field - 1];
        // A parameter the line does not give has no value either.
        if (in_.atLineEnd() || in_.atEnd()) {
            text = RejectedParameterText;
            continue;
        }
        text = readToken(in_).substr(0, ParamTextMax);
        if (!parameterTextValid(element.type, field, text)) {
            text = RejectedParameterText;
            valid = false;
        }
    }
    return valid;
}

bool CircuitReader::readSettingsLine(std::string_view keyword) {
    if (keyword == LanguageKeyword) {
        settings_.language = languageFromToken(readToken(in_));
        return true;
    }
    for (const ChoiceKeywords& choice : ChoiceKeywordTable) {
        if (keyword == choice.whenSet || keyword == choice.whenClear) {
            choice.select(settings_, host_, keyword == choice.whenSet);
            return true;
        }
    }
    for (const NumberKeyword& number : NumberKeywordTable) {
        if (keyword == number.keyword) {
            const double value = textToReal(readToken(in_)).value;
            settings_.*number.field = number.keptOnReading ? number.keptOnReading(value) : value;
            return true;
        }
    }
    return false;
}

LoadResult readCircuit(const FileBytes& file, Circuit& circuit, Settings& settings, ProgramState& state,
                       CircuitReadHost& host) {
    // The host may act on these very objects (the toolbar's choices), so the reader works
    // on them in place and what they held is put back when the load does not finish.
    const Circuit keptCircuit = circuit;
    const Settings keptSettings = settings;
    const ProgramState keptState = state;
    const LoadResult result = CircuitReader(file, circuit, settings, state, host).read();
    if (result.outcome != LoadOutcome::Loaded) {
        circuit = keptCircuit;
        settings = keptSettings;
        state = keptState;
    }
    return result;
}

LoadResult loadCircuitFile(const std::string& path, Circuit& circuit, Settings& settings,
                           ProgramState& state, CircuitReadHost& host, ReadCall readCall) {
    const FileBytes file = readFileBytes(path, MaxCircuitFileBytes, readCall);
    if (file.fault != FileFault::none) return {LoadOutcome::NotOpened, LoadStop::none, file.fault};
    LoadResult result = readCircuit(file, circuit, settings, state, host);
    result.stamp = file.stamp;
    return result;
}

}  // namespace tirenka
