#include "attributes/enums/ResolutionEnums.h"

#include "core/EnumNameTable.h"

namespace qx {

const EnumNameTable& GetEnumNameTable(MovieResolution)
{
    static const EnumNameTable table = [] {
        EnumNameTable t;
        t.AddEntry(-1, "MovieResolution_None", "None");
        t.AddEntry(0, "MovieResolution_VGA_640x480", "VGA 640x480");
        t.AddEntry(1, "MovieResolution_PAL_768x576", "PAL 768x576");
        t.AddEntry(2, "MovieResolution_XGA_1024x768", "XGA 1024x768");
        t.AddEntry(3, "MovieResolution_HD720_1280x720", "HD720 1280x720");
        t.AddEntry(4, "MovieResolution_SXGA_1280x1024", "SXGA 1280x1024");
        t.AddEntry(5, "MovieResolution_HD1080_1920x1080", "HD1080 1920x1080");
        t.AddEntry(6, "MovieResolution_4KUHD_3840x2160", "4KUHD 3840x2160");
        t.AddEntry(7, "MovieResolution_Custom", "Custom");
        t.SetContext("ctxMovieResolution");
        t.SetDefaultValue(2);
        return t;
    }();
    return table;
}

const EnumNameTable& GetEnumNameTable(SurfaceMapResolution)
{
    return GetSurfaceMapResolutionNameTable();
}

}  // namespace qx
