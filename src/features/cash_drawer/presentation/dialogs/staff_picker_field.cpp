/*
 * Lets the user pick one staff member, or none, from a list that folds out below the field. The
 * constructor puts the field row above a Reveal that holds the options; tapping the row toggles
 * open_, and tapping an option writes its id to selectedId_ and closes the list. The row and the
 * options both derive their look from selectedId_, so the owner's Var is the single record of the
 * choice.
 */
#include "features/cash_drawer/presentation/dialogs/staff_picker_field.h"

#include "shared/ui.h"

#include <QTextBoundaryFinder>

namespace vantrel::cash_drawer {
namespace {

QString initialOf(const DrawerStaffEntity& member)
{
    const QString name = member.username.trimmed();
    // Cuts at the first grapheme boundary and not after one QChar, so a letter with a combining
    // mark or a character stored as a surrogate pair stays whole. A name made of blanks gives the
    // question mark.
    return name.isEmpty() ? "؟" : name.left(QTextBoundaryFinder{QTextBoundaryFinder::Grapheme, name}.toNextBoundary());
}

Node avatar(const std::optional<DrawerStaffEntity>& member)
{
    const Node face =
        member ? Node{Label{initialOf(*member), {.size = 13_sp, .weight = 700, .color = AppColors::iconColor}}}
               : Icon{Icons::personOutline, 18_sp};
    return Center{face}.decorated({.fill = AppColors::iconBg, .radius = fullyRounded}).size(30_r);
}

Text nameOf(const std::optional<DrawerStaffEntity>& member)
{
    return member ? Text{member->username} : tr("noUserSelected");
}

} // namespace

StaffPickerField::StaffPickerField(const QList<DrawerStaffEntity>& staff, Var<std::optional<QString>>& selectedId,
                                   Prop<bool> enabled)
    : selectedId_(selectedId)
{
    // The entry without a member comes first. Picking it stores nullopt, which takes an earlier
    // choice back.
    const Group options = Column{option(std::nullopt, enabled)};
    for (const DrawerStaffEntity& member : staff)
        options.add(option(member, enabled));

    Column{Label{tr("assignTo"), {.role = TextRole::label}}, fieldRow(staff, enabled),
           Reveal{open_, Scroll{options.padding(4)}.maxHeight(210_h).decorated(AppDecor::input()), 170}}
        .spacing(6)
        .attachTo(this);
}

Node StaffPickerField::fieldRow(const QList<DrawerStaffEntity>& staff, const Prop<bool>& enabled)
{
    // staff is copied into the lambda, because the lambda is kept by the nodes and may run after
    // the constructor's argument is gone. An id that matches no member yields nullopt, and the row
    // then looks as if nothing were selected.
    const auto selected = [this, staff]() -> std::optional<DrawerStaffEntity> {
        const auto found = std::ranges::find(staff, selectedId_(), &DrawerStaffEntity::id);
        return found == staff.end() ? std::nullopt : std::optional{*found};
    };
    const auto ink = [selected] { return selected() ? AppColors::titleColor : AppColors::placeholder; };
    const Decoration outline{.border = [this] { return open_() ? AppColors::accent : AppColors::inputBorder; },
                             .borderWidth = [this] { return open_() ? 1.5 : 1.0; },
                             .radius = 12};
    // avatar() takes a plain value, so Keyed has to build it again when the selected member
    // changes; the label next to it gets a function instead.
    return Tappable{
        {.label = tr("assignTo"), .enabled = enabled, .decoration = outline, .onTap = [this] { open_.set(!open_()); }},
        Row{Keyed{selected, avatar},
            Label{[selected] { return nameOf(selected()); }, {.color = ink, .maxLines = 1}}.expanded(),
            Icon{[this] { return open_() ? Icons::expandLess : Icons::expandMore; }, 22_sp, AppColors::labelColor}}
            .spacing(10)
            .padding(10, 8)}
        .named("staff");
}

Node StaffPickerField::option(const std::optional<DrawerStaffEntity>& member, const Prop<bool>& enabled)
{
    const std::optional<QString> id = member ? std::optional{member->id} : std::nullopt;
    const QString role = member ? member->role.value_or(QString{}) : QString{};
    // For the entry without a member this compares nullopt with nullopt, so that entry is marked
    // while no staff member is chosen.
    const auto selected = [this, id] { return selectedId_() == id; };
    const auto ink = [selected] { return selected() ? AppColors::onFill(AppColors::accent) : AppColors::titleColor; };
    const auto pick = [this, id] {
        selectedId_.set(id);
        open_.set(false);
    };
    const auto fill = [selected] { return selected() ? AppColors::accent : AppColors::transparent; };
    return Tappable{
        {.enabled = enabled, .selected = selected, .decoration = {.fill = fill, .radius = 10}, .onTap = pick},
        Row{avatar(member),
            Column{Label{nameOf(member),
                         {.weight = [selected] { return selected() ? 700 : 500; }, .color = ink, .maxLines = 1}},
                   role.isEmpty() ? Node{} : Label{role, {.size = 11.5_sp, .color = ink, .maxLines = 1}}}
                .expanded(),
            Icon{Icons::checkRounded, 18_sp, ink}.visible(selected)}
            .spacing(10)
            .padding(8, 6)}
        .named("staff_" + id.value_or("none"));
}

} // namespace vantrel::cash_drawer
