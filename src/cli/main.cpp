#include <cstdio>

int main() {
    std::fputs("usage: tirenka-cli COMMAND FILE.CIR [options]\n", stderr);
    return 2;
}
