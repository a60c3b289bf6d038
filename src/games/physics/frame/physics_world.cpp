/*
 * Wraps a Box2D world whose callers work in pixels, and runs it in fixed steps. A tick steps the
 * world, which reports new contacts to contactBegan, then applies the game's rules, and last
 * destroys the bodies queued in removed_. A body's tag is kept in its fixture's filter group,
 * where tagOf and Contact find it again.
 */
#include "games/physics/frame/physics_world.h"

#include <algorithm>
#include <cmath>

namespace park {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

}  // namespace

BodyPlan fixedBox(const Rect& box, int tag) {
  return {.centre = box.centre(), .shape = box.size(), .tag = tag};
}

BodyPlan uprightBall(Vec2 centre, float radius, int tag, float density) {
  return {.type = b2_dynamicBody,
          .centre = centre,
          .shape = Circle{radius},
          .tag = tag,
          .density = density,
          .friction = 1,
          .bullet = true,
          .fixedRotation = true};
}

std::vector<Edge> edgesOf(const Rect& box) {
  const Vec2 bottomRight{box.right(), box.y};
  const Vec2 topLeft{box.x, box.top()};
  const Vec2 topRight{box.right(), box.top()};
  return {{box.origin(), bottomRight}, {topLeft, topRight}, {box.origin(), topLeft}, {bottomRight, topRight}};
}

std::vector<Edge> edgesRoundView(float floor) {
  // The box starts half a view to the left and is two views wide, so its right wall stands at one
  // and a half view widths.
  const Vec2 corner = percent(-50, floor);
  return edgesOf({corner.x, corner.y, 2 * kViewSize.width, kViewSize.height - corner.y});
}

int tagOf(const b2Body& body) {
  // Reads the first fixture, so the body must have one. Box2D lets fixtures that share a negative
  // group never collide, which is why tags must not be negative; a shared positive group always
  // collides.
  return body.GetFixtureList()->GetFilterData().groupIndex;
}

void setVelocityX(b2Body& body, float x) {
  body.SetLinearVelocity({x, body.GetLinearVelocity().y});
}

void setVelocityY(b2Body& body, float y) {
  body.SetLinearVelocity({body.GetLinearVelocity().x, y});
}

bool isLevel(const b2Body& body) {
  return std::abs(body.GetLinearVelocity().y) <= 0.5f;
}

void keepMoving(b2Body& body, const SpeedBand& band, Side side) {
  const float sign = signOf(side);
  // Positive towards the wanted side. For Left and a band from 2 to 4, a velocity of -3 counts as
  // 3 and is kept, while +3 counts as -3 and is replaced.
  const float speed = sign * body.GetLinearVelocity().x;
  if (speed <= band.low || speed >= band.high) setVelocityX(body, sign * band.speed);
}

std::optional<Contact> Contact::of(const b2Body* body) const {
  if (&self == body) return *this;
  if (&other == body) return Contact{other, self, manifold};
  return std::nullopt;
}

std::optional<Contact> Contact::ofTag(int tag) const {
  if (tagOf(self) == tag) return *this;
  // If both bodies bear the tag, the contact is returned as it came, with the present self.
  return tagOf(other) == tag ? of(&other) : std::nullopt;
}

bool Contact::isOnTopOfBlock() const {
  // The top face lies 0.5 above the block's centre, so 0.05 is left for tolerance: with the centre
  // at 3, a point at 3.45 passes and one at 3.4 does not.
  constexpr float kJustBelowTheTop = 0.45f;
  b2WorldManifold points{};
  manifold.GetWorldManifold(&points);
  return points.points[0].y >= other.GetPosition().y + kJustBelowTheTop;
}

PhysicsWorld::PhysicsWorld(const WorldRules& rules) : rules_(rules), world_({0, rules.gravity}) {
  world_.SetContactListener(this);
}

void PhysicsWorld::tick() {
  // While this is set, remove only queues. Box2D cannot destroy a body during Step, and the rules
  // may still look at one that a contact has given up.
  ticking_ = true;
  ++ticks_;
  world_.Step(rules_.step, kVelocityIterations, kPositionIterations);
  applyRules();
  ticking_ = false;
  destroyRemoved();
}

Vec2 PhysicsWorld::positionOf(const b2Body& body) const {
  return Vec2{body.GetPosition().x, body.GetPosition().y} * rules_.pixelsPerMetre;
}

b2Vec2 PhysicsWorld::toMetres(Vec2 pixels) const {
  return {pixels.x / rules_.pixelsPerMetre, pixels.y / rules_.pixelsPerMetre};
}

b2Body* PhysicsWorld::addBody(const BodyPlan& plan) {
  b2BodyDef definition;
  definition.type = plan.type;
  definition.position = toMetres(plan.centre);
  definition.angle = plan.angle;
  definition.bullet = plan.bullet;
  definition.fixedRotation = plan.fixedRotation;
  b2Body* const body = world_.CreateBody(&definition);

  // Box2D aborts on a shape without an area.
  const auto halfInMetres = [&](float length) { return std::max(1.0f, length) / rules_.pixelsPerMetre / 2; };
  // Both shapes are declared out here because the fixture definition only points to one of them,
  // which must live until CreateFixture has copied it.
  b2PolygonShape box;
  b2CircleShape circle;
  b2FixtureDef fixture;
  if (const Size* size = std::get_if<Size>(&plan.shape)) {
    box.SetAsBox(halfInMetres(size->width), halfInMetres(size->height));
    fixture.shape = &box;
  } else {
    // The helper halves a full length, hence the doubled radius. At 32 pixels per metre a radius
    // of 16 gives 0.5, and a radius of 0.2 is raised to half a pixel.
    circle.m_radius = halfInMetres(2 * std::get<Circle>(plan.shape).radius);
    fixture.shape = &circle;
  }
  fixture.density = plan.density;
  fixture.friction = plan.friction;
  fixture.restitution = plan.restitution;
  fixture.isSensor = plan.sensor;
  fixture.filter.groupIndex = static_cast<int16>(plan.tag);
  body->CreateFixture(&fixture);
  return body;
}

void PhysicsWorld::addEdges(const std::vector<Edge>& edges) {
  const b2BodyDef definition;
  b2Body* const body = world_.CreateBody(&definition);
  for (const Edge& edge : edges) {
    b2EdgeShape shape;
    shape.SetTwoSided(toMetres(edge.from), toMetres(edge.to));
    body->CreateFixture(&shape, 0);
  }
}

void PhysicsWorld::remove(b2Body& body) {
  // A body queued twice would be destroyed twice.
  if (!isRemoved(body)) removed_.push_back(&body);
  if (!ticking_) destroyRemoved();
}

bool PhysicsWorld::isRemoved(const b2Body& body) const {
  return std::ranges::find(removed_, &body) != removed_.end();
}

void PhysicsWorld::destroyRemoved() {
  for (b2Body* const body : removed_) {
    // Comes before DestroyBody, because the callback still reads the body's user data.
    if (destroying_) destroying_(*body);
    world_.DestroyBody(body);
  }
  removed_.clear();
}

void PhysicsWorld::place(b2Body& body, Vec2 position) {
  // The angle is set to 0 whatever it was before.
  body.SetTransform(toMetres(position), 0);
}

bool PhysicsWorld::decide(Outcome outcome) {
  // After Won, a later Lost changes nothing and returns false.
  if (!isPlaying()) return false;
  outcome_ = outcome;
  return true;
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
  contactBegan({*contact->GetFixtureA()->GetBody(), *contact->GetFixtureB()->GetBody(), *contact});
}

}  // namespace park
