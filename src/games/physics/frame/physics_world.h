#pragma once

#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include <box2d/box2d.h>

#include "common/play/outcome.h"
#include "engine/core/geometry.h"
#include "games/physics/frame/side.h"

namespace park {

struct WorldRules {
  /// In m/s², negative for downwards.
  float gravity = 0;
  float pixelsPerMetre = 0;
  /// The seconds by which every tick advances the world, whatever time has really passed.
  float step = 0;
};

struct Circle {
  float radius = 0;
};

/// A body with one fixture. Lengths are in pixels.
struct BodyPlan {
  b2BodyType type = b2_staticBody;
  Vec2 centre;
  std::variant<Size, Circle> shape;
  /// What kind of thing the body is, in the game's own numbers; not negative.
  int tag = 0;
  float density = 1;
  float friction = 0;
  float restitution = 0;
  /// Radians counter-clockwise.
  float angle = 0;
  bool sensor = false;
  /// Collides continuously, so that it cannot pass through anything.
  bool bullet = false;
  bool fixedRotation = false;
};

/// A fixed box without friction, such as a tile of ground.
BodyPlan fixedBox(const Rect& box, int tag);
/// A ball that does not roll, which is how heroes and enemies get over the seams between tiles.
BodyPlan uprightBall(Vec2 centre, float radius, int tag, float density = 0.5f);

struct Edge {
  Vec2 from;
  Vec2 to;
};

/// The four sides of a box.
std::vector<Edge> edgesOf(const Rect& box);
/// A ceiling at the top of the view, a floor at that percentage of its height, and walls half a view beyond
/// each side.
std::vector<Edge> edgesRoundView(float floor);

int tagOf(const b2Body& body);

/// Velocities are in m/s. These keep the other component.
void setVelocityX(b2Body& body, float x);
void setVelocityY(b2Body& body, float y);

/// Whether a body neither rises nor falls to speak of: it stands, or is at the top of a jump.
bool isLevel(const b2Body& body);

/// A speed that is left alone while it lies strictly between `low` and `high`.
struct SpeedBand {
  float speed = 0;
  float low = 0;
  float high = 0;
};
void keepMoving(b2Body& body, const SpeedBand& band, Side side);

/// Two bodies that have begun to touch. Box2D hands them over in any order, so ask for the side that matters.
struct Contact {
  b2Body& self;
  b2Body& other;
  b2Contact& manifold;

  /// The contact with that body as `self`, if it takes part.
  std::optional<Contact> of(const b2Body* body) const;
  /// The contact with a body of that tag as `self`, if one takes part.
  std::optional<Contact> ofTag(int tag) const;
  /// Whether the point of contact is as high as the top face of `other`, a block one metre high.
  bool isOnTopOfBlock() const;
};

/// The bodies of one level and the game's rules for them. Each game derives its simulation from this. It
/// knows no sprite, so that tools can play it far faster than a scene; a PhysicsFrame shows it.
class PhysicsWorld : private b2ContactListener {
 public:
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// One fixed step, then the game's rules, then the removals that the two have asked for.
  void tick();
  int ticks() const { return ticks_; }

  Outcome outcome() const { return outcome_; }
  bool isPlaying() const { return outcome_ == Outcome::Playing; }

  /// In pixels.
  Vec2 positionOf(const b2Body& body) const;
  /// The first of all the bodies; the others follow through GetNext().
  b2Body* firstBody() { return world_.GetBodyList(); }
  /// Tells the one who shows the bodies that a body is about to be destroyed.
  void onDestroy(std::function<void(b2Body&)> callback) { destroying_ = std::move(callback); }

 protected:
  explicit PhysicsWorld(const WorldRules& rules);

  /// Called during the step, while no body may be added, moved or disabled.
  virtual void contactBegan(const Contact&) {}
  /// Called after the step.
  virtual void applyRules() = 0;

  /// The world owns the body. A shape is at least a pixel across, whatever a map says.
  b2Body* addBody(const BodyPlan& plan);
  /// One static body, of tag 0, with these two-sided edges.
  void addEdges(const std::vector<Edge>& edges);
  /// Destroys the body: at the end of the tick if one is running, else at once. Asking twice is harmless.
  void remove(b2Body& body);
  bool isRemoved(const b2Body& body) const;

  /// Puts a body at a point, upright; its velocity stays.
  void place(b2Body& body, Vec2 position);
  b2Vec2 toMetres(Vec2 pixels) const;
  float gravity() const { return world_.GetGravity().y; }
  void setGravity(float gravity) { world_.SetGravity({0, gravity}); }

  /// Only the first decision counts, so that a result is never overwritten. True if this was it.
  bool decide(Outcome outcome);

 private:
  void BeginContact(b2Contact* contact) final;
  void destroyRemoved();

  WorldRules rules_;
  b2World world_;
  std::vector<b2Body*> removed_;
  std::function<void(b2Body&)> destroying_;
  Outcome outcome_ = Outcome::Playing;
  int ticks_ = 0;
  bool ticking_ = false;
};

}  // namespace park
