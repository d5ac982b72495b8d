#pragma once

#include "core/Distribution.h"

/// An exponential law with mean `scale` (1 / rate), shifted by `shift` and
/// truncated above at max by rejection.
class ExponentialDistribution : public Distribution {
public:
    /// shift 0, scale 1, max 10.
    ExponentialDistribution() = default;
    /// Parameters in the order they are held: shift, scale, max.
    ExponentialDistribution(double shift, double scale, double max);

    std::unique_ptr<Distribution> Clone() const override;
    bool Equals(const Distribution& other) const override;
    bool IsValid() const override;
    bool IsZero() const override;
    DistributionType GetDistributionType() const override;
    /// The shift.
    double GetMin() const override;
    double GetMax() const override;
    /// scale + shift.
    double GetMean() const override;
    /// [shift, max, scale]; fewer entries reset.
    void SetValues(const std::vector<double>& values) override;
    void GetValues(std::vector<double>& values) const override;
    /// The creation defaults.
    void Reset() override;
    /// 0 for a scale <= 0; the mean without a draw when shift > max.
    double Sample(RandomGenerator& generator) const override;
    bool IsIntegerValued() const override;

    /// The integer-valued kind stores shift and max rounded to the nearest
    /// whole number; the scale is never rounded.
    virtual void SetShift(double shift);
    virtual void SetMax(double max);
    void SetParameters(double shift, double max, double scale);
    /// scale = 1 / rate, or 1 when the rate is 0.
    void SetParametersWithRate(double shift, double max, double rate);
    double GetScale() const { return scale_; }

protected:
    /// 1 / scale, or a tiny rate when that is not positive (an infinite scale).
    double Rate() const;

    double shift_ = 0.0;
    double scale_ = 1.0;
    double max_ = 10.0;
};
