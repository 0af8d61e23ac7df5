#include "controller/fsm.h"

namespace {

// Lowers the flag again even when a handler throws, or the machine would stay busy for good.
class RaisedFlag {
 public:
  explicit RaisedFlag(bool& flag) : flag(flag) { flag = true; }
  ~RaisedFlag() { flag = false; }
  RaisedFlag(const RaisedFlag&) = delete;
  RaisedFlag& operator=(const RaisedFlag&) = delete;

 private:
  bool& flag;
};

}  // namespace

void KzFsm::SetRequestedState(StateId state) {
  _SetRequestedState(state);
  if (!m_bIsInUpdate && !m_bIsSwitching) _SwitchState();
}

void KzFsm::UpdateFsm(float dt) {
  const RaisedFlag updating(m_bIsInUpdate);
  m_fDeltaTime = dt;
  m_fCurrentTime += dt;
  _SwitchState();
  if (m_oCurrentState != mc_noState) _UpdateState();
  _SwitchState();
}

void KzFsm::_SwitchState() {
  if (!IsNewStateRequested()) return;
  const RaisedFlag switching(m_bIsSwitching);
  _Leave();
  m_fCurrentTime = 0;
  _Enter();
  m_oRequestedState = mc_noState;
}

void KzFsm::_Leave() { Send(KzFsmStateEvent::eLeave); }

// The request is read only now, so that one made while leaving replaces the switch's target.
void KzFsm::_Enter() {
  m_oPreviousState = m_oCurrentState;
  m_oCurrentState = m_oRequestedState;
  Send(KzFsmStateEvent::eEnter);
}

void KzFsm::Send(KzFsmStateEvent event) {
  if (m_oCurrentState != mc_noState) OnStateUpdate(event, m_oCurrentState);
}
