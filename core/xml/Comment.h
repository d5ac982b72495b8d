#pragma once

#include "core/xml/Node.h"

#include <string>

namespace xml {

/// An XML comment. Its text is the node name, so a group keys comments by
/// their text and keeps one of several identical comments.
class Comment : public Node {
public:
    Comment();
    explicit Comment(std::string text);
    Comment(const Comment& other);
    ~Comment() override;

    std::unique_ptr<Comment> Clone() const;
    std::unique_ptr<Comment> Clone(const std::string& newName) const;

    const Comment* AsComment() const override { return this; }
    Comment* AsComment() override { return this; }

    bool Write(tinyxml2::XMLNode* target, bool required) const override;
    bool Read(const tinyxml2::XMLNode* source, bool required) override;

protected:
    Comment* CloneNode() const override;
};

}  // namespace xml
