#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace vantrel {

/// The long-lived objects of the program, by type.
///
///     sl.lazy<CartRepository, CartRepositoryImpl>(needs<CartRemoteDataSource, AppEventBus>);
///     sl.eager<CartBloc>(needs<CartRepository>);
class ServiceLocator {
public:
    template <typename... Collaborators>
    struct Needs {};

    /// Registers an object that is already built.
    template <typename T>
    T& put(std::unique_ptr<T> instance)
    {
        T& kept = *instance;
        keep(typeid(T), std::move(instance));
        return kept;
    }

    /// Registers a function that builds the object when it is first asked for.
    template <typename T>
    void lazy(std::function<std::unique_ptr<T>()> create)
    {
        entries_[typeid(T)] = {.create = [create = std::move(create)] { return std::shared_ptr<void>{create()}; }};
    }

    /// On first use, builds an `Impl` from references to the named collaborators.
    template <typename T, typename Impl = T, typename... Collaborators>
    void lazy(Needs<Collaborators...> = {})
    {
        lazy<T>([&] { return std::make_unique<Impl>(get<Collaborators>()...); });
    }

    /// The same, built now.
    template <typename T, typename Impl = T, typename... Collaborators>
    T& eager(Needs<Collaborators...> = {})
    {
        return put<T>(std::make_unique<Impl>(get<Collaborators>()...));
    }

    /// Registers a recipe: every `make` builds a new `Impl`, which the caller owns.
    template <typename T, typename Impl = T, typename... Collaborators>
    void factory(Needs<Collaborators...> = {})
    {
        factories_[typeid(T)] = [this]() -> void* { return static_cast<T*>(new Impl(get<Collaborators>()...)); };
    }

    /// A new object from the type's factory; throws when it has none.
    template <typename T>
    std::unique_ptr<T> make()
    {
        return std::unique_ptr<T>{static_cast<T*>(build(typeid(T)))};
    }

    /// Throws when the type is not registered.
    template <typename T>
    T& get()
    {
        return *static_cast<T*>(resolve(typeid(T)));
    }

    /// Null when the type is not registered.
    template <typename T>
    T* find()
    {
        return isRegistered<T>() ? &get<T>() : nullptr;
    }

    template <typename T>
    bool isRegistered() const
    {
        return entries_.contains(typeid(T));
    }

    /// Ends the pending work, then destroys the objects, the youngest first.
    void reset();

private:
    struct Entry {
        void* instance = nullptr;
        std::function<std::shared_ptr<void>()> create;
    };

    void keep(std::type_index type, std::shared_ptr<void> instance);
    void* resolve(std::type_index type);
    void* build(std::type_index type);

    std::unordered_map<std::type_index, Entry> entries_;
    std::unordered_map<std::type_index, std::function<void*()>> factories_;
    std::vector<std::shared_ptr<void>> owned_;
};

template <typename... Collaborators>
inline constexpr ServiceLocator::Needs<Collaborators...> needs;

extern ServiceLocator sl;

} // namespace vantrel
