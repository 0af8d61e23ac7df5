#pragma once

// How switches, trigger zones and stomps reach their targets. Find one with `object.Get<ISwitchable>()`.

namespace Builder {

class ISwitchable {
 public:
  virtual void DoSwitch() = 0;

 protected:
  ~ISwitchable() = default;
};

}  // namespace Builder

namespace Vantor {

class ITriggerable {
 public:
  virtual void Trigger() = 0;

 protected:
  ~ITriggerable() = default;
};

class IBoss {
 public:
  virtual bool IsVulnerable() = 0;
  virtual void SetHitPoints(int hitPoints) = 0;
  virtual void Hit() = 0;
  virtual void FinishingBlow() = 0;

 protected:
  ~IBoss() = default;
};

class IEnemy {
 public:
  virtual void Kill() = 0;

 protected:
  ~IEnemy() = default;
};

}  // namespace Vantor
