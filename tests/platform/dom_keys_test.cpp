// The browser's key names reach the keyboard queue as the window's keys do.
#include "platform/input/dom_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tirenka::platform {
namespace {

// One case: a label that also names the test, the event to translate, and the exact codes the
// queue should get. An empty list means the event gives the queue nothing.
struct DomKeyCase {
    const char* what;
    DomKey event;
    std::vector<int> codes;
};

class DomKeys : public testing::TestWithParam<DomKeyCase> {};

// The whole list is compared, so order and count both matter: an arrow or F8 must give a zero and
// then its second code.
TEST_P(DomKeys, GiveTheQueueCodes) { EXPECT_EQ(codesForDomKey(GetParam().event), GetParam().codes); }

// The lambda names each instance after its label, so labels must stay unique and be valid gtest
// names.
INSTANTIATE_TEST_SUITE_P(
    Cases, DomKeys,
    testing::Values(DomKeyCase{"arrow", {"ArrowLeft"}, {0, 75}}, DomKeyCase{"f8", {"F8"}, {0, 66}},
                    DomKeyCase{"enter", {"Enter"}, {13}}, DomKeyCase{"letter", {"a"}, {'a'}},
                    DomKeyCase{"space", {" "}, {' '}}, DomKeyCase{"cedilla", {"\xC3\xA7"}, {0x87}},
                    DomKeyCase{"greekMuIsMicro", {"\xCE\xBC"}, {0xE6}},
                    DomKeyCase{"undo", {"z", true}, {26}}, DomKeyCase{"redoShiftZ", {"Z", true, true}, {25}},
                    DomKeyCase{"redoY", {"y", true}, {25}}, DomKeyCase{"ctrlOtherLetter", {"c", true}, {}},
                    DomKeyCase{"altLetterIsTheBrowsers", {"f", false, false, true}, {}},
                    DomKeyCase{"unusedNamedKey", {"Tab"}, {}}, DomKeyCase{"shiftAlone", {"Shift"}, {}},
                    DomKeyCase{"outsideTheCodePage", {"\xE2\x82\xAC"}, {}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace tirenka::platform
