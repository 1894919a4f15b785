#pragma once
// The texts of printed pages laid out as the printer draws them (platform/page_texts.h), and
// what is wrong with a page's layout: two texts whose boxes overlap, so that neither can be
// read, and a text that does not lie whole within the printable area. A box is the text's
// advance by the font's ascent and descent at the printer's resolution, turned as the text
// is; boxes that only touch (the rows of a table, one line below the other) do not overlap.

#include <QPolygonF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/page_texts.h"

namespace sparvik_test {

// The texts printed while it lives, page by page as the printer starts them.
class PageTextsSeen {
public:
    PageTextsSeen()
    {
        platform::WitnessPageTexts([this](const platform::PageText& t) { texts.push_back(t); });
    }
    ~PageTextsSeen() { platform::WitnessPageTexts({}); }
    PageTextsSeen(const PageTextsSeen&) = delete;
    PageTextsSeen& operator=(const PageTextsSeen&) = delete;

    std::vector<platform::PageText> texts;
};

// How far two convex outlines reach into each other: the least depth over the axes of their
// edges (0 or less where they are apart or only touch).
inline double OverlapDepth(const QPolygonF& a, const QPolygonF& b)
{
    double least = std::numeric_limits<double>::infinity();
    for (const QPolygonF* p : {&a, &b}) {
        const qsizetype n = p->size();
        for (qsizetype i = 0; i < n; ++i) {
            const QPointF edge = p->at((i + 1) % n) - p->at(i);
            const double length = std::hypot(edge.x(), edge.y());
            if (length == 0)
                continue;
            const QPointF axis(-edge.y() / length, edge.x() / length);
            auto span = [&axis](const QPolygonF& q) {
                double lo = std::numeric_limits<double>::infinity(), hi = -lo;
                for (const QPointF& c : q) {
                    const double d = c.x() * axis.x() + c.y() * axis.y();
                    lo = std::min(lo, d);
                    hi = std::max(hi, d);
                }
                return std::pair{lo, hi};
            };
            const auto [aLo, aHi] = span(a);
            const auto [bLo, bHi] = span(b);
            least = std::min(least, std::min(aHi, bHi) - std::max(aLo, bLo));
        }
    }
    return least;
}

inline std::string Describe(const platform::PageText& t)
{
    const QRectF r = t.outline.boundingRect();
    return "\"" + t.text.toStdString() + "\" at (" + std::to_string(std::lround(r.left())) + ", " +
           std::to_string(std::lround(r.top())) + ")-(" + std::to_string(std::lround(r.right())) + ", " +
           std::to_string(std::lround(r.bottom())) + ")";
}

// What is wrong with the layout of a page's texts, one line each: overlapping pairs and texts
// not whole within the printable area. Blank texts draw nothing. Positions the page rounds to
// its whole units (a twip, a device pixel) may let boxes that meet reach `slack` pixels into
// each other or past the edge. Only pairs whose bounding boxes come within the slack of each
// other are measured, found by a sweep along x over the boxes sorted by their left edges, so
// a page of many thousand texts (the labels of a long layout) is judged in about n log n; the
// faults come in the texts' order, each pair under its first text.
inline std::vector<std::string> PageTextFaults(const std::vector<platform::PageText>& texts, double slack = 2)
{
    std::vector<std::string> faults;
    auto drawn = [](const platform::PageText& t) { return !t.text.trimmed().isEmpty(); };
    const std::size_t n = texts.size();
    std::vector<QRectF> boxes(n);
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < n; ++i) {
        boxes[i] = texts[i].outline.boundingRect();
        if (drawn(texts[i]))
            order.push_back(i);
    }
    std::sort(order.begin(), order.end(),
              [&boxes](std::size_t a, std::size_t b) { return boxes[a].left() < boxes[b].left(); });
    const double near = std::max(slack, 0.0);
    std::vector<std::vector<std::size_t>> overlapping(n);
    for (std::size_t a = 0; a < order.size(); ++a) {
        const QRectF& first = boxes[order[a]];
        for (std::size_t b = a + 1; b < order.size() && boxes[order[b]].left() <= first.right() + near; ++b) {
            const QRectF& second = boxes[order[b]];
            if (second.top() > first.bottom() + near || first.top() > second.bottom() + near)
                continue;
            const std::size_t i = std::min(order[a], order[b]), j = std::max(order[a], order[b]);
            if (OverlapDepth(texts[i].outline, texts[j].outline) > slack)
                overlapping[i].push_back(j);
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (!drawn(texts[i]))
            continue;
        const QRectF page = texts[i].printable.adjusted(-slack, -slack, slack, slack);
        for (const QPointF& corner : texts[i].outline)
            if (!page.contains(corner)) {
                faults.push_back(Describe(texts[i]) + " is not whole within the printable area (0, 0)-(" +
                                 std::to_string(std::lround(texts[i].printable.width())) + ", " +
                                 std::to_string(std::lround(texts[i].printable.height())) + ")");
                break;
            }
        std::sort(overlapping[i].begin(), overlapping[i].end());
        for (const std::size_t j : overlapping[i])
            faults.push_back(Describe(texts[i]) + " overlaps " + Describe(texts[j]));
    }
    return faults;
}

} // namespace sparvik_test
