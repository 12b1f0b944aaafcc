#pragma once

#include "toolkit/form.h"

// hatter ("background"): the maximised grey window behind the menu and the exercises.
namespace zelmo {

class Hatter : public Form {
    Q_OBJECT

public:
    Hatter();
};

} // namespace zelmo
