#pragma once

#include "runtime/action.h"
#include "shared/kit/icons.h"
#include "shared/kit/node.h"

namespace vantrel::checkout {

struct PickOption {
    QString id;
    QString label;
    Icons icon = Icons::none;
    bool enabled = true;

    bool operator==(const PickOption&) const = default;
};

/// A labelled field whose value is picked from a drop-down menu.
class PickerField : public View {
public:
    struct Options {
        QString name;
        Text label;
        Icons icon;
        Text placeholder;
        Prop<QList<PickOption>> options;
        Prop<std::optional<QString>> chosenId;
        Prop<bool> enabled = true;
        /// Also for the option that was chosen already.
        std::function<void(const QString& id)> onPicked;
    };
    explicit PickerField(Options options);

private:
    std::optional<QString> chosenLabel() const;
    Action showPicker();

    Options options_;
};

} // namespace vantrel::checkout
