#pragma once

#include "game/stage/stage_data.h"
#include "support/test_run.h"

namespace tide {

class Entity;
class Unit;

/// Plays a stage that a run stands in as a careful player would, with nothing but what taps give: it selects heroes
/// and sends them to gather, to fight and to flee, casts their skills from the command bar, and cooks through the
/// kitchen's screen. It knows no stage: what it does follows from what it sees.
class ScriptedPlayer {
 public:
  /// What it does, within limits that a stage may want other than the usual.
  struct Style {
    /// Enemies this near the base, or this near a hero, are fought.
    float guardRadius = 30;
    float heroGuardRadius = 10;
    /// Gathering goes no farther from the base.
    float gatherRadius = 32;
    /// How far a hero steps back from a boss that curls up to strike back.
    float stepBack = 6.5f;
    /// Below this the cook makes food from what the camp holds.
    float hungryBelow = 120;
    /// A hero below this share of health keeps out of a fight that the others can take.
    float retreatBelow = 0.3f;
    /// A boss is sought out once every hero has this share of health.
    float huntAbove = 0.6f;
  };

  explicit ScriptedPlayer(TestRun& run) : ScriptedPlayer(run, Style()) {}
  ScriptedPlayer(TestRun& run, Style style) : run_(run), style_(style) {}

  /// Plays until the stage ends or `seconds` of real time have passed, and answers how it stands.
  StageData::GameState Play(double seconds);

  // One order each, as the taps that give it.

  /// A tap on the hero's portrait, alone.
  static void Select(Handle<Unit> hero);
  /// The hero alone, then a tap on the entity: it attacks, gathers or works there.
  static void Order(Handle<Unit> hero, Handle<Entity> target);
  /// The hero alone, then a tap on the floor.
  static void MoveTo(Handle<Unit> hero, Vec3 point);
  /// The hero alone, its skill's button, then a tap on the target if the skill wants one. False if it is not ready.
  bool CastSkill(Handle<Unit> hero, Handle<Entity> target);
  /// The kitchen's screen: the dishes that feed most, and their button as often as the camp can pay, up to `runs`.
  /// Answers the runs queued.
  static int Cook(Handle<Entity> kitchen, int runs);

  /// Lines that say what it did, for a report when a stage is lost.
  const List<std::string>& diary() const { return diary_; }

 private:
  void Think();
  void Fight(const List<Handle<Entity>>& threats);
  void Gather();
  void KeepFed();
  void AssignTools();
  bool CanGather(Handle<Unit> hero, Handle<Entity> resource) const;
  Handle<Unit> cook() const { return cook_; }
  void Note(const std::string& line);
  void NoteStanding();

  TestRun& run_;
  Style style_;
  Handle<Unit> cook_;
  /// Which tool each hero was given to gather with, by hero id.
  Map<std::string, std::string> tools_;
  double nextCooking_ = 0;
  int thoughts_ = 0;
  List<std::string> diary_;
};

}  // namespace tide
