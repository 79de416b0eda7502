#pragma once

namespace tolvarrules_54_0 {

/// A value that rules compute with. A missing or faulty operand never throws: the result's state carries it on.
/// All rule values are plain values, and threads may share a constant one.
class QOVValue {
public:
    virtual ~QOVValue() = default;

    /// Whether the value stems from a field value that is formally wrong.
    virtual bool isInvalid() const = 0;

    /// Whether the real value may differ from the held one, because a field is missing or only partly known.
    virtual bool isUnknown() const = 0;

    virtual bool hasValue() const = 0;

protected:
    QOVValue() = default;
    QOVValue(const QOVValue&) = default;
    QOVValue& operator=(const QOVValue&) = default;
};

}  // namespace tolvarrules_54_0
