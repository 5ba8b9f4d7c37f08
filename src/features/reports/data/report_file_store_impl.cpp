/*
 * Writes a report's bytes on a worker thread and returns the path of the file, replacing one of
 * the same name.
 */
#include "features/reports/data/report_file_store_impl.h"

#include "platform/files.h"
#include "runtime/worker.h"

namespace vantrel::reports {

Task<QString> ReportFileStoreImpl::save(QByteArray bytes, QString fileName)
{
    // The path is put together before the work is handed over, so the worker never touches this
    // object.
    return runOnWorker([path = QString{folder_ + '/' + fileName}, bytes] {
        replaceFile(path, bytes);
        return path;
    });
}

} // namespace vantrel::reports
