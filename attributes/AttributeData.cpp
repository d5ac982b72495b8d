#include "attributes/AttributeData.h"

#include "attributes/AttributePairData.h"
#include "attributes/EmptyAttributeData.h"
#include "core/Color.h"
#include "core/Date.h"
#include "core/Quat.h"
#include "core/TimeRange.h"
#include "core/Vec2d.h"
#include "core/Vec3d.h"
#include "attributes/WeightedGlobalIDVector.h"

namespace {

// The base's shared defaults: each built once on first use and never changed,
// so the reference getters can hand them out to any thread.

const std::string& EmptyText()
{
    static const std::string S_text;
    return S_text;
}

template <typename T>
const std::vector<T>& EmptyList()
{
    static const std::vector<T> S_list;
    return S_list;
}

}  // namespace

AttributeData::~AttributeData() = default;

bool AttributeData::IsSingleElement() const { return false; }
bool AttributeData::IsList() const { return false; }

bool AttributeData::HoldsObjectReferences() const { return false; }
void AttributeData::GetObjectReferences(std::vector<AttributeObjectReference>&) const {}
void AttributeData::RemoveObjectReference(const qx::GlobalID&, const std::vector<int>&) {}
void AttributeData::RemoveObjectReferences(const std::vector<qx::GlobalID>&,
                                           const std::vector<std::vector<int>>&)
{
}

bool AttributeData::GetBool() const { return false; }
void AttributeData::SetBool(bool) {}
int AttributeData::GetInt() const { return 0; }
void AttributeData::SetInt(int) {}
float AttributeData::GetFloat() const { return static_cast<float>(GetDouble()); }
void AttributeData::SetFloat(float value) { SetDouble(static_cast<double>(value)); }
double AttributeData::GetDouble() const { return 0.0; }
void AttributeData::SetDouble(double) {}

const std::string& AttributeData::GetStringRef() const { return EmptyText(); }
std::string AttributeData::GetString() const { return {}; }
std::string AttributeData::GetDisplayString() const { return GetString(); }
void AttributeData::SetString(const std::string&) {}

const qx::GlobalID& AttributeData::GetGlobalIDRef() const { return qx::GlobalID::Nil(); }
qx::GlobalID AttributeData::GetGlobalID() const { return {}; }
void AttributeData::SetGlobalID(const qx::GlobalID&) {}

const TimeRange& AttributeData::GetTimeRangeRef() const
{
    static const TimeRange S_range;  // Unbounded, -1, -1
    return S_range;
}
TimeRange AttributeData::GetTimeRange() const { return TimeRange(); }
void AttributeData::SetTimeRange(const TimeRange&) {}

Date AttributeData::GetDate() const { return Date(); }
void AttributeData::SetDate(const Date&) {}

const Color& AttributeData::GetColorRef() const
{
    static const Color S_color;  // opaque black
    return S_color;
}
Color AttributeData::GetColor() const { return Color(); }
void AttributeData::SetColor(const Color&) {}

const Vec2d& AttributeData::GetVec2Ref() const
{
    static const Vec2d S_zero;
    return S_zero;
}
Vec2d AttributeData::GetVec2() const { return Vec2d(); }
void AttributeData::SetVec2(const Vec2d&) {}

const Vec3d& AttributeData::GetVec3Ref() const
{
    static const Vec3d S_zero;
    return S_zero;
}
Vec3d AttributeData::GetVec3() const { return Vec3d(); }
void AttributeData::SetVec3(const Vec3d&) {}

const Quat& AttributeData::GetQuatRef() const
{
    static const Quat S_identity;
    return S_identity;
}
Quat AttributeData::GetQuat() const { return Quat(); }
void AttributeData::SetQuat(const Quat&) {}

const std::vector<int>& AttributeData::GetVectorIntRef() const { return EmptyList<int>(); }
void AttributeData::GetVectorInt(std::vector<int>&) const {}
std::vector<int> AttributeData::GetVectorIntCopy() const { return {}; }
void AttributeData::SetVectorInt(const std::vector<int>&) {}

const std::vector<double>& AttributeData::GetVectorDoubleRef() const { return EmptyList<double>(); }
void AttributeData::GetVectorDouble(std::vector<double>&) const {}
std::vector<double> AttributeData::GetVectorDoubleCopy() const { return {}; }
void AttributeData::SetVectorDouble(const std::vector<double>&) {}

const std::vector<std::string>& AttributeData::GetVectorStringRef() const
{
    return EmptyList<std::string>();
}
void AttributeData::GetVectorString(std::vector<std::string>&) const {}
std::vector<std::string> AttributeData::GetVectorStringCopy() const { return {}; }
void AttributeData::SetVectorString(const std::vector<std::string>&) {}

const std::vector<qx::GlobalID>& AttributeData::GetVectorGlobalIDRef() const
{
    return EmptyList<qx::GlobalID>();
}
void AttributeData::GetVectorGlobalID(std::vector<qx::GlobalID>&) const {}
std::vector<qx::GlobalID> AttributeData::GetVectorGlobalIDCopy() const { return {}; }
void AttributeData::SetVectorGlobalID(const std::vector<qx::GlobalID>&) {}

const WeightedGlobalIDVector& AttributeData::GetWeightedGlobalIDVectorRef() const
{
    static const WeightedGlobalIDVector S_empty;
    return S_empty;
}
WeightedGlobalIDVector AttributeData::GetWeightedGlobalIDVector() const { return {}; }
void AttributeData::SetWeightedGlobalIDVector(const WeightedGlobalIDVector&) {}

const std::shared_ptr<Distribution>& AttributeData::GetDistribution() const
{
    static const std::shared_ptr<Distribution> S_none;
    return S_none;
}
void AttributeData::SetDistribution(const std::shared_ptr<Distribution>&) {}
void AttributeData::SetDistribution(std::shared_ptr<Distribution>&&) {}

const std::shared_ptr<ColorFunction>& AttributeData::GetColorFunction() const
{
    static const std::shared_ptr<ColorFunction> S_none;
    return S_none;
}
void AttributeData::SetColorFunction(const std::shared_ptr<ColorFunction>&) {}
void AttributeData::SetColorFunction(std::shared_ptr<ColorFunction>&&) {}

const AttributePairData& AttributeData::GetPairRef() const
{
    static const AttributePairData S_empty;
    return S_empty;
}
AttributePairData AttributeData::GetPair() const { return {}; }
void AttributeData::SetPair(const AttributeData& first, const AttributeData& second)
{
    const AttributePairData pair(first, second);
    SetPair(pair);
}
void AttributeData::SetPair(const AttributePairData&) {}

int AttributeData::GetSize() const { return 0; }
void AttributeData::GetElements(std::vector<std::unique_ptr<AttributeData>>&) const {}
bool AttributeData::Contains(const AttributeDataKey&) const { return false; }
void AttributeData::Clear() {}
void AttributeData::Remove(const AttributeDataKey&) {}
void AttributeData::Insert(const AttributeDataKey&) {}
void AttributeData::InsertIfValid(const AttributeDataKey&, const AttributeData&) {}

const AttributeData& AttributeData::GetEmptyValue() const
{
    static const EmptyAttributeData S_empty;
    return S_empty;
}

void AttributeData::ForEachKey(KeyVisitor) const {}
void AttributeData::ForEachKeyValue(KeyValueVisitor) const {}
