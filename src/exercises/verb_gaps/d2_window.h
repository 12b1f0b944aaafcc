#pragma once

#include "shell/exercise_frame.h"

// d2: exercise 2, the verbs of a gap text for a chosen subject.
namespace zelmo {

class D2Window : public ExerciseWindow {
    Q_OBJECT

public:
    D2Window();
    void load() override;

    static ExerciseLayout layout();
};

} // namespace zelmo
