#pragma once

// Issues about a single attribute value, codes 6001 to 6009, of level ERROR
// (6009: WARNING). The factories store only what the texts need; the issue set stamps
// the object and attribute from its context when the issue is added. Texts
// are translated in "ctxAttributeIssue".

#include <memory>
#include <string>

#include "model/issues/Issue.h"

class Distribution;

class AttributeIssue : public Issue {
public:
    static constexpr int S_InvalidValue = 6001;
    static constexpr int S_MissingValue = 6002;
    static constexpr int S_NegativeValue = 6003;
    static constexpr int S_InvalidDistribution = 6004;
    static constexpr int S_ValueAboveMaximum = 6005;
    static constexpr int S_ValueBelowMinimum = 6006;
    static constexpr int S_UnknownProperty = 6007;
    static constexpr int S_UnreadableData = 6008;
    static constexpr int S_ShortPopulationTable = 6009;

    explicit AttributeIssue(int code);
    /// Also stores the attribute's key and display name (Issue::SetAttribute).
    AttributeIssue(int code, const Attribute* attribute);
    ~AttributeIssue() override;

    void BuildMessage(const ObjectStore& objects, CompiledIssue& record) const override;
    /// Copies the attribute's own title for this code (6001: invalid value,
    /// 6002: missing value) into "AttributeTitle" when it is not empty.
    virtual void ApplyAttributeTexts(const Attribute* attribute);

    /// The text under "AttributeTitle".
    std::string GetAttributeTitle() const;

protected:
    /// "AttributeTitle" when set, else `text` translated in "ctxAttributeIssue".
    std::string OverridableDetail(const char* text) const;
};

std::shared_ptr<AttributeIssue> MakeInvalidValueIssue(const Attribute* attribute);
std::shared_ptr<AttributeIssue> MakeMissingValueIssue(const Attribute* attribute);
std::shared_ptr<AttributeIssue> MakeNegativeValueIssue(const Attribute* attribute);
/// 6004; "DistributionType" = the display name of the distribution's kind
/// when a distribution is given.
std::shared_ptr<AttributeIssue> MakeAttributeIssue(const Distribution* distribution);
/// 6005; an empty name stores no "DataValueName".
std::shared_ptr<AttributeIssue> MakeValueAboveMaximumIssue(const std::string& valueName, double value, double maximum);
/// 6005 named "Value".
std::shared_ptr<AttributeIssue> MakeValueAboveMaximumIssue(double value, double maximum);
/// 6006; an empty name stores no "DataValueName".
std::shared_ptr<AttributeIssue> MakeValueBelowMinimumIssue(const std::string& valueName, double value, double minimum);
/// 6006 named "Value".
std::shared_ptr<AttributeIssue> MakeValueBelowMinimumIssue(double value, double minimum);
/// 6007 for an attribute element whose key names no attribute.
std::shared_ptr<AttributeIssue> MakeUnknownPropertyIssue(const std::string& xmlName);
/// 6008 for an attribute that cannot read its element.
std::shared_ptr<AttributeIssue> MakeUnreadableDataIssue(const Attribute* attribute, const std::string& xmlName);
/// 6009, WARNING: a population table or origin-destination matrix holds
/// `held` values where its origin and destination lists need `required`;
/// the entries it lacks create no agents.
std::shared_ptr<AttributeIssue> MakeShortPopulationTableIssue(int held, int required);
