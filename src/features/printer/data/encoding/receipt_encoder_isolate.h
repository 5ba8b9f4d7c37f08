#pragma once

#include "features/printer/data/encoding/receipt_encoder.h"
#include "runtime/worker.h"

namespace vantrel::printer {

/// Keeps encoding off the UI thread: one long-lived worker takes the jobs in order, and a job that it has not
/// answered in time is run again on a shared one.
class ReceiptEncoderIsolate {
public:
    using Encoder = std::function<QByteArray(const ReceiptEncodeJob&)>;

    explicit ReceiptEncoderIsolate(Encoder encoder = encodeReceiptImageCommands);

    /// Empty when the encoder fails on the long-lived worker; only a failure of the second attempt is thrown.
    Task<QByteArray> encode(ReceiptEncodeJob job);

private:
    Encoder encoder_;
    SerialWorker worker_{"receipt-encoder"};
};

} // namespace vantrel::printer
