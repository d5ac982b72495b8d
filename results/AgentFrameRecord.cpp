#include "results/AgentFrameRecord.h"


#include "results/LevelOfServiceGrade.h"

namespace resultdb {

int AgentFrameRecord::GetLevelOfService() const
{
    return GetLevelOfServiceGrade(levelOfServiceStandard, density);
}

bool AgentFrameRecord::IsWalking() const
{
    return movementCode != 0 && movementCode != 3 && movementCode != 4;
}

}  // namespace resultdb
