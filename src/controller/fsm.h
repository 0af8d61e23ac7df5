#pragma once

#include <cstdint>
#include <limits>

// `_eMax` is the count of events, and is never sent.
enum class KzFsmStateEvent { eEnter, eUpdate, eLeave, _eMax };

// A state machine with one pending request, which waits while a handler runs so that switches never nest.
class KzFsm {
 public:
  using StateId = std::uint32_t;
  static constexpr StateId mc_noState = std::numeric_limits<StateId>::max();

  virtual ~KzFsm() = default;

  void StartFsm(StateId state) { SetRequestedState(state); }
  // Only cancels a pending request: the current state stays.
  void StopFsm() { SetRequestedState(mc_noState); }
  // A request from a leave handler replaces the switch's target; one from an enter handler is dropped.
  void SetRequestedState(StateId state);
  void UpdateFsm(float dt);

  StateId GetState() const { return m_oCurrentState; }
  StateId GetPreviousState() const { return m_oPreviousState; }
  StateId GetRequestedState() const { return m_oRequestedState; }
  bool IsNewStateRequested() const { return m_oRequestedState != mc_noState; }
  float GetFsmStateTime() const { return m_fCurrentTime; }
  float GetFsmDeltaTime() const { return m_fDeltaTime; }
  bool MBIsInUpdate() const { return m_bIsInUpdate; }

 private:
  virtual void OnStateUpdate(KzFsmStateEvent event, StateId state) = 0;

  // Records a request that waits for the next switch, even when the machine is idle.
  void _SetRequestedState(StateId state) { m_oRequestedState = state; }
  // Sends the update of the current state, with none of the switch's tests.
  void _UpdateState() { OnStateUpdate(KzFsmStateEvent::eUpdate, m_oCurrentState); }
  void _SwitchState();
  void _Leave();
  void _Enter();
  void Send(KzFsmStateEvent event);

  StateId m_oCurrentState = mc_noState;
  StateId m_oRequestedState = mc_noState;
  StateId m_oPreviousState = mc_noState;
  float m_fDeltaTime = 0;
  float m_fCurrentTime = 0;
  bool m_bIsInUpdate = false;
  bool m_bIsSwitching = false;
};
