/*
 * Builds two calendar dialogs, one giving a day and one giving a range, on a shared month grid.
 * MonthCalendar owns the shown month and the limits, and asks its dialog for each day of that
 * month through a callback, so selection stays with the dialog. A tap in the single picker closes
 * it with that day, while the range picker keeps a start and an end until they are confirmed. An
 * invalid QDate stands for a start or end that has not been picked.
 */
#include "shared/widgets/date_picker.h"

#include "shared/ui.h"

#include <QLocale>

#include <algorithm>

namespace vantrel {
namespace {

constexpr int daysInWeek = 7;

// Day numbers start at 1, so the 17th goes back 16 days to the 1st, and the 1st stays where it is.
QDate monthOf(QDate day)
{
    return day.addDays(1 - day.day());
}

/// The month's title, its arrows and six weeks of day cells beginning on Sunday, so that the buttons stay where they
/// are from one month to the next.
class MonthCalendar {
public:
    // The month is held as its first day. The arrows keep it so by adding whole months, and both
    // the limits and the grid's start count on it.
    MonthCalendar(QDate shown, QDate first, QDate last) : first_(first), last_(last), month_(monthOf(shown)) {}

    // The title reads the month directly, while Keyed builds a new grid for each month. The
    // lambdas hold this object's address, so the calendar must stay in place as long as the nodes
    // do; both dialogs keep it as a member.
    Node build(std::function<Node(QDate)> dayCell)
    {
        const auto title = [this] {
            return QLocale{languageCode()}.monthName(month_().month()) + ' ' + QString::number(month_().year());
        };
        return Column{Row{monthButton(-1, Icons::chevronLeft, tr("previousMonth")).named("previousMonth"),
                          Label{title, {.role = TextRole::section, .align = Align::center}}.expanded(),
                          monthButton(1, Icons::chevronRight, tr("nextMonth")).named("nextMonth")},
                      Keyed{[this] { return month_(); },
                            [this, dayCell = std::move(dayCell)](QDate month) { return days(month, dayCell); }}}
            .spacing(10);
    }

    // Both limits are included. Days of the shown month outside them still get a cell, which the
    // dialogs disable.
    bool allows(QDate day) const { return day >= first_ && day <= last_; }

private:
    Node monthButton(int step, Icons icon, const Text& tooltip)
    {
        // An arrow works while the neighbouring month has a day within the limits. With a first
        // day of 10 March, April can go back because 1 April is later, but March cannot. With a
        // last day of 1 April, March can still go forward.
        const auto reachable = [this, step] { return step < 0 ? month_() > first_ : month_().addMonths(1) <= last_; };
        return AppIconButton{{.icon = icon,
                              .tooltip = tooltip,
                              .enabled = reachable,
                              .style = AppIconButtonStyle::ghost,
                              .onPressed = [this, step] { month_.set(month_().addMonths(step)); }}};
    }

    Node days(QDate month, const std::function<Node(QDate)>& dayCell) const
    {
        const Group grid = Grid{daysInWeek}.spacing(2);
        // Qt numbers Monday 1 to Sunday 7, and the remainder turns Sunday into 0. A month
        // beginning on Wednesday (3) starts its grid three days earlier, on Sunday; one beginning
        // on Sunday starts on its own first day.
        const QDate start = month.addDays(-(month.dayOfWeek() % daysInWeek));
        for (int column = 0; column < daysInWeek; ++column) {
            // The weekday number comes from the grid's own first row, so the headings match the
            // columns. The name is looked up inside the lambda, from the current language code.
            const auto name = [day = start.addDays(column).dayOfWeek()] {
                return QLocale{languageCode()}.dayName(day, QLocale::NarrowFormat);
            };
            grid.add(Label{name, {.role = TextRole::caption, .color = AppColors::mutedText, .align = Align::center}});
        }
        // Six weeks are enough: at most 6 leading days and 31 of the month make 37 of the 42
        // cells. Days of neighbouring months become gaps of the same height. Comparing month
        // numbers without the year suffices, as 42 days cannot reach the same month of another
        // year.
        for (QDate day = start; day < start.addDays(6 * daysInWeek); day = day.addDays(1))
            grid.add((day.month() == month.month() ? dayCell(day) : Gap{0}).height(40));
        return grid;
    }

