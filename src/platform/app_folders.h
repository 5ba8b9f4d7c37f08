#pragma once

#include <QString>

namespace vantrel {

/// Where the program keeps its files. A folder may not exist yet: create it before writing.
struct AppFolders {
    QString data;      ///< The database and the preferences.
    QString documents; ///< The logo and the exported reports.
    QString cache;     ///< What can be downloaded again.
};

} // namespace vantrel
