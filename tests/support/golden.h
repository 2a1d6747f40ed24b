#pragma once
// Golden pictures: compare screen memory (or a rectangle of it) with a PNG under
// tests/fixtures/golden/. On a mismatch the actual picture and a diff picture are written
// to <build>/golden-diff/. With TIRENKA_UPDATE_GOLDEN=1 the golden file is (re)written
// instead; look at it before committing it.
#include <gtest/gtest.h>

#include <string>

#include "platform/screen.h"

namespace tirenka::test {

::testing::AssertionResult matchesGolden(const platform::Screen& screen, const std::string& name);
::testing::AssertionResult matchesGolden(const platform::Screen& screen, const std::string& name, int x1,
                                         int y1, int x2, int y2);

::testing::AssertionResult matchesGoldenFile(const std::string& pngPath, const std::string& name);

std::string fixturePath(const std::string& relative);  // under tests/fixtures/
std::string outputPath(const std::string& relative);   // under the build directory, folders made

}  // namespace tirenka::test
