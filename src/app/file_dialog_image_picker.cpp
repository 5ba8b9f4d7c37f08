/*
 * Opens a file dialog without blocking and lets a coroutine wait for its signals.
 */
#include "app/file_dialog_image_picker.h"

#include "core/localization/text.h"
#include "runtime/future.h"

#include <QApplication>
#include <QFileDialog>
#include <QPointer>

namespace vantrel {

Task<std::optional<QString>> FileDialogImagePicker::pickImage(Request)
{
    // The file is handed back as it is: neither scaled nor encoded again.
    auto* dialog = new QFileDialog(QApplication::activeWindow(), vantrel::tr("cdPromoUpload"));
    dialog->setObjectName("imageFileDialog");
    // Closing deletes the dialog, which is what ends the wait after a cancel.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setNameFilter("Images (*.jpg *.jpeg *.png *.bmp *.webp *.gif *.tif *.tiff *.apng)");
    const Completer<std::optional<QString>> answer;
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                     [answer](const QString& file) { answer.complete(file); });
    // This fires after a pick too, but later than fileSelected, so the first answer has to be the
    // one that counts.
    QObject::connect(dialog, &QObject::destroyed, [answer] { answer.complete(std::nullopt); });
    dialog->open();
    co_return co_await answer.future();
}

} // namespace vantrel
