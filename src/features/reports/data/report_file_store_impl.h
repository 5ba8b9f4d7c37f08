/*
 * Keeps report files in the "reports" folder below the app's documents, a path that is set once at
 * construction.
 */
#pragma once

#include "features/reports/domain/report_file_store.h"
#include "platform/app_folders.h"

namespace vantrel::reports {

class ReportFileStoreImpl : public ReportFileStore {
public:
    explicit ReportFileStoreImpl(const AppFolders& folders) : folder_(folders.documents + "/reports") {}

    Task<QString> save(QByteArray bytes, QString fileName) override;

private:
    QString folder_;
};

} // namespace vantrel::reports
