/*
 * Runs one manual connection attempt and shows its progress and outcome. Once the dialog is shown,
 * `attempt` subscribes to the printer bloc and then sends the connect request. While it waits, the
 * bar runs towards 90% on a timed curve that knows nothing of the real progress. The first end of
 * connecting goes to `finish`, which stores the result, runs the bar on to 100% and starts the
 * closing timer. Icon, colour and status text all follow from whether `result_` is set and what it
 * holds.
 */
#include "features/settings/presentation/printers/dialogs/connecting_dialog.h"

#include "features/printer/presentation/printer_bloc.h"
#include "shared/kit/painting.h"
#include "shared/ui.h"

#include <QPainter>

namespace vantrel::settings {
namespace {

using namespace printer;

constexpr double waitingShare = 0.9;
constexpr int waitingMs = 6000;
constexpr int finishingMs = 400;
// Counted from the arrival of the result, so it includes the 400 ms in which the bar fills up and
// leaves about 600 ms with the bar full.
constexpr Duration resultShownFor = 1s;

class ConnectingDialog : public View {
public:
    ConnectingDialog(const PrinterDeviceEntity& device, Closer<> close) : close_(std::move(close))
    {
        // With the curve half way, the bar stands at 0.9 * 0.5 = 0.45. The last tenth is kept back
        // for `finish`, so a slow printer never looks done.
        progress_.set([run = Motion::intro(waitingMs)] { return waitingShare * run(); });
        // The cast cuts off the fraction: 0.457 gives 45%, and 100% appears only once the progress
        // has really reached 1.
        const auto percent = [this] { return QString::number(static_cast<int>(progress() * 100)) + '%'; };
        const auto status = [this]() -> QString {
            return result_() ? tr(result_()->statusKey) : tr("printerConnecting");
        };
        Column{
            sign(),
            Canvas{[this](QPainter& painter, const QRectF& area) { paintBar(painter, area); }}.height(8),
            Label{percent, {.weight = 700, .color = [this] { return color(); }, .align = Align::center, .ltr = true}}
                .named("percent"),
            Label{status, {.size = 15_sp, .align = Align::center}}.named("connectStatus"),
        }
            .spacing(14)
            .padding(28)
            .attachTo(this);

        // A second attempt begun meanwhile would take this one's result for its own.
        Navigator::guardBack(this, [this] { return result_().has_value(); });
        // `device` is captured by value, as the constructor's reference need not live until the
        // dialog is shown.
        onceShown([this, device] { attempt(device); });
    }

private:
    struct Result {
        bool success;
        QString statusKey;
    };

    // The first call reads the variable, the second runs the curve stored in it. Replacing the
    // curve therefore moves bar and percentage together.
    double progress() const { return progress_()(); }

    Color color() const
    {
        if (!result_())
            return AppColors::accent;
        return result_()->success ? AppColors::success : AppColors::danger;
    }

    Node sign()
    {
        // Reads `result_` without a check, so it may only be built under the condition below.
        // Spinner and icon both take a height of 56, which keeps the rows beneath from jumping.
        const auto outcome = [this] {
            return Center{Icon{result_()->success ? Icons::checkCircle : Icons::error, 56, color()}}.height(56);
        };
        return When{[this] { return result_().has_value(); }, outcome,
                    [] { return Center{Spinner{44, AppColors::accent, 3.5}}.height(56); }};
    }

    void paintBar(QPainter& painter, const QRectF& area) const
    {
        // At progress 0.45 an area 300 wide is filled for 135. The pale track is painted first,
        // over the full width, and the filled part on top of it.
        const QRectF filled{area.topLeft(), QSizeF{area.width() * progress(), area.height()}};
        paintDecoration(painter, area, {.fill = color().withAlpha(0.15), .radius = fullyRounded});
        paintDecoration(painter, mirrored(filled, area), {.fill = color(), .radius = fullyRounded});
    }

    void attempt(const PrinterDeviceEntity& device)
    {
        auto& bloc = BlocScope::of<PrinterBloc>();
        // `begun` skips states from before this attempt, which may still carry an earlier outcome:
        // false is ignored, true marks the start, and the next false is the end. The check of
        // `result_` lets only the first end count.
        bloc.stream().listen(this, [this, begun = false](const PrinterState& state) mutable {
            begun |= state.isManualConnecting;
            if (begun && !state.isManualConnecting && !result_())
                finish({state.manualConnectSuccess, state.manualConnectStatus});
        });
        // Sent after subscribing, so that the start of connecting cannot be missed.
        bloc.add(PrinterConnectRequested{device});
    }

    void finish(Result result)
    {
        result_.set(std::move(result));
        // `from` is read before the old curve is replaced, so the bar goes on from where it
        // stands: from 0.45, half of the run gives 0.725.
        progress_.set([from = progress(), run = Motion::intro(finishingMs, QEasingCurve::InOutCubic)] {
            return std::lerp(from, 1.0, run());
        });
        closing_.start(resultShownFor, close_);
    }

    Closer<> close_;
    Var<std::optional<Result>> result_;
    Var<std::function<double()>> progress_;
    Timer closing_;
};

} // namespace

void showConnectingDialog(QWidget* context, const PrinterDeviceEntity& device)
{
    spawn(showDialog(context, {.name = "connectingDialog", .width = 360_w, .dismissible = false},
                     [device](const Closer<>& close) { return new ConnectingDialog(device, close); }));
}

} // namespace vantrel::settings
