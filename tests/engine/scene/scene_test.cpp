/*
 * Takes scene objects and components through loading, callbacks, messages, copying, destruction,
 * restart and archives. Probe components write what they hear into the shared list `calls`; a test
 * drives the runtime, then takes the list as one string, which also empties it for the next step.
 * Probes can run an action from inside a callback, and that is how the tests change the scene
 * while it is still going through its components. The fixture mounts a small archive in memory,
 * whose templates and scene the tests load by path.
 */
#include <array>
#include <bit>

#include "engine/assets/archive.h"
#include "engine/base/files.h"
#include "engine/scene/preferences.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

// Outlives each test, as it belongs to no fixture, so the constructor of SceneTest has to clear
// it.
List<std::string> calls;

// The exchange leaves an empty list behind, so each call gives only what was noted since the one
// before.
std::string TakeCalls() { return Join(std::exchange(calls, {}), " "); }

/// Notes each callback, and runs `act` in the one named `actIn`.
class SceneProbe : public Component {
  REFLECTED(SceneProbe, Component)

 public:
  std::string actIn;
  std::function<void()> act;

 private:
  // The note is made before `act` runs, so a callback that destroys its object or throws is still
  // on record, and whatever `act` sets off is noted after it. Whoever sets `actIn` must set `act`
  // too, since calling an empty std::function throws.
  void Note(const std::string& callback) {
    calls.Add(name() + "." + callback);
    if (callback == actIn) act();
  }
  void OnWake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnTeardown() override { Note("teardown"); }
  void OnApplicationPause(bool) override { Note("pause"); }
  void OnApplicationQuit() override { Note("quit"); }
};
REFLECT(SceneProbe) {}

class ScenePointer : public Component {
  REFLECTED(ScenePointer, Component)

 public:
  // The handles are filled from paths in the archive's JSON: an object within the tree, such as
  // "Tip" or "../..", or another template, such as "probes/leaf".
  Handle<ScenePointer> target;
  Handle<SceneObject> other;
  Handle<Component> part;
  AuthoredEvent<> onPoke;
};
REFLECT(ScenePointer) {
  FIELD(target);
  FIELD(other);
  FIELD(part);
  FIELD(onPoke);
}

class Glows {
 public:
  virtual ~Glows() = default;
  virtual int glow() const = 0;
};

class Hums {
 public:
  virtual ~Hums() = default;
  virtual int hum() const = 0;
};

class GlowProbe : public Component, public Glows {
  REFLECTED(GlowProbe, Component)

 public:
  int glow() const override { return 1; }
};
REFLECT(GlowProbe) {}

/// Its `Glows` lies elsewhere within it than a glow probe's.
class ChimeProbe : public Component, public Hums, public Glows {
  REFLECTED(ChimeProbe, Component)

 public:
  // Each answer in the two classes is a different number, 1 from GlowProbe and 2 and 3 here, so a
  // handle that points at the wrong base within the component is found out by what it returns.
  int hum() const override { return 2; }
  int glow() const override { return 3; }
};
REFLECT(ChimeProbe) {}

/// Notes the messages and moves it hears under its `label`, and runs `act` on its first ping.
class MessageProbe : public Component {
  REFLECTED(MessageProbe, Component)

 public:
  std::string label;
  std::function<void()> act;

  void Ping(const std::string& text) {
    calls.Add(label + ".ping" + text);
    // `act` is emptied before it is called, so an action that leads to another ping of this probe
    // does not run a second time.
    if (act) std::exchange(act, nullptr)();
  }
  void Pong(const std::string& text) { calls.Add(label + ".pong" + text); }

 private:
  // Shares the one-shot `act` with Ping: whichever comes first after it is set uses it up.
  void OnParentChanged() override {
    calls.Add(label + ".moved");
    if (act) std::exchange(act, nullptr)();
  }
};
REFLECT(MessageProbe) {
  METHOD(Ping);
  METHOD(Pong);
}

