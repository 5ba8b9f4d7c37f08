#include "features/printer/data/printer_data_source.h"

#include "features/printer/domain/printer_logger.h"

namespace vantrel::printer {

PrinterDataSource::PrinterDataSource(MessageChannels& channels, LocalNetwork& network, BuiltInPrinter& builtInPrinter)
    : exchange(network),
      scanner(registry, network, exchange),
      rediscovery(registry, scanner, exchange),
      transports(registry, exchange, rediscovery, channels, builtInPrinter),
      pending(transports),
      connector(registry, transports, rediscovery, pending),
      healthCheck(registry, transports, rediscovery, pending),
      renderer(&printerLog<QString>),
      cashier(registry, transports, connector, pending, renderer),
      kitchen(registry, transports, pending, [this](PrintBlock view) { return renderer.generateImageCommands(view); }),
      stickers(registry, transports, renderer),
      local(channels)
{}

} // namespace vantrel::printer
