#pragma once

#include "shell/exercise_frame.h"

// d4: exercise 4, the direct object in the accusative.
namespace zelmo {

class D4Window : public ExerciseWindow {
    Q_OBJECT

public:
    D4Window();
    void load() override;

    static ExerciseLayout layout();
};

} // namespace zelmo
