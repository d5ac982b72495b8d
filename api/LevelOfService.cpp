#include "api/LevelOfService.h"

namespace Quorvix {

LevelOfService::LevelOfService()
    : density_(0.0f), standard_(LevelOfServiceStandard::FRUIN_WALKWAY), level_(LevelOfServiceValue::A)
{
}

LevelOfService::LevelOfService(float density, LevelOfServiceStandard standard, LevelOfServiceValue level)
    : density_(density), standard_(standard), level_(level)
{
}

float LevelOfService::GetDensity() const { return density_; }
LevelOfServiceStandard LevelOfService::GetStandard() const { return standard_; }
LevelOfServiceValue LevelOfService::GetLevel() const { return level_; }

}  // namespace Quorvix
