#pragma once
// What the circuit reader needs from whoever runs it: the toolbar choices that some
// keywords select, and the answer to invalid data. The program answers with its
// handlers and dialogs, the batch tool without a display.
#include <string>

#include "core/program_state.h"
#include "core/settings.h"

namespace tirenka {

// An element line the reader could not take as it stands.
struct InvalidDataReport {
    std::string token;  // the first 9 characters of the line's first token
    int line = 0;       // 1-based line of the file where that token starts
    // No type has the token's first letter, so the element was dropped; otherwise the
    // element was kept with "---" for each invalid parameter.
    bool unknownType = false;
};

enum class InvalidDataChoice { continueReading, abortReading };

class CircuitReadHost {
public:
    virtual ~CircuitReadHost() = default;

    // "!HZ"/"!RAD/S", "!dB"/"!VOLT", "!LG"/"!LN" act as the buttons of those pairs.
    virtual void selectFrequencyUnit(FrequencyUnit unit) = 0;
    virtual void selectModuleUnit(ModuleUnit unit) = 0;
    virtual void selectFrequencyAxis(AxisScale axis) = 0;

    virtual InvalidDataChoice onInvalidData(const InvalidDataReport& report) = 0;
};

// Makes the choices as the buttons do, without drawing anything: the value and a
// logarithmic axis never starting at 0; a file's unit or axis also puts the results
// out of date, as they belong to the circuit it replaces.
class SettingsReadHost : public CircuitReadHost {
public:
    SettingsReadHost(Settings& settings, ProgramState& state) : settings_(settings), state_(state) {}

    void selectFrequencyUnit(FrequencyUnit unit) override;
    void selectModuleUnit(ModuleUnit unit) override;
    void selectFrequencyAxis(AxisScale axis) override;

protected:
    Settings& settings_;
    ProgramState& state_;
};

}  // namespace tirenka
