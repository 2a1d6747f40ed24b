#pragma once
// What each toolbar control draws and runs. The toolbar holds only places and captions;
// the program binds them to the features' handlers here, at the top, so no feature and no
// widget needs to know another.
#include "program/context.h"
#include "toolbar/toolbar.h"

namespace tirenka {

using Handler = void (*)(Context&);

struct ControlBinding {
    Control id;
    Handler draw = nullptr;   // Face::Drawn: draws the control as the state stands
    Handler press = nullptr;  // what a press inside runs
};

const ControlBinding& controlBinding(Control id);

}  // namespace tirenka
