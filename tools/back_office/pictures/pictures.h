#pragma once

#include <QColor>
#include <QImage>

#include <string>

namespace vantrel::back_office::pictures {

/// An illustration of a kind of dish ("rice", "grill", "cup", ...) in its main colour; null for an unknown kind.
/// The same arguments always give the same picture.
QImage dish(const std::string& kind, QColor colour);

/// Dark on white, so that it also prints well.
QImage logo();

} // namespace vantrel::back_office::pictures
