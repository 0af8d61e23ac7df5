#include "routefinder/search.h"

#include <queue>

#include "core/game_manager.h"
#include "player/player.h"
#include "routefinder/fork.h"

// A best-first search over plans. Where a plan fails, each move is tried at every third frame before the
// failure. Tries in a row with the same outcome are a window, and its middle is the press that a person is
// likeliest to hit.
namespace Routes {
namespace {

using End = Outcome::End;
using Move = Plan;  // Presses by their distance from the first.

constexpr int STRIDE = 3;
// How long a try is followed beyond the failure that it is to mend.
constexpr int HORIZON = 50;
// A move replaces the old presses up to this long after the failure.
constexpr int CLEARANCE = 12;

// What counts against a plan, in frames of progress.
constexpr int COST_OF_EFFORT = 45;
constexpr int COST_OF_PRESS = 6;
constexpr int COST_OF_WINDOW[] = {0, 170, 60, 12};  // By its number of tries; wider is free.
constexpr float COST_OF_MISSING_GOLD = 0.15f;       // A unit.
constexpr int WORTH_OF_NEW_LINE = 25;

struct Sweep {
  int lookBack;
  std::vector<Move> moves;
};

// From the cheap and likely to the thorough.
std::vector<Sweep> Sweeps() {
  constexpr Button J = Button::Jump, S = Button::Slide;
  const Move jump{{0, J}}, slide{{0, S}}, doubleJump{{0, J}, {20, J}};
  return {
      {54, {{}, jump, slide}},
      {60, {doubleJump, {{0, J}, {32, J}}, {{0, J}, {10, J}}, {{0, J}, {18, S}}}},
      {210, {{}, jump, slide, doubleJump}},
      {90,
       {{{0, J}, {42, J}},
        {{0, J}, {8, S}},
        {{0, J}, {20, J}, {40, S}},
        {{0, J}, {32, J}, {60, S}},
        {{0, J}, {12, S}, {24, J}},
        {{0, J}, {20, J}, {32, S}, {44, J}},
        {{0, S}, {12, S}}}},
      {480, {{}, jump, slide, doubleJump}},
  };
}

bool CanDo(const Move& move) {
  const Vantor::Player& runner = *Vantor::Game().playerScript;
  const auto slides = std::ranges::count(move, Button::Slide, &Press::button);
  if (std::ssize(move) - slides > 1 && !runner.doubleJump && slides == 0) return false;
  return slides == 0 || (move[0].button == Button::Slide ? runner.canSlide : runner.canFlip);
}

struct Try {
  size_t move;
  int frame;
  Outcome outcome;
};

struct Candidate {
  int Worth() const {
    const Outcome& outcome = route.outcome;
    return outcome.progress - cost - static_cast<int>(effort) * COST_OF_EFFORT +
           (newLine ? WORTH_OF_NEW_LINE : 0) -
           static_cast<int>(std::min(outcome.goldMissedBy, 1000.0f) * COST_OF_MISSING_GOLD);
  }
  bool operator<(const Candidate& other) const { return Worth() < other.Worth(); }

  Route route;
  int cost = 0;
  size_t effort = 0;  // The sweeps already made from it.
  bool newLine = false;
  int lastChange = 0;
};

auto Signature(const Outcome& outcome) {
  return std::tuple(outcome.end, outcome.progress / 6, outcome.line, outcome.gold,
                    static_cast<int>(outcome.goldMissedBy / 60));
}

// Two tries differ in nothing that matters when they end alike. A try that is still running has ended at the
// horizon.
bool SameWindow(const Try& a, const Try& b) {
  const Outcome &first = a.outcome, &second = b.outcome;
  return a.move == b.move && first.end == second.end && first.gold == second.gold &&
         std::abs(first.progress - second.progress) <= (first.end == End::Died ? 2 * STRIDE : 5 * STRIDE) &&
         std::abs(first.goldMissedBy - second.goldMissedBy) < 120 &&
         (first.line == second.line || (!first.Failed() && std::abs(first.y - second.y) < 40));
}

class Searcher {
 public:
  explicit Searcher(const Pilot& start) : start(start) {}