class SceneTest : public RuntimeTest {
 protected:
  // The packer does not know the classes above, so their content is mounted here.
  SceneTest() {
    calls.clear();
    const Ref<Archive> archive = MakeRef<Archive>();
    // Arm sits at x = 1, turned 90 degrees about y, and Tip lies 2 along Arm's z. The turn sends
    // that z to x, so Tip stands at (3, 0, 0) from the root. The tree and the leaf name each other
    // in `other`, so loading has to cope with a circle of references.
    archive->Add({.path = "probes/tree", .className = "Template", .data = R"({
      "components": {"SceneProbe": {}, "ScenePointer": {"target": "Tip", "other": "probes/leaf", "part": "./ScenePointer",
                                      "onPoke": {"target": "Tip", "method": "SetActive", "argument": false}}},
      "children": {"Arm": {"position": [1, 0, 0], "rotation": [0, 90, 0], "children": {
        "Tip": {"position": [0, 0, 2], "components": {"SceneProbe": {}, "ScenePointer": {"target": "../..",
                                                                            "part": "../../SceneProbe"}}}}}}})"});
    archive->Add({.path = "probes/leaf",
                  .className = "Template",
                  .data = R"({"components": {"ScenePointer": {"other": "probes/tree"}}})"});
    // B is written before A, which tells the order in the archive from the order of names, and
    // Asleep shows that an object inactive from the start hears nothing.
    archive->Add({.path = "probes/ProbeScene", .className = "SceneAsset", .data = R"({"children": {
      "B": {"components": {"SceneProbe": {}}}, "A": {"components": {"SceneProbe": {}}},
      "Asleep": {"active": false, "components": {"SceneProbe": {}}}}})"});
    Assets::Mount(archive);
  }

  Handle<SceneProbe> Probe(const std::string& name, Handle<SceneObject> parent = nullptr) {
    return SceneObject::Create(name, parent)->AddComponent<SceneProbe>();
  }
};

TEST_F(SceneTest, CallbacksComeInOrderFromLoadToQuit) {
  LoadScene("ProbeScene");
  // Wake and enable come as a pair for each object, while first, frame and late each pass through
  // all active objects before the next kind begins.
  EXPECT_EQ(TakeCalls(), "B.wake B.enable A.wake A.enable B.first A.first B.frame A.frame B.late A.late");
  FindObject("B")->SetActive(false);
  // A is active already, so this call must add no note.
  FindObject("A")->SetActive(true);
  RunFrames();
  EXPECT_EQ(TakeCalls(), "B.disable A.frame A.late");
  Quit();
  // B is switched off, so it misses pause, quit and a second disable, but it has been awake and
  // therefore still gets its teardown. Asleep never woke and gets none.
  EXPECT_EQ(TakeCalls(), "A.pause A.quit A.disable B.teardown A.teardown");
}

TEST_F(SceneTest, AnObjectSwitchedOnFromAnotherOnesSwitchingOnLeavesNeitherHalfAwake) {
  const Handle<SceneObject> outer = SceneObject::Create("Outer"), inner = SceneObject::Create("Inner");
  outer->SetActive(false);
  inner->SetActive(false);
  const Handle<SceneProbe> opener = Probe("O1", outer);
  Probe("O2", outer);
  Probe("I1", inner);
  Probe("I2", inner);
  opener->actIn = "enable";
  opener->act = [&] { inner->SetActive(true); };
  TakeCalls();
  outer->SetActive(true);
  // O1 switches Inner on while Outer is only half way through its own probes. Both of Inner's
  // probes wake and enable there and then, and afterwards O2 gets its turn.
  EXPECT_EQ(TakeCalls(), "O1.wake O1.enable I1.wake I1.enable I2.wake I2.enable O2.wake O2.enable");
  // A probe that had been skipped or enabled twice above would show here, where each must be
  // disabled just once.
  outer->SetActive(false);
  EXPECT_EQ(TakeCalls(), "O1.disable O2.disable");
}

