#include "geometry/EdgeInfo.h"

#include <cmath>

#include "core/MessageFormat.h"
#include "core/TextConversion.h"
#include "geometry/Spline.h"

namespace {

const char* const kContext = "ctxDefault";

// The records are filled through the builders, but the fields are open: a
// kind without its curve object measures nothing rather than crash.
bool HasCurve(const EdgeInfo& info)
{
    switch (info.kind) {
    case EdgeInfo::KindLineSegment: return info.line != nullptr;
    case EdgeInfo::KindEllipse: return info.ellipse != nullptr;
    case EdgeInfo::KindEllipseArc: return info.arc != nullptr;
    case EdgeInfo::KindSpline: return info.spline != nullptr;
    default: return false;
    }
}

std::string LengthLabel(double length)
{
    std::string text = TranslateString(kContext, "%1m");
    FormatArg(text, ToString(length));
    return text;
}

}  // namespace

double EdgeInfo::GetLength() const
{
    UpdateLength();
    return length;
}

void EdgeInfo::UpdateLength() const
{
    if (lengthValid || !HasCurve(*this)) {
        return;
    }
    double value = 0.0;
    switch (kind) {
    case KindLineSegment:
        value = line->GetLength();
        break;
    case KindEllipse:
        value = ellipse->GetLength();
        break;
    case KindEllipseArc:
        value = arc->GetLength();
        break;
    case KindSpline:
        value = geometry::Spline::S_GetLength(*spline);
        break;
    default:
        return;
    }
    length = std::fabs(value);
    lengthValid = true;
}

const BoundingBox3d& EdgeInfo::GetBoundingBox() const
{
    UpdateBoundingBox();
    return box;
}

void EdgeInfo::UpdateBoundingBox() const
{
    if (boxValid || !HasCurve(*this)) {
        return;
    }
    BoundingBox3d value;
    switch (kind) {
    case KindLineSegment:
        value.Extend(line->start);
        value.Extend(line->end);
        break;
    case KindEllipse:
        value = ellipse->GetBoundingBox();
        break;
    case KindEllipseArc:
        value = arc->GetBoundingBox();
        break;
    case KindSpline:
        for (const Vec3d& p : spline->controlPoints) {
            value.Extend(p);
        }
        break;
    default:
        return;
    }
    box = value;
    boxValid = true;
}

const std::string& EdgeInfo::GetLabel() const
{
    UpdateLabel();
    return label;
}

void EdgeInfo::UpdateLabel() const
{
    if (labelValid || !HasCurve(*this)) {
        return;
    }
    std::string text;
    switch (kind) {
    case KindLineSegment: {
        const Vec3d d = line->end - line->start;
        const double horizontal = std::sqrt(d.x * d.x + d.z * d.z);
        const double vertical = std::fabs(d.y);
        text = TranslateString(kContext, "%1m");
        FormatArg(text, FormatDoubleWithPrecision(GetLength(), 3));
        text += " (" + TranslateString(kContext, "H") + ":" + FormatDoubleWithPrecision(horizontal, 3) + ", " +
                TranslateString(kContext, "V") + ":" + FormatDoubleWithPrecision(vertical, 3) + ")";
        break;
    }
    case KindEllipse:
    case KindEllipseArc:
    case KindSpline:
        text = LengthLabel(GetLength());
        break;
    default:
        return;
    }
    label = std::move(text);
    labelValid = true;
}

void MakeLineSegmentComponent(EdgeInfo& info, const LineSeg3d& segment)
{
    info.kind = EdgeInfo::KindLineSegment;
    info.line = std::make_shared<const LineSeg3d>(segment);
    info.ellipse.reset();
    info.arc.reset();
    info.spline.reset();
}

void MakeEllipseComponent(EdgeInfo& info, const Ellipse3d& ellipse)
{
    info.kind = EdgeInfo::KindEllipse;
    info.line.reset();
    info.ellipse = std::make_shared<const Ellipse3d>(ellipse);
    info.arc.reset();
    info.spline.reset();
}

void MakeEllipseArcComponent(EdgeInfo& info, const EllipseArc3d& arc)
{
    info.kind = EdgeInfo::KindEllipseArc;
    info.line.reset();
    info.ellipse.reset();
    info.arc = std::make_shared<const EllipseArc3d>(arc);
    info.spline.reset();
}

void MakeSplineComponent(EdgeInfo& info, const geometry::SplineImpl<Vec3d>& spline)
{
    info.kind = EdgeInfo::KindSpline;
    info.line.reset();
    info.ellipse.reset();
    info.arc.reset();
    info.spline = std::make_shared<const geometry::SplineImpl<Vec3d>>(spline);
}

void MakeFixedComponent(EdgeInfo& info, double length, const BoundingBox3d& box, const std::string& label)
{
    info.kind = EdgeInfo::KindFixed;
    info.line.reset();
    info.ellipse.reset();
    info.arc.reset();
    info.spline.reset();
    info.length = length;
    info.box = box;
    info.label = label;
    info.lengthValid = true;
    info.boxValid = true;
    info.labelValid = true;
}
