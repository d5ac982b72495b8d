#pragma once

// The gate of one end of a compiled circulation element, as the element sees
// it. The navigation network supplies the real controller (a request
// controller over the entry channel) when it compiles the element; the model
// only asks it for its state.

class CEGateController {
public:
    virtual ~CEGateController();

    /// Every agent may pass.
    virtual bool IsOpenToAll() const = 0;
    /// No agent may pass.
    virtual bool IsClosedToAll() const = 0;
};