    const QDate first_;
    const QDate last_;
    Var<QDate> month_;
};

// Choosing and closing are one step here, so the selected day is the constant initial one and
// needs no reactive state.
class DatePicker : public View {
public:
    DatePicker(QDate initial, QDate first, QDate last, Closer<QDate> close)
        : initial_(initial), close_(std::move(close)), calendar_(initial, first, last)
    {
        Scroll{Column{calendar_.build([this](QDate day) { return dayCell(day); }), CancelButton{close_}}
                   .spacing(10)
                   .padding(16)}
            .attachTo(this);
    }

private:
    Node dayCell(QDate day)
    {
        // Plain values do for these: neither the initial day nor the limits change while the
        // dialog is open.
        const bool selected = day == initial_;
        const bool allowed = calendar_.allows(day);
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
    const Closer<QDate> close_;
    MonthCalendar calendar_;
};

class DateRangePicker : public View {
public:
    // The calendar opens on the month where the current range ends, or on the last allowed month
    // without a range. Clamping brings an end outside the limits back to a month that can be
    // shown, and needs first to be no later than last. The picked days themselves are kept as
    // given.
    DateRangePicker(std::optional<DateRange> current, QDate first, QDate last, Closer<DateRange> close)
        : close_(std::move(close)),
          calendar_(current ? std::clamp(current->last, first, last) : last, first, last),
          start_(current ? current->first : QDate{}),
          end_(current ? current->last : QDate{})
    {
        // There are three states: no start asks for one, a start alone shows it and asks for the
        // end, and both show the whole range.
        const auto summary = [this] {
            if (!start_().isValid())
                return tr("pickRangeStart")();
            const QString from = QLocale{languageCode()}.toString(start_(), "d MMM yyyy");
            if (!end_().isValid())
                return from + " — " + tr("pickRangeEnd")();
            return from + " — " + QLocale{languageCode()}.toString(end_(), "d MMM yyyy");
        };
        Scroll{Column{Label{summary,
                            {.size = 14_sp,
                             .weight = 600,
                             .color = AppColors::secondaryText,
                             .align = Align::center,
                             .maxLines = 1}}
                          .named("rangeSummary"),
                      calendar_.build([this](QDate day) { return dayCell(day); }),
                      Row{CancelButton{close_}.expanded(), AppButton{{.label = tr("confirm"),
                                                                      .enabled = [this] { return start_().isValid(); },
                                                                      .onPressed = [this] { confirm(); }}}
                                                               .named("confirmRange")
                                                               .expanded()}
                          .spacing(10)}
                   .spacing(10)
                   .padding(16)}
            .attachTo(this);
    }

private:
    // Tapping the 10th sets the start, and the 14th then sets the end. A further tap on the 12th
    // finds a complete range and starts again there, and the 5th after that is earlier, so it
    // becomes the new start. Tapping the start a second time makes it the end too.
    void pick(QDate day)
    {
        if (!start_().isValid() || end_().isValid() || day < start_()) {
            start_.set(day);
            end_.set(QDate{});
        } else {
            end_.set(day);
        }
    }

    // A start without an end is given as a range of one day: the 10th alone becomes the 10th to
    // the 10th. Since pick never sets an end before the start, a range picked here is in order.
    void confirm()
    {
        if (start_().isValid())
            close_({start_(), end_().isValid() ? end_() : start_()});
    }

    // A date not yet picked is invalid and equals no cell's day, so no validity check is needed.
    bool isEnd(QDate day) const { return day == start_() || day == end_(); }

    // Strictly between the two, so the ends keep their stronger colour and nothing is shaded until
    // both are picked.
    bool isInside(QDate day) const { return start_().isValid() && end_().isValid() && day > start_() && day < end_(); }

    Node dayCell(QDate day)
    {
        const bool allowed = calendar_.allows(day);
        // The fill, ink and selected state are lambdas because a tap changes the range without
        // changing the month, and so without building the grid again.
        const auto fill = [this, day] {
            if (isEnd(day))
                return AppColors::accent;
            return isInside(day) ? AppColors::accentBg : AppColors::transparent;
        };
        const auto ink = [this, day, allowed] {
            if (isEnd(day))
                return AppColors::onFill(AppColors::accent);
            return allowed ? AppColors::titleColor : AppColors::placeholder;
        };
        return Tappable{{.label = day.toString(Qt::ISODate),
                         .enabled = allowed,
                         .selected = [this, day] { return isEnd(day) || isInside(day); },
                         .decoration = {.fill = fill, .radius = fullyRounded},
                         .onTap = [this, day] { pick(day); }},
                        Label{QString::number(day.day()), {.color = ink, .align = Align::center}}}
            .named("day_" + day.toString(Qt::ISODate));
    }

    const Closer<DateRange> close_;
    MonthCalendar calendar_;
    Var<QDate> start_;
    Var<QDate> end_;
};

} // namespace

Task<std::optional<QDate>> showDatePicker(QWidget* context, QDate initial, QDate first, QDate last)
{
    // The dates are captured by value, so the function that makes the dialog does not depend on
    // this call's parameters. The Closer handed in is what the dialog answers with.
    return showDialog<QDate>(context, {.name = "datePicker", .width = 340, .radius = 16}, [=](Closer<QDate> close) {
        return new DatePicker(initial, first, last, std::move(close));
    });
}

Task<std::optional<DateRange>> showDateRangePicker(QWidget* context, std::optional<DateRange> current, QDate first,
                                                   QDate last)
{
    return showDialog<DateRange>(
        context, {.name = "dateRangePicker", .width = 360, .radius = 16},
        [=](Closer<DateRange> close) { return new DateRangePicker(current, first, last, std::move(close)); });
}

} // namespace vantrel
