/*
 * Lets a product's options, add-ons, notes and quantity be chosen and turns them into one cart
 * line. `open` puts the same content into either a dialog or a phone sheet. Picks and quantity
 * live in `picks_`, which the tiles and the stepper read and change and the price on the button
 * follows, while the typed notes stay apart in `notes_`. `add` joins the two in a copy of the
 * line, hands it to `onAdd` or to the cart, and closes the sheet.
 */
#include "features/menu/presentation/products/product_options_sheet.h"

#include "features/cart/presentation/cart_bloc.h"
#include "features/cart/presentation/panel/cart_lock.h"
#include "features/menu/presentation/products/choice_tile.h"
#include "features/menu/presentation/products/product_picture.h"
#include "features/menu/presentation/products/product_stock.h"
#include "shared/ui.h"
#include "shared/widgets/phone_sheet.h"
#include "shared/widgets/quantity_stepper.h"

namespace vantrel::menu {
namespace {

constexpr auto sheetName = "productOptions";
constexpr int sidePadding = 18;
constexpr int narrowestChoice = 150;

Node caption(Text title, Text hint)
{
    return Row{
        Label{std::move(title), {.size = 15, .weight = 700, .maxLines = 1}},
        Label{std::move(hint), {.size = 12.5, .color = AppColors::mutedText, .maxLines = 1}},
    }
        .spacing(8);
}

Text limitHint(std::optional<int> limit)
{
    // No limit reads as optional, a limit of 1 has a wording of its own, and a limit of 3 is
    // passed on as the count.
    if (!limit)
        return tr("optional");
    return limit == 1 ? tr("chooseOne") : tr("chooseUpTo").with("count", *limit);
}

} // namespace

void ProductOptionsSheet::open(QWidget* context, const Options& options)
{
    // The builder holds its own copy of `options`, so it doesn't depend on the caller's object
    // living on.
    const auto build = [options](const Closer<>& close) { return new ProductOptionsSheet(options, close); };
    if (options.asDialog)
        spawn(showDialog(context, {.name = sheetName, .width = 560}, build));
    else
        spawn(showSheet(context, PhoneSheetFrame(sheetName), build));
}

// `options_` must stay declared before `picks_`: members are initialised in the order of their
// declaration, and `picks_` is built from `options_` because the parameter has been moved from by
// then.
ProductOptionsSheet::ProductOptionsSheet(Options options, Closer<> close)
    : options_(std::move(options)), close_(std::move(close)), picks_(ProductPicks{options_.product, options_.stockCap})
{
    // Only the body scrolls, and it takes the spare height, so the header and the footer stay in
    // view however many choices there are.
    Column{header(), Divider{}, Scroll{body()}.expanded(), Divider{}, footer()}.attachTo(this);
}

Node ProductOptionsSheet::header() const
{
    const ProductEntity& product = options_.product;
    // This tests whether there is a cap, not its value, so a cap of 0 is shown too.
    const Node stock = options_.stockCap ? Label{availableQuantityLabel(*options_.stockCap),
                                                 {.size = 12.5, .color = AppColors::labelColor, .maxLines = 1}}
                                         : Node{};
    const Node price =
        Label{money(product.lowPrice.value_or(product.price)), {.size = 15, .weight = 700, .color = AppColors::accent}};
    return Row{
        AppImage{productPicture(product, 12)}.size(56),
        Column{Label{localName(product.nameAR, product.nameEN), {.size = 18, .weight = 700, .maxLines = 2}},
               Row{price, stock}.spacing(10)}
            .expanded(),
        AppIconButton{{.icon = Icons::close, .tooltip = tr("close"), .size = 42, .onPressed = close_}}.named("close"),
    }
        .spacing(12)
        .padding({sidePadding, options_.asDialog ? 14 : 2, sidePadding, 14});
}

Node ProductOptionsSheet::body()
{
    const ProductEntity& product = options_.product;
    const Text description =
        localName(product.descriptionAR.value_or(QString{}), product.descriptionEN.value_or(QString{}));
    // Missing descriptions become empty texts, and the label is hidden for as long as the resolved
    // text is empty.
    const Group sections = Column{Label{description, {.size = 13, .color = AppColors::secondaryText}}.visible(
        [description] { return !description().isEmpty(); })};

    // `ProductPicks` files the picks under a group's position in the product, so the index must
    // count each group, even one without options, for which `section` returns an empty node.
    for (qsizetype index = 0; index < product.optionGroups.size(); ++index) {
        const OptionGroupEntity& group = product.optionGroups[index];
        sections.add(section(index, localName(group.nameAR, group.nameEN), group.limit, group.options));
    }
    // Having no group marks these as add-ons, and having no limit leaves their number open.
    sections.add(section(std::nullopt, tr("addons"), std::nullopt, product.addons));

    const Node notes = TextField{notes_,
                                 {.name = "itemNotes",
                                  .label = tr("notes"),
                                  .hint = tr("itemNotesHint"),
                                  .icon = Icons::editNote,
                                  .style = {.size = 14},
                                  .height = 46}};
    return sections.add(notes).spacing(14).padding(sidePadding, 14);
}

Node ProductOptionsSheet::section(std::optional<qsizetype> group, Text title, std::optional<int> limit,
                                  const QList<MenuChoice>& choices)
{
    if (choices.isEmpty())
        return {};
    // A width of 500 gives three columns, from 500 / 150 rounded down; below 150 the floor of one
    // keeps the grid from having none.
    const Group tiles = Grid{[](int width) { return std::max(width / narrowestChoice, 1); }}.spacing(8);
    // The third choice of the first group is named "option:0:2", and the third add-on "addon:2".
    const QString prefix = group ? QString{"option:%1:"}.arg(*group) : "addon:";
    for (int index = 0; index < choices.size(); ++index) {
        // A tile knows its choice by position alone, so `choices` has to be the same list, in the
        // same order, as the one `ProductPicks` looks up for this group.
        const ProductPicks::Slot slot{group, index};
        tiles.add(ChoiceTile{
            {
                .choice = choices[index],
                .isOneOfMany = limit == 1,
                .picked = [this, slot] { return picks_().isPicked(slot); },
                .enabled = [this, slot] { return picks_().canToggle(slot); },
                .onTap = [this, slot] { picks_.update([&](ProductPicks& picks) { picks.toggle(slot); }); },
            }}.named(prefix + QString::number(index)));
    }
    return Column{caption(std::move(title), limitHint(limit)), tiles}.spacing(8);
}

Node ProductOptionsSheet::footer()
{
    const auto quantity = [this] { return picks_().line().quantity; };
    // The three ways to change the quantity meet in `setQuantity`, which clamps it: with at most 3
    // allowed, a step up from 3 and a typed 9 both end at 3, and a step down from 1 stays at 1.
    const StepperOptions stepper{.quantity = quantity,
                                 .max = [this] { return picks_().maxQuantity(); },
                                 .onIncrement = [=, this] { setQuantity(quantity() + 1); },
                                 .onDecrement = [=, this] { setQuantity(quantity() - 1); },
                                 .onSet = [this](int typed) { setQuantity(typed); }};
    const TextStyle onButton{.size = 16, .weight = 700, .color = AppColors::white, .maxLines = 1};
    // The price is read through a closure over `picks_`, so it covers the picks and the quantity
    // together.
    const Node face = Row{
        Label{tr("addItem"), onButton}.expanded(),
        Label{[this] { return money(picks_().line().totalPrice()); }, onButton}.named("linePrice"),
    };
    const Node addButton = Tappable{
        {.decoration = {.fill = AppColors::teal, .radius = 14}, .ink = AppColors::white, .onTap = [this] { add(); }},
        face.padding(16, 0)};
    return Row{PhoneQuantityStepper{stepper}, addButton.height(56_pd).named("addToCart").expanded()}
        .spacing(12)
        .padding(sidePadding, 12);
}

void ProductOptionsSheet::setQuantity(int quantity)
{
    picks_.update([&](ProductPicks& picks) { picks.setQuantity(quantity); });
}

void ProductOptionsSheet::add()
{
    // A copy, so that the notes never enter `picks_` and a refused add leaves the picks as they
    // were.
    cart::CartItemEntity line = picks_().line();
    // Notes of nothing but blanks count as none, and the others lose the blanks around them.
    if (const QString notes = notes_().trimmed(); !notes.isEmpty())
        line.notes = notes;

    if (options_.onAdd) {
        options_.onAdd(line);
    } else {
        // Asked before anything is sent to the cart. A refusal leaves the sheet open, with its
        // picks and notes kept for another try.
        if (cart::refusedForPayment(this))
            return;
        BlocScope::of<cart::CartBloc>().add(
            cart::CartItemAdded{line.product, line.selectedOptions, line.selectedAddons, line.notes, line.quantity});
    }
    // Shown before `close_` is called, while this sheet is still there to serve as the toast's
    // context.
    AppToast::show(this, QString::number(line.quantity) + " × " + line.product.getName(languageCode()) + " ✓",
                   {.background = AppColors::teal});
    close_();
}

} // namespace vantrel::menu
