// Runs a step when its scope is left, whichever way. The step must not throw.
#pragma once

#include <utility>

template <class Step>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Step step) : m_step(std::move(step)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { m_step(); }

private:
    Step m_step;
};

/// Gives a variable another value until the scope is left.
template <class Value>
class [[nodiscard]] ScopedValue {
public:
    ScopedValue(Value& variable, std::type_identity_t<Value> value)
        : m_variable(variable), m_before(std::exchange(variable, std::move(value)))
    {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { m_variable = std::move(m_before); }

private:
    Value& m_variable;
    Value m_before;
};
