/*
 * Holds every text the program shows as Portuguese and English UTF-8 pairs. At compile time it
 * checks that each table has as many entries as its names in core/text_entries.h, and that every
 * text fits its table's length. All three tables are converted to code page 860 together, the
 * first time any text is asked for. Sources fixes the table order, so a TextTableId's numeric
 * value indexes both Sources and the converted array. text then returns views into those converted
 * strings, chosen by table, 1-based entry and language.
 */
#include "core/text_tables.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "core/codepage860.h"
#include "core/settings.h"
#include "core/text_entries.h"

namespace tirenka {

namespace {

// Written in UTF-8 for reading; converted to code page 860 once, on first use.
struct SourcePair {
    // Index 0 of the converted pair; member picks it only for Language::Portuguese.
    std::string_view portuguese;
    std::string_view english;
};

// Entry n is element n-1, and the trailing numbers give n. The order must follow the names in
// core/text_entries.h, but the static_asserts below compare only the counts, so a swapped pair
// would still build.
constexpr SourcePair MessageSource[] = {
    {"Erro de gravação", "Save error"},            // 1
    {"Arq inexistente", "File not found"},         // 2
    {"Muitos nós", "Too many nodes"},              // 3
    {"Sistema singular", "Singular system"},       // 4
    {"Pré-processando", "Pre-processing"},         // 5
    {"Arq existente", "Existing file"},            // 6
    {"Erro de leitura", "Read error"},             // 7
    {"Numerando nós", "Numbering nodes"},          // 8
    {"Parâmetro inválido", "Invalid parameter"},   // 9
    {"Nome inválido", "Invalid name"},             // 10
    {"Preciso de mouse", "I need a mouse"},        // 11
    {"Muitos elementos", "Too many elements"},     // 12
    {"Dado inválido", "Invalid data"},             // 13
    {"freq. inicial", "initial freq."},            // 14
    {"freq. final", "final freq."},                // 15
    {"ganho mínimo", "lower gain"},                // 16
    {"ganho máximo", "upper gain"},                // 17
    {"Preciso de VGA", "I need a VGA"},            // 18
    {"passo de freq.", "step freq."},              // 19
    {"Gravar resultados", "Save results"},         // 20
    {"Gravar a tela", "Save screen"},              // 21
    {"Análise CA (freq)", "AC analysis (freq)"},   // 22
    {"Nós alterados", "Nodes changed"},            // 23
    {"Circuito alterado", "Circuit changed"},      // 24
    {"  Voltar ao DOS  ", " Back to DOS "},        // 25
    {"  Reinicializar  ", "   Restart   "},        // 26
    {"reinicialização", "Restart"},                // 27
    {"Finalização", "End"},                        // 28
    {"Grade do editor", "Editor grid"},            // 29
    {"Nome do elemento", "Element name"},          // 30
    {"Gráfico de fase", "Phase graphic"},          // 31
    {"Carregar circuito", "Load circuit"},         // 32
    {"Gravar circuito", "Save circuit"},           // 33
    {"Gravar netlist", "Save netlist"},            // 34
    {"Nó em analise", "Analysis Node"},            // 35
    {"freq. específica", "specific freq."},        // 36
    {"Trafo inválido", "Invalid Trafo"},           // 37
    {"Sem fonte", "No source"},                    // 38
    {"Sem terra", "No ground"},                    // 39
    {"Nó flutuante", "Floating node"},             // 40
    {"Malha de fontes", "Source loop"},            // 41
    {"Fonte em curto", "Shorted source"},          // 42
    {"Marcos", "Landmarks"},                       // 43
    {"Pico", "Peak"},                              // 44
    {"Meia pot. inf.", "Half-power low"},          // 45
    {"Meia pot. sup.", "Half-power high"},         // 46
    {"Largura de banda", "Bandwidth"},             // 47
    {"Centro", "Center"},                          // 48
    {"Q", "Q"},                                    // 49
    {"Ganho unitário", "Unity gain"},              // 50
    {"Margem de fase", "Phase margin"},            // 51
    {"Fase em -180", "Phase crossover"},           // 52
    {"Margem de ganho", "Gain margin"},            // 53
    {"nenhum", "none"},                            // 54
    {"Grandeza", "Quantity"},                      // 55
    {"Tensão", "Voltage"},                         // 56
    {"Razão", "Ratio"},                            // 57
    {"Impedância", "Impedance"},                   // 58
    {"Nó de referência", "Reference node"},        // 59
    {"Curva de fase", "Phase curve"},              // 60
    {"Fase", "Phase"},                             // 61
    {"Contínua", "Continuous"},                    // 62: the phase followed without turns
    {"Atr. de grupo", "Group delay"},              // 63
    {"ideal: Rout = 0", "ideal: Rout = 0"},        // 64: the op-amp's GB is ignored
    {"Não é arquivo", "Not a file"},               // 65
    {"Sem permissão", "No permission"},            // 66
    {"Nome muito longo", "Name too long"},         // 67
    {"Arq muito grande", "File too large"},        // 68
    {"Não é circuito", "Not a circuit"},           // 69
    {"Mudou após carga", "Changed since load"},    // 70
    {"Pasta removida", "Folder deleted"},          // 71
    {"Agora em", "Now in"},                        // 72
    {"Grave só em", "Save only in"},               // 73
    {"Exportar tabela", "Export table"},           // 74
    {"Exportar gráfico", "Export plot"},           // 75
    {"Polos e zeros", "Poles and zeros"},          // 76
    {"imprecisos", "inexact"},                     // 77: after 74, when the check fails
    {"Polos", "Poles"},                            // 78
    {"Zeros", "Zeros"},                            // 79
    {"Cancelados", "Cancelled"},                   // 80: a pole and a zero that met
    {"Instável", "Unstable"},                      // 81
    {"Sem polos finitos", "No finite poles"},      // 82
    {"Grandeza nula", "Quantity is zero"},         // 83: at every frequency
    {"Fora do alcance", "Out of range"},           // 84: a K no real holds
    {"Marcas P/Z", "P/Z marks"},                   // 85: on the plot's frequency axis
    {"Passo", "Step"},                             // 86
};

constexpr SourcePair LabelSource[] = {
    {"Atenção", "Attention"},      // 1
    {"Erro", "Error"},             // 2
    {"Gravar", "Save"},            // 3
    {"Carregar", "Load"},          // 4
    {"substituição", "replace"},   // 5
    {"Frequência", "Frequency"},   // 6
    {"Fase", "Phase"},             // 7
    {"Módulo", "Module"},          // 8
    {"Real", "Real"},              // 9
    {"Imaginário", "Imaginary"},   // 10
    {"Decibel", "Decibel"},        // 11
    {" Hz", " Hz"},                // 12
    {" rad/s", " rad/s"},          // 13
    {" (dB)", " (dB)"},            // 14
    {" (volt)", " (volt)"},        // 15
    {" (graus)", " (degree)"},     // 16
    {"Fim", "End"},                // 17
    {"Inicial", "Initial"},        // 18
    {"Final", "Final"},            // 19
    {"min.", "min."},              // 20
    {"max.", "max."},              // 21
    {"Ganho", "Gain"},             // 22
    {"Transistores", "Transistors"},  // 23
    {"Fontes", "Sources"},         // 24
    {"Conexões", "Connections"},   // 25
    {"Elementos", "Elements"},     // 26
    {"Nome", "Name"},              // 27
    {"Copiar", "Copy"},            // 28
    {"Deletar", "Delete"},         // 29
    {"Refletir", "Reflex"},        // 30
    {"Inverter", "Invert"},        // 31
    {"Ok", "Ok"},                  // 32
    {"Tipo", "Type"},              // 33
    {"Config", "Setup"},           // 34
    {"Arquivos", "Files"},         // 35
    {"Resolução", "Resolution"},   // 36
    {"por ", "by "},               // 37
    {"Brasil", "Brazil"},          // 38
    {"Gravando", "Saving"},        // 39
    {"Carregando", "Loading"},     // 40
    {"Continua", "Continue"},      // 41
    {"Abortar", "Abort"},          // 42
    {"Sim", "Yes"},                // 43
    {"Não", "No"},                 // 44
    {"Confirma ", "Confirm "},     // 45
    {"Aguarde", "Wait"},           // 46
    {"Subdir", "Subdir"},          // 47
    {"Diretório", "Diretory"},     // 48
    {"Calcular ", "Calculate "},   // 49
    {"Idioma", "Idiom"},           // 50
    {"linhas", "lines"},           // 51
    {"Mover", "Move"},             // 52
    {"Estender", "Extend"},        // 53
    {" (ohm)", " (ohm)"},          // 54
    {" (V/V)", " (V/V)"},          // 55
    {" (s)", " (s)"},              // 56
    {"Atraso", "Delay"},           // 57
    {"mais", "more"},              // 58
    {"Ajustar", "Tune"},           // 59
};

// Each caption has at most three characters. The English "Nod" serves both entry 1 and entry 20,
// while the Portuguese texts differ.
constexpr SourcePair CaptionSource[] = {
    {"Nó ", "Nod"},  // 1
    {"Res", "Res"},  // 2
    {"M", "M"},      // 3
    {"Z", "Z"},      // 4
    {"CC", "DC"},    // 5
    {"CA", "AC"},    // 6
    {"Vt", "Vt"},    // 7
    {"dB", "dB"},    // 8
    {"Lg", "Lg"},    // 9
    {"Ln", "Ln"},    // 10
    {"Rd", "Rd"},    // 11
    {"Hz", "Hz"},    // 12
    {"Ref", "Ref"},  // 13
    {"Inv", "Inv"},  // 14
    {"Ver", "Ver"},  // 15
    {"Hor", "Hor"},  // 16
    {"Inc", "Inc"},  // 17
    {"Del", "Del"},  // 18
    {"Fio", "Wir"},  // 19
    {"Nós", "Nod"},  // 20
    {"Cfg", "Set"},  // 21
    {"Fim", "End"},  // 22
};

// Not part of any table, so it has its own limit, LanguageNameMaxLength, and its own converted
// copy in languageName.
constexpr SourcePair LanguageNameSource = {"Português", "English"};

struct SourceTable {
    std::span<const SourcePair> pairs;
    // Counted in characters as characterCount counts them, not in bytes.
    int maxLength;
};

// In the order of TextTableId.
constexpr std::array<SourceTable, 3> Sources = {{
    {MessageSource, MessageTextMaxLength},
    {LabelSource, LabelTextMaxLength},
    {CaptionSource, CaptionTextMaxLength},
}};

// The names in core/text_entries.h end with the last entry of each table.
static_assert(std::size(MessageSource) == std::size_t{messageEntry::Count});
// A text added without a name, or a name without a text, stops the build here.
static_assert(std::size(LabelSource) == std::size_t{labelEntry::Count});
// captionEntry has no Count, so End, which is 22, stands as the last entry.
static_assert(std::size(CaptionSource) == std::size_t{captionEntry::End});

// Characters, not bytes: every character here is one code page 860 code.
constexpr int characterCount(std::string_view utf8) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so a multibyte character
    // counts once. For example, "ção" is five bytes and three characters. "Parâmetro inválido" is
    // 20 bytes but 18 characters, exactly MessageTextMaxLength, so a byte count would refuse it.
    return static_cast<int>(std::count_if(utf8.begin(), utf8.end(),
                                          [](char b) { return (static_cast<unsigned char>(b) & 0xC0) != 0x80; }));
}

constexpr bool fits(const SourcePair& pair, int maxLength) {
    // Both languages must fit, since the same entry is shown in either language.
    return characterCount(pair.portuguese) <= maxLength && characterCount(pair.english) <= maxLength;
}

constexpr bool allFit(const SourceTable& table) {
    return std::all_of(table.pairs.begin(), table.pairs.end(),
                       [&table](const SourcePair& p) { return fits(p, table.maxLength); });
}

// Any text longer than its table's maxLength stops the build instead of being found at run time.
static_assert(std::all_of(Sources.begin(), Sources.end(), allFit));
static_assert(fits(LanguageNameSource, LanguageNameMaxLength));

using Cp860Pair = std::array<std::string, 2>;  // Portuguese, English

Cp860Pair convert(const SourcePair& pair) {
    // Each text is converted once, when its pair is converted.
    return {utf8ToCp860(pair.portuguese), utf8ToCp860(pair.english)};
}

const std::array<std::vector<Cp860Pair>, 3>& cp860Tables() {
    // A function-local static: it is built on the first call, and C++ initializes it only once
    // even if first calls run concurrently. It lives until the program ends, which keeps every
    // view returned by text valid for the whole run.
    static const std::array<std::vector<Cp860Pair>, 3> tables = [] {
        std::array<std::vector<Cp860Pair>, 3> converted;
        // Converted table t comes from Sources[t], so the converted array keeps TextTableId order
        // as well.
        for (std::size_t t = 0; t < Sources.size(); ++t)
            std::transform(Sources[t].pairs.begin(), Sources[t].pairs.end(),
                           std::back_inserter(converted[t]), convert);
        return converted;
    }();
    return tables;
}

std::string_view member(const Cp860Pair& pair, Language language) {
    // Only Portuguese picks index 0. Any other Language value, even one cast from a stray number,
    // gives the English text.
    return pair[language == Language::Portuguese ? 0 : 1];
}

// Relies on the enumerators being 0, 1 and 2 in the same order as Sources. A negative value cast
// this way becomes a huge index, which known then rejects.
std::size_t indexOf(TextTableId table) { return static_cast<std::size_t>(table); }

// A value cast from an unchecked number is an empty table, not a read past the end.
bool known(TextTableId table) { return indexOf(table) < Sources.size(); }

}  // namespace

int entryCount(TextTableId table) {
    // An unknown table counts zero entries, which is what makes text return empty for it.
    return known(table) ? static_cast<int>(Sources[indexOf(table)].pairs.size()) : 0;
}

// An unknown table reports a limit of 0.
int maxTextLength(TextTableId table) { return known(table) ? Sources[indexOf(table)].maxLength : 0; }

std::string_view text(TextTableId table, int entry, Language language) {
    // Checking against entryCount first means an entry below 1, an entry past the end, or any
    // entry of an unknown table returns an empty view. In that case cp860Tables is never indexed,
    // nor even built.
    if (entry < 1 || entry > entryCount(table)) return {};
    // Entries are 1-based, so label entry 59 (Tune) reads element 58 of the converted label table.
    return member(cp860Tables()[indexOf(table)][static_cast<std::size_t>(entry - 1)], language);
}

std::string_view languageName(Language language) {
    // Converted on the first call only, independently of the three tables, so asking for a
    // language name never builds them.
    static const Cp860Pair names = convert(LanguageNameSource);
    return member(names, language);
}

}  // namespace tirenka
