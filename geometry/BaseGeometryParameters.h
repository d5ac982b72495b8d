#pragma once

// Parameter sets of generated shapes.
//
// A parameter set describes one kind of generated shape by a handful of
// dimensions (metres, degrees, counts) and a display label per dimension. Each
// kind validates its own values (`Validate`) and builds its shape with a
// `CreateGeometry` member of its own. Parameter sets live in memory only; the
// walkable and circulation actors take copies of the kinds' default instances
// to build the default bodies of new actors.
//
// Generators do not validate: callers call `Validate` first. They still refuse
// counts that would need an unreasonable amount of memory (see
// `S_MaxGeneratedCount`), because the values may come from anywhere.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

class BaseGeometryParameters {
public:
    /// Largest number of segments, turns or steps any generator builds; a
    /// larger (or non-finite) count makes the generator throw `zr::Exception`.
    static constexpr int32_t S_MaxGeneratedCount = 100000;

    /// Stores the three values; every other value is 0 and every label takes
    /// its initial text.
    BaseGeometryParameters(double length, double width, double height);
    BaseGeometryParameters(const BaseGeometryParameters& other);
    BaseGeometryParameters& operator=(const BaseGeometryParameters& other);
    virtual ~BaseGeometryParameters();

    /// A new parameter set of the same kind with the kind's used values and the
    /// labels its constructor sets; empty for the base.
    virtual std::shared_ptr<BaseGeometryParameters> Clone() const;
    /// 1 rectangle, 2 L, 3 O, 4 T, 5 straight run, 6 spiral, 7 block, 8 column,
    /// 9 line, 10 snake.
    virtual int32_t GetKind() const = 0;

    virtual void SetAngleLabel(std::string label);
    virtual std::string GetAngleLabel() const;
    virtual void SetInnerRadiusLabel(std::string label);
    virtual std::string GetInnerRadiusLabel() const;
    virtual void SetOuterRadiusLabel(std::string label);
    virtual std::string GetOuterRadiusLabel() const;
    virtual void SetSegmentCountLabel(std::string label);
    virtual std::string GetSegmentCountLabel() const;
    virtual void SetTurnCountLabel(std::string label);
    virtual std::string GetTurnCountLabel() const;

    /// Fills `messages` with one translated sentence per value out of range
    /// (separated by single spaces) and returns true when it stays empty. The
    /// base only clears the text. A NaN value counts as out of range.
    virtual bool Validate(std::string& messages) const;

    double length = 0.0;       ///< metres; along z (along x for the snake)
    double width = 0.0;        ///< metres; along x (along z for the snake)
    double height = 0.0;       ///< metres; height or rise
    double depth = 0.0;        ///< metres; cross bar of a T
    double thickness = 0.0;    ///< metres; arm of an L, stem of a T
    double slopeAngle = 0.0;   ///< degrees; straight stair run
    double innerRadius = 0.0;  ///< metres
    double outerRadius = 0.0;  ///< metres
    double sweepAngle = 0.0;   ///< degrees, signed; spiral
    int32_t segmentCount = 0;  ///< segments around an O or a column
    int32_t turnCount = 0;     ///< turns of a snake

    std::string heightLabel;
    std::string lengthLabel;
    std::string widthLabel;
    std::string depthLabel;
    std::string thicknessLabel;

protected:
    // Issue templates, translated in "ctxCreateObjectIssue" before filling.
    static constexpr const char* S_IssueGreaterThanZero = "\"%1\" must be greater than 0.";
    static constexpr const char* S_IssueLessThan = "\"%1\" must be less than \"%2\".";
    static constexpr const char* S_IssueBetweenZeroAndLength = "\"%1\" must be between 0 and the length of \"%2\".";
    static constexpr const char* S_IssueAtLeastOne = "\"%1\" must be greater than or equal to 1.";
    static constexpr const char* S_IssueAtLeastZero = "\"%1\" must be greater than or equal to 0.";
    static constexpr const char* S_IssueTooManyTurns =
        "Not enough space for that many turns: \"%1\" cannot be more than double \"%2\".";
    static constexpr const char* S_IssueAngleRange = "\"%1\" must be in the range [-90,90].";
    static constexpr const char* S_IssueInnerBelowOuter = "Inner radius must be less than outer radius.";
    static constexpr const char* S_IssueOuterPositive = "Outer radius must be greater than 0.";
    static constexpr const char* S_IssueInnerNotNegative = "Inner radius must be greater than or equal to 0.";
    static constexpr const char* S_IssueInnerPositive = "Inner radius must be greater than 0.";
    static constexpr const char* S_IssueSegmentCount = "There must be at least 3 segments.";
    static constexpr const char* S_IssueAnglePositive = "Angle must be greater than 0.";

    /// Appends the template (translated in "ctxCreateObjectIssue") with its
    /// placeholders filled by the labels in order, preceded by a space when
    /// `messages` is not empty.
    static void AppendIssue(std::string& messages, const char* issueTemplate,
                            std::initializer_list<std::string> labels = {});
    /// A label translated in "ctxCreateObject".
    static std::string CreateObjectLabel(const char* text);

    std::string angleLabel;
    std::string outerRadiusLabel;
    std::string innerRadiusLabel;
    std::string segmentCountLabel;
    std::string turnCountLabel;
};