TEST_F(SceneTest, ALoadEndsAllButPersistentObjects) {
  const Handle<SceneProbe> passing = Probe("P"), lasting = Probe("L");
  Scenes::MakePersistent(lasting->object());
  const Handle<Scene> first = LoadScene("ProbeScene");
  EXPECT_FALSE(passing);
  // An additive load of the same asset makes a second scene beside the first and leaves the first
  // one active.
  const Handle<Scene> second = Await(Scenes::Load("probes/ProbeScene", Scenes::LoadMode::Additive));
  EXPECT_EQ(Scenes::active(), first);
  Await(Scenes::Unload(first));
  EXPECT_EQ(Scenes::loaded(), List<Handle<Scene>>{second});
  // The three are L, which is persistent, and B and A of the second scene. Asleep has a probe too,
  // but the search passes over inactive objects.
  EXPECT_EQ(FindComponents<SceneProbe>().count(), 3);
  // A load that fails must not end anything: both L and the second scene have to survive it.
  EXPECT_THROW(LoadScene("Nowhere"), Error);
  EXPECT_TRUE(lasting && second);
}

TEST_F(SceneTest, DestroyWaitsForTheEndOfTheFrame) {
  const Handle<SceneProbe> parent = Probe("P"), child = Probe("C", parent->object());
  // The child goes with its parent, but not before the frame ends, so its handle still holds right
  // after the call.
  Destroy(parent->object());
  EXPECT_TRUE(child);
  RunFrames();
  EXPECT_FALSE(child);
  // Made after the old components are gone, so it may take over the place of one of them. The old
  // handle must then throw instead of reaching the newcomer.
  Probe("TakesTheSlot");
  EXPECT_THROW(parent->name(), Error);
}

TEST_F(SceneTest, AnObjectMayDestroyItselfOrFailInAnyCallback) {
  for (const char* callback : {"first", "frame", "late", "disable", "teardown"}) {
    const Handle<SceneProbe> probe = Probe("X");
    const Handle<SceneProbe> bystander = Probe("Y");
    probe->actIn = callback;
    // The action reads `raw->actIn` after DestroyNow, so the component's memory has to last until
    // its callback is over. A handle would not do here, as using one whose component is gone
    // throws.
    probe->act = [raw = probe.get()] {
      DestroyNow(raw->object());
      throw Error("Still here in " + raw->actIn);
    };
    RunFrames();
    // With "first", "frame" and "late" the probe has already destroyed itself during the frame,
    // and null is passed instead. With "disable" and "teardown" nothing has set the action off
    // yet, so this call does, and the action then calls DestroyNow again from within.
    DestroyNow(probe ? probe->object() : nullptr);
    ExpectError(fmt::format("Still here in {}", callback));
    EXPECT_FALSE(probe);
    // The nested DestroyNow must not tear the object down a second time.
    EXPECT_EQ(std::ranges::count(calls, "X.teardown"), 1) << callback;
    // Y comes after X, so its late callback shows that a failure in one component does not stop
    // the frame for the others.
    EXPECT_TRUE(calls.Contains("Y.late"));
    DestroyNow(bystander->object());
    calls.clear();
  }
}

TEST_F(SceneTest, ACopyPointsIntoItselfAndKeepsOnlyAuthoredListeners) {
  // The archive has this path in lower case, so the lookup must not depend on case.
  const auto original = Instantiate(Assets::LoadTemplate<ScenePointer>("Probes/Tree"));
  // Added by code, so the copy must not have it. The authored listener is carried over instead,
  // and on the copy it switches off the copy's own Tip.
  original->onPoke.Add(this, [] { ADD_FAILURE(); });
  const Handle<ScenePointer> copy = Instantiate(original, {0, 5, 0}, Quat::identity);
  EXPECT_EQ(copy->name(), "tree(Clone)(Clone)");
  // Root to Tip and back by "../..": both steps must stay within the copy and not lead to the
  // original.
  EXPECT_EQ(copy->target->target, copy);
  // A reference to a template outside the tree still means that same template.
  EXPECT_EQ(copy->other, Assets::LoadTemplate("probes/leaf"));
  // Tip's (3, 0, 0) within the tree, plus the 5 on y at which the copy was placed.
  EXPECT_THAT(copy->target->position(), IsNear({3, 5, 0}));
  copy->onPoke.Invoke();
  EXPECT_FALSE(copy->target->object()->activeSelf());
  EXPECT_TRUE(original->target->object()->activeSelf());
  // Tip has a ScenePointer as well, but it was switched off by the event above, so only the root's
  // is found.
  EXPECT_EQ(copy->GetComponentsInChildren<ScenePointer>().count(), 1);
}

