#pragma once

// Every control carries its layout name as its object name, by which the
// tests find it.

#include <QString>

namespace velnor
{

template <typename Widget> Widget* Named(Widget* widget, const QString& name)
{
  widget->setObjectName(name);
  return widget;
}

} // namespace velnor
