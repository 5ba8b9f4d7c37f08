/*
 * Shows the printer log as plain, selectable text in a fixed-width font, or a short notice when it
 * is empty. `logDialog` reads the logger once while building, so text and count are a snapshot
 * that later entries do not change. `LogText` keeps the end of the text in view while the layout
 * settles and keeps the lines left to right in every language.
 */
#include "features/settings/presentation/printers/dialogs/log_dialog.h"

#include "core/theme/app_fonts.h"
#include "features/printer/domain/printer_logger.h"
#include "features/settings/presentation/printers/dialogs/printer_dialog.h"
#include "shared/widgets/selection_menu.h"

#include <QContextMenuEvent>
#include <QFontInfo>
#include <QScrollBar>
#include <QTextEdit>

namespace vantrel::settings {
namespace {

using printer::PrinterLogger;

/// "monospace" is only an alias, which a list of families does not resolve.
QString monospaceFamily()
{
    // The style hint makes Qt look for a fixed-width font, and `QFontInfo` then tells which family
    // it really picked. That name can stand in a list of families.
    QFont font{"monospace"};
    font.setStyleHint(QFont::Monospace);
    return QFontInfo{font}.family();
}

class LogText : public Styled<QTextEdit> {
public:
    explicit LogText(const QString& text)
    {
        setObjectName("logText");
        setReadOnly(true);
        setFrameShape(NoFrame);
        // Lets the inset decoration around the text show through.
        viewport()->setAutoFillBackground(false);
        // The widget's direction alone does not settle that of the paragraphs, so the document's
        // text option is set as well. Otherwise log lines could be laid out from right to left in
        // such a language.
        setLayoutDirection(Qt::LeftToRight);
        QTextOption option = document()->defaultTextOption();
        option.setTextDirection(Qt::LeftToRight);
        document()->setDefaultTextOption(option);
        setPlainText(text);
        moveCursor(QTextCursor::End);
        bind(this, [this] { restyle(); });

        // The text never changes, so the range moves only while it is being laid out.
        QScrollBar* const bar = verticalScrollBar();
        // Moving the cursor to the end is not enough while the height of the text is still
        // growing. Each change of the range moves the bar to the new end.
        connect(bar, &QScrollBar::rangeChanged, bar, [bar](int, int end) { bar->setValue(end); });
    }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        // Accepting the event keeps it from going on to the parent widget. The app's selection
        // menu takes the place of Qt's own.
        event->accept();
        spawn(showSelectionMenu(this, event->pos()));
    }

private:
    void restyle()
    {
        QFont font = AppFonts::font((10.5_sp).px());
        // The fixed-width family comes first; the app's families stay behind it for characters
        // that it lacks.
        font.setFamilies(QStringList{monospaceFamily()} + font.families());
        setFont(font);
        // Sets the text colour only. The other roles go on being inherited.
        QPalette colors;
        colors.setColor(QPalette::Text, AppColors::titleColor.resolve());
        setPalette(colors);
        setAccessibleName(tr("printerLogTitle"));
    }
};

Node logDialog(const Closer<>& close)
{
    const PrinterLogger& log = PrinterLogger::instance();
    const Node lines = log.logs().isEmpty() ? Center{Label{tr("printerNoLogs"), {.color = AppColors::mutedText}}}
                                            : Node{new LogText(log.logsAsText())};
    const Pill count{QString::number(log.logs().size()), AppColors::secondaryText, AppColors::subtleBg};
    // Closes after clearing, because the text on display is a copy and would still show the
    // deleted lines.
    const auto clear = [close] {
        PrinterLogger::instance().clear();
        close();
    };
    return PrinterDialog{
        {.icon = Icons::articleOutlined, .text = tr("printerLogTitle"), .trailing = count.named("count")},
        Column{lines.expanded()}.padding(10).decorated(AppDecor::inset()).height(400_h),
        {AppTextButton{{.label = tr("clear"), .color = AppColors::danger, .height = 48_h, .onPressed = clear}}.named(
             "clear"),
         PrinterDialogButton{tr("close"), close}.named("close")}};
}

} // namespace

void showLogDialog(QWidget* context)
{
    spawn(showDialog(context, {.name = "logDialog", .width = 760_w}, logDialog));
}

} // namespace vantrel::settings
