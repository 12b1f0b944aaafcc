#pragma once

#include "shell/exercise_frame.h"

// d1: exercise 1, the definite conjugation.
namespace zelmo {

class D1Window : public ExerciseWindow {
    Q_OBJECT

public:
    D1Window();
    void load() override;

    static ExerciseLayout layout();
};

} // namespace zelmo