TEST_F(SceneTest, AHandleToAnyComponentTakesTheOneItsClassNamesAfterThePath) {
  const auto tree = Instantiate(Assets::LoadTemplate<ScenePointer>("Probes/Tree"));
  // In "./ScenePointer" the last part names a class, and what stands before it gives the object,
  // here the root itself. From Tip, "../../SceneProbe" leads to the root in the same way.
  EXPECT_EQ(tree->part, tree) << "not the probe before it";
  EXPECT_EQ(tree->target->part, tree->GetComponent<SceneProbe>());
}

TEST_F(SceneTest, AMessageOrMoveSetOffByAnotherReachesAllOfBothAndNoComponentAddedMeanwhile) {
  const Handle<SceneObject> a = SceneObject::Create("A"), b = SceneObject::Create("B");
  const auto add = [](const Handle<SceneObject>& object, const std::string& label) {
    const Handle<MessageProbe> probe = object->AddComponent<MessageProbe>();
    probe->label = label;
    return probe;
  };
  const Handle<MessageProbe> a1 = add(a, "a1");
  add(a, "a2");
  add(b, "b1");
  add(b, "b2");
  // The messages sent in here run to their end before the outer ping goes on to a2. a3 joins the
  // object after that ping was sent, so it must not hear it, although it will hear later ones.
  a1->act = [&] {
    a->SendMessage("Pong", Json("!"));
    b->SendMessage("Ping", Json("?"));
    add(a, "a3");
  };
  EXPECT_TRUE(a->SendMessage("Ping", Json(".")));
  EXPECT_EQ(TakeCalls(), "a1.ping. a1.pong! a2.pong! b1.ping? b2.ping? a2.ping.");
  // The result tells whether anything on the object has the method.
  EXPECT_FALSE(a->SendMessage("Unheard", Json()));

  // A move heard below one moved object moves another, whose components hear it before the first move goes on.
  const Handle<SceneObject> c = SceneObject::Create("C", a);
  add(c, "c1");
  const Handle<SceneObject> d = SceneObject::Create("D");
  a1->act = [&] { b->SetParent(d); };
  TakeCalls();
  a->SetParent(d);
  // a3 is one of A's components by now and hears this move. c1 comes last, as its object lies
  // below A and hears of the move through it.
  EXPECT_EQ(TakeCalls(), "a1.moved b1.moved b2.moved a2.moved a3.moved c1.moved");
}

TEST_F(SceneTest, AComponentIsFoundAsEachInterfaceItHasAndAsNoOther) {
  const Handle<SceneObject> object = SceneObject::Create("X");
  object->AddComponent<GlowProbe>();
  object->AddComponent<ChimeProbe>();
  object->AddComponent<SceneProbe>();
  // The second time, each class of component is known.
  for (int pass = 0; pass < 2; ++pass) {
    List<int> glows;
    for (const Handle<Glows>& glowing : object->GetComponents<Glows>()) glows.Add(glowing->glow());
    // ElementsAre checks the order too: components come as they were added, and SceneProbe, which
    // has neither interface, is left out.
    EXPECT_THAT(glows, testing::ElementsAre(1, 3)) << pass;
    const List<Handle<Hums>> hums = object->GetComponents<Hums>();
    // Has to be an ASSERT, since the lines after it read the first element.
    ASSERT_EQ(hums.count(), 1) << pass;
    EXPECT_EQ(hums[0]->hum(), 2);
    EXPECT_EQ(object->GetComponent<Hums>(), hums[0]);
  }
}

