#pragma once

#include "runtime/reactive.h"

#include <QSize>
#include <QString>

namespace vantrel {

/// The theme, language and size of one window. Colours, lengths and texts resolve against the current look, and a
/// binding that resolved one follows it.
class Look {
public:
    /// The main window's, unless a `Scope` says otherwise.
    static Look& current();
    static Look& main();

    /// Makes a look the current one. Views keep the look they were built under.
    class Scope {
    public:
        explicit Scope(Look& look);
        ~Scope();

    private:
        Look* outer_;
    };

    bool isDark() const { return dark_(); }
    void setDark(bool dark) { dark_.set(dark); }

    const QString& language() const { return language_(); }
    bool isArabic() const { return language() == u"ar"; }
    Qt::LayoutDirection direction() const { return isArabic() ? Qt::RightToLeft : Qt::LeftToRight; }
    void setLanguage(const QString& code) { language_.set(code); }

    QSize windowSize() const { return windowSize_(); }
    double widthFactor() const { return widthFactor_(); }
    double heightFactor() const { return heightFactor_(); }
    void setWindowSize(QSize size);

private:
    Var<bool> dark_;
    Var<QString> language_{"ar"};
    Var<QSize> windowSize_{{1280, 800}};
    Var<double> widthFactor_{1};
    Var<double> heightFactor_{1};
};

} // namespace vantrel
