#include "core/BaseObject.h"

#include <utility>

BaseObject::BaseObject(const qx::GlobalID& globalId, int id, std::string name)
    : id_(id), globalId_(globalId), name_(std::move(name)) {}

BaseObject::~BaseObject() = default;

void BaseObject::StoreIndex(int id) {
    id_ = id;
}

void BaseObject::StoreGlobalID(const qx::GlobalID& globalId) {
    globalId_ = globalId;
}

void BaseObject::StoreName(const std::string& name) {
    if (&name != &name_) {
        name_ = name;
    }
}
