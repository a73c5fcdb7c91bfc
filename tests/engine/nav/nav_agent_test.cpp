/*
 * Walks agents over a freshly scanned floor and checks where they end, how often they arrive and
 * search, and how near they come to one another. Most tests send agents off with a start and a
 * goal, then run frames until each has arrived at least once, sampling positions on the way.
 * Others call the steering and turning directly, or drive bare avoidance agents without a walker.
 * Obstacles placed before the first frame are part of the scan, while cuts change the mesh later.
 */
#include "engine/nav/nav_agent.h"

#include "engine/nav/avoidance_agent.h"
#include "engine/nav/pathfinder.h"
#include "support/nav_scene.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

// Counts arrivals and searches, and makes two inherited methods public so that tests can call them
// without running frames.
class Rambler : public NavAgent {
  REFLECTED(Rambler, NavAgent)

 public:
  using NavAgent::AccelerationToReach;
  using NavAgent::TurnTowards;
  int arrivals = 0;
  int searches = 0;

 protected:
  void OnTargetReached() override { ++arrivals; }
};
REFLECT(Rambler) {}

/// On arriving it is carried off elsewhere, as a unit that is called away on reaching its goal.
class Hopper : public Rambler {
  REFLECTED(Hopper, Rambler)

 public:
  Vec3 hopTo;

 protected:
  void OnTargetReached() override {
    Rambler::OnTargetReached();
    // The path and the goal are dropped before the move, so that nothing is left to draw the agent
    // back from its new place.
    ClearPath();
    destination = Vec3::infinity;
    movedObject()->SetPosition(hopTo);
  }
};
REFLECT(Hopper) {}

class Walking : public RuntimeTest {
 protected:
  Walking() {
    PlaceFloor(60);
    // The scan waits for the finder to start, so boxes that a test places before its first frame
    // are still taken in.
    Spawn<Pathfinder>()->scanOnStart = true;
  }

  static Handle<Rambler> Send(Vec3 from, Vec3 to, bool avoids = false) {
    const Handle<SceneObject> object = SceneObject::Create("Rambler");
    object->SetPosition(from);
    if (avoids) object->AddComponent<AvoidanceAgent>()->radius = 0.4f;
    const Handle<Rambler> agent = object->AddComponent<Rambler>();
    // Set before the first search, so that one counts too: an agent that never has to search again
    // ends with searches at 1.
    agent->onSearchPath = {agent, [agent] { ++agent->searches; }};
    agent->destination = to;
    agent->SearchPath();
    return agent;
  }

  /// Runs until all have arrived, and answers how near any two came. Nobody may set foot in `forbidden`.
  float Finish(const List<Handle<Rambler>>& agents, double seconds, Rect forbidden = {}) {
    // Stays infinite when there is only one agent, as there is no pair to measure.
    float nearest = kInfinity;
    EXPECT_TRUE(AdvanceUntil(
        [&] {
          const List<Vec3> positions = agents.Select([](auto agent) { return agent->position(); });
          for (int i = 0; i < positions.count(); ++i) {
            EXPECT_FALSE(forbidden.Contains(positions[i].xz()));
            for (int j = 0; j < i; ++j) nearest = std::min(nearest, Distance(positions[i], positions[j]));
          }
          // The count stays up after an arrival, so agents may arrive at different times and the
          // early ones are still watched until the last is there.
          return agents.All([](auto agent) { return agent->arrivals > 0; });
        },
        seconds));
    return nearest;
  }
};

TEST_F(Walking, ReachesAPointAtTheSpeedItWasAskedFor) {
  const Handle<Rambler> agent = SceneObject::Create("Rambler")->AddComponent<Rambler>();
  agent->maxSpeed = 3;
  const Vec2 point{10, 2};
  // Integrates the motion by hand at 60 steps a second, velocity first and then position. The
  // point is about 10.2 away, so at speed 3 the way takes some 204 of the 600 steps, and the rest
  // show whether the agent stays put.
  const auto fly = [&](float endSpeed, int frames, const std::function<bool(Vec2)>& until) {
    Vec2 position;
    agent->planarVelocity = {};
    for (int frame = 0; frame < frames && !until(position); ++frame) {
      const Vec2 offset = point - position;
      agent->planarVelocity +=
          agent->AccelerationToReach(offset, offset.normalized() * endSpeed, {1, 0, 0}, 1 / 60.0f) / 60.0f;
      EXPECT_LE(agent->planarVelocity.magnitude(), agent->maxSpeed + 0.01f);
      position += agent->planarVelocity / 60.0f;
    }
    return position;
  };
  const Vec2 stopped = fly(0, 600, [](Vec2) { return false; });
  EXPECT_LT(Distance(stopped, point), 0.05f) << "it stops on the point";
  EXPECT_LT(agent->planarVelocity.magnitude(), 0.1f);

  // The product falls to zero on the line through the point that lies square to the way from the
  // start, so the flight ends on the first step that reaches or crosses it, even if it misses the
  // point slightly.
  const Vec2 passed = fly(2, 600, [&](Vec2 position) { return Dot(point - position, point) <= 0; });
  EXPECT_LT(Distance(passed, point), 0.1f);
  EXPECT_NEAR(agent->planarVelocity.magnitude(), 2, 0.3f) << "it passes the point at about the speed asked for";
}

