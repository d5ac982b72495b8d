#pragma once

// The hook through which a circulation element is compiled into the
// navigation network: one connector on each goal line and up to four
// directed channels carrying the element's flow limit, delays, gate, end
// actions, queuing force, perimeters and route bank.
//
// The model cannot build channels itself (they belong to the navigation
// network, a layer above it). The network registers its compiler once at
// start-up; until one is registered, compiling an element refuses with
// "... is not available in this build." instead of pretending to succeed.

#include <memory>

class CEActor;
class NetworkChannel;
class Settings;

class CENetworkCompiler {
public:
    virtual ~CENetworkCompiler();

    /// Called by CEActor::CompileForSimulation after the walkable part has
    /// compiled and both end floors were found. Builds the connectors and
    /// channels, then hands the element its entry channel positions and
    /// gate controllers (CEActor::SetCompiledEnds). False when the element
    /// cannot be compiled; the reason is logged.
    virtual bool Compile(CEActor& element, const Settings& settings) = 0;

    /// The height of the level record a channel ends on; 1.0 when it has
    /// none.
    virtual double GetEndHeight(const NetworkChannel& channel) const = 0;
    /// Marks a channel of a sloped element: 0 level, 3 and 4 the two senses
    /// of climbing (VerticalCEActor::ClassifySlopeKinds decides which).
    virtual void SetSlopeKind(NetworkChannel& channel, int kind) = 0;
};

/// Registers the compiler (null removes it). Not thread-safe: register once,
/// before any project is compiled.
void SetCENetworkCompiler(std::shared_ptr<CENetworkCompiler> compiler);
/// The registered compiler, or null.
CENetworkCompiler* GetCENetworkCompiler();
