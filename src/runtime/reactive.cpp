#include "runtime/reactive.h"

#include <algorithm>
#include <map>

namespace vantrel {
namespace {

Effect* running = nullptr;
std::uint64_t lastOrder = 0;
// A part that removes its children is older than they are, so they never see the state that removes them.
std::map<std::uint64_t, Effect*> stale;

} // namespace

Observable::~Observable()
{
    for (Effect* reader : readers_)
        std::erase(reader->sources_, this);
}

void Observable::track() const
{
    if (!running || running->stopped_ || std::ranges::find(running->sources_, this) != running->sources_.end())
        return;
    running->sources_.push_back(this);
    readers_.push_back(running);
}

void Observable::notify() const
{
    if (!readers_.empty())
        post(Effect::flush);
    // Each reader tracks this again when it reruns.
    for (Effect* reader : std::exchange(readers_, {})) {
        std::erase(reader->sources_, this);
        stale.emplace(reader->order_, reader);
    }
}

Effect::Effect(QObject* parent, Callback body) : QObject(parent), order_(++lastOrder), body_(std::move(body))
{
    run();
}

Effect::~Effect()
{
    detach();
}

void Effect::stopAllUnder(QObject* root)
{
    if (auto* effect = dynamic_cast<Effect*>(root)) {
        effect->stopped_ = true;
        effect->detach();
    }
    for (QObject* child : root->children())
        stopAllUnder(child);
}

void Effect::flush()
{
    while (!stale.empty())
        stale.begin()->second->run();
}

void Effect::run()
{
    detach();
    observe(body_);
}

void Effect::observe(const Callback& reader)
{
    Effect* const outer = std::exchange(running, this);
    runGuarded(reader);
    running = outer;
}

void Effect::detach()
{
    stale.erase(order_);
    // A value that a whole screen reads, as the language or the scale, has hundreds of readers, and each rerun of one
    // leaves it: a reader is there once and their order is not used, so the last takes its place, and none move up.
    for (const Observable* source : std::exchange(sources_, {})) {
        auto& readers = source->readers_;
        if (const auto found = std::ranges::find(readers, this); found != readers.end()) {
            *found = readers.back();
            readers.pop_back();
        }
    }
}

Untracked::Untracked() : outer_(std::exchange(running, nullptr)) {}

Untracked::~Untracked()
{
    running = outer_;
}

} // namespace vantrel