TEST_F(Walking, TurnsByNoLessThanAHundredthOfADegreeAndThenTowardsItsStep) {
  const Handle<Rambler> agent = SceneObject::Create("Rambler")->AddComponent<Rambler>();
  for (float yaw : {0.0f, 37.0f, -121.0f}) {
    agent->object()->SetEulerAngles({0, yaw, 0});
    const Quat current = agent->object()->rotation();
    // Just below and above the least turn, each way, for a short step and a long one; and wide turns, behind it too.
    for (float off : {0.0f, 0.0099f, -0.0099f, 0.0101f, -0.0101f, 0.0105f, 0.011f, 0.02f, 3.0f, 30.0f, 179.999f}) {
      for (float length : {0.05f, 3.0f}) {
        const Vec3 step = Quat::Euler(0, yaw + off, 0) * Vec3::forward * length;
        // At most 6 degrees are turned at once: 30 off leaves 24, and 3 off leaves none. Below a
        // hundredth of a degree the very same rotation must come back, hence the exact comparison.
        const Quat turned = agent->TurnTowards(step, 6);
        const float left = Angle(turned * Vec3::forward, step);
        if (std::abs(off) < 0.01f) {
          EXPECT_EQ(turned, current) << yaw << " turned by " << off;
        } else {
          EXPECT_NE(turned, current) << yaw << " turned by " << off;
          EXPECT_NEAR(left, std::max(std::abs(off) - 6, 0.0f), 0.01f) << yaw << " turned by " << off;
        }
      }
    }
  }
}

TEST_F(Walking, GoesRoundAnObstacleAndArrivesExactlyOnce) {
  PlaceBox("Obstacle", {0, 1, 0}, {2, 2, 12});
  const Handle<Rambler> agent = Send({-8, 0, 1}, {8, 0, 1});
  agent->endReachedDistance = 0;
  // The rectangle is the box's footprint, x from -1 to 1 and z from -6 to 6.
  Finish({agent}, 7.5, {-1, -6, 2, 12});
  // Time enough for a second arrival or a needless search to show in the counts.
  Advance(2);
  EXPECT_THAT(agent->position(), IsNear({8, 0, 1}));
  // The last leg runs from the box's corner at (1, 6) to the goal at (8, 1), which is 7 along x
  // and -5 along z.
  EXPECT_LT(Angle(agent->object()->forward(), {7, 0, -5}), 10);
  EXPECT_EQ(agent->arrivals, 1);
  EXPECT_EQ(agent->searches, 1);
}

TEST_F(Walking, WhereTheArrivalPutsItIsWhereItStays) {
  const Handle<Hopper> agent = SceneObject::Create("Hopper")->AddComponent<Hopper>();
  agent->hopTo = {5, 0, -7};
  agent->destination = {3, 0, 0};
  agent->SearchPath();
  EXPECT_TRUE(AdvanceUntil([&] { return agent->arrivals > 0; }, 3));
  // Half a second more, in which a walker still bound to its old path would leave the spot.
  Advance(0.5);
  EXPECT_THAT(agent->position(), IsNear({5, 0, -7}));
  EXPECT_EQ(agent->arrivals, 1);
}

TEST_F(Walking, FindsAnotherWayWhenACutAppears) {
  const Handle<Rambler> agent = Send({-8, 0, 1}, {8, 0, 1});
  Advance(1);
  PlaceCut({0, 0, 0}, {2, 12});
  // A hundredth smaller than the cut on each side, since a path round it may run along its very
  // edge.
  Finish({agent}, 8, {-0.99f, -5.99f, 1.98f, 11.98f});
  EXPECT_THAT(agent->position(), IsNear({8, 0, 1}, 0.25f));
}

TEST_F(Walking, AStepIsKeptToTheMeshAsItIsAfterItsGroundIsRebuiltBeneathIt) {
  const Handle<Rambler> agent = Send({-8, 0, 1}, {8, 0, 1});
  Advance(1);
  // It keeps the straight path that it has, through the cut: only the mesh holds it back.
  agent->canSearch = false;
  PlaceCut({0, 0, 0}, {2, 40});
  // Brings the cut into the mesh now instead of at the next interval, so the first frame below
  // already meets it.
  Navigation::FlushCuts();
  for (int frame = 0; frame < 300; ++frame) {
    RunFrames(1);
    ASSERT_LT(agent->position().x, -0.99f) << "frame " << frame;
  }
  EXPECT_THAT(agent->position(), IsNear({-1, 0, 1}, 0.1f));
}