TEST_F(SceneTest, PlacementFollowsParents) {
  const auto parent = SceneObject::Create("Parent"), child = SceneObject::Create("Child");
  parent->SetEulerAngles({0, 90, 0});
  parent->SetLocalScale({2, 2, 2});
  child->SetPosition({4, 0, 0});
  // SetParent keeps the world placement and works out a new local one. Under a parent turned 90
  // degrees about y and scaled by 2, world x = 4 becomes local z = 4 / 2 = 2, and the local scale
  // makes up for the doubling.
  child->SetParent(parent);
  EXPECT_THAT(child->localPosition(), IsNear({0, 0, 2}));
  EXPECT_THAT(child->lossyScale(), IsNear(Vec3::one));
  child->ClearHasChanged();
  // Only the parent is moved, yet the child must count as changed and move up by 1 with it.
  parent->SetPosition({0, 1, 0});
  EXPECT_TRUE(child->hasChanged());
  EXPECT_THAT(child->position(), IsNear({4, 1, 0}));
  // Would close a circle of parents, so it is refused.
  EXPECT_THROW(parent->SetParent(child), Error);
}

// Placements at the identity, on top or below, skip work; what they give is what the long way gives, to the bit.
TEST_F(SceneTest, APlacementAtTheIdentityGivesWhatTheLongWayGivesToTheBit) {
  struct Placement {
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::one;
  };
  // `turned` has no rotation but is moved and mirrored, so a shortcut that looks at the rotation
  // alone would wrongly take it for the identity.
  const Placement identity{}, mirrored{{-0.0f, 2, -3}, Quat::Euler(0, 90, 0), {-1, 1, -1}},
      turned{{-1, -2, -3}, Quat::identity, {-1, -1, -1}};
  for (const Placement& top : {identity, mirrored, turned}) {
    for (const Placement& middle : {identity, mirrored, turned}) {
      for (const Placement& bottom : {identity, turned}) {
        const auto holder = SceneObject::Create("Holder"), unit = SceneObject::Create("Unit", holder),
                   part = SceneObject::Create("Part", unit);
        for (const auto& [object, placement] : {std::pair{holder, top}, {unit, middle}, {part, bottom}}) {
          object->SetLocalPosition(placement.position);
          object->SetLocalRotation(placement.rotation);
          object->SetLocalScale(placement.scale);
        }
        // The expected matrices are multiplied out from the top down, with no shortcut. They are
        // compared by their bits, since == takes -0 for +0 and finds a NaN unequal to itself.
        const Mat4 holderWorld = Mat4::TRS(top.position, top.rotation, top.scale);
        const Mat4 unitWorld = holderWorld * Mat4::TRS(middle.position, middle.rotation, middle.scale);
        EXPECT_EQ(BitsOf(part->localToWorld()),
                  BitsOf(unitWorld * Mat4::TRS(bottom.position, bottom.rotation, bottom.scale)));
        EXPECT_EQ(BitsOf(unit->localToWorld()), BitsOf(unitWorld));
        EXPECT_EQ(BitsOf(holder->localToWorld()), BitsOf(holderWorld));
        DestroyNow(holder);
      }
    }
  }
  // Undoing the identity makes each zero +0 and an infinity NaN. Zeros set again with their signs turned leave the top
  // fresh and still taken for the identity: undoing it gives what the long way gives with those zeros.
  const auto holder = SceneObject::Create("Holder");
  // Reads the placement once, so that the points below meet a top that is already fresh.
  holder->localToWorld();
  const Vec3 points[] = {Vec3(1, -2, 3),     Vec3(-0.0f, 1, 2),      Vec3(0, -0.0f, -0.0f), Vec3(-0.0f, -0.0f, -0.0f),
                         Vec3(-3, -0.0f, 2), Vec3(-0.0f, -1, -0.0f), Vec3(kInfinity, 1, 1), Vec3(1, kNaN, 1)};
  for (const Vec3 point : points) {
    EXPECT_EQ(BitsOf(holder->InverseTransformPoint(point)), BitsOf(Quat::identity.inverse() * (point - Vec3::zero)));
  }
  const Vec3 signedOrigin{-0.0f, 0, -0.0f};
  const Quat signedNoTurn{-0.0f, 0, -0.0f, 1};
  holder->SetLocalPosition(signedOrigin);
  holder->SetLocalRotation(signedNoTurn);
  for (const Vec3 point : points) {
    EXPECT_EQ(BitsOf(holder->InverseTransformPoint(point)), BitsOf(signedNoTurn.inverse() * (point - signedOrigin)));
  }
  // A top read at the identity and moved since, with nothing reading it in between, undoes its new placement.
  const auto unit = SceneObject::Create("Unit", holder);
  holder->SetLocalPosition({1, 2, 3});
  unit->SetPosition({4, 5, 6});
  // (4, 5, 6) less the holder's new (1, 2, 3). A placement left over from the earlier read would
  // give (4, 5, 6) again.
  EXPECT_EQ(unit->localPosition(), Vec3(3, 3, 3));
}

