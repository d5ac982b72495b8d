#include "attributes/WeightedGlobalIDVector.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/IdentifierText.h"
#include "core/EnumNameTable.h"
#include "core/GlobalIDText.h"
#include "core/Parse.h"
#include "core/TextConversion.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"

namespace {

constexpr double kWeightTolerance = 1e-4;
constexpr double kSmallestPositiveWeight = 1e-6;

const std::string kIdsElement = "GlobalIDs";
const std::string kWeightsElement = "Weights";
const std::string kKindElement = "WeightedType";

}  // namespace

const EnumNameTable& GetWeightedTypeNameTable()
{
    static const EnumNameTable table = [] {
        EnumNameTable t;
        t.AddEntry(WeightedGlobalIDEnums::WeightedNone, "WeightedNone", "WeightedNone");
        t.AddEntry(WeightedGlobalIDEnums::WeightedChoiceFlat, "WeightedChoiceFlat", "WeightedChoiceFlat");
        t.AddEntry(WeightedGlobalIDEnums::WeightedChoiceAuto, "WeightedChoiceAuto", "WeightedChoiceAuto");
        t.AddEntry(WeightedGlobalIDEnums::WeightedChoiceManual, "WeightedChoiceManual", "WeightedChoiceManual");
        t.AddEntry(WeightedGlobalIDEnums::WeightedChanceAuto, "WeightedChanceAuto", "WeightedChanceAuto");
        t.AddEntry(WeightedGlobalIDEnums::WeightedChanceManual, "WeightedChanceManual", "WeightedChanceManual");
        t.SetDefaultValue(WeightedGlobalIDEnums::WeightedNone);
        return t;
    }();
    return table;
}

WeightedGlobalIDVector::WeightedGlobalIDVector(WeightedType kind) : kind_(kind) {}

WeightedGlobalIDVector::WeightedGlobalIDVector(WeightedType kind, std::vector<qx::GlobalID> ids,
                                               std::vector<double> weights)
    : kind_(kind), ids_(std::move(ids)), weights_(std::move(weights))
{
    Normalize();
}

WeightedGlobalIDVector::WeightedGlobalIDVector(WeightedType kind, const std::vector<Pair>& pairs) : kind_(kind)
{
    for (const Pair& pair : pairs) {
        AppendPairRaw(pair);
    }
    Normalize();
}

WeightedGlobalIDVector::~WeightedGlobalIDVector() = default;

void WeightedGlobalIDVector::CopyFrom(const WeightedGlobalIDVector& other) { *this = other; }

bool WeightedGlobalIDVector::Equals(const WeightedGlobalIDVector& other) const
{
    if (kind_ != other.kind_ || weights_.size() != other.weights_.size() || ids_.size() != other.ids_.size()) {
        return false;
    }
    for (std::size_t i = 0; i < weights_.size(); ++i) {
        if (!(std::fabs(weights_[i] - other.weights_[i]) < kWeightTolerance)) {
            return false;
        }
    }
    return ids_ == other.ids_;
}

bool WeightedGlobalIDVector::HasPositiveWeights() const
{
    if (kind_ == WeightedNone) {
        return true;
    }
    return std::none_of(weights_.begin(), weights_.end(), [](double w) { return w < kSmallestPositiveWeight; });
}

WeightedGlobalIDVector::Pair WeightedGlobalIDVector::GetItem(std::size_t index) const
{
    return {ids_[index], weights_[index]};
}

std::vector<WeightedGlobalIDVector::Pair> WeightedGlobalIDVector::ToPairs() const
{
    std::vector<Pair> pairs;
    const std::size_t n = std::min(ids_.size(), weights_.size());
    for (std::size_t i = 0; i < n; ++i) {
        pairs.emplace_back(ids_[i], weights_[i]);
    }
    return pairs;
}

double WeightedGlobalIDVector::NewEntryWeight(WeightedType kind)
{
    // The choice kinds that weight automatically start an entry at 0 and let
    // Normalize share out 1/n.
    return (kind == WeightedChanceAuto || kind == WeightedChanceManual) ? 100.0 : 0.0;
}

