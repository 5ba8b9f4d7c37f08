/*
 * Builds the kitchen settings dialog, a scrolling column of tiles whose controls read the settings
 * repository and write straight back to it. A control keeps no copy of its choice: its closures
 * fetch the current value, and a pick spawns a task that saves the new one. Late thresholds and
 * printing on arrival take a longer path, since a second dialog has to be answered before anything
 * is saved. The chef scope adds the sound tile, and together with a feature flag the two printer
 * tiles.
 */
#include "features/kitchen/presentation/widgets/kitchen_settings_sheet.h"

#include "core/config/feature_flags.h"
#include "core/settings/app_settings_repository.h"
#include "features/kitchen/presentation/services/kitchen_auto_printer.h"
#include "features/printer/domain/printer_device.h"
#include "features/settings/presentation/printers/printer_settings_screen.h"
#include "shared/ui.h"
#include "shared/widgets/app_switch.h"

namespace vantrel::kitchen {
namespace {

// One choice of a group. The value does three jobs: it is compared with the current setting,
// handed to the pick handler and appended to the widget name, so "4/8" in the group "threshold" is
// named "threshold_4/8".
struct Segment {
    QString value;
    Text label;
};

// Looked up again at each call, so the pick handlers below can reach the repository without
// capturing it.
AppSettingsRepository& appSettings()
{
    return BlocScope::of<AppSettingsRepository>();
}

// Lays out one setting. With below set the control goes under the heading, which gives a row of
// pills the full width; otherwise it shares the heading's row, as the switches do.
Node tile(Icons icon, Color color, const char* titleKey, const char* hintKey, const Node& control, bool below)
{
    // The control is named as its tile and described by its hint, so that a reader hears the title once, with it.
    bind(control.widget(),
         [widget = control.widget(), hint = tr(hintKey)] { widget->setAccessibleDescription(hint()); });
    // The heading is left unannounced because the control already carries the title and the hint;
    // announcing both would repeat them.
    const Node heading = Row{IconTile{{.icon = icon, .size = 40_r, .color = color, .fill = color.withAlpha(0.12)}},
                             TitledText{tr(titleKey), tr(hintKey), 15_sp, 1}.unannounced().expanded()}
                             .spacing(12);
    // Both arms are wrapped in Node because Column and Row are different types and the conditional
    // needs a common one.
    const Node content = below ? Node{Column{heading, control}.spacing(12)} : Node{Row{heading.expanded(), control}};
    return content.padding(14).decorated(AppDecor::card(14)).named(QString{"tile_"} + titleKey);
}

/// Choices that exclude each other, heard as one group named as their tile.
Node segments(const char* titleKey, const QString& name, const std::vector<Segment>& options, Prop<QString> current,
              std::function<void(const QString&)> onPick)
{
    // Equal shares of a row where there is room; on a phone they wrap, so that no label is cut.
    const auto build = [=](bool phone) -> Node {
        // Wrap and Row are both turned into Group here so that the loop can fill either one.
        const Group row = phone ? Group{Wrap{}.spacing(8, 8)} : Group{Row{}.spacing(8)};
        for (const Segment& option : options) {
            // Selection is worked out from the current value, not remembered by the pill. A
            // current value that matches no option therefore leaves the whole group unselected.
            // The option's value is captured by copy, as the closures stay in use after the loop
            // has moved on.
            const Node pill = AppChoicePill{{.label = option.label,
                                             .selected = [current, value = option.value] { return current() == value; },
                                             .onTap = [onPick, value = option.value] { onPick(value); }}}
                                  .named(name + "_" + option.value);
            row.add(phone ? pill : pill.expanded());
        }
        return row;
    };
    // Keyed on the phone test, so the pills are built anew when the layout changes between phone
    // and wider.
    return ChoiceGroup{tr(titleKey), Keyed{[] { return isPhone(); }, build}};
}

Text minutesLabel(int amber, int red)
{
    // The unit is translated when the text is evaluated, not when the label is made; 4 and 8 give
    // "4/8" followed by the word for minutes.
    return [amber, red] { return QString("%1/%2 %3").arg(amber).arg(red).arg(tr("min")()); };
}

// Asks for a pair of minutes and saves it once confirmed. The values in force at opening fill the
// fields and later serve as the fallback for a field that can't be read.
Task<> editCustomThresholds(QWidget* context)
{
    const AppSettings& now = appSettings().values();
    // Copied out as plain numbers before the first suspension, because `now` only refers to the
    // repository's settings, which may change while the dialog is open.
    const int amber = now.kitchenAmberMins;
    const int red = now.kitchenRedMins;
    // Shared by the dialog's builder and this coroutine, so the typed text can still be read after
    // the dialog has closed.
    auto amberText = std::make_shared<Var<QString>>(QString::number(amber));
    auto redText = std::make_shared<Var<QString>>(QString::number(red));
    const auto field = [](Var<QString>& text, const char* key, const QString& name) {
        return TextField{text,
                         {.name = name,
                          .label = tr(key),
                          .hint = tr(key),
                          .style = {.role = TextRole::body, .ltr = true},
                          .keyboard = Qt::ImhDigitsOnly,
                          .filter = digitsOnly}};
    };
    const auto build = [=](const Closer<bool>& close) {
        return Column{
            DialogHeader{{.icon = Icons::timer, .title = tr("customLateThreshold"), .onClose = close}},
            Label{tr("lateAmberMins"), {.role = TextRole::label}},
            field(*amberText, "lateAmberMins", "amberMinutes"),
            Label{tr("lateRedMins"), {.role = TextRole::label}},
            field(*redText, "lateRedMins", "redMinutes"),
            Row{CancelButton{close}.expanded(),
                AppButton{{.label = tr("save"), .onPressed = close.with(true)}}.expanded().named("save")}
                .spacing(12),
        }
            .spacing(10)
            .padding(20);
    };
    const auto saved = co_await showDialog<bool>(context, {.name = "customThresholdDialog", .width = 380}, build);
    // Only the save button closes with true. Cancel and the header's close pass no such answer, so
    // they end here with nothing written.
    if (saved != true)
        co_return;
    const auto [newAmber, newRed] = customThresholds(amberText->get(), redText->get(), amber, red);
    co_await appSettings().setKitchenLateThresholds(newAmber, newRed);
}

// Switching off is saved at once; switching on needs a confirmed warning first, and a refusal
// leaves the setting as it was.
Task<> setPrintOnArrival(QWidget* context, bool on)
{
    if (!on) {
        co_await appSettings().setKdsPrintOnArrival(false);
        co_return;
    }
    const auto answer = co_await AppDialog::confirm(context, {.title = tr("kdsPrintOnArrival"),
                                                              .message = tr("kdsPrintOnArrivalWarning"),
                                                              .icon = Icons::warningAmberRounded,
                                                              .confirmLabel = tr("confirm"),
                                                              .cancelLabel = tr("cancel"),
                                                              .accentColor = AppColors::warning});
    if (answer != true)
        co_return;
    auto& printer = BlocScope::of<KitchenAutoPrinter>();
    // The order matters: the printer adopts the current board before the setting is saved, and
    // starts only when both steps have finished.
    co_await printer.adoptCurrentBoard();
    co_await appSettings().setKdsPrintOnArrival(true);
    printer.start();
}

Node content(QWidget* context, bool chefScope, const Closer<>& close)
{
    AppSettingsRepository& settings = appSettings();
    // Returns a copy of the settings as they are at the moment of the call, through a reference to
    // the repository, which must outlive the sheet.
    const auto values = [&settings] { return settings.values(); };
    // Maps the saved pair to a pill: 4 and 8 give "4/8", a preset, while 4 and 9 give "4/9", which
    // is none, and so "custom". Without this, a pair of the user's own would select no pill.
    const auto thresholds = [values] {
        const AppSettings now = values();
        const QString chosen = QString("%1/%2").arg(now.kitchenAmberMins).arg(now.kitchenRedMins);
        return QStringList{"3/6", "4/8", "5/10"}.contains(chosen) ? chosen : QString{"custom"};
    };
    const auto onThreshold = [context](const QString& value) {
        // Must come before the split: "custom" has no slash, so there would be no second part to
        // read. Picking it saves nothing by itself; the dialog does that if confirmed.
        if (value == "custom") {
            spawn(editCustomThresholds(context));
            return;
        }
        // Every other option is a preset of the form amber/red, so "5/10" yields 5 and 10. A new
        // preset has to keep that form and also be added to the list in `thresholds`.
        const QStringList parts = value.split('/');
        spawn(appSettings().setKitchenLateThresholds(parts[0].toInt(), parts[1].toInt()));
    };
    const Text seconds = [] { return tr("sec")(); };
    const Group tiles =
        Column{
            tile(Icons::gridView, AppColors::info, "kitchenLayout", "kitchenLayoutHint",
                 segments(
                     "kitchenLayout", "layout",
                     {{"grid", tr("layoutGrid")}, {"list", tr("layoutList")}, {"columns", tr("layoutColumns")}},
                     [values] { return values().kitchenLayout; },
                     [](const QString& value) { spawn(appSettings().setKitchenLayout(value)); }),
                 true),
            tile(Icons::timer, AppColors::warning, "lateThreshold", "lateThresholdHint",
                 segments("lateThreshold", "threshold",
                          {{"3/6", minutesLabel(3, 6)},
                           {"4/8", minutesLabel(4, 8)},
                           {"5/10", minutesLabel(5, 10)},
                           {"custom", tr("lateThresholdCustom")}},
                          thresholds, onThreshold),
                 true),
            tile(Icons::doneAll, AppColors::success, "autoClear", "autoClearHint",
                 segments(
                     "autoClear", "autoClear", {{"0", tr("manual")}, {"30", "30 " + seconds}, {"60", "60 " + seconds}},
                     [values] { return QString::number(values().kitchenAutoClearSecs); },
                     [](const QString& value) { spawn(appSettings().setKitchenAutoClearSecs(value.toInt())); }),
                 true),
            tile(Icons::filterList, AppColors::iconColor, "filterByType", "filterByTypeHint",
                 segments(
                     "filterByType", "filter",
                     {{"all", tr("filterAll")}, {"dinein", tr("dineInHall")}, {"online", tr("menuAppOrders")}},
                     [values] { return values().kitchenTypeFilter; },
                     [](const QString& value) { spawn(appSettings().setKitchenTypeFilter(value)); }),
                 true),
        }
            .spacing(12);
    // Both conditions are needed for the printer tiles, whereas the sound tile further down asks
    // for the chef scope alone.
    if (chefScope && FeatureFlags::kdsPrinterSettings()) {
        const Node printers =
            Tappable{{.label = tr("kitchenTileSpoken")
                                   .with("title", tr("kitchenPrinters"))
                                   .with("hint", tr("kitchenPrintersHint")),
                      .decoration = AppDecor::card(14),
                      .onTap =
                          [context, close] {
                              // The sheet closes before the printer screen is pushed. The push
                              // uses the context given to `show`, not a widget of the sheet, so
                              // that context must still be alive once the sheet is gone.
                              close();
                              Navigator::of(context).push(
                                  new settings::PrinterSettingsScreen({printer::PrinterRole::kitchen},
                                                                      "kitchenPrinters", Length(820)),
                                  "kitchenPrinters");
                          }},
                     Row{IconTile{{.icon = Icons::print,
                                   .size = 40_r,
                                   .color = AppColors::info,
                                   .fill = AppColors::info.withAlpha(0.12)}},
                         TitledText{tr("kitchenPrinters"), tr("kitchenPrintersHint"), 15_sp, 1}.expanded(),
                         Icon{Icons::chevronRight, 24_sp, AppColors::secondaryText}}
                         .spacing(12)
                         .padding(14)}
                .named("tile_kitchenPrinters");
        tiles.add(printers);
        // The switch takes its value from the saved setting, so it still reads off if the warning
        // is declined.
        tiles.add(tile(Icons::receiptLong, AppColors::warning, "kdsPrintOnArrival", "kdsPrintOnArrivalHint",
                       AppSwitch{{.label = tr("kdsPrintOnArrival"),
                                  .value = [values] { return values().kdsPrintOnArrival; },
                                  .onChanged = [context](bool on) { spawn(setPrintOnArrival(context, on)); }}}
                           .named("printOnArrival"),
                       false));
    }
    if (chefScope) {
        tiles.add(tile(Icons::volumeUp, AppColors::success, "newOrderSound", "newOrderSoundHint",
                       AppSwitch{{.label = tr("newOrderSound"),
                                  .value = [values] { return values().kitchenSoundOn; },
                                  .onChanged = [](bool on) { spawn(appSettings().setKitchenSoundOn(on)); }}}
                           .named("newOrderSound"),
                       false));
    }
    tiles.add(tile(Icons::darkMode, AppColors::slateButton, "darkMode", "darkModeHint",
                   AppSwitch{{.label = tr("darkMode"),
                              .value = [values] { return values().themeMode == ThemeMode::dark; },
                              .onChanged = [](bool) { spawn(appSettings().toggleTheme()); }}}
                       .named("darkMode"),
                   false));

    // Only the tiles scroll; the header with its close button stays in place when the sheet
    // reaches its height limit.
    return Column{
        DialogHeader{{.icon = Icons::settings, .title = tr("kitchenSettings"), .onClose = close}},
        Scroll{Node{tiles}.padding(20, 4)}.expanded(),
    }
        .padding({0, 0, 0, 16});
}

} // namespace

// Turns the typed texts into a valid pair, with amber at least 1 and red never below amber. Text
// that is empty, not a number or too large for an int falls back to the current value. With 4 and
// 8 current, "" and "12" give 4 and 12, "7" and "5" give 7 and 7, and "0" and "" give 1 and 8.
std::pair<int, int> customThresholds(const QString& amber, const QString& red, int currentAmber, int currentRed)
{
    // A failed toInt returns 0, which could also have been typed, so the flags are what tell the
    // two apart.
    bool amberRead = false;
    bool redRead = false;
    int newAmber = amber.trimmed().toInt(&amberRead);
    int newRed = red.trimmed().toInt(&redRead);
    newAmber = std::max(1, amberRead ? newAmber : currentAmber);
    // Uses the amber already settled above, so a fallback red is raised too: amber "10" with an
    // empty red and 8 current gives 10 and 10.
    newRed = std::max(newAmber, redRead ? newRed : currentRed);
    return {newAmber, newRed};
}

// Finishes when the sheet is closed. The context is also kept by the tiles for the dialogs and the
// screen they open, so it must stay valid throughout.
Task<> KitchenSettingsSheet::show(QWidget* context, bool chefScope)
{
    co_await showDialog(context, {.name = "kitchenSettingsSheet", .width = 640, .maxHeightShare = 0.85},
                        [context, chefScope](const Closer<>& close) { return content(context, chefScope, close); });
}

} // namespace vantrel::kitchen