TEST_F(Walking, AStepIsFreeOnceTheWholeGroundBeneathItIsCutAway) {
  const Handle<Rambler> agent = Send({-8, 0, 1}, {8, 0, 1});
  Advance(1);
  agent->canSearch = false;
  const float before = agent->position().x;
  // Its tile is taken out of the mesh, and what the walker knew of its polygon goes with it.
  PlaceCut({0, 0, 0}, {100, 100});
  Navigation::FlushCuts();
  Advance(1);
  EXPECT_GT(agent->position().x, before + 1) << "off the mesh it walks on along its path";
}

TEST_F(Walking, EndsNearAnUnreachableGoalWithoutSearchingOnAndOn) {
  // The box spans z from -40 to 40 on a floor of 60, so there is no way round. Its near face is at
  // x = 9, and the walker ends a quarter short of that, level with the goal. This still counts as
  // an arrival.
  PlaceBox("Obstacle", {10, 1, 0}, {2, 2, 80});
  const Handle<Rambler> agent = Send({-8, 0, -9}, {14, 0, 3});
  Finish({agent}, 10);
  Advance(5);
  EXPECT_TRUE(agent->path().partial);
  EXPECT_THAT(agent->position(), IsNear({8.75f, 0, 3}, 0.3f));
  EXPECT_EQ(agent->searches, 1);
}

TEST_F(Walking, LeavesItsOwnLiftedCutInAStraightLineAndAnothersWithoutAJump) {
  const Handle<NavMeshCut> own = PlaceCut({3, 0, 3}, {2, 2});
  PlaceCut({-9, 0, 3}, {2, 2});
  Navigation::FlushCuts();
  // Lifted only after the flush, and with no flush to follow, so the agent sets out from ground
  // that was cut a moment ago.
  own->SetEnabled(false);
  const Handle<Rambler> agent = Send({3, 0, 3}, {9, 0, 9}), covered = Send({-9, 0, 3.5f}, {-9, 0, -5});
  RunFrames(3);
  EXPECT_THAT(agent->path().corners, testing::ElementsAre(IsNear({3, 0, 3}), IsNear({9, 0, 9})));
  // This one starts inside a cut that stays, half a unit from its edge at z = 4. Being put on the
  // nearest ground at once would show as a jump of that size.
  EXPECT_THAT(covered->position(), IsNear({-9, 0, 3.5f}, 0.1f));
  Finish({agent, covered}, 6);
}

TEST_F(Walking, NeverSticksAmongManyCuts) {
  RandomGenerator random(5);
  const auto anyPoint = [&] { return Vec3(random.Range(-25.0f, 25.0f), 0, random.Range(-25.0f, 25.0f)); };
  for (int i = 0; i < 250; ++i) PlaceCut(anyPoint(), {1, 2})->object()->SetEulerAngles({0, i * 20.0f, 0});
  List<Handle<Rambler>> agents;
  // Every second agent avoids others, so walkers with and without avoidance mix. One that sticks
  // keeps the run from finishing in time.
  for (int i = 0; i < 40; ++i) agents.Add(Send(anyPoint(), anyPoint(), i % 2));
  Finish(agents, 30);
}

TEST_F(Walking, TwoCrowdsPassThroughEachOther) {
  List<Handle<Rambler>> agents;
  for (int i = 0; i < 50; ++i) {
    const float side = i % 2 ? 1 : -1;
    // Odd agents start on the right and even ones on the left, 25 a side in five columns of five.
    // For i = 13, i / 2 is 6, which gives column 1 and row 1: x = 7.5, z = 1.5. The goal lies 20
    // across, at x = -12.5.
    const Vec3 start(side * (6 + i / 2 / 5 * 1.5f), 0, i / 2 % 5 * 1.5f);
    agents.Add(Send(start, start - Vec3::right * (side * 20), true));
  }
  // Two radii of 0.4 touch at 0.8, so a slight overlap is let pass in the crush.
  EXPECT_GT(Finish(agents, 16), 0.65f);
}

TEST_F(Walking, GivesWayOnlyToItsOwnLayersAndALockedAgentHoldsItsPlace) {
  for (bool collides : {true, false}) {
    // The rounds are 20 apart, as the pair from the first is still there during the second.
    const Vec3 spot(0, 0, collides ? 10 : -10);
    const Handle<Rambler> post = Send(spot, spot, true),
                          agent = Send(spot + Vec3::left * 5, spot + Vec3::right * 5, true);
    post->avoidance()->locked = true;
    post->avoidance()->layer = 8;
    // The mask is matched against the other's layer: 8 takes in the post's layer 8, and 4 does
    // not, so the agent then walks straight through.
    agent->avoidance()->collidesWith = collides ? 8 : 4;
    EXPECT_EQ(Finish({post, agent}, 5) > 0.7f, collides);
    EXPECT_EQ(post->position(), spot);
  }
}

