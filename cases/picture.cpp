/*
 * Writes a Picture as a standalone SVG text. SvgText writes the root element and a white
 * background, then visits each shape in list order with Writer, so later shapes are drawn over
 * earlier ones. Every number goes through Coord, and every text or attribute value goes through
 * AppendEscaped.
 */
#include "cases/picture.hpp"

#include "common/text.hpp"

namespace zun {
namespace {

// Two decimals at most, no trailing zeros.
std::string Coord(double v) {
    // Zeros are stripped only when there is a point, so "100.00" becomes "100", not "1". 12.50
    // gives "12.5". A text of "-0.00" ends as "-0", which is written as "0".
    std::string t = FixedText(v, 2);
    if (t.find('.') != std::string::npos) {
        while (t.back() == '0') t.pop_back();
        if (t.back() == '.') t.pop_back();
    }
    return t == "-0" ? "0" : t;
}

void AppendEscaped(std::string& out, const std::string& text) {
    // Escapes the four characters that matter in text content and in double-quoted attribute
    // values; the apostrophe can stay, since every attribute here uses double quotes.
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
}

void Attribute(std::string& out, const char* name, const std::string& value) {
    out += ' ';
    out += name;
    out += "=\"";
    AppendEscaped(out, value);
    out += '"';
}

void Paint(std::string& out, const std::string& fill, const std::string& stroke, double strokeWidth) {
    // An empty fill is written as "none", because SVG fills a shape black when fill is left out.
    Attribute(out, "fill", fill.empty() ? "none" : fill);
    // A stroke is written only with both a colour and a positive width.
    if (!stroke.empty() && strokeWidth > 0) {
        Attribute(out, "stroke", stroke);
        Attribute(out, "stroke-width", Coord(strokeWidth));
    }
}

struct Writer {
    std::string& out;

    void operator()(const PictureRect& r) const {
        out += "<rect";
        Attribute(out, "x", Coord(r.x));
        Attribute(out, "y", Coord(r.y));
        Attribute(out, "width", Coord(r.width));
        Attribute(out, "height", Coord(r.height));
        Paint(out, r.fill, r.stroke, r.strokeWidth);
        out += "/>\n";
    }
    void operator()(const PictureLine& l) const {
        // With fewer than two points there is no line to draw, so nothing is written.
        if (l.points.size() < 2) return;
        out += "<path d=\"";
        for (std::size_t k = 0; k < l.points.size(); ++k) {
            // With pairs, each even index starts a new subpath: four points give "M x0 y0L x1 y1M
            // x2 y2L x3 y3", two separate segments.
            out += (k == 0 || (l.pairs && k % 2 == 0)) ? "M" : "L";
            out += Coord(l.points[k].first);
            out += ' ';
            out += Coord(l.points[k].second);
        }
        // Z closes the path back to its start before it is filled.
        if (!l.fill.empty()) out += 'Z';
        out += '"';
        Paint(out, l.fill, l.stroke, l.width);
        if (l.dashed) Attribute(out, "stroke-dasharray", "4 3");
        out += "/>\n";
    }
    void operator()(const PictureText& t) const {
        out += "<text";
        Attribute(out, "x", Coord(t.x));
        Attribute(out, "y", Coord(t.y));
        Attribute(out, "font-size", Coord(t.size));
        // Start is SVG's own default, so only Middle and End are written.
        if (t.anchor != PictureText::Anchor::Start) {
            Attribute(out, "text-anchor", t.anchor == PictureText::Anchor::Middle ? "middle" : "end");
        }
        if (t.bold) Attribute(out, "font-weight", "bold");
        // Rotates by -90 degrees about the anchor point itself, so the text turns in place and
        // reads upward.
        if (t.vertical) Attribute(out, "transform", "rotate(-90 " + Coord(t.x) + " " + Coord(t.y) + ")");
        Attribute(out, "fill", t.fill);
        out += '>';
        AppendEscaped(out, t.text);
        out += "</text>\n";
    }
    void operator()(const PictureCircle& c) const {
        out += "<circle";
        Attribute(out, "cx", Coord(c.x));
        Attribute(out, "cy", Coord(c.y));
        Attribute(out, "r", Coord(c.radius));
        Paint(out, c.fill, c.stroke, c.strokeWidth);
        out += "/>\n";
    }
};

}  // namespace

std::string SvgText(const Picture& p, const char* fonts) {
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\"";
    Attribute(out, "width", Coord(p.width));
    Attribute(out, "height", Coord(p.height));
    Attribute(out, "viewBox", "0 0 " + Coord(p.width) + " " + Coord(p.height));
    Attribute(out, "font-family", fonts);
    out += " role=\"img\">\n<title>";
    AppendEscaped(out, p.title);
    out += "</title>\n";
    // The white background comes before every shape, so it lies under all of them.
    out += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    const Writer writer{out};
    for (const auto& shape : p.shapes) std::visit(writer, shape);
    out += "</svg>\n";
    return out;
}

}  // namespace zun
