#include "query/AnyOfTransition.h"

namespace query {

AnyOfTransition::~AnyOfTransition() = default;

std::unique_ptr<Transition> AnyOfTransition::Clone() const { return std::make_unique<AnyOfTransition>(*this); }

int AnyOfTransition::GetType() const { return S_Type; }

bool AnyOfTransition::Equals(const Transition& other) const { return other.GetType() == S_Type; }

}  // namespace query
