/*
 * Reads an XML file by running python3 on it and parsing what it prints. The embedded script
 * prints one line per element, made of comma-separated hex fields: the namespace, the tag, name
 * and value pairs, then the text. fieldsOf splits a line, unhexed turns each field back into
 * bytes, and readXml groups the fields into XmlElement records.
 */
#include "support/xml_elements.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace tirenka::test {

namespace {

// One line per element: its fields as hexadecimal UTF-8, so that no character of a
// name or a text can be taken for a separator.
constexpr const char* Script =
    "import sys, xml.etree.ElementTree as ET\n"
    "def split(name):\n"
    "    return name[1:].split('}', 1) if name.startswith('{') else ['', name]\n"
    "hexed = lambda s: s.encode().hex()\n"
    "for e in ET.parse(sys.argv[1]).getroot().iter():\n"
    "    fields = split(e.tag)\n"
    "    for k, v in e.attrib.items(): fields += [split(k)[1], v]\n"
    "    print(','.join(hexed(f) for f in fields + [e.text or '']))\n";

std::string unhexed(const std::string& hex) {
    std::string out;
    // Each pair of hex digits becomes one byte; an odd trailing digit is dropped.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, ',');) fields.push_back(unhexed(field));
    // getline yields nothing after a trailing comma, so the empty last field (empty text) is added
    // back: "6162," gives {"ab", ""}.
    if (!line.empty() && line.back() == ',') fields.emplace_back();
    return fields;
}

}  // namespace

std::vector<XmlElement> readXml(const std::string& path) {
    // Through the environment, so that no character of the path means anything to the shell.
    setenv("TIRENKA_XML_SCRIPT", Script, 1);
    setenv("TIRENKA_XML_PATH", path.c_str(), 1);
    // When popen gives null, the read loop does nothing and status becomes -1, which the check
    // below reports.
    FILE* pipe = popen("python3 -c \"$TIRENKA_XML_SCRIPT\" \"$TIRENKA_XML_PATH\"", "r");
    std::string out;
    char buffer[4096];
    for (std::size_t n; pipe && (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    const int status = pipe ? pclose(pipe) : -1;
    EXPECT_EQ(status, 0) << "python3 could not parse " << path;
    std::vector<XmlElement> elements;
    if (status != 0) return elements;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> f = fieldsOf(line);
        // A sound line holds the namespace, the tag, any number of name/value pairs and the text,
        // which is always an odd count of at least three.
        if (f.size() < 3 || f.size() % 2 == 0) {
            ADD_FAILURE() << "unexpected line from python3: " << line;
            continue;
        }
        XmlElement e{f[0], f[1], {}, f.back()};
        // Attributes are keyed by local name alone, so two that share it in different namespaces
        // become one entry, and the later value wins.
        for (std::size_t i = 2; i + 1 < f.size(); i += 2) e.attributes[f[i]] = f[i + 1];
        elements.push_back(e);
    }
    return elements;
}

}  // namespace tirenka::test
