#pragma once
// The one value type of the framework's containers (collections, list nodes,
// event arguments, placement parameters): none, a boolean, a number, a text,
// or an object.
//
// Numbers are 64-bit reals (integers of any width convert). Objects are held
// by pointer and compared by identity: a plain T* is not owned (the owner
// keeps it alive), a std::shared_ptr<T> is shared. Read an object back with
// the type it was stored as: as<T>() gives nullptr for any other type. A null
// pointer is stored as none.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <variant>

class VorValue {
public:
    VorValue() = default;
    VorValue(std::nullptr_t) {}
    VorValue(bool b) : _v(b) {}
    template <class T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) VorValue(T n) : _v(double(n)) {}
    VorValue(const char* s) {
        if (s) _v = std::string(s);
    }
    VorValue(std::string s) : _v(std::move(s)) {}
    VorValue(std::string_view s) : _v(std::string(s)) {}
    template <class T>
    requires(!std::is_same_v<std::remove_cv_t<T>, char>) VorValue(T* p) {
        // An empty owner with the pointer: identity without ownership.
        if (p)
            _v = Object{std::shared_ptr<const void>(std::shared_ptr<const void>(), p),
                        typeid(std::remove_cv_t<T>)};
    }
    template <class T> VorValue(std::shared_ptr<T> p) {
        if (p) _v = Object{std::shared_ptr<const void>(std::move(p)), typeid(std::remove_cv_t<T>)};
    }

    bool isNone() const { return _v.index() == 0; }
    bool isBool() const { return std::holds_alternative<bool>(_v); }
    bool isNumber() const { return std::holds_alternative<double>(_v); }
    bool isText() const { return std::holds_alternative<std::string>(_v); }
    bool isObject() const { return std::holds_alternative<Object>(_v); }

    // The stored boolean, number or text, or the fallback for anything else.
    bool boolean(bool fallback = false) const {
        auto* b = std::get_if<bool>(&_v);
        return b ? *b : fallback;
    }
    double number(double fallback = 0) const {
        auto* n = std::get_if<double>(&_v);
        return n ? *n : fallback;
    }
    std::string text(const std::string& fallback = {}) const {
        auto* s = std::get_if<std::string>(&_v);
        return s ? *s : fallback;
    }
    // The object when it was stored as a T, else nullptr.
    template <class T> T* as() const {
        auto* o = std::get_if<Object>(&_v);
        if (!o || o->type != std::type_index(typeid(std::remove_cv_t<T>))) return nullptr;
        return static_cast<T*>(const_cast<void*>(o->ptr.get()));
    }
    // Keeps a shared object alive past the container; empty for a non-owned one.
    template <class T> std::shared_ptr<T> shared() const {
        auto* o = std::get_if<Object>(&_v);
        if (!o || o->type != std::type_index(typeid(std::remove_cv_t<T>)) || o->ptr.use_count() == 0)
            return nullptr;
        return std::const_pointer_cast<T>(std::static_pointer_cast<const T>(o->ptr));
    }

    // Value equality for booleans, numbers and texts, identity for objects;
    // values of different kinds are never equal.
    friend bool operator==(const VorValue& a, const VorValue& b) { return a._v == b._v; }

private:
    struct Object {
        std::shared_ptr<const void> ptr;
        std::type_index type;
        friend bool operator==(const Object& a, const Object& b) { return a.ptr.get() == b.ptr.get(); }
    };
    std::variant<std::monostate, bool, double, std::string, Object> _v;
};
