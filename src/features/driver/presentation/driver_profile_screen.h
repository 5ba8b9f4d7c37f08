#pragma once

#include "shared/ui.h"

namespace vantrel::driver {

/// Who is signed in, for which restaurant, with the language, the assignment chime and the sign-out.
class DriverProfileScreen : public View {
public:
    DriverProfileScreen();

    /// The avatar's letter: the whole first character of the trimmed name, or a scooter for a blank one.
    static QString avatarText(const QString& name);
};

} // namespace vantrel::driver
