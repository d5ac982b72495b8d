#pragma once

#include "core/Distribution.h"

/// exp(X) + shift for a normal X with mean mu and standard deviation sigma,
/// truncated above at max by rejection.
class LogNormalDistribution : public Distribution {
public:
    /// shift 0, max 10, mu 1, sigma 0.1.
    LogNormalDistribution() = default;
    LogNormalDistribution(double shift, double max, double mu, double sigma);

    std::unique_ptr<Distribution> Clone() const override;
    bool Equals(const Distribution& other) const override;
    bool IsValid() const override;
    bool IsZero() const override;
    DistributionType GetDistributionType() const override;
    /// The shift.
    double GetMin() const override;
    double GetMax() const override;
    /// exp(sigma^2 / 2 + mu) + shift.
    double GetMean() const override;
    /// [shift, max, mu, sigma]; fewer entries reset.
    void SetValues(const std::vector<double>& values) override;
    void GetValues(std::vector<double>& values) const override;
    /// shift 0, max 10, mu 0, sigma 0.1 (mu differs from the creation default).
    void Reset() override;
    /// mu itself (not exp(mu)) without a draw when shift > max.
    double Sample(RandomGenerator& generator) const override;
    bool IsIntegerValued() const override;

    /// The integer-valued kind stores these rounded to the nearest whole number.
    virtual void SetMax(double max);
    virtual void SetShift(double shift);
    double GetMu() const { return mu_; }
    double GetSigma() const { return sigma_; }
    void SetMu(double mu) { mu_ = mu; }
    void SetSigma(double sigma) { sigma_ = sigma; }

protected:
    double shift_ = 0.0;
    double max_ = 10.0;
    double mu_ = 1.0;
    double sigma_ = 0.1;
};
