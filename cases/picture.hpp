#pragma once
// A picture as a list of shapes, drawn in order: written as SVG here, drawn
// by the report with cairo, shown by the windows and the page as the SVG.
// Coordinates in points, y downward; colours as "#rrggbb".
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace zun {

struct PictureRect {
    double x = 0, y = 0, width = 0, height = 0;
    std::string fill;
    std::string stroke;  // none when empty
    double strokeWidth = 0;
};

// A line through its points, or with `pairs` a separate segment for each
// pair of points.
// With `fill`, the line is closed and its inside filled.
struct PictureLine {
    std::vector<std::pair<double, double>> points;
    std::string stroke;
    double width = 1;
    bool dashed = false;
    bool pairs = false;
    std::string fill;
};

struct PictureText {
    enum class Anchor { Start, Middle, End };
    double x = 0, y = 0;  // the baseline's point at the anchor
    std::string text;     // UTF-8
    double size = 11;
    Anchor anchor = Anchor::Start;
    bool bold = false;
    bool vertical = false;  // turned a quarter to the left, reading upward
    std::string fill = "#222222";
};

struct PictureCircle {
    double x = 0, y = 0, radius = 0;
    std::string fill;
    std::string stroke;
    double strokeWidth = 0;
};

struct Picture {
    double width = 0;
    double height = 0;
    std::string title;  // said to screen readers; not drawn
    std::vector<std::variant<PictureRect, PictureLine, PictureText, PictureCircle>> shapes;
};

// The fonts a picture's texts ask for, the first found drawing them.
inline constexpr const char* kPictureFonts = "Liberation Sans, Arial, AR PL UMing TW, sans-serif";

// The picture as a standalone SVG document (UTF-8). Numbers use the point
// whatever the locale. A renderer that takes one family only (Qt's) is
// given it as `fonts`.
std::string SvgText(const Picture& picture, const char* fonts = kPictureFonts);

}  // namespace zun
