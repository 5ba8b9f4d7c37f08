#include "shared/widgets/date_picker.h"

#include "shared/ui.h"

#include <QLocale>

namespace vantrel {
namespace {

constexpr int daysInWeek = 7;

class DatePicker : public View {
public:
    DatePicker(QDate initial, QDate first, QDate last, Closer<QDate> close)
        : initial_(initial),
          first_(first),
          last_(last),
          close_(std::move(close)),
          month_(initial.addDays(1 - initial.day()))
    {
        const auto title = [this] {
            return QLocale{languageCode()}.monthName(month_().month()) + ' ' + QString::number(month_().year());
        };
        Scroll{Column{Row{monthButton(-1, Icons::chevronLeft, tr("previousMonth")),
                          Label{title, {.role = TextRole::section, .align = Align::center}}.expanded(),
                          monthButton(1, Icons::chevronRight, tr("nextMonth"))},
                      Keyed{[this] { return month_(); }, [this](QDate month) { return days(month); }},
                      CancelButton{close_}}
                   .spacing(10)
                   .padding(16)}
            .attachTo(this);
    }

private:
    Node monthButton(int step, Icons icon, const Text& tooltip)
    {
        const auto reachable = [this, step] { return step < 0 ? month_() > first_ : month_().addMonths(1) <= last_; };
        return AppIconButton{{.icon = icon,
                              .tooltip = tooltip,
                              .enabled = reachable,
                              .style = AppIconButtonStyle::ghost,
                              .onPressed = [this, step] { month_.set(month_().addMonths(step)); }}}
            .named(step < 0 ? "previousMonth" : "nextMonth");
    }

    /// Weeks begin on Sunday. Always six of them, so that the buttons stay where they are.
    Node days(QDate month)
    {
        const Group grid = Grid{daysInWeek}.spacing(2);
        const QDate start = month.addDays(-(month.dayOfWeek() % daysInWeek));
        for (int column = 0; column < daysInWeek; ++column) {
            const auto name = [day = start.addDays(column).dayOfWeek()] {
                return QLocale{languageCode()}.dayName(day, QLocale::NarrowFormat);
            };
            grid.add(Label{name, {.role = TextRole::caption, .color = AppColors::mutedText, .align = Align::center}});
        }
        for (QDate day = start; day < start.addDays(6 * daysInWeek); day = day.addDays(1))
            grid.add((day.month() == month.month() ? dayCell(day) : Gap{0}).height(40));
        return grid;
    }

    Node dayCell(QDate day)
    {
        const bool selected = day == initial_;
        const bool allowed = day >= first_ && day <= last_;
        const Color resting = allowed ? AppColors::titleColor : AppColors::placeholder;
        return Tappable{
            {.label = day.toString(Qt::ISODate),
             .enabled = allowed,
             .selected = selected,
             .decoration = {.fill = selected ? AppColors::accent : AppColors::transparent, .radius = fullyRounded},
             .onTap = close_.with(day)},
            Label{QString::number(day.day()),
                  {.color = selected ? AppColors::onFill(AppColors::accent) : resting, .align = Align::center}}}
            .named("day_" + day.toString(Qt::ISODate));
    }

    const QDate initial_;
    const QDate first_;
    const QDate last_;
    const Closer<QDate> close_;
    Var<QDate> month_;
};

} // namespace

Task<std::optional<QDate>> showDatePicker(QWidget* context, QDate initial, QDate first, QDate last)
{
    return showDialog<QDate>(context, {.name = "datePicker", .width = 340, .radius = 16}, [=](Closer<QDate> close) {
        return new DatePicker(initial, first, last, std::move(close));
    });
}

} // namespace vantrel
