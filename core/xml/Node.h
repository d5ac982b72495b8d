#pragma once

#include <memory>
#include <string>
#include <utility>

namespace tinyxml2 {
class XMLNode;
}

namespace xml {

class Element;
class Group;
class Comment;

/// Abstract base of the in-memory XML tree: a group (named container of
/// uniquely named children), an element (a named value text with a kind code)
/// or a comment (whose text is its name).
///
/// Ownership: nodes live on the heap; a group owns its children. A node that
/// is taken out of a group, cloned, or built and not yet added belongs to the
/// caller, which holds it in a std::unique_ptr.
class Node {
public:
    Node();
    explicit Node(std::string name);
    Node(const Node& other);
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    /// A deep copy, owned by the caller.
    std::unique_ptr<Node> Clone() const;
    /// A deep copy carrying a new name, owned by the caller.
    std::unique_ptr<Node> Clone(const std::string& newName) const;

    /// The node as an element, or null.
    virtual const Element* AsElement() const;
    virtual Element* AsElement();
    /// The node as a group, or null.
    virtual const Group* AsGroup() const;
    virtual Group* AsGroup();
    /// The node as a comment, or null.
    virtual const Comment* AsComment() const;
    virtual Comment* AsComment();

    /// Fills the given XML library node from this node. With `required`, a
    /// failure throws zr::Exception; otherwise it gives false.
    virtual bool Write(tinyxml2::XMLNode* target, bool required) const = 0;
    /// Fills this node from the given XML library node (which may be null).
    /// With `required`, a failure throws zr::Exception; otherwise it gives false.
    virtual bool Read(const tinyxml2::XMLNode* source, bool required) = 0;

    /// The tag name of an element or group; the text of a comment.
    const std::string& GetName() const { return name_; }

protected:
    /// The deep copy behind Clone; each concrete node returns its own type.
    virtual Node* CloneNode() const = 0;

    // Not public: the name is the key of the parent group's map, so renaming a
    // child from outside would leave the map inconsistent. Groups rename
    // through RenameNode.
    void SetName(std::string name) { name_ = std::move(name); }

private:
    friend class Group;

    std::string name_;
};

}  // namespace xml