void WeightedGlobalIDVector::AddItem(const qx::GlobalID& id)
{
    ids_.push_back(id);
    weights_.push_back(NewEntryWeight(kind_));
    Normalize();
}

void WeightedGlobalIDVector::AddWithWeight(const qx::GlobalID& id, double weight)
{
    ids_.push_back(id);
    weights_.push_back(weight);
    Normalize();
}

void WeightedGlobalIDVector::AddItems(const std::vector<qx::GlobalID>& ids)
{
    for (const qx::GlobalID& id : ids) {
        AddItem(id);
    }
}

void WeightedGlobalIDVector::AppendPairs(const std::vector<Pair>& pairs)
{
    if (pairs.empty()) {
        return;
    }
    for (const Pair& pair : pairs) {
        AppendPairRaw(pair);
    }
    Normalize();
}

void WeightedGlobalIDVector::AppendItems(const std::vector<qx::GlobalID>& ids, const std::vector<double>& weights)
{
    ids_.insert(ids_.end(), ids.begin(), ids.end());
    weights_.insert(weights_.end(), weights.begin(), weights.end());
    ResizeWeightsToIds();
    Normalize();
}

void WeightedGlobalIDVector::AppendPairRaw(const Pair& pair)
{
    ids_.push_back(pair.first);
    weights_.push_back(pair.second);
}

void WeightedGlobalIDVector::RemoveItem(std::size_t index)
{
    if (ids_.size() != weights_.size() || index >= ids_.size()) {
        return;
    }
    ids_.erase(ids_.begin() + static_cast<std::ptrdiff_t>(index));
    weights_.erase(weights_.begin() + static_cast<std::ptrdiff_t>(index));
    Normalize();
}

void WeightedGlobalIDVector::RemoveItems(const std::vector<int>& indices)
{
    if (indices.empty()) {
        return;
    }
    if (indices.size() == 1) {
        if (indices[0] >= 0) {
            RemoveItem(static_cast<std::size_t>(indices[0]));
        }
        return;
    }
    // Mark first, remove after, so the indices keep meaning the original
    // positions. Entries that already held the nil identifier go too.
    for (int index : indices) {
        if (index >= 0 && static_cast<std::size_t>(index) < ids_.size()) {
            ids_[static_cast<std::size_t>(index)] = qx::GlobalID::Nil();
        }
    }
    std::vector<qx::GlobalID> keptIds;
    std::vector<double> keptWeights;
    for (std::size_t i = 0; i < ids_.size(); ++i) {
        if (ids_[i] != qx::GlobalID::Nil()) {
            keptIds.push_back(ids_[i]);
            if (i < weights_.size()) {
                keptWeights.push_back(weights_[i]);
            }
        }
    }
    // Weights beyond the identifiers (a raw list) stay behind the kept ones.
    for (std::size_t i = ids_.size(); i < weights_.size(); ++i) {
        keptWeights.push_back(weights_[i]);
    }
    const bool removed = keptIds.size() != ids_.size();
    ids_ = std::move(keptIds);
    weights_ = std::move(keptWeights);
    if (removed) {
        Normalize();
    }
}

void WeightedGlobalIDVector::SetIds(const std::vector<qx::GlobalID>& ids)
{
    ids_ = ids;
    if (ResizeWeightsToIds()) {
        Normalize();
    }
}

void WeightedGlobalIDVector::Assign(WeightedType kind, const std::vector<qx::GlobalID>& ids)
{
    kind_ = kind;
    ids_ = ids;
    ResizeWeightsToIds();
    Normalize();
}

void WeightedGlobalIDVector::SetIdsKeepKind(const std::vector<qx::GlobalID>& ids) { Assign(kind_, ids); }

void WeightedGlobalIDVector::SetWeights(const std::vector<double>& weights)
{
    weights_ = weights;
    ResizeWeightsToIds();
    Normalize();
}

