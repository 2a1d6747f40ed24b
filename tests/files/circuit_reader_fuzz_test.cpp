// Mutated circuit files: every byte string reads to a defined outcome, a store the
// rest of the program can rely on, and a file that saves and reads back unchanged.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "circuit/element_library.h"
#include "files/circuit_reader.h"
#include "files/circuit_writer.h"
#include "files/file_bytes.h"
#include "files/load_helpers.h"
#include "files/rejected_parameter.h"
#include "support/golden.h"

namespace tirenka {
namespace {

using test::Loaded;

constexpr const char* Pieces[] = {"\r", "\n", "\r\n", " ", "  ", "\t", "\x1A", "!", "---", "!NO", "!LG", "!Idioma",
                                  "E", "q", "\\", "9", "65535", "-1", "1e308", "1e-400", "0.5", "AC", "\x87", "\0"};

// Applies 1 to 8 random edits to a copy of text. Each edit picks a position in [0, size] and one
// of five operations: overwrite a byte, insert a random byte, erase up to 5 bytes, insert a Pieces
// fragment, or copy a slice of up to 39 bytes of the text back into it. The same generator state
// gives the same edits, so a failing input can be reproduced.
std::string mutate(std::string text, std::mt19937& random) {
    const int count = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < count; ++i) {
        // When the text is empty, no number is drawn for the position, so the later draws in this
        // edit shift. A position equal to size means the edit happens at the end.
        const size_t at = text.empty() ? 0 : random() % (text.size() + 1);
        switch (random() % 5) {
            case 0:
                // At the end position there is no byte to overwrite, so this edit does nothing.
                if (at < text.size()) text[at] = static_cast<char>(random());
                break;
            case 1:
                text.insert(at, 1, static_cast<char>(random()));
                break;
            case 2:
                // erase clamps the count to the end of the string, and at the end position it
                // erases nothing.
                text.erase(at, random() % 6);
                break;
            case 3: {
                const std::string piece = Pieces[random() % std::size(Pieces)];
                // Each Pieces entry is a C string, so the "\0" entry converts to an empty
                // std::string. It is inserted here as one NUL byte instead.
                text.insert(at, piece.empty() ? std::string(1, '\0') : piece);
                break;
            }
            default: {
                // substr clamps its length to the end. A start equal to size yields an empty
                // slice, so nothing is inserted.
                const size_t from = random() % (text.size() + 1);
                text.insert(at, text.substr(from, random() % 40));
            }
        }
    }
    return text;
}

// Checks what the rest of the program relies on after any load. Each element has a known type, a
// non-empty name of at most ElementNameMax characters whose first character maps back to that
// type, and unused parameter slots left empty. Each used parameter is either valid text or
// RejectedParameterText. Terminals are already complete. Settings hold only usable values.
void expectSoundStore(const Loaded& l) {
    ASSERT_NE(l.result.outcome, LoadOutcome::NotOpened);
    ASSERT_LE(l.circuit.elementCount(), Circuit::Capacity);
    for (const Element& e : l.circuit.elements()) {
        // Fatal here, so that elementType below is never asked about an unknown type.
        ASSERT_TRUE(kindOfTypeNumber(typeNumber(e.type)));
        const ElementType& type = elementType(e.type);
        ASSERT_FALSE(e.name.empty());
        EXPECT_LE(e.name.size(), ElementNameMax);
        EXPECT_EQ(findTypeByCode(e.name.front()), e.type);
        for (int i = 0; i < 4; ++i) {
            const std::string& p = e.params[i];
            if (i >= type.paramCount) {
                EXPECT_TRUE(p.empty());
                continue;
            }
            // The field numbers given to isSignalTypeField count from 1, while params is indexed
            // from 0.
            const bool valid = isSignalTypeField(e.type, i + 1) ? checkSignalTypeText(p) : checkParamText(p);
            EXPECT_TRUE(valid || p == RejectedParameterText) << p;
        }
        // Completes a copy: if the reader had left terminals unfilled, completing them would
        // change them and the comparison would fail.
        Element completed = e;
        completeTerminals(completed);
        EXPECT_EQ(completed.terminals, e.terminals);
    }
    const Settings& s = l.settings;
    EXPECT_TRUE(s.language == Language::Portuguese || s.language == Language::English);
    EXPECT_TRUE(s.resolution >= 1 && s.resolution <= 99);
    for (double v : {s.initialFrequency, s.finalFrequency, s.frequencyStep, s.specificFrequency, s.upperGain,
                     s.lowerGain, s.analysisNode}) {
        EXPECT_TRUE(std::isfinite(v));
    }
}

// into keeps the loaded circuit, settings and host reports, so the caller can check them after the
// save.
std::string reloadAndSave(const std::string& text, Loaded& into) {
    into.read(text);
    return circuitFileText(into.circuit, into.settings);
}

TEST(CircuitReaderFuzz, EveryMutatedFileReadsSoundlyAndSavesStably) {
    const std::string seeds[] = {test::fileBytes(test::fixturePath("files/example.cir")),
                                 test::fileBytes(test::fixturePath("files/quirks.cir"))};
    // A fixed seed gives every run the same 3000 mutated files.
    std::mt19937 random(860);
    for (int round = 0; round < 3000; ++round) {
        const std::string bytes = mutate(seeds[round % 2], random);
        SCOPED_TRACE(::testing::PrintToString(bytes));
        Loaded read;
        // Every seventh round reads with the host's abortAtReport set to 1, so mutated files are
        // also read under that host setting.
        read.host.abortAtReport = round % 7 == 0 ? 1 : 0;
        const std::string w1 = reloadAndSave(bytes, read);
        expectSoundStore(read);
        // Stops at the first failing round, so one bad input is reported once and not followed by
        // later rounds.
        if (HasFatalFailure() || HasNonfatalFailure()) return;

        Loaded again, third;
        // The first save may differ from the mutated bytes. From there on, the saved text must
        // read cleanly with the same elements and no unknown-type lines, and saving it again must
        // reproduce w2 byte for byte.
        const std::string w2 = reloadAndSave(w1, again);
        ASSERT_EQ(again.result.outcome, LoadOutcome::Loaded);
        ASSERT_EQ(again.circuit.elements(), read.circuit.elements());
        for (const auto& report : again.host.reports) ASSERT_FALSE(report.unknownType);
        ASSERT_EQ(reloadAndSave(w2, third), w2);
    }
}

}  // namespace
}  // namespace tirenka
