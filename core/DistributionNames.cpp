#include "core/DistributionNames.h"

#include "core/EnumNameTable.h"

const EnumNameTable& GetDistributionTypeNameTable()
{
    static const EnumNameTable table = [] {
        EnumNameTable t;
        t.AddEntry(-1, "Invalid", "Invalid");
        t.AddEntry(0, "Constant", "Constant");
        t.AddEntry(1, "Uniform", "Uniform");
        // Triangular is listed before Normal on purpose: lists built from the
        // table show the kinds in this order.
        t.AddEntry(3, "Triangular", "Triangular");
        t.AddEntry(2, "Normal", "Normal");
        t.AddEntry(4, "LogNormal", "Log Normal");
        t.AddEntry(5, "Exponential", "Exponential");
        t.AddEntry(6, "Discrete", "Discrete");
        t.AddEntry(7, "Choice", "Choice");
        t.AddEntry(8, "DiscreteUniform", "Discrete Uniform");
        t.AddEntry(9, "DiscreteNormal", "Discrete Normal");
        t.AddEntry(10, "DiscreteTriangular", "Discrete Triangular");
        t.AddEntry(11, "DiscreteLogNormal", "Discrete Log Normal");
        t.AddEntry(12, "DiscreteExponential", "Discrete Exponential");
        t.AddEntry(13, "Unknown", "Unknown");
        t.SetContext("ctxStatistics");
        t.SetDefaultValue(13);
        return t;
    }();
    return table;
}

const EnumNameTable& GetColorStyleNameTable()
{
    static const EnumNameTable table = [] {
        EnumNameTable t;
        t.AddEntry(0, "ColorStyleContour", "Contour");
        t.AddEntry(1, "ColorStyleGradient", "Gradient");
        t.SetContext("ctxColourBlend");
        return t;
    }();
    return table;
}

std::string GetDistributionTypeDisplayName(int distributionType)
{
    return TranslateEnumName(GetDistributionTypeNameTable(), distributionType);
}

std::string DistributionTypeIdentifier(int distributionType)
{
    return GetDistributionTypeNameTable().IdentifierFromValue(distributionType);
}
