#pragma once

// Statics of one attribute declaration, shared by every attribute made from it
// and by its traits objects. A declaration holds exactly one, as a
// function-local static:
//
//   const AttributeDeclarationStatics& SimObjectAttr::Enabled::Statics()
//   {
//       static const AttributeDeclarationStatics S_statics =
//           AttributeDeclarationStatics::Declare("AttrEnabled", &DisplayText);
//       return S_statics;
//   }
//
// The type id is not drawn here: it is looked up by key in the one ordered
// list of attribute keys (AttributeKeyCatalogue), which hands out every id at
// once, so ids never depend on which declaration happens to be used first.

#include <string>
#include <string_view>

struct AttributeDeclarationStatics {
    /// Function of a declaration with display texts: true gives the
    /// translation context, false the English display name.
    using DisplayTextFunction = std::string (*)(bool context);

    int typeId = -1;
    std::string key;
    std::string context;
    std::string name;

    /// Statics with the given texts. Throws zr::Exception when the key is not
    /// in the attribute key catalogue.
    static AttributeDeclarationStatics Declare(std::string_view key, std::string context, std::string name);
    /// Statics with the texts of a display-text function (null: no texts).
    static AttributeDeclarationStatics Declare(std::string_view key, DisplayTextFunction displayText);
    /// A declaration without display text: context "ctxDefault", empty name.
    static AttributeDeclarationStatics Declare(std::string_view key);
};
