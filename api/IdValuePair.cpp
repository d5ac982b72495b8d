#include "api/IdValuePair.h"

namespace Quorvix {

IdValuePair::IdValuePair() : id_(GlobalId::INVALID), value_(0.0) {}
IdValuePair::IdValuePair(const GlobalId& objectId, double value) : id_(objectId), value_(value) {}
IdValuePair::~IdValuePair() = default;

GlobalId IdValuePair::GetId() const { return id_; }
double IdValuePair::GetValue() const { return value_; }
void IdValuePair::SetId(const GlobalId& objectId) { id_ = objectId; }
void IdValuePair::SetValue(double value) { value_ = value; }

}  // namespace Quorvix
