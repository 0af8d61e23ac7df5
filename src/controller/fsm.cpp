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
  m_oRequestedState = state;
  if (!m_bIsInUpdate && !m_bIsSwitching) SwitchState();
}

void KzFsm::UpdateFsm(float dt) {
  const RaisedFlag updating(m_bIsInUpdate);
  m_fDeltaTime = dt;
  m_fCurrentTime += dt;
  SwitchState();
  Send(KzFsmStateEvent::eUpdate);
  SwitchState();
}

void KzFsm::SwitchState() {
  if (!IsNewStateRequested()) return;
  const RaisedFlag switching(m_bIsSwitching);
  Send(KzFsmStateEvent::eLeave);
  m_fCurrentTime = 0;
  m_oPreviousState = m_oCurrentState;
  m_oCurrentState = m_oRequestedState;
  Send(KzFsmStateEvent::eEnter);
  m_oRequestedState = mc_noState;
}

void KzFsm::Send(KzFsmStateEvent event) {
  if (m_oCurrentState != mc_noState) OnStateUpdate(event, m_oCurrentState);
}
