#include "core/GlobalIDText.h"

#include <ostream>
#include <sstream>

namespace qx {

std::ostream& operator<<(std::ostream& stream, const GlobalID& id)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    char text[36];
    std::size_t out = 0;
    for (std::size_t i = 0; i < id.bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text[out++] = '-';
        }
        text[out++] = kDigits[id.bytes[i] >> 4];
        text[out++] = kDigits[id.bytes[i] & 0x0f];
    }
    return stream.write(text, static_cast<std::streamsize>(out));
}

std::string GlobalIDToString(const GlobalID& id)
{
    std::ostringstream stream;
    stream << id;
    return stream.str();
}

}  // namespace qx

std::string FormatGlobalIDVector(const std::vector<qx::GlobalID>& ids, char separator, int precision)
{
    std::ostringstream stream;
    if (precision > 0) {
        stream.precision(precision);
        stream.setf(std::ios_base::fixed, std::ios_base::floatfield);
    }
    stream << '[';
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) {
            stream << separator;
        }
        stream << ids[i];
    }
    stream << ']';
    if (stream.fail()) {
        return {};
    }
    return stream.str();
}

std::string FormatGlobalIDVector(const std::vector<qx::GlobalID>& ids)
{
    return FormatGlobalIDVector(ids, ',', 0);
}
