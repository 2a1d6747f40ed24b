#pragma once
// An XML file read back by Python's xml.etree parser, which refuses anything that is
// not well-formed: its elements in document order, with attributes and text as the
// parser gives them (entities resolved).
#include <map>
#include <string>
#include <vector>

namespace tirenka::test {

struct XmlElement {
    std::string space;  // the namespace URI, empty when none
    std::string tag;    // the local name
    std::map<std::string, std::string> attributes;  // by local name
    std::string text;   // up to the first child element
};

// Fails the calling test, and gives nothing, when the file does not parse.
std::vector<XmlElement> readXml(const std::string& path);

}  // namespace tirenka::test
