/*
 * Moves, scales and switches colliders around a trigger volume and checks which enter, exit and
 * stay calls arrive, and in what order. A listening component writes the calls into a string such
 * as "+a-b"; the fixture lets time pass, then hands the string over and empties it. Each such
 * reading therefore covers only what happened since the one before.
 */
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

class Tripwire : public Component, public ITriggerListener, public ITriggerStayListener {
  REFLECTED(Tripwire, Component)

 public:
  std::string heard;
  int stays = 0;
  bool spent = false;

  void OnTriggerEnter(Collider& other) override {
    heard += "+" + other.name();
    // The record is written first, because the object's members must not be touched once it is
    // destroyed.
    if (spent) DestroyNow(object());
  }
  void OnTriggerExit(Collider& other) override { heard += "-" + other.name(); }
  void OnTriggerStay(Collider& other) override { ++stays; }
};
REFLECT(Tripwire) {}

class PhysicsTriggers : public RuntimeTest {
 protected:
  PhysicsTriggers() { volume->SetIsTrigger(true); }

  static Handle<Collider> Place(const std::string& name, float x) {
    const Handle<Collider> collider = SceneObject::Create(name)->AddComponent<BoxCollider>();
    collider->object()->SetPosition({x, 0, 0});
    return collider;
  }
  std::string Hear() {
    // At 50 steps a second this is about five physics steps, enough for an enter and a later exit
    // to arrive in one reading.
    Advance(0.1);
    return std::exchange(wire->heard, {});
  }

  Handle<Tripwire> wire = Spawn<Tripwire>();
  // Members are set up in the order of their declaration, so this has to stand after the wire it
  // reads.
  Handle<SphereCollider> volume = wire->AddOrGetComponent<SphereCollider>();
};

TEST_F(PhysicsTriggers, ReportWhatRestsInsideMovesOrComesIntoReach) {
  const Handle<Collider> a = Place("a", 0), b = Place("b", 3);
  const Handle<Tripwire> solid = b->AddOrGetComponent<Tripwire>();
  Place("c", 3.5f)->object()->SetLayer(Layers::IndexOf("Minimap"));
  EXPECT_EQ(Hear(), "+a");
  wire->stays = 0;
  Advance(1);
  // One stay comes per step for each collider inside, and only a is inside, so a second gives
  // about 50.
  EXPECT_NEAR(wire->stays, 50, 1);
  a->object()->SetPosition({-9, 0, 0});
  EXPECT_EQ(Hear(), "-a");
  // Nothing but the volume's size changes; b at x 3 comes within reach, a at -9 does not, and c
  // stays unheard because of its layer.
  wire->object()->SetLocalScale(Vec3::one * 8);
  EXPECT_EQ(Hear(), "+b");
  EXPECT_EQ(solid->heard, "+Tripwire");
}

TEST_F(PhysicsTriggers, SwitchingOffRaisesNoExitAndSwitchingOnReportsAgain) {
  const Handle<Collider> a = Place("a", 0), b = Place("b", 0);
  EXPECT_EQ(Hear(), "+a+b");
  volume->SetEnabled(false);
  EXPECT_EQ(Hear(), "");
  volume->SetEnabled(true);
  EXPECT_EQ(Hear(), "+a+b");
  DestroyNow(a->object());
  // Forgets the contacts, so b is reported again although it never left.
  volume->ResetContacts();
  EXPECT_EQ(Hear(), "+b");
  b->SetEnabled(false);
  wire->stays = 0;
  EXPECT_EQ(Hear(), "");
  EXPECT_EQ(wire->stays, 0);
}

// An entity's collider sits on a child of the entity, which is what moves, scales and comes and goes.
TEST_F(PhysicsTriggers, AColliderBelowAMovedObjectIsFoundAndReportedWhereItNowIs) {
  const Handle<SceneObject> body = SceneObject::Create("body");
  const Handle<Collider> a = Place("a", 0);
  a->object()->SetParent(body);
  EXPECT_EQ(Hear(), "+a");
  body->SetPosition({9, 0, 0});
  EXPECT_EQ(Hear(), "-a");

  // Building mode stops time; what was just moved, scaled or switched is found all the same.
  Time::SetScale(0);
  body->SetPosition({20, 0, 0});
  EXPECT_THAT(Physics::OverlapSphere({20, 0, 0}, 0), testing::ElementsAre(a));
  body->SetLocalScale(Vec3::one * 3);
  EXPECT_THAT(Physics::OverlapSphere({21.4f, 0, 0}, 0), testing::ElementsAre(a));
  body->SetActive(false);
  EXPECT_THAT(Physics::OverlapSphere({20, 0, 0}, 1), testing::IsEmpty());
  body->SetActive(true);
  EXPECT_EQ(Physics::RaycastAll({{0, 0, 0}, Vec3::right}).count(), 1);
}

TEST_F(PhysicsTriggers, ASweptOneMeetsWhatItFliesThroughInOrder) {
  Place("far", 20);
  Place("near", 10);
  volume->swept = true;
  Hear();
  // The jump passes x 10 and x 20 between two steps. Both enters come in the order of the flight,
  // not of spawning, and the exits follow them.
  wire->object()->SetPosition({30, 0, 0});
  EXPECT_EQ(Hear(), "+near+far-near-far");
}

// A swept solid that ends its flight far from every trigger still meets those it flew through; one that only sits
// or steps far from them meets none.
TEST_F(PhysicsTriggers, ASweptSolidMeetsTheTriggerItFliesThroughThoughItLandsFarFromIt) {
  const Handle<Collider> bolt = Place("bolt", -10);
  bolt->swept = true;
  EXPECT_EQ(Hear(), "");
  bolt->object()->SetPosition({30, 0, 0});
  EXPECT_EQ(Hear(), "+bolt-bolt");
  bolt->object()->SetPosition({31, 0, 0});
  EXPECT_EQ(Hear(), "");
  // Without the sweep, the jump back across the volume goes unnoticed.
  bolt->swept = false;
  bolt->object()->SetPosition({-10, 0, 0});
  EXPECT_EQ(Hear(), "");
}

TEST_F(PhysicsTriggers, AListenerMayDestroyItsOwnObject) {
  Place("a", 0);
  const Handle<Tripwire> second = Place("b", 0)->AddOrGetComponent<Tripwire>();
  wire->spent = true;
  Advance(0.1);
  EXPECT_FALSE(wire);
  // The wire is gone after hearing of a, before b could hear of it.
  EXPECT_EQ(second->heard, "");
}

}  // namespace
}  // namespace tide
