#pragma once

#include <memory>
#include <string>
#include <vector>

#include "attributes/OwnedObjectAttributeData.h"
#include "query/Transition.h"

class Attribute;

namespace query {
class TransitionAttributeData;
}  // namespace query

// The shared members, instantiated once in the kind's .cpp.
extern template class OwnedObjectAttributeData<query::TransitionAttributeData, query::Transition>;

namespace query {

/// The transition a query counts (registered data type "DataTypeTransition");
/// empty when no transition is held.
class TransitionAttributeData : public OwnedObjectAttributeData<TransitionAttributeData, Transition> {
public:
    /// The data-type number registered for this kind; valid in this process only.
    static int S_DataType();

    /// The transition of a transition value (null when that value is empty);
    /// for a value of any other class one shared empty any-of transition.
    static const std::unique_ptr<Transition>& ValueOrDefault(const AttributeData& value);

    TransitionAttributeData() = default;
    explicit TransitionAttributeData(std::unique_ptr<Transition> transition);
    TransitionAttributeData(const TransitionAttributeData& other) = default;
    /// Takes the object over; `other` is empty afterwards.
    TransitionAttributeData(TransitionAttributeData&& other) noexcept = default;
    TransitionAttributeData& operator=(TransitionAttributeData&& other) noexcept = default;
    ~TransitionAttributeData() override;

    /// A transition is held and passes its own check without an object database.
    bool IsValid() const override;

    /// Reads the transition from the child group `tag` (ReadTransitionXml)
    /// and holds it; the result is true. When the child is missing or no
    /// group the value stays and the result is whether a transition is held
    /// (false for a null group or an empty tag).
    /// A child group that names no transition that can be read is a failed
    /// read: false, and the held transition stays.
    bool ReadFromXml(const xml::Group* group, const std::string& tag) override;

    /// "Transition" or "<none>", translated.
    std::string GetString() const override;
};

}  // namespace query

/// Sets `attribute` to a copy of `transition` (empty for null) through
/// Attribute::SetData and returns its answer; the caller keeps its transition.
bool SetTransition(Attribute& attribute, const query::Transition* transition);
