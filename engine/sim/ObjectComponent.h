#pragma once

// The root of the run-time helpers that project objects get when a
// simulation is compiled (event drivers, population sources, factory
// builders and distributors): an initialised state and owned children.
//
// Components are set up on the caller's thread while the simulation is
// built and then used only by the thread that steps it; no lock.

#include <memory>
#include <vector>

class ObjectDB;
class Settings;

class ObjectComponent {
public:
    ObjectComponent() = default;
    ObjectComponent(const ObjectComponent&) = delete;
    ObjectComponent& operator=(const ObjectComponent&) = delete;
    /// Deletes the children.
    virtual ~ObjectComponent();

    /// A new, default-made component of the same kind; CopyFrom fills it.
    virtual std::unique_ptr<ObjectComponent> Clone() const = 0;
    /// Uninitialises first when initialised; children are not copied.
    virtual bool CopyFrom(const ObjectComponent& other);
    /// Sets the initialised flag; true when there is an object database.
    virtual bool Init(const std::shared_ptr<ObjectDB>& db, const Settings* settings);
    /// Clears the initialised flag.
    virtual bool Uninit();
    /// Deletes every child.
    virtual void DeleteComponents();
    /// Appends the children (not this component) to `list`; their number.
    virtual int GetComponents(std::vector<ObjectComponent*>& list) const;

    /// Takes ownership of a child; a null child is ignored.
    void AddComponent(std::unique_ptr<ObjectComponent> child);
    bool IsInitialized() const { return initialized_; }

protected:
    void SetInitialized(bool initialized) { initialized_ = initialized; }

private:
    bool initialized_ = false;
    std::unique_ptr<std::vector<std::unique_ptr<ObjectComponent>>> children_;
};
