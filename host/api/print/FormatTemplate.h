#pragma once

#include <string>
#include <utility>

namespace vesk::print2 {

/// A "vordruck" of the template's running data.
class FormatTemplate {
public:
    explicit FormatTemplate(std::string name) : name_(std::move(name)) {}

    const std::string& getName() const { return name_; }

private:
    std::string name_;
};

/// One printed copy of a Vordruck. Owned by the host and valid during the hook that it is passed to.
class FormatTemplateInstanceAbstract {
public:
    virtual ~FormatTemplateInstanceAbstract() = default;

    virtual const FormatTemplate& getTemplate() const = 0;
};

/// An instance that holds its template itself.
class FormatTemplateInstance : public FormatTemplateInstanceAbstract {
public:
    explicit FormatTemplateInstance(std::string name) : template_(std::move(name)) {}

    const FormatTemplate& getTemplate() const override { return template_; }

private:
    FormatTemplate template_;
};

}  // namespace vesk::print2
