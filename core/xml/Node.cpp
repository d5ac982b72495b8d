#include "core/xml/Node.h"

#include <utility>

namespace xml {

Node::Node() = default;

Node::Node(std::string name) : name_(std::move(name)) {}

Node::Node(const Node& other) = default;

Node::~Node() = default;

std::unique_ptr<Node> Node::Clone() const
{
    return std::unique_ptr<Node>(CloneNode());
}

std::unique_ptr<Node> Node::Clone(const std::string& newName) const
{
    std::unique_ptr<Node> copy = Clone();
    copy->SetName(newName);
    return copy;
}

const Element* Node::AsElement() const { return nullptr; }
Element* Node::AsElement() { return nullptr; }
const Group* Node::AsGroup() const { return nullptr; }
Group* Node::AsGroup() { return nullptr; }
const Comment* Node::AsComment() const { return nullptr; }
Comment* Node::AsComment() { return nullptr; }

}  // namespace xml
