#pragma once

#include "platform/image_picker.h"

namespace vantrel {

/// The system's open-file dialog for one image, over the active window. It opens without a loop of its own.
class FileDialogImagePicker : public ImagePicker {
public:
    Task<std::optional<QString>> pickImage(Request request) override;
};

} // namespace vantrel
