#pragma once

#include "attributes/ColorAttributeData.h"
#include "attributes/EnumAttributeData.h"
#include "attributes/PairAttributeData.h"
#include "attributes/enums/SimulationRunEnums.h"

/// How a simulation run colours agents (First) with the colour that choice
/// uses (Second), e.g. "[ColorUserSpecified,[1,0,0,1]]".
using ColorTypePairAttributeData =
    PairAttributeData<EnumAttributeData<SimulationRunEnums::ColorType>, ColorAttributeData>;