  Route Run(const Plan& seed, int effort) {
    open.push({{seed, {}}});
    while (!open.empty()) {
      Candidate best = open.top();
      open.pop();
      Outcome& outcome = best.route.outcome;
      if (outcome.end == End::Running) outcome = FromFork([&] { return Pilot(start).Play(best.route.plan); });
      if (outcome.end == End::Finished) return best.route;
      if (std::pair(outcome.progress, -outcome.goldMissedBy) >=
          std::pair(furthest.outcome.progress, -furthest.outcome.goldMissedBy)) {
        furthest = best.route;
      }
      if (best.effort == 0 && !expanded.insert(Signature(outcome)).second) continue;
      if (effort-- == 0) break;
      Expand(best);
      if (++best.effort < sweeps.size()) open.push(std::move(best));
    }
    return furthest;
  }

 private:
  static Plan Mended(const Route& route, const Move& move, int frame) {
    const int resume =
        std::max(route.outcome.frame, frame + (move.empty() ? 0 : move.back().frame)) + CLEARANCE;
    Plan plan = route.plan;
    std::erase_if(plan, [&](const Press& press) { return press.frame >= frame && press.frame <= resume; });
    for (const Press& press : move) plan.push_back({frame + press.frame, press.button});
    std::ranges::sort(plan);
    return plan;
  }

  std::vector<Try> TryMoves(const Candidate& candidate) const {
    const auto& [plan, failure] = candidate.route;
    const auto& [lookBack, moves] = sweeps[candidate.effort];
    int first = std::max(failure.lastFooting - (failure.end == End::Waiting ? -STRIDE : lookBack), 0);
    if (failure.end == End::MissedGold) first = std::max(first - HORIZON, 0);
    if (candidate.newLine) first = std::clamp(candidate.lastChange + STRIDE, first - 200, first);
    // A runner who is stuck may do best to wait for his moment.
    const bool stuck = failure.end == End::Waiting || failure.end == End::Blocked || failure.end == End::Lost;
    const int last = stuck ? std::min(failure.frame, failure.lastFooting + lookBack) : failure.frame;
    const int horizon = failure.frame + HORIZON;

    Pilot pilot = start;
    std::vector<Try> tries;
    for (int frame = first; frame < last; frame += STRIDE) {
      pilot.Play(plan, frame);
      const bool pressHere = std::ranges::any_of(
          plan, [&](auto& press) { return press.frame >= frame && press.frame < frame + STRIDE; });
      for (size_t move = 0; move < moves.size(); ++move) {
        if (moves[move].empty() ? !pressHere : !CanDo(moves[move])) continue;
        tries.push_back({move, frame, FromFork([&] {
                           return pilot.Play(Mended(candidate.route, moves[move], frame), horizon);
                         })});
      }
    }
    return tries;
  }

  void Expand(const Candidate& parent) {
    std::vector<Try> tries = ListFromFork([&] { return TryMoves(parent); });
    std::ranges::stable_sort(tries, {}, &Try::move);
    lines.insert(parent.route.outcome.line);
    for (size_t begin = 0, end; begin < tries.size(); begin = end) {
      const Move& move = sweeps[parent.effort].moves[tries[begin].move];
      for (end = begin + 1; end < tries.size() && !move.empty() && SameWindow(tries[end - 1], tries[end]);)
        ++end;
      const size_t width = end - begin;
      const Try& chosen = tries[begin + (width - 1) / 2];

      Candidate child{{Mended(parent.route, move, chosen.frame), chosen.outcome}, parent.cost};
      child.cost += COST_OF_PRESS * static_cast<int>(move.size());
      if (!move.empty() && width < std::size(COST_OF_WINDOW)) child.cost += COST_OF_WINDOW[width];
      child.newLine = chosen.outcome.Failed() && !lines.contains(chosen.outcome.line) &&
                      chosen.outcome.progress >= parent.route.outcome.progress - STRIDE;
      child.lastChange = chosen.frame + (move.empty() ? 0 : move.back().frame);
      open.push(std::move(child));
    }
  }

  const Pilot& start;
  const std::vector<Sweep> sweeps = Sweeps();
  std::priority_queue<Candidate> open;
  std::set<decltype(Signature({}))> expanded;
  std::set<size_t> lines;
  Route furthest;
};

}  // namespace

Route Search(const Pilot& start, const Plan& seed, int effort) { return Searcher(start).Run(seed, effort); }

}  // namespace Routes
