// What tests read from a rendered picture: the colours it uses and where a colour lies.
#pragma once

#include <QImage>
#include <QRect>
#include <QSet>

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

} // namespace vantrel::test
