#pragma once
// Controls that share a name and a handler, told apart by index. The design
// elements are members of their window, declared with the array as their
// parent; elements made at run time are copies of element 0, owned here.

#include "toolkit/control.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tk {

class ArrayBase {
public:
    ArrayBase(const ArrayBase&) = delete;
    ArrayBase& operator=(const ArrayBase&) = delete;
    virtual ~ArrayBase() = default;

    Window& window() const { return window_; }
    const std::string& name() const { return name_; }
    bool exists(int index) const { return elements_.count(index) != 0; }
    std::vector<int> indices() const;

    // The one click handler of the array's elements; it receives the index.
    std::function<void(int)> onClick;

protected:
    ArrayBase(Window& window, std::string name) : window_(window), name_(std::move(name)) {}
    Control* element(int index) const;

private:
    friend class Control;
    void attach(int index, Control& c);
    void detach(int index) { elements_.erase(index); }
    void clicked(int index)
    {
        if (onClick) onClick(index);
    }

    Window& window_;
    std::string name_;
    std::map<int, Control*> elements_;
};

template <class T>
class ControlArray : public ArrayBase {
public:
    ControlArray(Window& window, std::string name) : ArrayBase(window, std::move(name)) {}
    ~ControlArray() override { owned_.clear(); }

    // Element `index`, which must exist.
    T& operator[](int index) const
    {
        Control* c = element(index);
        if (!c) throw std::out_of_range(name() + "(" + std::to_string(index) + ") does not exist");
        return static_cast<T&>(*c);
    }

    // Makes element `index` at run time: a hidden copy of element 0, stacked just in
    // front of it. The index must be free.
    T& load(int index)
    {
        if (exists(index)) throw std::logic_error(name() + "(" + std::to_string(index) + ") already exists");
        auto made = std::make_unique<T>(*this, index, (*this)[0]);
        T& ref = *made;
        owned_[index] = std::move(made);
        return ref;
    }

    // Destroys an element made by load(); design elements stay.
    void unload(int index) { owned_.erase(index); }

private:
    std::map<int, std::unique_ptr<T>> owned_;
};

}  // namespace tk
