/*
 * Tests the fixed text tables. text(id, entry, language) returns code page 860 bytes for a 1-based
 * entry of the Message, Label or Caption table, in Portuguese or English, and an empty view for
 * any entry outside the table. entryCount and maxTextLength describe each table, and the named
 * length constants must agree with them. cp860ToUtf8 turns the bytes into UTF-8 so expected texts
 * can be written readably. Any Language value other than Portuguese selects English.
 */
#include "core/text_tables.h"

#include <gtest/gtest.h>

#include <string>

#include "core/codepage860.h"

namespace tirenka {
namespace {

constexpr Language Pt = Language::Portuguese;
constexpr Language En = Language::English;

// Expected shape of one table: entries are numbered 1 to entries, and maxLength is a byte limit
// per text.
struct TableShape {
    TextTableId id;
    const char* name;
    int entries;
    int maxLength;
};

// Shared by the size, limit and out-of-range tests, so a table that grows is updated here once.
const TableShape Shapes[] = {
    {TextTableId::Message, "MessageTable", 86, 18},
    {TextTableId::Label, "LabelTable", 59, 12},
    {TextTableId::Caption, "CaptionTable", 22, 3},
};

// Each table's maxTextLength must equal its named constant. LanguageNameMaxLength is checked
// against the Portuguese name in LanguageNames.
TEST(TextTables, HaveTheirSizesAndLimits) {
    for (const TableShape& t : Shapes) {
        EXPECT_EQ(entryCount(t.id), t.entries) << t.name;
        EXPECT_EQ(maxTextLength(t.id), t.maxLength) << t.name;
    }
    EXPECT_EQ(MessageTextMaxLength, 18);
    EXPECT_EQ(LabelTextMaxLength, 12);
    EXPECT_EQ(CaptionTextMaxLength, 3);
    EXPECT_EQ(LanguageNameMaxLength, 9);
}

// Texts are code page 860 bytes, so the byte count is the character count.
TEST(TextTables, EveryTextIsPresentAndWithinItsLimit) {
    for (const TableShape& t : Shapes) {
        // Entry numbers start at 1; entry 0 is one of the out-of-range cases below.
        for (int entry = 1; entry <= t.entries; ++entry) {
            for (Language language : {Pt, En}) {
                const std::string_view s = text(t.id, entry, language);
                // Empty is also what an entry outside the table returns, so an empty entry could
                // not be told apart from a missing one.
                EXPECT_FALSE(s.empty()) << t.name << " " << entry << " language " << static_cast<int>(language);
                EXPECT_LE(static_cast<int>(s.size()), t.maxLength)
                    << t.name << " " << entry << " language " << static_cast<int>(language);
            }
        }
    }
}

TEST(TextTables, EntriesOutsideATableAreEmpty) {
    for (const TableShape& t : Shapes) {
        // Zero, negative and past-the-end entries give an empty view in both languages.
        for (int entry : {0, -1, t.entries + 1, 1000}) {
            EXPECT_TRUE(text(t.id, entry, Pt).empty()) << t.name << " " << entry;
            EXPECT_TRUE(text(t.id, entry, En).empty()) << t.name << " " << entry;
        }
    }
    // An id made from the number 3 is treated as no table: it has zero entries and its text is
    // empty.
    const auto unknown = static_cast<TextTableId>(3);
    EXPECT_EQ(entryCount(unknown), 0);
    EXPECT_TRUE(text(unknown, 1, En).empty());
}

struct SpotCheck {
    TextTableId id;
    int entry;
    const char* portuguese;  // UTF-8, as a reader sees it
    const char* english;
};

// Samples span all three tables. They include menu texts whose leading and trailing spaces belong
// to the entry, and units that begin with a space.
const SpotCheck SpotChecks[] = {
    {TextTableId::Message, 1, "Erro de gravação", "Save error"},
    {TextTableId::Message, 3, "Muitos nós", "Too many nodes"},
    {TextTableId::Message, 5, "Pré-processando", "Pre-processing"},
    {TextTableId::Message, 73, "Grave só em", "Save only in"},
    {TextTableId::Message, 76, "Polos e zeros", "Poles and zeros"},
    {TextTableId::Message, 81, "Instável", "Unstable"},
    {TextTableId::Message, 84, "Fora do alcance", "Out of range"},
    {TextTableId::Message, 9, "Parâmetro inválido", "Invalid parameter"},
    {TextTableId::Message, 11, "Preciso de mouse", "I need a mouse"},
    {TextTableId::Message, 18, "Preciso de VGA", "I need a VGA"},
    {TextTableId::Message, 22, "Análise CA (freq)", "AC analysis (freq)"},
    {TextTableId::Message, 25, "  Voltar ao DOS  ", " Back to DOS "},
    {TextTableId::Message, 26, "  Reinicializar  ", "   Restart   "},
    {TextTableId::Message, 28, "Finalização", "End"},
    {TextTableId::Message, 35, "Nó em analise", "Analysis Node"},
    {TextTableId::Message, 36, "freq. específica", "specific freq."},
    {TextTableId::Message, 37, "Trafo inválido", "Invalid Trafo"},
    {TextTableId::Message, 38, "Sem fonte", "No source"},
    {TextTableId::Message, 39, "Sem terra", "No ground"},
    {TextTableId::Message, 40, "Nó flutuante", "Floating node"},
    {TextTableId::Message, 41, "Malha de fontes", "Source loop"},
    {TextTableId::Message, 42, "Fonte em curto", "Shorted source"},
    {TextTableId::Message, 43, "Marcos", "Landmarks"},
    {TextTableId::Message, 45, "Meia pot. inf.", "Half-power low"},
    {TextTableId::Message, 50, "Ganho unitário", "Unity gain"},
    {TextTableId::Message, 54, "nenhum", "none"},
    {TextTableId::Message, 74, "Exportar tabela", "Export table"},
    {TextTableId::Message, 75, "Exportar gráfico", "Export plot"},
    {TextTableId::Message, 86, "Passo", "Step"},
    {TextTableId::Label, 1, "Atenção", "Attention"},
    {TextTableId::Label, 6, "Frequência", "Frequency"},
    {TextTableId::Label, 12, " Hz", " Hz"},
    {TextTableId::Label, 13, " rad/s", " rad/s"},
    {TextTableId::Label, 14, " (dB)", " (dB)"},
    {TextTableId::Label, 15, " (volt)", " (volt)"},
    {TextTableId::Label, 16, " (graus)", " (degree)"},
    {TextTableId::Label, 23, "Transistores", "Transistors"},
    {TextTableId::Label, 25, "Conexões", "Connections"},
    {TextTableId::Label, 37, "por ", "by "},
    {TextTableId::Label, 44, "Não", "No"},
    {TextTableId::Label, 45, "Confirma ", "Confirm "},
    {TextTableId::Label, 48, "Diretório", "Diretory"},
    {TextTableId::Label, 49, "Calcular ", "Calculate "},
    {TextTableId::Label, 50, "Idioma", "Idiom"},
    {TextTableId::Label, 59, "Ajustar", "Tune"},
    {TextTableId::Caption, 1, "Nó ", "Nod"},
    {TextTableId::Caption, 6, "CA", "AC"},
    {TextTableId::Caption, 20, "Nós", "Nod"},
    {TextTableId::Caption, 22, "Fim", "End"},
};

TEST(TextTables, SpotChecksReadExactly) {
    for (const SpotCheck& c : SpotChecks) {
        // Comparing after conversion also checks the accented bytes, since a different code page
        // byte would convert to a different character.
        EXPECT_EQ(cp860ToUtf8(text(c.id, c.entry, Pt)), c.portuguese) << c.entry;
        EXPECT_EQ(cp860ToUtf8(text(c.id, c.entry, En)), c.english) << c.entry;
    }
}

TEST(TextTables, TextsAreCodePage860Bytes) {
    // Raw bytes are compared without conversion, so the stored form itself is pinned. Message 25
    // is 17 bytes in Portuguese and 13 in English, equal to its visible characters.
    EXPECT_EQ(text(TextTableId::Label, 1, Pt), "Aten\x87\x84o");
    EXPECT_EQ(text(TextTableId::Caption, 1, Pt), "N\xA2 ");
    EXPECT_EQ(text(TextTableId::Message, 25, Pt).size(), 17u);
    EXPECT_EQ(text(TextTableId::Message, 25, En).size(), 13u);
}

// The fallback covers both table texts and languageName.
TEST(TextTables, AnyLanguageButPortugueseReadsAsEnglish) {
    // A number cast from outside, as a file's or a caller's stray value would come.
    for (int value : {0, -1, 3, 99}) {
        const auto language = static_cast<Language>(value);
        EXPECT_EQ(text(TextTableId::Message, 24, language), "Circuit changed") << value;
        EXPECT_EQ(text(TextTableId::Caption, 21, language), "Set") << value;
        EXPECT_EQ(languageName(language), "English") << value;
    }
}

TEST(TextTables, LanguageNames) {
    // The name is checked as UTF-8 and as its stored bytes. Português has nine characters, exactly
    // LanguageNameMaxLength.
    EXPECT_EQ(cp860ToUtf8(languageName(Pt)), "Português");
    EXPECT_EQ(languageName(Pt), "Portugu\x88s");
    EXPECT_EQ(languageName(En), "English");
    EXPECT_LE(static_cast<int>(languageName(Pt).size()), LanguageNameMaxLength);
}

}  // namespace
}  // namespace tirenka
