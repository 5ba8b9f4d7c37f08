#pragma once

#include "features/printer/layouts/print_block.h"
#include "platform/message_channels.h"

namespace vantrel::printer {

/// Hands a picture to the device's own print channel. The Windows host serves none, so there it answers false.
class LocalPrinting {
public:
    explicit LocalPrinting(MessageChannels& channels) : channels_(channels) {}

    /// Never throws.
    Task<bool> localPrint(PrintBlock view, int width);

private:
    MessageChannels& channels_;
};

} // namespace vantrel::printer