void WeightedGlobalIDVector::SetIdsAndWeights(const std::vector<qx::GlobalID>& ids, const std::vector<double>& weights)
{
    ids_ = ids;
    weights_ = weights;
    ResizeWeightsToIds();
    Normalize();
}

void WeightedGlobalIDVector::SetKindIdsAndWeights(WeightedType kind, const std::vector<qx::GlobalID>& ids,
                                                  const std::vector<double>& weights)
{
    kind_ = kind;
    SetIdsAndWeights(ids, weights);
}

void WeightedGlobalIDVector::SetPairs(const std::vector<Pair>& pairs)
{
    ids_.clear();
    weights_.clear();
    AppendPairs(pairs);
}

void WeightedGlobalIDVector::SetKindAndPairs(WeightedType kind, const std::vector<Pair>& pairs)
{
    kind_ = kind;
    SetPairs(pairs);
}

void WeightedGlobalIDVector::SetItem(std::size_t index, const Pair& pair)
{
    ids_[index] = pair.first;
    weights_[index] = pair.second;
}

bool WeightedGlobalIDVector::ResizeWeightsToIds()
{
    if (weights_.size() == ids_.size()) {
        return false;
    }
    weights_.resize(ids_.size(), NewEntryWeight(kind_));
    return true;
}

void WeightedGlobalIDVector::Normalize()
{
    if (weights_.empty()) {
        return;
    }
    switch (kind_) {
    case WeightedChoiceFlat:
    case WeightedChoiceAuto:
        std::fill(weights_.begin(), weights_.end(), 1.0 / static_cast<double>(weights_.size()));
        break;
    case WeightedChanceAuto: std::fill(weights_.begin(), weights_.end(), 100.0); break;
    default: break;
    }
}

void WeightedGlobalIDVector::ResetWeights()
{
    switch (kind_) {
    case WeightedNone: std::fill(weights_.begin(), weights_.end(), 0.0); break;
    case WeightedChanceAuto:
    case WeightedChanceManual: std::fill(weights_.begin(), weights_.end(), 100.0); break;
    default:
        if (!weights_.empty()) {
            std::fill(weights_.begin(), weights_.end(), 1.0 / static_cast<double>(weights_.size()));
        }
        break;
    }
}

bool WeightedGlobalIDVector::WriteXml(xml::Group* group) const
{
    if (group == nullptr) {
        return false;
    }
    using xml::Element;
    group->AddElement(Element::FromValueText(kIdsElement, FormatGlobalIDVector(ids_, ',', 6), Element::S_KindText));
    group->AddElement(
        Element::FromValueText(kWeightsElement, FormatDoubleList(weights_, ',', 6), Element::S_KindReal));
    group->AddElement(Element::FromValueText(kKindElement, GetWeightedTypeNameTable().IdentifierFromValue(kind_),
                                             Element::S_KindText));
    return true;
}

bool WeightedGlobalIDVector::ReadXml(const xml::Group* group)
{
    ids_.clear();
    weights_.clear();
    if (group == nullptr) {
        return false;
    }
    if (const xml::Element* ids = group->GetElement(kIdsElement, false)) {
        ParseGlobalIDList(ids->GetValue(), ',', qx::GlobalID::Nil(), ids_);
    }
    if (const xml::Element* weights = group->GetElement(kWeightsElement, false)) {
        ParseDoubleList(weights->GetValue(), ',', 0.0, weights_);
    }
    std::string identifier;
    if (const xml::Element* kind = group->GetElement(kKindElement, false)) {
        identifier = TrimSpaces(kind->GetValue());
    }
    const EnumNameTable& table = GetWeightedTypeNameTable();
    kind_ = table.HasIdentifier(identifier) ? static_cast<WeightedType>(table.ValueFromIdentifier(identifier))
                                            : WeightedNone;
    ResizeWeightsToIds();
    Normalize();
    return true;
}