TEST_F(SceneTest, ARestartKeepsOnlyTheFolderAndRepeatsItsChance) {
  const Handle<SceneProbe> probe = Probe("P");
  const std::string guid = Random::NewGuid();
  Preferences::SetInt("volume", 3);
  // Stops game time only. The device clock goes on and still has these 2 seconds after the
  // restart, while the scale is back at 1.
  Time::SetScale(0);
  Advance(2);
  Restart(TimeSpan::FromDays(1));
  EXPECT_FALSE(probe);
  EXPECT_EQ(Time::scale(), 1);
  // The same GUID as before the restart: the random numbers begin again from the same state.
  EXPECT_EQ(Random::NewGuid(), guid);
  EXPECT_EQ(Preferences::GetInt("volume"), 3);
  EXPECT_EQ(DeviceClock::UtcNow().ToIso8601(), "2026-12-27T10:00:02Z");
}

TEST_F(SceneTest, ADamagedArchiveIsRefused) {
  Archive archive;
  archive.Add({.path = "note", .className = "TextAsset", .isJson = false, .data = "ahoy"});
  const std::string bytes = archive.Serialize();
  // Tries each shorter piece, from no bytes at all to one byte less than the whole. The whole
  // itself is parsed after the loop.
  for (size_t length = 0; length < bytes.size(); ++length)
    EXPECT_THROW(Archive::Parse(bytes.substr(0, length)), FormatError);
  Assets::Mount(Archive::Parse(bytes));
  EXPECT_EQ(Assets::Load<TextAsset>("Note")->text, "ahoy");
}

// An archive opened from a file reads each entry from the file when its asset is made, one in memory hands it over.
TEST_F(SceneTest, AnAssetIsMadeFromItsEntrysBytesWhereverTheArchiveLies) {
  std::string log;
  // Numbered lines make each stretch of the text differ from the others, so bytes read from the
  // wrong place do not pass unnoticed.
  for (int line = 0; log.size() < 20'000; ++line) log += fmt::format("line {}\n", line);
  // Both archives are mounted at once, so `path` goes into the names of both entries to keep them
  // apart.
  const auto pack = [&](const std::string& path) {
    Archive archive;
    archive.Add({.path = path + "_note", .className = "TextAsset", .isJson = false, .data = "ahoy"});
    archive.Add({.path = path, .className = "TextAsset", .isJson = false, .data = log});
    return archive.Serialize();
  };
  const std::string file = Runtime::Current().options().dataFolder + "/logs.pak";
  Files::Write(file, pack("logs/mapped"));
  const Ref<Archive> mapped = Archive::Open(file);
  const Ref<Archive> kept = Archive::Parse(pack("logs/kept"));
  Assets::Mount(mapped);
  Assets::Mount(kept);

  for (const auto& [archive, path] : {std::pair(mapped, "logs/mapped"), std::pair(kept, "logs/kept")}) {
    EXPECT_EQ(Assets::Load<TextAsset>(path)->text, log) << path;
    EXPECT_EQ(Assets::Load<TextAsset>(path + std::string("_note"))->text, "ahoy") << path;
    // Looks the entry up after its asset was made: making the asset must not have used up the
    // archive's data.
    EXPECT_EQ(archive->Find(path)->data, log) << path;
  }
}

}  // namespace
}  // namespace tide
