// A review sheet: every image at 1x and 3x on dark mixer-panel greys.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace artgen {

struct NamedImage {
    QString path;
    QImage image;
};

QImage contact_sheet(const std::vector<NamedImage>& images);

} // namespace artgen
