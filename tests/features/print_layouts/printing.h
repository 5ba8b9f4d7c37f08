#pragma once

#include "features/printer/data/encoding/print_renderer.h"
#include "support/async.h"
#include "virtual_printer/print_job.h"

#include <gmock/gmock.h>

namespace vantrel::printer {

/// The paper that a printer makes of the bytes for `view`.
inline QImage printed(const PrintBlock& view)
{
    PrintRenderer renderer{[](const QString&) {}};
    const auto job = virtual_printer::decode(test::await(renderer.generateImageCommands(view)));
    EXPECT_EQ(job.error, "");
    return job.picture();
}

/// Everything `view` says, as "|first|second|", so that a test can look for neighbours.
inline std::string wording(const PrintBlock& view)
{
    return ('|' + view.texts().join('|') + '|').toStdString();
}

} // namespace vantrel::printer
