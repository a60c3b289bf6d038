/*
 * Builds the services of one engine and lets free functions such as audio() and director() reach
 * them through a single file-wide pointer. The registration is the engine's first member, so the
 * pointer is set before the first service is constructed and cleared after the last one is
 * destroyed.
 */
#include "engine/engine.h"

#include <cassert>

namespace park {
namespace {

Engine* running = nullptr;

}  // namespace

Engine::Registration::Registration(Engine& engine) {
  assert(!running);
  running = &engine;
}

Engine::Registration::~Registration() {
  running = nullptr;
}

Engine::Engine(const Platform& platform, EngineOptions options)
    : platform_(platform),
      options_(std::move(options)),
      random_(options_.seed),
      assets_(options_.assetsFolder),
      texts_(assets_),
      settings_(options_.dataFolder + "/settings.db"),
      textures_(assets_, platform.images),
      audio_(assets_, platform.sound),
      director_([this] {
        textures_.releaseUnused();
        platform_.sound.releaseIdleEffects();
      }) {}

void Engine::step() {
  // Preloads, HTTP answers and audio come before the director, so scenes see their results within
  // the same frame.
  textures_.deliverPreloads();
  platform_.http.deliverAnswers();
  audio_.step();
  director_.step();
}

Engine& engine() {
  assert(running);
  return *running;
}

const Platform& platform() {
  return engine().platform_;
}

Random& rng() {
  return engine().random_;
}

Assets& assets() {
  return engine().assets_;
}

Texts& texts() {
  return engine().texts_;
}

Settings& settings() {
  return engine().settings_;
}

TextureCache& textures() {
  return engine().textures_;
}

Audio& audio() {
  return engine().audio_;
}

Director& director() {
  return engine().director_;
}

}  // namespace park
