#pragma once

// Profile: a kind of pedestrian (object kind 5). Its attributes give the
// distributions each agent's speed, radius, height and personal space are
// drawn from, the weights of its route costs, its turning and acceleration
// limits, its side of passage, its movement standard, its avatar and the
// network it may use. Events, timetables and vehicles name a profile for the
// agents they create. Every project has one default profile with a fixed
// identifier (GetDefaultProfileId).
//
// What waits for later work: the preset cascade that keeps the type
// attributes and their distributions in step (HandleAttributeChange's hook),
// the compiled form with the per-agent draws, the text dump, and the meaning
// of the birth action (agent actions are not part of the library yet: the
// "Action" attribute keeps what a project file stored, unread).

#include <memory>
#include <string>
#include <vector>

#include "attributes/enums/ProfileEnums.h"
#include "core/GlobalID.h"
#include "model/objects/SimObject.h"

class Distribution;
class FineRandomGenerator;
class Network;

class Profile : public SimObject, public ProfileEnums {
public:
    explicit Profile(const qx::GlobalID& globalId = qx::GlobalID::Nil(), int index = -1,
                     std::string name = std::string());
    ~Profile() override;

    SimObject* CreateBlank() const override;
    /// SimObjectProfile (5).
    int GetTypeId() const override;

    /// The attribute checks, then: with UseDefaultNetwork off, a Network
    /// reference that resolves to networks none of which is enabled adds
    /// issue 5003. The issue does not fail the validation.
    bool Validate(IssueSet& issues) override;
    /// Once: SimObject's Init, then a new generator seeded with
    /// GetRandomSeed(the settings' RandomSeed).
    bool Init(const Settings& settings) override;
    /// Hook for the preset cascade; the attribute handling only for now.
    void HandleAttributeChange(const Attribute& attribute, const AttributeData& previous) override;
    /// SpeedType, RadiusType and MovementStandard are in use under
    /// ProfileType 0 (custom); SpeedDistribution and RadiusDistribution when
    /// the profile type and their own type are both 0;
    /// PersonalSpaceDistribution with PersonalSpaceEnabled; Network without
    /// UseDefaultNetwork.
    bool IsAttributeInUse(const Attribute& attribute) const override;
    /// Enters the profile table (a taken index only warns) and registers.
    void AttachToObjectDB(ObjectDB& db) override;
    void DetachFromObjectDB(ObjectDB& db) override;

    /// With UseDefaultNetwork off and a Network reference that names no
    /// network any more (deleted, or a group without networks), switches to
    /// the default network through the attribute.
    void FixUpReferences();

    /// The networks the Network reference stands for: a network itself, or
    /// the networks among a group's members; none outside a database.
    std::vector<Network*> GetReferencedNetworks() const;

    /// RadiusDistribution := constant r.
    void SetRadius(double radius);
    /// HeightDistribution := constant h.
    void SetHeight(double height);
    /// Avatar := id (nil clears it).
    void SetAvatar(const qx::GlobalID& id);

    /// The distribution an attribute holds (a copy), null when it holds none.
    std::shared_ptr<Distribution> GetDistributionAttribute(int typeId) const;

    /// The file a text description of the profile goes to in `folder`:
    /// "Profile_" + name + ".txt", the name passed through the file-name
    /// sanitiser so that it stays inside the folder.
    std::string GetDumpFilePath(const std::string& folder) const;

    /// The profile's own generator; replaced by each first Init.
    const std::shared_ptr<FineRandomGenerator>& GetRandomGenerator() const { return randomGenerator_; }

    /// The fixed identifier of the default profile,
    /// a83e5662-81c5-4e8d-9823-a6e9fb979967.
    static const qx::GlobalID& GetDefaultProfileId();
    /// "DefaultProfile" translated in "ctxDefault", without "[" and "]".
    static std::string GetDefaultProfileName();

private:
    std::shared_ptr<FineRandomGenerator> randomGenerator_;
};
