#pragma once

#include "runtime/task.h"

#include <QString>

#include <optional>

namespace vantrel {

/// Lets the user choose one image file. This one has nothing to offer and always answers nothing.
class ImagePicker {
public:
    /// What a phone's gallery is asked for; a file dialog hands the file back unchanged.
    struct Request {
        int maxWidth = 1000;
        int quality = 80;
    };

    virtual ~ImagePicker() = default;

    /// The chosen file's path, or nothing when the user cancelled.
    virtual Task<std::optional<QString>> pickImage(Request /*request*/) { co_return std::nullopt; }
};

} // namespace vantrel
