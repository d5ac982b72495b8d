#include "model/triggers/TriggerPlanning.h"

#include "attributes/AttributeData.h"
#include "attributes/AttributeDataLookup.h"
#include "model/objects/Settings.h"
#include "model/objects/SettingsAttr.h"

bool AllRangesValid(const TimeRangeSet& set)
{
    for (const TimeRange& range : set.GetRanges()) {
        if (range.GetType() == TimeRangeInvalid)
            return false;
    }
    return true;
}

TimeRangeSet ExtendEnds(const TimeRangeSet& set, int32_t seconds)
{
    TimeRangeSet result;
    for (TimeRange range : set.GetRanges()) {
        if (range.HasEnd())
            range.MoveEnd(seconds);
        result.Add(range);
    }
    return result;
}

TimeRangeSet Shifted(const TimeRangeSet& set, int32_t seconds)
{
    TimeRangeSet result(set);
    result.Offset(seconds);
    return result;
}

TimeRange RangeFrom(int32_t start)
{
    TimeRange range;
    range.SetStart(start);
    return range;
}

int FrameRateOf(const Settings* settings)
{
    if (settings == nullptr)
        return 0;
    return GetAttributeDataOrEmpty(settings->GetAttributes(), SettingsAttr::FrameRate::TypeId()).GetInt();
}

TimeRange SimTimeRangeOf(const Settings* settings)
{
    if (settings == nullptr)
        return TimeRange::S_Invalid();
    return GetAttributeDataOrEmpty(settings->GetAttributes(), SettingsAttr::SimTimeRange::TypeId()).GetTimeRange();
}
