#pragma once

#include "features/printer/domain/printer_repository.h"

namespace vantrel {
class RemoteImage;
class SettingsRepository;
} // namespace vantrel

namespace vantrel::menu {
class BranchRepository;
}

namespace vantrel::printer {

/// A branch's street, district, building, address, city and country, as a receipt shows them.
QString receiptAddressOf(const Json& branch);

struct PaidOrder {
    QString cashierName;
    QString languageCode;
    /// When empty, the picture at `logoUrl`.
    QByteArray logo;
    std::optional<QString> logoUrl;
    orders::OrderModel order;
    QString qrData;
    QString restaurantNameAR;
    QString restaurantNameEN;
    QString vatNumber;
};

/// The receipt of a table that was just paid, with a drawer pulse when cash was taken.
class PrintPaidOrderUseCase {
public:
    PrintPaidOrderUseCase(PrinterRepository& printers, menu::BranchRepository& branches, SettingsRepository& settings,
                          RemoteImage& images)
        : printers_(printers), branches_(branches), settings_(settings), images_(images)
    {}

    /// Never throws: a failed print shows only in the printer log.
    Task<> call(PaidOrder paid) const;

private:
    Json currentBranch() const;

    PrinterRepository& printers_;
    menu::BranchRepository& branches_;
    SettingsRepository& settings_;
    RemoteImage& images_;
};

} // namespace vantrel::printer
