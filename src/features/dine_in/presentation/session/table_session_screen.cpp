#include "features/dine_in/presentation/session/table_session_screen.h"

namespace vantrel::dine_in {

Future<> openTableSession(QWidget* context, TableSessionTarget target)
{
    Q_UNUSED(target);
    return Navigator::of(context).push(Center{Label{"tableSession"}}, "tableSession");
}

} // namespace vantrel::dine_in
