#pragma once

#include "engine/engine.h"

namespace tide {

class TimerManager;

/// What the `TimerManager` drives.
class ITimer {
 public:
  virtual ~ITimer() = default;
  /// True while the timer is still running.
  virtual bool Update(float deltaTime) = 0;
  virtual void Complete() = 0;
  virtual bool Active() const = 0;
  virtual void SetActive(bool active) = 0;

 private:
  friend class TimerManager;

  /// The manager's marks on a timer, which a copy of it does not take: which manager lists it or is about to, and
  /// that it is to leave that list at the next frame. The manager is named, since a scene's manager is replaced
  /// while the one before still holds its timers until the frame ends.
  struct ManagerMarks {
    ManagerMarks() = default;
    ManagerMarks(const ManagerMarks&) {}
    ManagerMarks& operator=(const ManagerMarks&) { return *this; }
    const TimerManager* listedBy = nullptr;
    bool leaving = false;
  };
  ManagerMarks marks_;
};

/// Counts scaled game time and fires each time an interval has passed. Made with `MakeRef`; once started it
/// runs on whether or not anyone keeps it. It is saved with its progress, and read back inactive.
class Timer : public Record, public ITimer {
  REFLECTED(Timer, Record)

  // What the timer manager reads of every timer in every frame, first, beside the table that it asks through: a
  // crowd runs a thousand timers, and each line of a timer that a frame reads is read from memory.
  bool active_ = false;
  float currentTime_ = 0;
  float delay_ = 0;
  int elapsedCount_ = 0;

 public:
  float Interval = 0;
  /// Firings after the first; negative means forever.
  int RepeatCount = 0;
  /// Since the last reset, the delay included.
  float ElapsedTime = 0;

  static constexpr float kMinInterval = 0.02f;

  Timer() = default;
  /// The interval is at least `kMinInterval`.
  explicit Timer(float interval, int repeatCount = 0);

  /// A started one-shot.
  template <class T = Timer>
  static Ref<T> StartSimpleTimer(Action<> action, float interval) {
    const Ref<T> timer = MakeRef<T>();
    timer->StartWith(action, interval, 0);
    return timer;
  }
  /// None for an interval of zero.
  template <class T = Timer>
  static Ref<T> StartSimpleTimerForever(Action<> action, float interval) {
    if (Approximately(interval, 0)) return nullptr;
    const Ref<T> timer = MakeRef<T>();
    timer->StartWith(action, interval, -1);
    return timer;
  }
  /// Gives the timer in `timer` this action and interval and lets it go on, or starts a new one there.
  template <class T>
  static void StartOrResumeTimer(Ref<T>& timer, Action<> action, float interval, bool loop) {
    if (timer) {
      timer->StartWith(action, interval, timer->RepeatCount);
    } else {
      timer = loop ? StartSimpleTimerForever<T>(action, interval) : StartSimpleTimer<T>(action, interval);
    }
  }

  Event<Timer&> TimerAction;
  Event<Timer&> TimerComplete;
  /// For the log.
  std::string name;

  float Delay() const { return delay_; }
  /// Also moves `CurrentTime` back by `delay`, each time it is called.
  void SetDelay(float delay);
  /// Towards the next firing; negative while the delay runs.
  float CurrentTime() const { return currentTime_; }
  int ElapsedCount() const { return elapsedCount_; }

  /// Goes on from where it stood.
  void Start();
  void Stop();
  void Reset();
  void Restart();
  /// Raises `TimerAction` without counting a firing.
  void Invoke() { TimerAction.Invoke(*this); }

  std::string ToString() const override { return name.empty() ? className() : name; }
  bool Update(float deltaTime) override;
  void Complete() override { TimerComplete.Invoke(*this); }
  // Final, so that whoever holds a timer as one reads the flag in line: a unit's running step asks it every frame.
  bool Active() const final { return active_; }
  void SetActive(bool active) override { active_ = active; }

 private:
  void StartWith(Action<> action, float interval, int repeatCount);
};

}  // namespace tide
