#pragma once

#include "runtime/json.h"

#include <functional>
#include <string>
#include <vector>

namespace vantrel::test {

/// A good document with one thing wrong.
struct Mutation {
    /// Says what is wrong, and where.
    std::string name;
    QByteArray bytes;
};

/// Each kind of key in turn: missing, of another type, deeply nested, and for a number the ends of every range. A key
/// that repeats in the elements of a list is taken once.
std::vector<Mutation> keyMutations(const Json& good);

/// Each kind of number in turn, as the largest integer and as nearly the largest number.
std::vector<Mutation> hugeNumbers(const Json& good);

/// Texts that no reader can take for a document: cut short, nested without end, broken UTF-8 and the like.
std::vector<Mutation> unreadableForms(const Json& good);

/// The unreadable forms, then the mutations of keys.
std::vector<Mutation> allMutations(const Json& good);

/// Without the elements of long lists that bring no new kind of key, so that reading it often costs little.
Json shortened(const Json& document);

/// Calls `read` for each mutation, naming it in any failure. Stops once the test has failed.
void forEach(const std::vector<Mutation>& mutations, const std::function<void(const QByteArray&)>& read);

} // namespace vantrel::test
