#include "core/xml/Comment.h"

#include <utility>

#include <tinyxml2.h>

#include "core/Exception.h"
#include "core/xml/XmlNodeText.h"

namespace xml {

Comment::Comment() = default;

Comment::Comment(std::string text) : Node(std::move(text)) {}

Comment::Comment(const Comment& other) = default;

Comment::~Comment() = default;

std::unique_ptr<Comment> Comment::Clone() const
{
    return std::unique_ptr<Comment>(CloneNode());
}

std::unique_ptr<Comment> Comment::Clone(const std::string& newName) const
{
    std::unique_ptr<Comment> copy = Clone();
    copy->SetName(newName);
    return copy;
}

Comment* Comment::CloneNode() const
{
    return new Comment(*this);
}

bool Comment::Write(tinyxml2::XMLNode* target, bool required) const
{
    tinyxml2::XMLComment* comment = target != nullptr ? target->ToComment() : nullptr;
    if (comment == nullptr) {
        if (required) {
            throw zr::Exception("Error writing node [" + detail::NodeValueText(target) + "] as a Comment");
        }
        return false;
    }
    // "--" and characters XML cannot carry would make the file unreadable.
    comment->SetValue(detail::CommentText(GetName()).c_str());
    return true;
}

bool Comment::Read(const tinyxml2::XMLNode* source, bool required)
{
    const tinyxml2::XMLComment* comment = source != nullptr ? source->ToComment() : nullptr;
    if (comment == nullptr) {
        if (required) {
            throw zr::Exception("Error reading node [" + detail::NodeValueText(source) + "] as an Comment");
        }
        return false;
    }
    const char* text = comment->Value();
    SetName(text != nullptr ? text : "");
    return true;
}

}  // namespace xml
