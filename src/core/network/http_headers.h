#pragma once

#include <QMap>
#include <QString>

namespace vantrel {

/// By name. The names of an answer's headers are lower case.
using HttpHeaders = QMap<QString, QString>;

} // namespace vantrel
