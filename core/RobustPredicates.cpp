// The adaptive orientation test of J. R. Shewchuk, "Adaptive Precision
// Floating-Point Arithmetic and Fast Robust Geometric Predicates" (1997).
// The determinant is refined in stages; each stage stops as soon as its error
// bound proves the sign. Exact stages work on floating-point expansions: sums
// of non-overlapping doubles whose exact total is the value.

#include "core/RobustPredicates.h"

#include <cmath>
#include <limits>

// The error-free transforms below rely on every operation being rounded
// separately; contracting a*b-c into a fused multiply-add would break them.
#if defined(__clang__)
#pragma clang fp contract(off)
#else
#pragma GCC optimize("fp-contract=off")
#endif

namespace {

// Half an ulp of 1: the unit roundoff of IEEE double precision.
constexpr double kEpsilon = std::numeric_limits<double>::epsilon() * 0.5;
// 2^ceil(53/2) + 1: splits a double into two halves of at most 26 bits each.
constexpr double kSplitter = 134217729.0;
constexpr double kResultErrBound = (3.0 + 8.0 * kEpsilon) * kEpsilon;
constexpr double kCcwErrBoundA = (3.0 + 16.0 * kEpsilon) * kEpsilon;
constexpr double kCcwErrBoundB = (2.0 + 12.0 * kEpsilon) * kEpsilon;
constexpr double kCcwErrBoundC = (9.0 + 64.0 * kEpsilon) * kEpsilon * kEpsilon;

// x + y == a + b exactly, with x = fl(a + b); requires |a| >= |b| or a == 0.
inline void FastTwoSum(double a, double b, double& x, double& y) {
    x = a + b;
    const double bvirt = x - a;
    y = b - bvirt;
}

inline void TwoSum(double a, double b, double& x, double& y) {
    x = a + b;
    const double bvirt = x - a;
    const double avirt = x - bvirt;
    const double bround = b - bvirt;
    const double around = a - avirt;
    y = around + bround;
}

// The rounding error of x = fl(a - b).
inline double TwoDiffTail(double a, double b, double x) {
    const double bvirt = a - x;
    const double avirt = x + bvirt;
    const double bround = bvirt - b;
    const double around = a - avirt;
    return around + bround;
}

inline void TwoDiff(double a, double b, double& x, double& y) {
    x = a - b;
    y = TwoDiffTail(a, b, x);
}

inline void Split(double a, double& hi, double& lo) {
    const double c = kSplitter * a;
    const double abig = c - a;
    hi = c - abig;
    lo = a - hi;
}

// x + y == a * b exactly, with x = fl(a * b).
inline void TwoProduct(double a, double b, double& x, double& y) {
    x = a * b;
    double ahi, alo, bhi, blo;
    Split(a, ahi, alo);
    Split(b, bhi, blo);
    const double err1 = x - ahi * bhi;
    const double err2 = err1 - alo * bhi;
    const double err3 = err2 - ahi * blo;
    y = alo * blo - err3;
}

// (a1 + a0) - b as the three-component expansion x2 + x1 + x0.
inline void TwoOneDiff(double a1, double a0, double b, double& x2, double& x1, double& x0) {
    double i;
    TwoDiff(a0, b, i, x0);
    TwoSum(a1, i, x2, x1);
}

// (a1 + a0) - (b1 + b0) as the four-component expansion x[3] .. x[0].
inline void TwoTwoDiff(double a1, double a0, double b1, double b0, double x[4]) {
    double j, k;
    TwoOneDiff(a1, a0, b0, j, k, x[0]);
    TwoOneDiff(j, k, b1, x[3], x[2], x[1]);
}

// h = e + f for expansions sorted by increasing magnitude; zero components are
// dropped. Returns the length of h, which must have room for elen + flen.
int FastExpansionSumZeroElim(int elen, const double* e, int flen, const double* f, double* h) {
    int ei = 0;
    int fi = 0;
    int hi = 0;
    double enow = e[0];
    double fnow = f[0];
    double q;
    double qnew;
    double hh;
    // Next components are read only while they exist.
    auto nextE = [&] { ++ei; if (ei < elen) enow = e[ei]; };
    auto nextF = [&] { ++fi; if (fi < flen) fnow = f[fi]; };
    if ((fnow > enow) == (fnow > -enow)) {
        q = enow;
        nextE();
    } else {
        q = fnow;
        nextF();
    }
    if (ei < elen && fi < flen) {
        if ((fnow > enow) == (fnow > -enow)) {
            FastTwoSum(enow, q, qnew, hh);
            nextE();
        } else {
            FastTwoSum(fnow, q, qnew, hh);
            nextF();
        }
        q = qnew;
        if (hh != 0.0) h[hi++] = hh;
        while (ei < elen && fi < flen) {
            if ((fnow > enow) == (fnow > -enow)) {
                TwoSum(q, enow, qnew, hh);
                nextE();
            } else {
                TwoSum(q, fnow, qnew, hh);
                nextF();
            }
            q = qnew;
            if (hh != 0.0) h[hi++] = hh;
        }
    }
    while (ei < elen) {
        TwoSum(q, enow, qnew, hh);
        nextE();
        q = qnew;
        if (hh != 0.0) h[hi++] = hh;
    }
    while (fi < flen) {
        TwoSum(q, fnow, qnew, hh);
        nextF();
        q = qnew;
        if (hh != 0.0) h[hi++] = hh;
    }
    if (q != 0.0 || hi == 0) h[hi++] = q;
    return hi;
}

double Estimate(int len, const double* e) {
    double sum = e[0];
    for (int i = 1; i < len; ++i) sum += e[i];
    return sum;
}

double Orient2dAdaptive(const Vec2d& a, const Vec2d& b, const Vec2d& c, double detsum) {
    const double acx = a.x - c.x;
    const double bcx = b.x - c.x;
    const double acy = a.y - c.y;
    const double bcy = b.y - c.y;

    double detleft, detlefttail, detright, detrighttail;
    TwoProduct(acx, bcy, detleft, detlefttail);
    TwoProduct(acy, bcx, detright, detrighttail);
    double B[4];
    TwoTwoDiff(detleft, detlefttail, detright, detrighttail, B);

    double det = Estimate(4, B);
    double errbound = kCcwErrBoundB * detsum;
    if (det >= errbound || -det >= errbound) return det;

    const double acxtail = TwoDiffTail(a.x, c.x, acx);
    const double bcxtail = TwoDiffTail(b.x, c.x, bcx);
    const double acytail = TwoDiffTail(a.y, c.y, acy);
    const double bcytail = TwoDiffTail(b.y, c.y, bcy);
    if (acxtail == 0.0 && acytail == 0.0 && bcxtail == 0.0 && bcytail == 0.0) return det;

    errbound = kCcwErrBoundC * detsum + kResultErrBound * std::fabs(det);
    det += (acx * bcytail + bcy * acxtail) - (acy * bcxtail + bcx * acytail);
    if (det >= errbound || -det >= errbound) return det;

    double s1, s0, t1, t0;
    double u[4];
    double C1[8];
    double C2[12];
    double D[16];

    TwoProduct(acxtail, bcy, s1, s0);
    TwoProduct(acytail, bcx, t1, t0);
    TwoTwoDiff(s1, s0, t1, t0, u);
    const int c1len = FastExpansionSumZeroElim(4, B, 4, u, C1);

    TwoProduct(acx, bcytail, s1, s0);
    TwoProduct(acy, bcxtail, t1, t0);
    TwoTwoDiff(s1, s0, t1, t0, u);
    const int c2len = FastExpansionSumZeroElim(c1len, C1, 4, u, C2);

    TwoProduct(acxtail, bcytail, s1, s0);
    TwoProduct(acytail, bcxtail, t1, t0);
    TwoTwoDiff(s1, s0, t1, t0, u);
    const int dlen = FastExpansionSumZeroElim(c2len, C2, 4, u, D);

    // The largest component of a zero-eliminated expansion carries its sign.
    return D[dlen - 1];
}

}  // namespace

double Orient2d(const Vec2d& a, const Vec2d& b, const Vec2d& c) {
    const double detleft = (a.x - c.x) * (b.y - c.y);
    const double detright = (a.y - c.y) * (b.x - c.x);
    const double det = detleft - detright;

    double detsum;
    if (detleft > 0.0) {
        if (detright <= 0.0) return det;
        detsum = detleft + detright;
    } else if (detleft < 0.0) {
        if (detright >= 0.0) return det;
        detsum = -detleft - detright;
    } else {
        return det;
    }

    const double errbound = kCcwErrBoundA * detsum;
    if (det >= errbound || -det >= errbound) return det;
    return Orient2dAdaptive(a, b, c, detsum);
}
