#pragma once

#include "core/Distribution.h"

/// A normal law with mean mu and standard deviation sigma, truncated to
/// [min, max] by rejection.
class NormalDistribution : public Distribution {
public:
    /// min 0, max 2, mu 1, sigma 0.1.
    NormalDistribution() = default;
    NormalDistribution(double min, double max, double mu, double sigma);

    std::unique_ptr<Distribution> Clone() const override;
    bool Equals(const Distribution& other) const override;
    bool IsValid() const override;
    bool IsZero() const override;
    DistributionType GetDistributionType() const override;
    double GetMin() const override;
    double GetMax() const override;
    double GetMean() const override;
    /// [min, max, mu, sigma]; fewer entries reset.
    void SetValues(const std::vector<double>& values) override;
    void GetValues(std::vector<double>& values) const override;
    /// The creation defaults.
    void Reset() override;
    /// Centred on mu clamped to [min, max]; mu itself without a draw when min > max.
    double Sample(RandomGenerator& generator) const override;
    bool IsIntegerValued() const override;

    /// The integer-valued kind stores the bound rounded to the nearest whole number.
    virtual void SetMin(double min);
    virtual void SetMax(double max);
    double GetMu() const { return mu_; }
    double GetSigma() const { return sigma_; }
    void SetMu(double mu) { mu_ = mu; }
    void SetSigma(double sigma) { sigma_ = sigma; }

protected:
    double min_ = 0.0;
    double max_ = 2.0;
    double mu_ = 1.0;
    double sigma_ = 0.1;
};
