#pragma once
// The left (monitor) and right (audience) copies of a display element.

#include <QString>
#include <QStringView>

namespace console {

// The audience copy's name: "右" followed by the monitor copy's name.
QString right_copy_name(QStringView left_name);

// The audience copy's font size for a size n taken from a setting:
// n × 1.28 (1024/800) in double precision, truncated toward zero.
int right_copy_font_size(int n);

}  // namespace console
