/*
 * Pins down when KzFsm carries out a requested switch: at once when idle, after the update when
 * asked during one, and redirected only while leaving. TracedFsm writes every step to a string and
 * can make a request from within any step through its reactions.
 */
#include "controller/fsm.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace {

// Writes "+1" on entering state 1, "1" on its update and "-1" on leaving it.
class TracedFsm final : public KzFsm {
 public:
  std::string trace;
  std::map<std::string, std::function<void()>> reactions;

 private:
  void OnStateUpdate(KzFsmStateEvent event, StateId state) override {
    const char* sign = event == KzFsmStateEvent::eEnter ? "+" : event == KzFsmStateEvent::eLeave ? "-" : "";
    const std::string step = sign + std::to_string(state);
    // Runs before the step is written, so a switch made at once from inside a reaction would show
    // up ahead of the step that asked for it.
    if (reactions.contains(step)) reactions[step]();
    trace += step + " ";
  }
};

TEST(Fsm, SwitchesAtOnceWhenIdleAndStoppingKeepsTheState) {
  TracedFsm fsm;
  fsm.StartFsm(1);
  EXPECT_EQ(fsm.GetPreviousState(), KzFsm::mc_noState);
  fsm.SetRequestedState(2);
  fsm.StopFsm();
  EXPECT_EQ(fsm.trace, "+1 -1 +2 ");
  EXPECT_EQ(fsm.GetState(), 2u);
}

TEST(Fsm, TheLastRequestOfAnUpdateIsCarriedOutAfterIt) {
  TracedFsm fsm;
  fsm.reactions["1"] = [&] {
    // State 2 is replaced before the update ends, so it is neither entered nor left.
    fsm.SetRequestedState(2);
    fsm.SetRequestedState(3);
  };
  fsm.StartFsm(1);
  fsm.UpdateFsm(0.5f);
  EXPECT_EQ(fsm.trace, "+1 1 -1 +3 ");
  // The half second of the update belonged to state 1; the new state starts from zero.
  EXPECT_EQ(fsm.GetFsmStateTime(), 0);
}

TEST(Fsm, LeavingMayRedirectASwitchButEnteringMayNot) {
  TracedFsm fsm;
  // Asked while state 1 is being left for 2, this takes the place of 2, which is never entered.
  // The request made on entering 3 is dropped and does not stay pending.
  fsm.reactions["-1"] = [&] { fsm.SetRequestedState(3); };
  fsm.reactions["+3"] = [&] { fsm.SetRequestedState(4); };
  fsm.StartFsm(1);
  fsm.SetRequestedState(2);
  EXPECT_EQ(fsm.trace, "+1 -1 +3 ");
  EXPECT_FALSE(fsm.IsNewStateRequested());
}

}  // namespace
