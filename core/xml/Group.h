#pragma once

#include "core/xml/Node.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace xml {

/// A named container of uniquely named children (elements, groups and
/// comments), written to XML as an element without attributes. A child whose
/// name is no valid XML name is written under a stand-in tag with its name in
/// the attribute "n" (see XmlText.h), which groups may carry too.
///
/// Names are compared byte for byte, case-sensitively; a comment is keyed by
/// its text. Adding a node under a name that is already taken destroys the
/// earlier child. Children are written sorted by name.
///
/// Ownership: the adding operations take a std::unique_ptr by rvalue
/// reference. When the node is added the group owns it and the pointer is
/// left empty; when it is refused (empty name) the pointer still holds it, so
/// the caller keeps it (a pointer of another type passed to AddNode is first
/// converted into a temporary, which then destroys a refused node). The
/// returned raw pointers are owned by the group and stay valid until the
/// child is replaced, removed, taken or the group dies.
///
/// `required`: when true a failing lookup throws zr::Exception with a full
/// sentence; when false it gives null and leaves no message.
class Group : public Node {
public:
    Group();
    explicit Group(std::string name);
    /// Same name; every child is cloned.
    Group(const Group& other);
    ~Group() override;

    std::unique_ptr<Group> Clone() const;
    std::unique_ptr<Group> Clone(const std::string& newName) const;

    const Group* AsGroup() const override { return this; }
    Group* AsGroup() override { return this; }

    bool Write(tinyxml2::XMLNode* target, bool required) const override;
    bool Read(const tinyxml2::XMLNode* source, bool required) override;

    /// Destroys every child.
    virtual void Clear();

    // --- adding (null when the name is empty; a same-named child is destroyed)
    Node* AddNode(std::unique_ptr<Node>&& node);
    /// Renames the node, then adds it; an empty name restores the old name.
    Node* AddNode(const std::string& name, std::unique_ptr<Node>&& node);
    Element* AddElement(std::unique_ptr<Element>&& element);
    Element* AddElement(const std::string& name, std::unique_ptr<Element>&& element);
    /// Creates and adds an empty group; null (nothing added) for an empty name.
    Group* AddGroup(const std::string& name);
    Group* AddGroupNode(std::unique_ptr<Group>&& group);
    Group* AddGroupNode(const std::string& name, std::unique_ptr<Group>&& group);
    /// Creates and adds a comment; null (nothing added) for an empty text.
    Comment* AddComment(const std::string& text);
    Comment* AddComment(std::unique_ptr<Comment>&& comment);
    /// The child group of that name, or a new one (a non-group child of that
    /// name is destroyed); null only for an empty name.
    Group* GetOrAddGroup(const std::string& name);

    // --- lookup of direct children
    Node* FindNode(const std::string& name, bool required);
    const Node* FindNode(const std::string& name, bool required) const;
    /// A child of that name that is no element counts as missing.
    Element* GetElement(const std::string& name, bool required);
    const Element* GetElement(const std::string& name, bool required) const;
    /// A child of that name that is no group counts as missing.
    Group* GetGroup(const std::string& name, bool required);
    const Group* GetGroup(const std::string& name, bool required) const;
    /// True when a child of that name exists, of any kind.
    bool HasNode(const std::string& name) const;

    /// These append to the list (they do not empty it) in the map's own
    /// order, which is neither document order nor name order.
    void GetNodes(std::vector<Node*>& nodes);
    void GetNodes(std::vector<const Node*>& nodes) const;
    void GetElements(std::vector<Element*>& elements);
    void GetElements(std::vector<const Element*>& elements) const;
    void GetGroups(std::vector<Group*>& groups);
    void GetGroups(std::vector<const Group*>& groups) const;

    // --- taking children out (the caller owns what it takes)
    std::unique_ptr<Node> TakeNode(const std::string& name, bool required);
    /// A child of another kind stays in the group and counts as missing.
    std::unique_ptr<Element> TakeElement(const std::string& name, bool required);
    std::unique_ptr<Group> TakeGroup(const std::string& name, bool required);
    /// Appends every child and empties the group.
    void TakeAll(std::vector<std::unique_ptr<Node>>& nodes);

    // --- renaming (null, and nothing changed, when the child is missing or of
    // another kind; an empty new name leaves the child under its old name and
    // gives null; a child already holding the new name is destroyed)
    Node* RenameNode(const std::string& oldName, const std::string& newName);
    Element* RenameElement(const std::string& oldName, const std::string& newName);
    Group* RenameGroup(const std::string& oldName, const std::string& newName);

    /// Destroys the child of that name, if any.
    void RemoveNode(const std::string& name);

protected:
    Group* CloneNode() const override;

private:
    Node* Insert(std::unique_ptr<Node>&& node);
    Node* InsertRenamed(const std::string& name, std::unique_ptr<Node>&& node);
    Node* Rename(const std::string& oldName, const std::string& newName);

    std::unordered_map<std::string, std::unique_ptr<Node>> children_;
    // Always true in this system; kept so the write order is an explicit choice.
    bool sortedOutput_ = true;
};

}  // namespace xml
