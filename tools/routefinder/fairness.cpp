/*
 * Measures how exactly the presses of a plan must be timed, and rewrites a plan to leave more
 * room. Its trial plays happen in forks of the process, so whatever a trial does to the game is
 * gone when its result comes back. A Pilot holds only the bookkeeping of a run, so the one passed
 * in must match the state that the game is in at the call.
 */
#include "routefinder/fairness.h"

#include "routefinder/fork.h"

namespace Routes {
namespace {

constexpr int JITTER = 2;
constexpr int WIDEST_SHIFT = 6;
// How long after a press its consequences are followed.
constexpr int AFTERMATH = 140;

// Sorts again because the press may pass a neighbour, and Play steps through a plan in order of
// frame.
Plan Shifted(Plan plan, size_t index, int shift) {
  plan[index].frame += shift;
  std::ranges::sort(plan);
  return plan;
}

Plan Without(Plan plan, size_t index) {
  plan.erase(plan.begin() + static_cast<std::ptrdiff_t>(index));
  return plan;
}

Plan CentreAll(Pilot pilot, Plan plan) {
  const Outcome whole = FromFork([&] { return pilot.Play(plan); });
  // Presses from the frame on which the run ended are never tapped, so they go without a trial.
  std::erase_if(plan, [&](const Press& press) { return press.frame >= whole.frame; });
  const auto finishes = [&](const Plan& changed) {
    const Outcome outcome = FromFork([&] { return pilot.Play(changed); });
    return outcome.end == Outcome::End::Finished && outcome.gold == whole.gold;
  };

  for (size_t i = 0; i < plan.size(); ++i) {
    // This play is not forked: it moves the game itself to six frames before the press, and the
    // trials below start there instead of at the beginning. If the previous press was closer than
    // that, the pilot stays where it is.
    const Outcome before = pilot.Play(plan, plan[i].frame - WIDEST_SHIFT);
    const int horizon = plan[i].frame + AFTERMATH;
    const Outcome usual = FromFork([&] { return pilot.Play(plan, horizon); });
    // The cheap test, which looks only as far as the horizon: no failure, no less gold than the
    // unchanged plan, and progress at most six frames behind it. What passes must still pass
    // finishes, which plays to the end.
    const auto works = [&](const Plan& changed) {
      const Outcome outcome = FromFork([&] { return pilot.Play(changed, horizon); });
      return !outcome.Failed() && outcome.gold >= usual.gold &&
             outcome.progress >= usual.progress - WIDEST_SHIFT;
    };
    if (works(Without(plan, i)) && finishes(Without(plan, i))) {
      // The next press slides into index i, so i steps back for the loop to come to it. At 0 the
      // unsigned index wraps round and ++i brings it back to 0.
      plan = Without(plan, i--);
      continue;
    }

    const auto room = [&](int direction) {
      int shift = 0;
      // A press cannot move to before the frame where the game already stands.
      while (std::abs(shift) < WIDEST_SHIFT && plan[i].frame + shift + direction >= before.frame &&
             works(Shifted(plan, i, shift + direction))) {
        shift += direction;
      }
      return shift;
    };
    // With room from -2 to 6 the press works in 9 frames and moves 2 later. Six working frames or
    // fewer are reported as tight.
    const int earliest = room(-1), latest = room(1), middle = (earliest + latest) / 2;
    if (latest - earliest < 2 * JITTER + 2) {
      fmt::print("  tight: {} near ({:.0f}, {:.0f}) works in {} frames\n", Engine::NameOf(plan[i].button),
                 before.x, before.y, latest - earliest + 1);
    }
    if (middle != 0 && finishes(Shifted(plan, i, middle))) plan = Shifted(plan, i, middle);
  }
  return plan;
}

}  // namespace

Plan Centred(const Pilot& start, Plan plan) {
  return ListFromFork([&] { return CentreAll(start, plan); });
}

std::vector<Outcome> ShakyFailures(const Pilot& start, const Plan& plan, int tries) {
  Engine::RandomGenerator hands;
  Pilot pilot = start;
  pilot.forgiving = true;
  std::vector<Outcome> failures;
  for (int i = 0; i < tries; ++i) {
    Plan shaky = plan;
    // A press moved below frame 0 would never be tapped, so it is held at 0.
    for (Press& press : shaky) press.frame = std::max(press.frame + hands.Range(-JITTER, JITTER + 1), 0);
    std::ranges::sort(shaky);
    const Outcome outcome = FromFork([&] { return pilot.Play(shaky); });
    if (outcome.Failed()) failures.push_back(outcome);
  }
  return failures;
}

std::vector<Window> PressWindows(const Pilot& start, const Plan& plan) {
  return ListFromForks(plan.size(), [&](size_t i) {
    Pilot pilot = start;
    const Outcome before = pilot.Play(plan, std::max(plan[i].frame - WIDEST_REACH, 0));
    const Outcome at = FromFork([&] { return Pilot(pilot).Play(plan, plan[i].frame); });
    const auto succeeds = [&](int shift) {
      const Outcome outcome = FromFork([&] { return Pilot(pilot).Play(Shifted(plan, i, shift)); });
      return outcome.end == Outcome::End::Finished && outcome.gold == GOLD_ITEMS;
    };
    Window window{.button = plan[i].button, .x = at.x, .y = at.y};
    // A press at frame 5 can come at most 5 frames sooner, since the trials then start at frame 0.
    while (window.earliest > -WIDEST_REACH && plan[i].frame + window.earliest > before.frame &&
           succeeds(window.earliest - 1)) {
      --window.earliest;
    }
    while (window.latest < WIDEST_REACH && succeeds(window.latest + 1)) ++window.latest;
    return window;
  });
}

}  // namespace Routes
