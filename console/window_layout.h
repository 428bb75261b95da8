#pragma once
// The main window's controls as designed: places, sizes, texts, fonts,
// colours, visibility, stacking, built-in pictures and keyboard focus.

#include "controls.h"

#include <QRect>
#include <QSize>
#include <QStringView>
#include <initializer_list>

namespace console {

// The face of every transparent label and of the two lists.
inline constexpr QStringView kDisplayFace = u"微软雅黑";

// The size of a screen's picture in the monitor and in the audience half.
inline constexpr QSize kMonitorScreenSize{800, 600};
inline constexpr QSize kAudienceScreenSize{1024, 768};

// A control of type T on `parent`, with its object name and its place.
template <class T>
T* make(QWidget* parent, QStringView name, const QRect& place)
{
    auto* control = new T(parent);
    control->setObjectName(name.toString());
    control->setGeometry(place);
    return control;
}

// The controls take the keyboard focus by tabbing and clicking, and the tab
// key goes from each to the next in the order given.
void chain_tab_order(std::initializer_list<QWidget*> order);

// Creates every control of the window in its designed state and fills in
// their pointers. No event is bound here.
void build_window_controls(QWidget* window, Controls& controls);

// The bytes of a built-in picture, by its resource name ("cover", ...).
QByteArray builtin_picture(QStringView name);

}  // namespace console
