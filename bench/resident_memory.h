/*
 * Reads the resident size from Linux's /proc/self/status, throwing if it cannot be opened.
 */
#pragma once

#include "runtime/log.h"

#include <QFile>

namespace vantrel::bench {

/// The memory this process holds.
inline double residentMegabytes()
{
    QFile status{"/proc/self/status"};
    if (!status.open(QIODevice::ReadOnly))
        throw Error{"The process's memory cannot be read"};
    const QList<QByteArray> words = status.readAll().simplified().split(' ');
    // The word after the label is in kB, so 204800 gives 200.
    return words.value(words.indexOf("VmRSS:") + 1).toDouble() / 1024;
}

} // namespace vantrel::bench
