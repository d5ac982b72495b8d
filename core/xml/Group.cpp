#include "core/xml/Group.h"

#include <algorithm>
#include <utility>

#include <tinyxml2.h>

#include "core/Exception.h"
#include "core/xml/Comment.h"
#include "core/xml/Element.h"
#include "core/xml/XmlNodeText.h"

namespace xml {

namespace {

// Hands a typed node to the untyped insertion, keeping it with the caller when
// it cannot be added: ownership moves only once the name has been checked.
template <typename T>
std::unique_ptr<Node> ReleaseIfNamed(std::unique_ptr<T>& node)
{
    if (node == nullptr || node->GetName().empty()) {
        return nullptr;
    }
    return std::unique_ptr<Node>(node.release());
}

}  // namespace

Group::Group() = default;

Group::Group(std::string name) : Node(std::move(name)) {}

Group::Group(const Group& other) : Node(other), sortedOutput_(other.sortedOutput_)
{
    children_.reserve(other.children_.size());
    for (const auto& [key, child] : other.children_) {
        std::unique_ptr<Node> copy = child->Clone();
        std::string name = copy->GetName();
        children_[std::move(name)] = std::move(copy);
    }
}

Group::~Group() = default;

std::unique_ptr<Group> Group::Clone() const
{
    return std::unique_ptr<Group>(CloneNode());
}

std::unique_ptr<Group> Group::Clone(const std::string& newName) const
{
    std::unique_ptr<Group> copy = Clone();
    copy->SetName(newName);
    return copy;
}

Group* Group::CloneNode() const
{
    return new Group(*this);
}

void Group::Clear()
{
    children_.clear();
}

// --- adding -----------------------------------------------------------------

Node* Group::Insert(std::unique_ptr<Node>&& node)
{
    if (node == nullptr || node->GetName().empty()) {
        return nullptr;  // the node stays with the caller
    }
    auto it = children_.find(node->GetName());
    if (it != children_.end()) {
        if (it->second.get() == node.get()) {
            // Added twice: it already lives here, and must not destroy itself.
            return node.release();
        }
        it->second = std::move(node);  // destroys the earlier child
        return it->second.get();
    }
    Node* added = node.get();
    std::string name = added->GetName();
    children_.emplace(std::move(name), std::move(node));
    return added;
}

Node* Group::InsertRenamed(const std::string& name, std::unique_ptr<Node>&& node)
{
    if (node == nullptr) {
        return nullptr;
    }
    if (name.empty()) {
        return nullptr;  // the name is left as it was and the node stays with the caller
    }
    node->SetName(name);
    return Insert(std::move(node));
}

Node* Group::AddNode(std::unique_ptr<Node>&& node)
{
    return Insert(std::move(node));
}

Node* Group::AddNode(const std::string& name, std::unique_ptr<Node>&& node)
{
    return InsertRenamed(name, std::move(node));
}

Element* Group::AddElement(std::unique_ptr<Element>&& element)
{
    Element* raw = element.get();
    return Insert(ReleaseIfNamed(element)) != nullptr ? raw : nullptr;
}

Element* Group::AddElement(const std::string& name, std::unique_ptr<Element>&& element)
{
    if (element == nullptr || name.empty()) {
        return nullptr;
    }
    element->SetName(name);
    return AddElement(std::move(element));
}

Group* Group::AddGroup(const std::string& name)
{
    if (name.empty()) {
        return nullptr;
    }
    return AddGroupNode(std::make_unique<Group>(name));
}

Group* Group::AddGroupNode(std::unique_ptr<Group>&& group)
{
    Group* raw = group.get();
    return Insert(ReleaseIfNamed(group)) != nullptr ? raw : nullptr;
}

Group* Group::AddGroupNode(const std::string& name, std::unique_ptr<Group>&& group)
{
    if (group == nullptr || name.empty()) {
        return nullptr;
    }
    group->SetName(name);
    return AddGroupNode(std::move(group));
}

Comment* Group::AddComment(const std::string& text)
{
    if (text.empty()) {
        return nullptr;
    }
    return AddComment(std::make_unique<Comment>(text));
}

Comment* Group::AddComment(std::unique_ptr<Comment>&& comment)
{
    Comment* raw = comment.get();
    return Insert(ReleaseIfNamed(comment)) != nullptr ? raw : nullptr;
}

Group* Group::GetOrAddGroup(const std::string& name)
{
    if (Group* existing = GetGroup(name, false)) {
        return existing;
    }
    return AddGroup(name);
}

// --- lookup -------------------------------------------------------------------

Node* Group::FindNode(const std::string& name, bool required)
{
    return const_cast<Node*>(std::as_const(*this).FindNode(name, required));
}

const Node* Group::FindNode(const std::string& name, bool required) const
{
    auto it = children_.find(name);
    if (it != children_.end()) {
        return it->second.get();
    }
    if (required) {
        throw zr::Exception("Unable to find node " + name + " in group " + GetName());
    }
    return nullptr;
}

Element* Group::GetElement(const std::string& name, bool required)
{
    return const_cast<Element*>(std::as_const(*this).GetElement(name, required));
}

const Element* Group::GetElement(const std::string& name, bool required) const
{
    const Node* node = FindNode(name, false);
    const Element* element = node != nullptr ? node->AsElement() : nullptr;
    if (element == nullptr && required) {
        throw zr::Exception("Unable to find element " + name + " in group " + GetName());
    }
    return element;
}

Group* Group::GetGroup(const std::string& name, bool required)
{
    return const_cast<Group*>(std::as_const(*this).GetGroup(name, required));
}

const Group* Group::GetGroup(const std::string& name, bool required) const
{
    const Node* node = FindNode(name, false);
    const Group* group = node != nullptr ? node->AsGroup() : nullptr;
    if (group == nullptr && required) {
        throw zr::Exception("Unable to find group " + name + " in group " + GetName());
    }
    return group;
}

bool Group::HasNode(const std::string& name) const
{
    return children_.find(name) != children_.end();
}

void Group::GetNodes(std::vector<Node*>& nodes)
{
    for (auto& entry : children_) {
        nodes.push_back(entry.second.get());
    }
}

void Group::GetNodes(std::vector<const Node*>& nodes) const
{
    for (const auto& entry : children_) {
        nodes.push_back(entry.second.get());
    }
}

void Group::GetElements(std::vector<Element*>& elements)
{
    for (auto& entry : children_) {
        if (Element* element = entry.second->AsElement()) {
            elements.push_back(element);
        }
    }
}

void Group::GetElements(std::vector<const Element*>& elements) const
{
    for (const auto& entry : children_) {
        if (const Element* element = std::as_const(*entry.second).AsElement()) {
            elements.push_back(element);
        }
    }
}

void Group::GetGroups(std::vector<Group*>& groups)
{
    for (auto& entry : children_) {
        if (Group* group = entry.second->AsGroup()) {
            groups.push_back(group);
        }
    }
}

void Group::GetGroups(std::vector<const Group*>& groups) const
{
    for (const auto& entry : children_) {
        if (const Group* group = std::as_const(*entry.second).AsGroup()) {
            groups.push_back(group);
        }
    }
}

// --- taking -------------------------------------------------------------------

std::unique_ptr<Node> Group::TakeNode(const std::string& name, bool required)
{
    auto it = children_.find(name);
    if (it == children_.end()) {
        if (required) {
            throw zr::Exception("Unable to find node " + name + " in group " + GetName());
        }
        return nullptr;
    }
    std::unique_ptr<Node> node = std::move(it->second);
    children_.erase(it);
    return node;
}

std::unique_ptr<Element> Group::TakeElement(const std::string& name, bool required)
{
    auto it = children_.find(name);
    Element* element = it != children_.end() ? it->second->AsElement() : nullptr;
    if (element == nullptr) {
        if (required) {
            throw zr::Exception("Unable to find element " + name + " in group " + GetName());
        }
        return nullptr;
    }
    it->second.release();
    children_.erase(it);
    return std::unique_ptr<Element>(element);
}

std::unique_ptr<Group> Group::TakeGroup(const std::string& name, bool required)
{
    auto it = children_.find(name);
    Group* group = it != children_.end() ? it->second->AsGroup() : nullptr;
    if (group == nullptr) {
        if (required) {
            throw zr::Exception("Unable to find group " + name + " in group " + GetName());
        }
        return nullptr;
    }
    it->second.release();
    children_.erase(it);
    return std::unique_ptr<Group>(group);
}

void Group::TakeAll(std::vector<std::unique_ptr<Node>>& nodes)
{
    nodes.reserve(nodes.size() + children_.size());
    for (auto& entry : children_) {
        nodes.push_back(std::move(entry.second));
    }
    children_.clear();
}

// --- renaming -----------------------------------------------------------------

Node* Group::Rename(const std::string& oldName, const std::string& newName)
{
    if (newName.empty()) {
        // An empty new name puts the child back under its old name: nothing
        // changes at all.
        return nullptr;
    }
    auto it = children_.find(oldName);
    if (it == children_.end()) {
        return nullptr;
    }
    std::unique_ptr<Node> node = std::move(it->second);
    children_.erase(it);
    node->SetName(newName);
    return Insert(std::move(node));  // destroys a child already holding the new name
}

Node* Group::RenameNode(const std::string& oldName, const std::string& newName)
{
    return Rename(oldName, newName);
}

Element* Group::RenameElement(const std::string& oldName, const std::string& newName)
{
    Element* element = GetElement(oldName, false);
    return element != nullptr && Rename(oldName, newName) != nullptr ? element : nullptr;
}

Group* Group::RenameGroup(const std::string& oldName, const std::string& newName)
{
    Group* group = GetGroup(oldName, false);
    return group != nullptr && Rename(oldName, newName) != nullptr ? group : nullptr;
}

void Group::RemoveNode(const std::string& name)
{
    children_.erase(name);
}

// --- XML ----------------------------------------------------------------------

bool Group::Write(tinyxml2::XMLNode* target, bool required) const
{
    tinyxml2::XMLElement* parent = target != nullptr ? target->ToElement() : nullptr;
    if (parent == nullptr) {
        if (required) {
            throw zr::Exception("Error writing group node " + GetName());
        }
        return false;
    }

    std::vector<const Node*> order;
    order.reserve(children_.size());
    for (const auto& entry : children_) {
        order.push_back(entry.second.get());
    }
    if (sortedOutput_) {
        // std::string compares as unsigned bytes: upper case before lower
        // case, a prefix before its extensions.
        std::sort(order.begin(), order.end(),
                  [](const Node* a, const Node* b) { return a->GetName() < b->GetName(); });
    }

    tinyxml2::XMLDocument* document = parent->GetDocument();
    for (const Node* child : order) {
        tinyxml2::XMLNode* created = nullptr;
        if (child->AsComment() != nullptr) {
            created = document->NewComment(child->GetName().c_str());
        } else if (child->AsElement() != nullptr || child->AsGroup() != nullptr) {
            created = detail::NewNamedElement(*document, child->GetName());
        }
        tinyxml2::XMLNode* appended = created != nullptr ? parent->InsertEndChild(created) : nullptr;
        if (appended == nullptr) {
            if (created != nullptr) {
                document->DeleteNode(created);
            }
            if (required) {
                throw zr::Exception("Error writing child " + child->GetName() + " of group " + GetName());
            }
            return false;
        }
        if (!child->Write(appended, true)) {
            return false;
        }
    }
    return true;
}

bool Group::Read(const tinyxml2::XMLNode* source, bool required)
{
    const tinyxml2::XMLElement* element = source != nullptr ? source->ToElement() : nullptr;
    if (element == nullptr) {
        if (required) {
            throw zr::Exception("Error reading group node [NULL]");
        }
        return false;
    }

    // Children already present stay; the read adds to them.
    for (const tinyxml2::XMLNode* xmlChild = element->FirstChild(); xmlChild != nullptr;
         xmlChild = xmlChild->NextSibling()) {
        std::unique_ptr<Node> node;
        if (const tinyxml2::XMLComment* comment = xmlChild->ToComment()) {
            node = std::make_unique<Comment>(comment->Value() != nullptr ? comment->Value() : "");
        } else if (const tinyxml2::XMLElement* xmlElement = xmlChild->ToElement()) {
            std::string name;
            if (!detail::ReadNodeName(*xmlElement, name)) {
                if (required) {
                    throw zr::Exception("Could not decode the 'n=' name attribute of child " +
                                        std::string(xmlElement->Name()) + " of group " + GetName());
                }
                return false;
            }
            // Values carry attributes ("v", "t"); groups carry none but their name.
            if (detail::HasValueAttributes(*xmlElement)) {
                node = std::make_unique<Element>(std::move(name));
            } else {
                node = std::make_unique<Group>(std::move(name));
            }
        } else {
            if (required) {
                throw zr::Exception("Could not read child " + detail::NodeValueText(xmlChild) + " of group " +
                                    GetName());
            }
            return false;
        }

        if (node->GetName().empty()) {
            // An empty comment: read, then dropped, since a group keys by name.
            if (!node->Read(xmlChild, true)) {
                return false;
            }
            continue;
        }
        Node* added = Insert(std::move(node));
        if (!added->Read(xmlChild, true)) {
            return false;
        }
    }
    return true;
}

}  // namespace xml
