#pragma once

#include <string>
#include <vector>

namespace game {

// The five tutorial steps: what a step shows and what Next and Skip do. Steps 1 to 3 come back
// until step 4's Next (or a Skip) writes that they were seen.
class ContestTutorialSteps {
public:
    struct Step {
        const char* hint;
        float hintX, hintY;  // the hint label's anchored place
        float handX, handY;  // the hand's anchored place
    };
    // Step 1 to 5; nothing beyond.
    static const Step* StepOf(int step);

    struct Outcome {
        int nextStep = 0;                 // 0: the overlay closes
        std::vector<std::string> writes;  // preferences to set to 1
    };
    static Outcome Next(int step);
    static Outcome Skip();
};

}  // namespace game
