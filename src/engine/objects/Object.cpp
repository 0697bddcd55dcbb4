#include "engine/objects/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::int64_t> gNextId{1};
}

Object::Object() : token_(std::make_shared<LifeToken>()), id_(gNextId.fetch_add(1)) {}

Object::~Object() { token_->alive = false; }

}  // namespace engine
