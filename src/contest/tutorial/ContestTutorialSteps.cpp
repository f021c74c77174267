/*
 * Holds the step texts and places in one table and decides, without touching the overlay or the
 * preferences, what a button press leads to.
 */
#include "src/contest/tutorial/ContestTutorialSteps.h"

#include "src/contest/records/ContestRecords.h"

namespace game {

namespace {

constexpr ContestTutorialSteps::Step STEPS[] = {
    {"Select your cards within the multiplier value", 157, 89, 365, 250},
    {"Scroll between position", -8, -197, -15, -75},
    {"Select minimum of 4 cards to proceed further", 134, 312, 400, 464},
    {"Select your captain and get 2x more points", 130, 24, 400, 196},
    {"Increase your chance of winning the contest by creating multiple team", 0, 180, 0, 360},
};

}  // namespace

const ContestTutorialSteps::Step* ContestTutorialSteps::StepOf(int step) {
    if (step < 1 || step > 5) return nullptr;
    return &STEPS[step - 1];
}

// Step 1 leads to 2 and 2 to 3. Step 3 closes the overlay with nothing written, while step 4
// closes it and marks the tutorial completed.
ContestTutorialSteps::Outcome ContestTutorialSteps::Next(int step) {
    if (step == 1 || step == 2) return {step + 1, {}};
    if (step == 4) return {0, {ContestsConst::CONTEST_TUTORIAL_COMPLETED}};
    return {0, {}};
}

ContestTutorialSteps::Outcome ContestTutorialSteps::Skip() {
    return {0, {ContestsConst::CONTEST_TUTORIAL_COMPLETED, ContestsConst::CONTEST_TEAM_TUTORIAL_COMPLETED}};
}

}  // namespace game
