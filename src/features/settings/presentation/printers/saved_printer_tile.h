/*
 * Declares the tile for one saved printer, whose device arrives as a property rather than a plain
 * value, so its methods read the device held at the time of the call.
 */
#pragma once

#include "features/printer/presentation/printer_bloc.h"
#include "shared/ui.h"

namespace vantrel::settings {

class SavedPrinterTile : public View {
public:
    explicit SavedPrinterTile(Prop<printer::PrinterDeviceEntity> device);

private:
    bool isConnected() const { return bloc_.isDeviceConnected(device_().id); }
    QString addressLine() const;
    Text printerName() const;
    Node identity();
    Node copiesChip();
    Node actions();

    void toggleConnection();
    Action editCopies();
    Action confirmRemoval();

    Prop<printer::PrinterDeviceEntity> device_;
    printer::PrinterBloc& bloc_ = BlocScope::of<printer::PrinterBloc>();
};

} // namespace vantrel::settings
