/*
 * Checks how the trigger manager keeps running triggers across stops, saves and faulty data, and
 * how the script check reports mistakes. The tests start triggers by switch, by id or from configs
 * built here, interrupt or damage them, and read the switches and variables to see how far they
 * got.
 */
#include "drill_test.h"
#include "support/authoring.h"

namespace tide {
namespace {

using Triggers = DrillTest;

TEST_F(Triggers, OneSavedInMidWaitGoesOnAtThatAction) {
  stage().SetSwitch(kGo, true);
  Advance(3);
  // With the switch off again the trigger could not start anew, so reaching done after the resume
  // means it went on from the saved action.
  stage().SetSwitch(kGo, false);
  SaveAndResume();
  Advance(0.5);
  EXPECT_FALSE(done());
  EXPECT_TRUE(AdvanceUntil(done, 1.5));

  stage().SetSwitch(kGo, true);
  SaveAndResume();
  Advance(0.5);
  // Still 1 with the switch back on: the finished trigger does not run a second time.
  EXPECT_EQ(stage().Variables().Get(kSteps), 1);
}

TEST_F(Triggers, AnInterruptedDirectRunSurvivesARestartAndASaveBeforeTheNextPoll) {
  for (const bool save : {false, true}) {
    stage().Variables()[kSteps] = 0;
    triggers().RunTriggerDirectly("direct");
    triggers().Stop();
    Advance(2);
    EXPECT_EQ(stage().Variables().Get(kSteps), 0);
    triggers().Restart();
    // Saves right after the restart, before the manager has had time to pick the interrupted run
    // up again.
    if (save) SaveAndResume();
    Advance(0.5);
    EXPECT_EQ(stage().Variables().Get(kSteps), 10) << save;
  }
}

TEST_F(Triggers, FaultyOnesDoNotStopTheOthers) {
  const Ref<TriggerConfig> badCondition = Trigger("None");
  badCondition->conditions = {{TriggerConditionType::Gather, nullptr}};
  const Ref<TriggerConfig> badAction = Trigger("SetFood: 1, SetSwitch: done");
  // The first action fails, so this trigger must not reach the SetSwitch behind it.
  badAction->actions[0].parameters = nullptr;
  const Ref<TriggerConfig> repeating = Trigger("SetVariable: {variableId: steps, add: 1}");
  repeating->onceOnly = false;
  for (const auto& config : {badCondition, badAction, repeating}) triggers().CreateTrigger(config);
  Advance(1);
  EXPECT_GT(TakeErrors(""), 1);
  // A repeating trigger runs about ten times a second, and the two faulty ones must not slow it.
  EXPECT_NEAR(stage().Variables().Get(kSteps), 9, 1);
  EXPECT_FALSE(done());
}

TEST_F(Triggers, DamagedAndUnknownRecordsAreDroppedAtLoad) {
  const List<Ref<TriggerData>> records = triggers().GetOrderedTriggerData();
  triggers().Stop();
  // The wrong id and the negative index account for the two damaged records; the third has a
  // config that does not exist.
  records[1]->id = "two";
  records[2]->executingActionIndex = -5;
  records[3]->configId = "gone";
  // Points at a record about to be dropped. If it stayed, later cutscenes would wait for one that
  // can never end.
  triggers().SetRunningCutsceneTrigger(records[3]->id);
  SaveAndResume();
  EXPECT_EQ(TakeErrors("Trigger record is damaged"), 2);
  ExpectError("Trigger config not found. Removing: gone");
  EXPECT_EQ(triggers().runningCutsceneTrigger(), "");
  stage().SetSwitch(kGo, true);
  EXPECT_TRUE(AdvanceUntil(done));
}

TEST(ScriptCheck, NamesEachMistakeWithItsLine) {
  const List<std::string> mistakes = MistakesIn(R"(kind: script
variables: [wave]
triggers:
  a: {do: {SetSwitch: unheard}}
  b: {do: {SetFog: Atlantis}}
  c: {when: {Variable: {variableIndex: wave, above: tide}}}
  d: {do: {KillEntity: kraken}}
  e: {do: Dance}
  f: {do: {SetFood: {amount: 3}}}
  g: {do: {SetCountdownTimer: {action: Stop, duration: 3}}}
  h: {do: {Dialogue: {showUIPaths: Helm}}}
)");
  const List<std::string> expected{"switch 'unheard'", "location 'Atlantis'", "variable 'tide'",        "'kraken'",
                                   "no kind Dance",    "no such field",       "duration means nothing", "'Helm'"};
  for (int i = 0; i < expected.count(); ++i)
    EXPECT_THAT(mistakes, testing::Contains(testing::AllOf(testing::HasSubstr(fmt::format(":{}:", i + 4)),
                                                           testing::HasSubstr(expected[i]))));
}

}  // namespace
}  // namespace tide
