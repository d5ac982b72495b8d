#pragma once

// A list of object identifiers with one weight each and a weighting kind.
// The kind decides what the weights mean (relative weights for choosing one
// object, or per-object chances in percent) and whether they are set
// automatically; every change re-applies the kind's automatic weights, so the
// list always matches its kind. The order of the entries is the user's and
// no operation reorders them.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/GlobalID.h"

class EnumNameTable;

namespace xml {
class Group;
}

/// Holder of the weighting kinds.
class WeightedGlobalIDEnums {
public:
    enum WeightedType : int32_t {
        WeightedNone = 0,          ///< weights kept as they are
        WeightedChoiceFlat = 1,    ///< choose one, every weight 1/n
        WeightedChoiceAuto = 2,    ///< choose one, every weight 1/n
        WeightedChoiceManual = 3,  ///< choose one, the user's weights
        WeightedChanceAuto = 4,    ///< each with chance 100 percent
        WeightedChanceManual = 5,  ///< each with the user's chance in percent
    };
    virtual ~WeightedGlobalIDEnums() = default;
};

/// "WeightedNone" ... "WeightedChanceManual" (identifier and display name the
/// same, no translation context); unknown identifiers read as WeightedNone.
const EnumNameTable& GetWeightedTypeNameTable();

class WeightedGlobalIDVector : public WeightedGlobalIDEnums {
public:
    using Pair = std::pair<qx::GlobalID, double>;

    /// Both lists empty, kind WeightedNone.
    WeightedGlobalIDVector() = default;
    /// Both lists empty.
    explicit WeightedGlobalIDVector(WeightedType kind);
    /// Lists copied as given (their lengths are not reconciled), then normalised.
    WeightedGlobalIDVector(WeightedType kind, std::vector<qx::GlobalID> ids, std::vector<double> weights);
    /// The pairs in order, then normalised.
    WeightedGlobalIDVector(WeightedType kind, const std::vector<Pair>& pairs);
    WeightedGlobalIDVector(const WeightedGlobalIDVector&) = default;
    WeightedGlobalIDVector(WeightedGlobalIDVector&&) = default;
    WeightedGlobalIDVector& operator=(const WeightedGlobalIDVector&) = default;
    WeightedGlobalIDVector& operator=(WeightedGlobalIDVector&&) = default;
    ~WeightedGlobalIDVector() override;

    void CopyFrom(const WeightedGlobalIDVector& other);

    WeightedType GetWeightingType() const { return kind_; }
    const std::vector<qx::GlobalID>& GetGlobalIDs() const { return ids_; }
    const std::vector<double>& GetWeights() const { return weights_; }
    std::size_t Size() const { return ids_.size(); }
    bool IsEmpty() const { return ids_.empty(); }

    /// Same kind, same counts, weights within 1e-4, identifiers equal in order.
    bool Equals(const WeightedGlobalIDVector& other) const;
    bool operator==(const WeightedGlobalIDVector& other) const { return Equals(other); }
    /// True for WeightedNone; otherwise no weight below 1e-6.
    bool HasPositiveWeights() const;
    /// The index is the caller's to check.
    Pair GetItem(std::size_t index) const;
    std::vector<Pair> ToPairs() const;

    /// The weight an entry added under `kind` starts with.
    static double NewEntryWeight(WeightedType kind);

    // --- changes; each ends with Normalize unless noted
    void AddItem(const qx::GlobalID& id);
    void AddWithWeight(const qx::GlobalID& id, double weight);
    /// Normalises after each.
    void AddItems(const std::vector<qx::GlobalID>& ids);
    void AppendPairs(const std::vector<Pair>& pairs);
    /// Then resizes the weights to the identifiers.
    void AppendItems(const std::vector<qx::GlobalID>& ids, const std::vector<double>& weights);
    /// Not normalised.
    void AppendPairRaw(const Pair& pair);
    /// Ignored for an index outside the list or when the lists differ in length.
    void RemoveItem(std::size_t index);
    /// Several indices: those entries and every entry with the nil identifier
    /// go, order kept; normalised only when something went.
    void RemoveItems(const std::vector<int>& indices);
    /// Normalised only when the weight count changed.
    void SetIds(const std::vector<qx::GlobalID>& ids);
    /// New entries get the new kind's starting weight; surplus weights go.
    void Assign(WeightedType kind, const std::vector<qx::GlobalID>& ids);
    void SetIdsKeepKind(const std::vector<qx::GlobalID>& ids);
    void SetWeights(const std::vector<double>& weights);
    void SetIdsAndWeights(const std::vector<qx::GlobalID>& ids, const std::vector<double>& weights);
    void SetKindIdsAndWeights(WeightedType kind, const std::vector<qx::GlobalID>& ids,
                              const std::vector<double>& weights);
    void SetPairs(const std::vector<Pair>& pairs);
    void SetKindAndPairs(WeightedType kind, const std::vector<Pair>& pairs);
    /// Not normalised; the index is the caller's to check.
    void SetItem(std::size_t index, const Pair& pair);
    /// Weight count made equal to the identifier count; true when it changed.
    bool ResizeWeightsToIds();
    /// Applies the kind's automatic weights; an empty weight list stays empty.
    void Normalize();
    /// WeightedNone: every weight 0; chance kinds: 100; choice kinds: 1/n.
    void ResetWeights();

    /// Adds "GlobalIDs", "Weights" and "WeightedType"; false for a null group.
    bool WriteXml(xml::Group* group) const;
    /// Empties both lists, then reads the three optional elements; false (and
    /// the lists empty) for a null group.
    bool ReadXml(const xml::Group* group);

private:
    WeightedType kind_ = WeightedNone;
    std::vector<qx::GlobalID> ids_;
    std::vector<double> weights_;
};
