#pragma once

// VerticalCEActor: the circulation element that climbs from one level to
// another, base of ramps, stairs and escalators.
//
//   rise angle   measured from the two goal lines (their closest ends, the
//                run less the 0.4 m of goal insets), or the user's angle in
//                degrees when RiseAngleUseCustom is on; fixed by compiling
//   factors      at compile time a 3 x 3 table is filled from the angle: row A
//                (move state 3) and row B (move state 4) are speed factors,
//                row C the speed-density constants; the column is the movement
//                standard (0 unconstrained, 1 Fruin commuter, 2 PD 7974).
//                Kinds differ only in ComputeFactorA / ComputeFactorB /
//                ComputeLimit
//   echo range   1.25 / tan(angle), 5 for a level element
//
// While not compiled every answer is worked out from the attributes or goal
// lines at the call; the table keeps its last compiled values.

#include <array>
#include <string>
#include <utility>

#include "model/actors/CEActor.h"

class VerticalCEActor : public CEActor {
public:
    /// 5 degrees in radians, as a float: steeper elements are inclined.
    static constexpr float S_inclineLimit = 0.08726646f;

    VerticalCEActor(const qx::GlobalID& globalId, int index, std::string name);
    ~VerticalCEActor() override;

    bool Init(const Settings& settings) override;
    /// The element's compile, then the rise angle, the factor table and the
    /// echo range are fixed and the channels get their slope kinds.
    bool CompileForSimulation(const Settings& settings) override;
    /// The element's description, then "Rise Angle : N degrees" (N the rise
    /// angle truncated towards zero) and an empty line.
    void Describe(zr::Log& log) const override;

    /// Route costs of the navigation network use the height difference.
    bool IsVertical() const override { return true; }
    /// Compiled: the compiled angle; else the goal-line angle, or the custom
    /// angle in degrees converted to radians.
    float GetRiseAngle() const override;
    /// Rise angle above 5 degrees or below -5 degrees.
    bool IsInclined() const override;
    float GetEchoRange() const override;
    /// Move state 3: row A, 4: row B, at the movement standard; otherwise the
    /// walkable answer.
    float GetSpeedFactor(int moveState, int movementStandard) const override;
    /// Move states 3 and 4: row C at the movement standard; otherwise the
    /// walkable answer.
    float GetSpeedConstant(int moveState, int movementStandard) const override;

    // ---- Kind hooks ----------------------------------------------------------------------
    /// The angle between the closest ends of the two goal lines, in radians;
    /// 0 (logged) without goal lines.
    virtual float ComputeRiseAngle() const;
    /// 5 for exactly 0, else 1.25 / tan(angle).
    virtual float ComputeSeparationDistance(float angle) const;
    /// Row A (move state 3) at a movement standard; 1 here.
    virtual float ComputeFactorA(int column, float angle) const;
    /// Row B (move state 4); 1 here.
    virtual float ComputeFactorB(int column, float angle) const;
    /// Row C (speed-density constant); 1.4 for PD 7974, else 1.
    virtual float ComputeLimit(int column, float angle) const;

    // Piecewise-linear look-ups: below the first breakpoint the first value,
    // above the last the last value, straight lines in between.
    virtual float Interpolate4(float x, float x0, float x1, float x2, float x3, float y0, float y1, float y2,
                               float y3) const;
    virtual float Interpolate3(float x, float x0, float x1, float x2, float y0, float y1, float y2) const;
    virtual float Interpolate2(float x, float x0, float x1, float y0, float y1) const;

    /// Slope kinds of the channels (Q, P) for a rise angle and the end
    /// heights of Q and P: 0 for a level element (angle below 5 degrees,
    /// a negative angle included), else 3 for the channel that ends higher
    /// and 4 for the other. P is only used by two-way elements.
    static std::pair<int, int> ClassifySlopeKinds(float angle, double qEndHeight, double pEndHeight);

    /// The compiled values (initial values before the first compile).
    float GetCompiledRiseAngle() const { return compiledRiseAngle_; }
    float GetFactor(int row, int column) const;

protected:
    /// Adds the attributes that ramps and stairs share, in their order: map
    /// resolution, the walkable switches and limits (barriers ignored by
    /// default), the priority attributes, the opposing-flow cost and
    /// Direction (two-way by default).
    void AddSlopedElementAttributes();
    /// Sets the kind's default mesh, adds the goal attributes to the body and
    /// takes the mesh vertices nearest the four probes as the goal vertices.
    void InstallDefaultGeometry(geometry::MeshGeometry* mesh, const std::array<Vec3d, 4>& probes);
    /// Fixes the angle and fills the table and the echo range from it.
    void ApplyRiseAngle(float angle);

private:
    float compiledRiseAngle_ = 0.0f;
    float separationDistance_ = 5.0f;
    std::array<std::array<float, 3>, 3> factors_{{{1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}}};
};
