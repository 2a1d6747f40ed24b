#pragma once
// One computed point per plot column, so that the plot is redrawn without solving, the
// cursor reads any computed column, and the specific frequency has a place of its own.
#include <array>
#include <cstddef>

namespace tirenka {

struct SweepColumn {
    bool valid = false;    // analysed at `frequency`, module and phase hold its answer
    double frequency = 0;  // in the unit of frequencyUnit
    double phase = 0;      // degrees
    double module = 0;     // volts
    double angular = 0;    // rad/s: what was solved, whatever the unit of `frequency`
    double delay = 0;      // group delay, seconds: solved only while the phase graph shows it
};

class SweepColumns {
public:
    static constexpr int First = 64;  // the specific frequency's column, left of the plot
    static constexpr int Last = 615;
    static constexpr int Count = Last - First + 1;  // 552

    static bool holds(int x) { return x >= First && x <= Last; }
    // Precondition: holds(x).
    SweepColumn& operator[](int x) { return columns_[index(x)]; }
    const SweepColumn& operator[](int x) const { return columns_[index(x)]; }

    // Column x holds the answer at this angular frequency: it need not be solved again.
    bool answers(int x, double angular) const {
        const SweepColumn& c = (*this)[x];
        return c.valid && c.angular == angular;
    }

    // Marks columns first..last not valid.
    void invalidate(int first, int last) {
        for (int x = first; x <= last; ++x) (*this)[x].valid = false;
    }

private:
    static std::size_t index(int x) { return static_cast<std::size_t>(x - First); }
    std::array<SweepColumn, Count> columns_{};
};

}  // namespace tirenka
