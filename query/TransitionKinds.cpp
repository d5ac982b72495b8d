#include "query/TransitionKinds.h"

#include "core/TextConversion.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "query/AnyOfTransition.h"

namespace query {

const EnumNameTable& GetTransitionKindNameTable()
{
    static const EnumNameTable S_table = [] {
        EnumNameTable table;
        table.SetContext("ctxTransitionType");
        table.AddEntry(0, "TransitionChannel", "Between objects:");
        table.AddEntry(1, "TransitionCordon", "Crossing cordon:");
        table.AddEntry(2, "TransitionSimEnter", "Entering simulation at:");
        table.AddEntry(3, "TransitionSimExit", "Exiting simulation at:");
        table.AddEntry(4, "TransitionAtPortal", "At portal:");
        table.AddEntry(5, "TransitionServerEnter", "Server begin:");
        table.AddEntry(6, "TransitionServerExit", "Server end:");
        table.AddEntry(7, "TransitionAreaEnter", "Entering area:");
        table.AddEntry(8, "TransitionAreaExit", "Exiting area:");
        table.AddEntry(AnyOfTransition::S_Type, "TransitionAnyOf", "Any of:");
        table.SetDefaultValue(-1);
        return table;
    }();
    return S_table;
}

std::unique_ptr<Transition> ReadTransitionXml(const xml::Group* group)
{
    if (group == nullptr) {
        return nullptr;
    }
    const xml::Element* type = group->GetElement("TransitionType", false);
    const std::string identifier = type != nullptr ? TrimSpaces(type->GetValue()) : std::string();
    const EnumNameTable& table = GetTransitionKindNameTable();
    if (!table.HasIdentifier(identifier)) {
        return nullptr;
    }
    std::unique_ptr<Transition> transition;
    switch (table.ValueFromIdentifier(identifier)) {
    case AnyOfTransition::S_Type:
        transition = std::make_unique<AnyOfTransition>();
        break;
    default:
        // Kinds whose classes are not built yet.
        return nullptr;
    }
    if (!transition->ReadXml(group)) {
        return nullptr;
    }
    return transition;
}

}  // namespace query
