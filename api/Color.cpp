#include "api/Color.h"

#include "api/detail/ValueHash.h"
#include "core/Color.h"

namespace Quorvix {

namespace {

// The named colours are the model's own single-precision values, widened
// without rounding, so a named colour survives a round trip through the model.
Color Widened(const ::Color& c) { return Color(c.r, c.g, c.b, c.a); }

}  // namespace

const Color Color::AMBER = Widened(::Color::AMBER);
const Color Color::AQUA = Widened(::Color::AQUA);
const Color Color::AZURE = Widened(::Color::AZURE);
const Color Color::BEIGE = Widened(::Color::BEIGE);
const Color Color::BLACK = Widened(::Color::BLACK);
const Color Color::BLUE = Widened(::Color::BLUE);
const Color Color::BROWN = Widened(::Color::BROWN);
const Color Color::CHARTREUSE = Widened(::Color::CHARTREUSE);
const Color Color::CLEAR = Widened(::Color::CLEAR);
const Color Color::DARK_BLUE = Widened(::Color::DARK_BLUE);
const Color Color::DARK_GRAY = Widened(::Color::DARK_GRAY);
const Color Color::DARK_GREEN = Widened(::Color::DARK_GREEN);
const Color Color::DARK_RED = Widened(::Color::DARK_RED);
const Color Color::GRAY = Widened(::Color::GRAY);
const Color Color::GREEN = Widened(::Color::GREEN);
const Color Color::IVORY = Widened(::Color::IVORY);
const Color Color::LIGHT_GRAY = Widened(::Color::LIGHT_GRAY);
const Color Color::MAGENTA = Widened(::Color::MAGENTA);
const Color Color::MINT = Widened(::Color::MINT);
const Color Color::NAVY = Widened(::Color::NAVY);
const Color Color::OLIVE = Widened(::Color::OLIVE);
const Color Color::ORANGE = Widened(::Color::ORANGE);
const Color Color::PINK = Widened(::Color::PINK);
const Color Color::PURPLE = Widened(::Color::PURPLE);
const Color Color::RED = Widened(::Color::RED);
const Color Color::ROSE = Widened(::Color::ROSE);
const Color Color::SALMON = Widened(::Color::SALMON);
const Color Color::TEAL = Widened(::Color::TEAL);
const Color Color::TURQUOISE = Widened(::Color::TURQUOISE);
const Color Color::VERMILION = Widened(::Color::VERMILION);
const Color Color::VIOLET = Widened(::Color::VIOLET);
const Color Color::WHEAT = Widened(::Color::WHEAT);
const Color Color::WHITE = Widened(::Color::WHITE);
const Color Color::YELLOW = Widened(::Color::YELLOW);

Color::Color() : red_(0.0), green_(0.0), blue_(0.0), alpha_(1.0) {}
Color::Color(double red, double green, double blue) : red_(red), green_(green), blue_(blue), alpha_(1.0) {}
Color::Color(double red, double green, double blue, double alpha)
    : red_(red), green_(green), blue_(blue), alpha_(alpha)
{
}

double Color::GetRed() const { return red_; }
double Color::GetGreen() const { return green_; }
double Color::GetBlue() const { return blue_; }
double Color::GetAlpha() const { return alpha_; }

bool Color::operator==(const Color& other) const
{
    return red_ == other.red_ && green_ == other.green_ && blue_ == other.blue_ && alpha_ == other.alpha_;
}

bool Color::InternalEquals(const Color& other) const { return *this == other; }

int Color::InternalHashCode() const
{
    using namespace detail;
    const std::uint64_t p = HashCombine(HashDouble(red_), HashDouble(green_));
    const std::uint64_t q = HashCombine(HashDouble(blue_), HashDouble(alpha_));
    return LowHashCode(HashCombine(HashUint64(p), HashUint64(q)));
}

}  // namespace Quorvix