TEST_F(Walking, OfMoreNeighboursThanItWeighsItKeepsTheNearest) {
  // Locked bystanders beside the way are met before the post in it, and outnumber what an agent weighs at once.
  for (float x = -2; x < 3; x += 0.25f) {
    for (float side : {-4.5f, 4.5f}) Send({x, 0, side}, {x, 0, side}, true)->avoidance()->locked = true;
  }
  const Handle<Rambler> post = Send({3, 0, 0}, {3, 0, 0}, true), agent = Send({-2, 0, 0}, {8, 0, 0}, true);
  post->avoidance()->locked = true;
  float nearest = kInfinity;
  EXPECT_TRUE(AdvanceUntil(
      [&] {
        nearest = std::min(nearest, Distance(agent->position(), post->position()));
        return agent->arrivals > 0;
      },
      10));
  EXPECT_GT(nearest, 0.7f);
}

TEST_F(Walking, AnAgentWeighsItsEightNearestAndNoneFarther) {
  const auto place = [](Vec3 at, bool locked) {
    const Handle<AvoidanceAgent> agent = SceneObject::Create("Agent")->AddComponent<AvoidanceAgent>();
    agent->object()->SetPosition(at);
    agent->radius = 0.4f;
    agent->locked = locked;
    return agent;
  };
  // Eight bystanders beside its way are nearer than the post in it, and are met before it.
  List<Handle<AvoidanceAgent>> bystanders;
  for (float x : {0.1f, 0.3f, 0.5f, 0.7f}) {
    for (float side : {-0.9f, 0.9f}) bystanders.Add(place({x, 0, side}, true));
  }
  // At 1.25 the post is just beyond the farthest bystanders, which stand at (0.7, 0.9), about 1.14
  // away.
  place({1.25f, 0, 0}, true);
  const Handle<AvoidanceAgent> agent = place({}, false);
  const auto avoids = [&] {
    for (int frame = 0; frame < 10; ++frame) {
      agent->SetTarget({5, 0, 0}, 1, 1);
      RunFrames(1);
    }
    return agent->insideVelocityObstacle();
  };
  EXPECT_FALSE(avoids()) << "the post is the ninth nearest";
  bystanders[0]->SetEnabled(false);
  EXPECT_TRUE(avoids()) << "the post is the eighth nearest";
}

TEST_F(Walking, OfTwoOnTheSameSpotTheFirstPlacedStepsTowardsLessX) {
  // However many there are, in whatever order they were placed, and wherever they stood in the solve before they
  // met, the pairs part the same way. A first that came from greater x was behind the second in the last order.
  for (const auto [pairs, cameFromGreaterX] : {std::pair{1, false}, {60, false}, {1, true}}) {
    List<std::pair<Handle<AvoidanceAgent>, Handle<AvoidanceAgent>>> placed;
    for (int i = 0; i < pairs; ++i) {
      // Neighbouring pairs are more than 8 apart, so that each parts by itself.
      const Vec3 spot(-2.0f * i, 0, 8.0f * i);
      const auto place = [&](Vec3 at) {
        const Handle<AvoidanceAgent> agent = SceneObject::Create("Agent")->AddComponent<AvoidanceAgent>();
        agent->object()->SetPosition(at);
        return agent;
      };
      const Handle<AvoidanceAgent> first = place(cameFromGreaterX ? spot + Vec3(3, 0, 0) : spot);
      placed.Add({first, place(spot)});
    }
    if (cameFromGreaterX) {
      RunFrames(8);
      for (const auto& [first, second] : placed) first->object()->SetPosition(second->position());
    }
    for (int frame = 0; frame < 8; ++frame) {
      for (const auto& [first, second] : placed) {
        // Each is told to go where it already stands, so any movement comes from avoiding the
        // other.
        for (const Handle<AvoidanceAgent>& agent : {first, second}) agent->SetTarget(agent->position(), 0.5f, 1);
      }
      RunFrames(1);
    }
    for (const auto& [first, second] : placed) {
      EXPECT_LT(first->CalculateMovementDelta(1).x, 0) << pairs << (cameFromGreaterX ? " from greater x" : "");
      EXPECT_GT(second->CalculateMovementDelta(1).x, 0) << pairs << (cameFromGreaterX ? " from greater x" : "");
    }
    for (const auto& [first, second] : placed) Destroy(first->object()), Destroy(second->object());
    // Lets the destroyed agents go before the next round places its own on the same spots.
    RunFrames(1);
  }
}

}  // namespace
}  // namespace tide
