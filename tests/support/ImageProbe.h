// What tests read from a rendered picture: the colours it uses and where a colour lies.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSet>

#include <cstdlib>

namespace vantrel::test {

inline QSet<QRgb> colours(const QImage& image) {
    QSet<QRgb> set;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            set.insert(image.pixel(x, y));
    return set;
}

// The smallest rectangle holding every pixel for which `wanted(pixel)` holds.
template <class Wanted> QRect areaWhere(const QImage& image, Wanted wanted) {
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (wanted(image.pixel(x, y)))
                area |= QRect(x, y, 1, 1);
    return area;
}

// How many pixels within area stand out from the ground by at least `step` in grey level (0..255):
// a label that can be read has some, a label drawn in the ground's own colour none.
inline int pixelsStandingOut(const QImage& image, const QRect& area, QColor ground, int step = 96) {
    int count = 0;
    const QRect within = area & image.rect();
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (std::abs(qGray(image.pixel(x, y)) - qGray(ground.rgb())) >= step)
                ++count;
    return count;
}

} // namespace vantrel::test
