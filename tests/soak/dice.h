#pragma once

#include <QList>
#include <QRandomGenerator>

namespace vantrel::soak {

/// Chance that is the same on every machine. Each step of a day has dice of its own, so that a step which takes one
/// throw more does not change the steps after it.
class Dice {
public:
    Dice(quint32 seed, quint32 step)
    {
        std::seed_seq sequence{seed, step};
        generator_.seed(sequence);
    }

    int below(qsizetype limit) { return generator_.bounded(static_cast<int>(limit)); }
    bool percent(int chance) { return below(100) < chance; }

    template <typename T>
    T oneOf(const QList<T>& choices)
    {
        return choices.at(below(choices.size()));
    }

private:
    QRandomGenerator generator_;
};

} // namespace vantrel::soak
