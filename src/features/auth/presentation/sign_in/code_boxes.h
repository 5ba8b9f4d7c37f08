#pragma once

#include "shared/kit/node.h"

class QLineEdit;

namespace vantrel::auth {

/// Four boxes that edit `code`, which must outlive them. An unseen field over them takes the typing and pasting.
class CodeBoxes : public View {
public:
    static constexpr int length = 4;

    CodeBoxes(Var<QString>& code, Text label, Prop<bool> busy, Callback onCompleted);

private:
    Node box(int index);
    void edited(const QString& typed);
    bool eventFilter(QObject* watched, QEvent* event) override;

    Var<QString>& code_;
    Prop<bool> busy_;
    Callback onCompleted_;
    Var<bool> focused_;
    QLineEdit* field_;
};

} // namespace vantrel::auth
