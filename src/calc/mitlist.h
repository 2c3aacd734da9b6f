#pragma once
#include <type_traits>
#include <utility>
#include <vector>

// A stack of entries (owning or plain pointers); the last entry is the top.
template <class TPtr>
class TMitList {
    static auto Raw(const TPtr& p) {
        if constexpr (std::is_pointer_v<TPtr>) return p;
        else return p.get();
    }
    using TRaw = decltype(Raw(std::declval<const TPtr&>()));

public:
    void Push(TPtr entry) { Items_.push_back(std::move(entry)); }
    // Nothing when empty.
    TPtr Pop() {
        if (Items_.empty()) return TPtr{};
        TPtr top = std::move(Items_.back());
        Items_.pop_back();
        return top;
    }
    // Removes the entry below the top; with fewer than two entries it pops the
    // top and returns nothing.
    TPtr PopSecond() {
        if (HasFewerThanTwo()) {
            Pop();
            return TPtr{};
        }
        const auto below = Items_.end() - 2;
        TPtr second = std::move(*below);
        Items_.erase(below);
        return second;
    }
    TRaw Top() const { return Items_.empty() ? nullptr : Raw(Items_.back()); }
    TRaw Second() const { return HasFewerThanTwo() ? nullptr : Raw(Items_[Items_.size() - 2]); }
    bool HasFewerThanTwo() const { return Items_.size() < 2; }
    const std::vector<TPtr>& Items() const { return Items_; }

private:
    std::vector<TPtr> Items_;
};
