#pragma once

#include "shell/exercise_frame.h"

// d3: exercise 3, the missing suffixes of a gap text for a chosen subject.
namespace zelmo {

class D3Window : public ExerciseWindow {
    Q_OBJECT

public:
    D3Window();
    void load() override;

    static ExerciseLayout layout();
};

} // namespace zelmo
