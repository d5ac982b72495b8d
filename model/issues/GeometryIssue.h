#pragma once

// Problems of an object's geometry (codes 11011 to 11013): a walkable surface
// whose geometry has nothing to walk on, or whose obstacle map would be very
// large or too large for its map resolution. The issues carry no data; the
// subject comes from the issue set's context. Texts are translated in
// "ctxGeometryIssue".

#include <memory>

#include "model/issues/Issue.h"

class GeometryIssue : public Issue {
public:
    static constexpr int S_GeometryVeryLarge = 11011;
    static constexpr int S_GeometryTooLarge = 11012;
    static constexpr int S_NotWalkable = 11013;

    /// Level ERROR.
    explicit GeometryIssue(int code);
    ~GeometryIssue() override;

    /// The subject's title ("Geometry" when none) and the code's summary; no
    /// description. Codes outside 11001 to 11014 leave the record unchanged.
    void BuildMessage(const ObjectStore& objects, CompiledIssue& record) const override;
};

/// 11011, level WARNING.
std::shared_ptr<GeometryIssue> MakeGeometryVeryLargeIssue();
/// 11012, level ERROR.
std::shared_ptr<GeometryIssue> MakeGeometryTooLargeIssue();
/// 11013, level ERROR.
std::shared_ptr<GeometryIssue> MakeNotWalkableIssue();
