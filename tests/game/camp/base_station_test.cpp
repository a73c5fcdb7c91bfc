/*
 * Takes a base through packing into a car, driving, and unpacking, and checks that its id, hit
 * points, facilities, queue and paid stock survive. Packing removes the base and its facilities as
 * entities and leaves one car that carries their record. Tests therefore keep ids rather than
 * handles and look objects up again after each change. Saves are made in the middle of these
 * steps, and other tests cover a base that falls, a blocked car and the edge of the ground.
 */
#include "camp_test.h"
#include "game/data/survival/crafting_config.h"
#include "game/survival/facilities/survival_main_camp_car.h"
#include "game/survival/facilities/survival_production_facility.h"

namespace tide {
namespace {

class BaseStationTest : public CampTest {
 protected:
  // Looked up afresh on every call, because packing and resuming replace the facility. It must not
  // be called while the base is packed.
  static SurvivalProductionFacility& Bench() {
    return *Registry().CraftingFacility()->GetComponent<SurvivalProductionFacility>();
  }
  static SurvivalMainCampCar& Car() { return *Registry().MainCampCar()->GetComponent<SurvivalMainCampCar>(); }
  [[nodiscard]] bool BaseOpens(double seconds) {
    // There is no base at all while the car drives, so that is tested before the state is read.
    return AdvanceUntil([] { return Registry().BaseStation() && Registry().BaseStation()->entityState() == "Idle"; },
                        seconds);
  }
};

TEST_F(BaseStationTest, PacksDrivesAndUnpacksWithEverythingInIt) {
  const std::string id = SpawnBase()->id();
  Camp()->AddItem("wood", 10);
  Bench().AddRecipeToQueue(Tables().craftingConfig["craft_club"], Camp());
  FindEntity(id)->hitPoint()->SetValue(500);

  float x = 0;
  // The first round goes straight through; the second packs the same base again and saves one
  // second after the order to unpack.
  for (const bool resume : {false, true}) {
    SCOPED_TRACE(resume);
    ASSERT_TRUE(FindEntity(id)->commandReceiver->IssueTransformToCarCommand());
    EXPECT_FALSE(Bench().available);
    // Queued while the base closes.
    if (!resume) Bench().AddRecipeToQueue(Tables().craftingConfig["craft_club"], Camp());
    ASSERT_TRUE(Appears("camp_car1", 2));
    // The base and its four facilities are gone, and the car alone stands for them.
    EXPECT_EQ(Registry().GetAllEntities().count(), 1);
    Advance(1);
    ASSERT_TRUE(FindEntity(id)->commandReceiver->IssueTransformToBaseCommand({x += 12, 0, 1}));
    Advance(1);
    if (resume) SaveAndResume();
    ASSERT_TRUE(BaseOpens(15));

    const Handle<Entity> base = Registry().BaseStation();
    EXPECT_EQ(base->id(), id);
    EXPECT_THAT(base->object()->position(), IsNear({x, 0, 1}, 0.3f));
    // It keeps its hit points, and mends a little on the way as a camp left in peace does.
    EXPECT_GE(HpOf(base), 500);
    EXPECT_LE(HpOf(base), 520);
    ASSERT_EQ(base->SubEntities().count(), 4);
    EXPECT_NEAR(Distance(Bench().position(), base->object()->position()), 3, 0.2f);
    EXPECT_EQ(Bench().entity()->entityState(), "Idle");
    EXPECT_TRUE(Bench().available);
    // One club was queued before the loop and one in the first round, so both rounds must find
    // two.
    EXPECT_EQ(Bench().productionQueue().count(), 2);
    // Two clubs at 4 wood each leave 10 - 8 = 2. Packing neither refunds them nor charges for them
    // again.
    EXPECT_EQ(Stock("wood"), 2);
  }
}

TEST_F(BaseStationTest, AResumeWhileTheBaseClosesLeavesItWholeAndReadyToPackAgain) {
  const std::string id = SpawnBase()->id();
  Camp()->AddItem("wood", 10);
  Bench().AddRecipeToQueue(Tables().craftingConfig["craft_club"], Camp());
  ASSERT_TRUE(FindEntity(id)->commandReceiver->IssueTransformToCarCommand());
  Advance(0.3);
  ASSERT_EQ(FindEntity(id)->entityState(), "Transforming");
  SaveAndResume();
  Advance(1);
  EXPECT_EQ(Registry().BaseStation()->id(), id);
  // A save made while closing does not resume the packing: the base comes back idle and needs a
  // new order.
  EXPECT_EQ(Registry().BaseStation()->entityState(), "Idle");
  EXPECT_TRUE(Bench().available);
  EXPECT_EQ(Bench().productionQueue().count(), 1);
  EXPECT_EQ(Stock("wood"), 6);
  ASSERT_TRUE(FindEntity(id)->commandReceiver->IssueTransformToCarCommand());
  EXPECT_TRUE(Appears("camp_car1", 3));
}

TEST_F(BaseStationTest, ADamagedEntityCounterNeverHandsOutTheIdOfAFacilityPackedInTheCar) {
  const std::string id = SpawnBase()->id();
  const std::string bench = Bench().entity()->id();
  List<std::string> packed;
  for (const Handle<Entity>& facility : FindEntity(id)->SubEntities()) packed.Add(facility->id());
  ASSERT_TRUE(FindEntity(id)->commandReceiver->IssueTransformToCarCommand());
  ASSERT_TRUE(Appears("camp_car1", 2));
  ASSERT_EQ(Registry().GetAllEntities().count(), 1) << "the facilities are only in the car's record";
  // With a damaged counter, the next id has to be worked out from the ids in use, including those
  // found only in the car's record.
  Stage().GetStageData()->entityIdCounter = -5;
  SaveAndResume();
  ExpectError("entityIdCounter -5 is below 0");
  const int next = Stage().NewEntityId();
  for (const std::string& facility : packed) EXPECT_GT(next, ParseInt(facility)) << facility;

  // Unpacked, the facilities come back under their own ids, beside the entity just made.
  ASSERT_TRUE(Registry().MainCampCar()->commandReceiver->IssueTransformToBaseCommand({12, 0, 1}));
  ASSERT_TRUE(BaseOpens(15));
  EXPECT_EQ(Bench().entity()->id(), bench);
  // Only a number was drawn and nothing was spawned for it, so an entity found here would be a
  // facility that came back under the wrong id.
  EXPECT_FALSE(FindEntity(std::to_string(next)));
}

TEST_F(BaseStationTest, ABaseThatFallsWhileItPacksLeavesNoCar) {
  const Handle<Entity> base = SpawnBase();
  base->commandReceiver->IssueTransformToCarCommand();
  base->KillIt();
  Advance(3);
  // Neither the car nor any facility may be left behind.
  EXPECT_TRUE(Registry().GetAllEntities().empty());
}

TEST_F(BaseStationTest, AnEmptyCarWaitsForRoomAndUnfoldsTheDefaultBase) {
  SpawnEntity("camp_car2", {}, 0);
  SpawnHero({2.5f, 0, 0});
  Advance(1);
  // The hero at 2.5 stands within the footprint. The pending order waits, and once he is told to
  // move away the base opens without another command.
  EXPECT_FALSE(Car().CanTransform());
  Car().PendingTransformToBaseStation();
  EXPECT_TRUE(Car().OrderPlayerUnitToMoveTheyAreTheOnlyEntityBlocking());
  ASSERT_TRUE(BaseOpens(6));
  EXPECT_TRUE(First("base_station2"));
  EXPECT_EQ(Stage().BaseLevel(), 2);
  // This car was never packed from a base, so its four facilities come from the defaults.
  EXPECT_EQ(Registry().BaseStation()->SubEntities().count(), 4);
}

TEST_F(BaseStationTest, AFootprintOverTheEdgeCannotUnpack) {
  SpawnEntity("camp_car1", {38, 0, 0}, 0);
  Advance(0.5);
  Car().TransformToBaseStation();
  EXPECT_FALSE(Registry().BaseStation());
}

}  // namespace
}  // namespace tide
