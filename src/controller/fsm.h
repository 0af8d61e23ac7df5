#pragma once

#include <cstdint>
#include <limits>

enum class KzFsmStateEvent { eEnter, eUpdate, eLeave };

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

  void SwitchState();
  void Send(KzFsmStateEvent event);

  StateId m_oCurrentState = mc_noState;
  StateId m_oRequestedState = mc_noState;
  StateId m_oPreviousState = mc_noState;
  float m_fDeltaTime = 0;
  float m_fCurrentTime = 0;
  bool m_bIsInUpdate = false;
  bool m_bIsSwitching = false;
};
